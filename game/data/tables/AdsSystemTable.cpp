/*
 * Fills an advertisement offer row in column order.
 */
#include "game/data/tables/AdsSystemTable.h"

namespace tidewake {

void AdsSystemRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_adsUnit = static_cast<tidewake::eAdsUnit>(toInt(cells, i));
    m_adsUnitIndex = toInt(cells, i);
    m_intervalTime = toInt(cells, i);
    m_rewardId = toInt(cells, i);
    m_active = toInt(cells, i) == 1;
    // As with the flag before it, a cell of 2 or -1 reads as false.
    m_isAffectNoAds = toInt(cells, i) == 1;
}

}  // namespace tidewake
