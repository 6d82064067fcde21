/*
 * Fills one reward row in column order; the option item and package cells are read whatever the
 * reward type is.
 */
#include "game/data/tables/RewardTable.h"

namespace tidewake {

void RewardRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_rewardType = static_cast<tidewake::eRewardType>(toInt(cells, i));
    m_minCount = toInt(cells, i);
    m_maxCount = toInt(cells, i);
    m_optionItemId = toInt(cells, i);
    m_rewardPackageId = toInt(cells, i);
    m_spriteName = toString(cells, i);
}

}  // namespace tidewake
