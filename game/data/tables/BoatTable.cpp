/*
 * Fills a boat row in column order.
 */
#include "game/data/tables/BoatTable.h"

namespace tidewake {

void BoatRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_resId = toInt(cells, i);
    m_nameId = toInt(cells, i);
    m_spriteName = toString(cells, i);
    m_speed = toFloat(cells, i);
    m_carry = toInt(cells, i);
    // Read as an integer and then widened, unlike the speed, which is read as a float.
    m_move = static_cast<float>(toInt(cells, i));
    m_price = toInt(cells, i);
}

}  // namespace tidewake
