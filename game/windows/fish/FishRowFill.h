#pragma once
// What the catch, sale and fish information windows show of one fish: its name, its grouped
// price, the equipped crew member's bonus on that price, and its card.

#include <cstdint>

#include "engine/ui/Text.h"

namespace tidewake {

class FishRow;
class UIFishLayoutGroupItem;

class FishRowFill {
public:
    // Fills those of the texts and the card that are there (nullptr: the window has none); the
    // card shows the Fish row tableId.
    static void fill(int32_t tableId, const FishRow& row, engine::Text* name, engine::Text* price,
                     engine::Text* bonus, UIFishLayoutGroupItem* card);
};

}  // namespace tidewake
