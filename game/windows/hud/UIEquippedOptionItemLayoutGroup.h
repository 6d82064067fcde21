#pragma once
// The play HUD's strip of equipped option items: one icon per ability slot.

#include "game/data/enums/eAbilityType.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIEquippedOptionItemLayoutGroupItem;

class UIEquippedOptionItemLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    using UILayoutGroup::initialize;

    // The list set-up, then one icon per entry of the equipped table, in its order.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    // The first icon showing that item / ability, or empty.
    engine::Ref<UIEquippedOptionItemLayoutGroupItem> getItemByTableId(int32_t tableId) const;
    engine::Ref<UIEquippedOptionItemLayoutGroupItem> getItemByType(eAbilityType type) const;
};

}  // namespace tidewake
