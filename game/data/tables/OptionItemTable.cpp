/*
 * Fills one option item row, cell by cell in column order.
 */
#include "game/data/tables/OptionItemTable.h"

namespace tidewake {

void OptionItemRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_nameId = toInt(cells, i);
    m_descId = toInt(cells, i);
    m_resId = toInt(cells, i);
    m_spriteName = toString(cells, i);
    m_price = toInt(cells, i);
    m_maxCount = toInt(cells, i);
    // The cell holds the enumerator's number, so renumbering eAbilityType changes what existing
    // tables mean.
    m_eAbilityType = static_cast<tidewake::eAbilityType>(toInt(cells, i));
    m_abilityValue = toFloat(cells, i);
}

}  // namespace tidewake
