/*
 * Fills a crew row; a new column needs its read at the matching place here.
 */
#include "game/data/tables/CrewTable.h"

namespace tidewake {

void CrewRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_nameId = toInt(cells, i);
    m_resId = toInt(cells, i);
    m_spriteName = toString(cells, i);
    m_price = toInt(cells, i);
    m_goldBonusRate = toFloat(cells, i);
}

}  // namespace tidewake
