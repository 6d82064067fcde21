/*
 * Fills a daily gift row, whose nextId links it to the following gift.
 */
#include "game/data/tables/DailyReserveTable.h"

namespace tidewake {

void DailyReserveRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_rewardId = toInt(cells, i);
    m_nextId = toInt(cells, i);
}

}  // namespace tidewake
