/*
 * Parses rod levels and finds the level needed for a given power.
 */
#include "game/data/tables/RodTable.h"

namespace tidewake {

void RodRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_level = toInt(cells, i);
    m_power = toFloat(cells, i);
    m_upgradePrice = toInt(cells, i);
    m_nextId = toInt(cells, i);
}

int32_t RodTable::getNeedLevelByPower(float power) const {
    // Stops at the first match in file order: with powers 10, 20 and 30, a need of 15 gives the
    // second row's level.
    for (const auto& [id, row] : getEnumerator())
        if (row->power() >= power) return row->level();
    return 0;
}

}  // namespace tidewake
