#pragma once
// The shop's crew list: one card per crew row, owned or not, in table order.

#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UICrewLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::initialize;

    // The list's set-up, then a card per entry of the player's crew from template 0.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
};

}  // namespace tidewake
