#pragma once
// The current aquarium's slots as a list: one item per slot in slot order, shown when bought.

#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIAquariumFishLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    using UILayoutGroup::initialize;

    // The list set-up, then one item per slot.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    // Every item's refresh, then every item rebuilt from the aquarium as it is now.
    void refresh() override;

private:
    void addItems();
};

}  // namespace tidewake
