#pragma once

#include <cstdint>
#include <vector>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// A reward package: a list of (reward id, count) entries.
class RewardPackageRow : public Zelkor::TableRow {
public:
    struct Reward {
        int32_t rewardItemId = 0;
        int32_t count = 0;
    };

    // Reads a count n, then n entries: an id cell, and a count cell only when the id is above 0
    // (an entry of id 0 or less takes one cell and adds nothing).
    void parse(const Cells& cells, int32_t& i) override;

    // The entries in cell order.
    const std::vector<Reward>& getPackageEnumerator() const { return m_rewards; }

private:
    std::vector<Reward> m_rewards;
};

class RewardPackageTable : public Zelkor::Table<RewardPackageRow> {};

}  // namespace tidewake
