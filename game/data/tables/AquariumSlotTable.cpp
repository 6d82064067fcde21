/*
 * Fills an aquarium slot row, reading the price before the currency it is in.
 */
#include "game/data/tables/AquariumSlotTable.h"

namespace tidewake {

void AquariumSlotRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_price = toInt(cells, i);
    m_priceType = static_cast<tidewake::ePriceType>(toInt(cells, i));
}

}  // namespace tidewake
