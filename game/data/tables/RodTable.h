#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// One rod level of the upgrade chain.
class RodRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t level() const { return m_level; }
    float power() const { return m_power; }
    int32_t upgradePrice() const { return m_upgradePrice; }
    // 0 or less ends the chain.
    int32_t nextId() const { return m_nextId; }

private:
    int32_t m_level = 0;
    float m_power = 0.0f;
    int32_t m_upgradePrice = 0;
    int32_t m_nextId = 0;
};

class RodTable : public Zelkor::Table<RodRow> {
public:
    // The level of the first rod in file order whose power reaches power; 0 when none does.
    int32_t getNeedLevelByPower(float power) const;
};

}  // namespace tidewake
