/*
 * Fills an aquarium row and answers whether a slot belongs to its default ones.
 */
#include "game/data/tables/AquariumTable.h"

#include <algorithm>

#include "engine/text/Culture.h"
#include "engine/text/NumberParse.h"

namespace tidewake {

void AquariumRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_bgMapResId = toInt(cells, i);
    // A cell "1,2" gives the slots 1 and 2.
    m_defaultSlotIds = toList<int32_t>(cells, ',', i).value_or(std::vector<int32_t>{});
    // Silently 0 when it does not parse.
    m_maxSafeGold =
        engine::text::parseInt64(toString(cells, i), engine::Culture::invariant()).value_or(int64_t{0});
    m_feedTime = toFloat(cells, i);
}

// A linear search, so the ids need no order and a duplicate does no harm; an empty list gives
// false.
bool AquariumRow::containDefaultSlotId(int32_t slotId) const {
    return std::find(m_defaultSlotIds.begin(), m_defaultSlotIds.end(), slotId) != m_defaultSlotIds.end();
}

}  // namespace tidewake
