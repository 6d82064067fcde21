/*
 * Fills one map row from its cells; each read moves i on by one, so the order below must match the
 * table's column order.
 */
#include "game/data/tables/MapTable.h"

namespace tidewake {

void MapRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_fishMapResId = toInt(cells, i);
    m_bgMapResId = toInt(cells, i);
    m_dayResId = toInt(cells, i);
    m_mapNameId = toInt(cells, i);
    m_price = toInt(cells, i);
    m_openConditionFishId = toInt(cells, i);
    m_bgmResId = toInt(cells, i);
    m_dayEvaluate = toFloat(cells, i);
    m_iconName = toString(cells, i);
    m_active = toInt(cells, i) > 0;
}

}  // namespace tidewake
