/*
 * Fills one shop card row in column order.
 */
#include "game/data/tables/ShopTable.h"

namespace tidewake {

void ShopRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_templateIndex = toInt(cells, i);
    m_titleId = toInt(cells, i);
    m_descId = toInt(cells, i);
    m_priceType = static_cast<tidewake::ePriceType>(toInt(cells, i));
    m_rewardId = toInt(cells, i);
    m_adsSystemId = toInt(cells, i);
    m_inAppId = toInt(cells, i);
    // Any number above 0 counts as active, so 2 is true while 0 and -1 are false.
    m_active = toInt(cells, i) > 0;
}

}  // namespace tidewake
