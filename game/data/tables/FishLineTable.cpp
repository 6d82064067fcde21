/*
 * Fills a fishing-line row, whose nextId links it to the next level.
 */
#include "game/data/tables/FishLineTable.h"

namespace tidewake {

void FishLineRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_level = toInt(cells, i);
    m_length = toFloat(cells, i);
    m_upgradePrice = toInt(cells, i);
    m_nextId = toInt(cells, i);
}

}  // namespace tidewake
