#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// A sea map: its field, background and day templates, price, unlock fish and music.
class MapRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t fishMapResId() const { return m_fishMapResId; }
    int32_t bgMapResId() const { return m_bgMapResId; }
    int32_t dayResId() const { return m_dayResId; }
    int32_t mapNameId() const { return m_mapNameId; }
    int32_t price() const { return m_price; }
    // The fish shown as the unlock condition.
    int32_t openConditionFishId() const { return m_openConditionFishId; }
    int32_t bgmResId() const { return m_bgmResId; }
    // Time of day on arrival, 0..1.
    float dayEvaluate() const { return m_dayEvaluate; }
    const std::string& iconName() const { return m_iconName; }
    // The cell is above 0 (-1 reads as false).
    bool active() const { return m_active; }

private:
    int32_t m_fishMapResId = 0;
    int32_t m_bgMapResId = 0;
    int32_t m_dayResId = 0;
    int32_t m_mapNameId = 0;
    int32_t m_price = 0;
    int32_t m_openConditionFishId = 0;
    int32_t m_bgmResId = 0;
    float m_dayEvaluate = 0.0f;
    std::string m_iconName;
    bool m_active = false;
};

class MapTable : public Zelkor::Table<MapRow> {};

}  // namespace tidewake
