#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// One daily gift of the chain.
class DailyReserveRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    int32_t rewardId() const { return m_rewardId; }
    // 0 or less ends the chain.
    int32_t nextId() const { return m_nextId; }

private:
    int32_t m_rewardId = 0;
    int32_t m_nextId = 0;
};

class DailyReserveTable : public Zelkor::Table<DailyReserveRow> {};

}  // namespace tidewake
