#include "game/data/tables/RewardPackageTable.h"

namespace tidewake {

void RewardPackageRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_rewards.clear();
    const int32_t count = toInt(cells, i);
    // A count past the line's cells stops at the first missing cell (the reader throws).
    for (int32_t n = 0; n < count; ++n) {
        const int32_t id = toInt(cells, i);
        if (id <= 0) continue;
        m_rewards.push_back({id, toInt(cells, i)});
    }
}

}  // namespace tidewake
