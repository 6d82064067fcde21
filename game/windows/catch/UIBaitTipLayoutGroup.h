#pragma once
// The fish of one size class that a bait catches, as cards that show even uncaught fish.

#include "game/data/enums/eSizeType.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIBaitTipLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::initialize;

    // The record must be a UIBaitTipLayoutGroupCreateData.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    // A card for every active fish of that size class, in table order.
    void addItems(eSizeType sizeType);
};

class UIBaitTipLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    eSizeType sizeType = eSizeType::None;
};

}  // namespace tidewake
