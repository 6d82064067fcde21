#pragma once
// The shop's boat list: one card per boat row, owned or not, in table order.

#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIBoatLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::initialize;

    // The list's set-up, then a card per entry of the player's boats from template 0.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
};

}  // namespace tidewake
