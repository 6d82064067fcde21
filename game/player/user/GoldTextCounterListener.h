#pragma once
// A gold text: rolls with the gold and shows the player's exact gold whenever it is switched on.

#include "game/services/counter/TextCounterListener.h"

namespace tidewake {

class GoldTextCounterListener : public TextCounterListener {
public:
    // The count cut toward zero to a whole number, with group separators.
    void setCount(float count) override;

protected:
    void onEnable() override;
};

}  // namespace tidewake
