#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// One fishing-line level of the upgrade chain.
class FishLineRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t level() const { return m_level; }
    float length() const { return m_length; }
    int32_t upgradePrice() const { return m_upgradePrice; }
    // 0 or less ends the chain.
    int32_t nextId() const { return m_nextId; }

private:
    int32_t m_level = 0;
    float m_length = 0.0f;
    int32_t m_upgradePrice = 0;
    int32_t m_nextId = 0;
};

class FishLineTable : public Zelkor::Table<FishLineRow> {};

}  // namespace tidewake
