/*
 * Fills one reel row: level, length percentage, upgrade price and next id, in cell order.
 */
#include "game/data/tables/ReelTable.h"

namespace tidewake {

void ReelRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_level = toInt(cells, i);
    m_lengthPercent = toFloat(cells, i);
    m_upgradePrice = toInt(cells, i);
    m_nextId = toInt(cells, i);
}

}  // namespace tidewake
