#pragma once
// The shop's option-item list: three authored sub-lists, one per ability (bait guard, hide
// bait, hook), each with a card per option item of that ability. It holds no cards itself.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/data/enums/eAbilityType.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIOptionItemLayoutGroupItem;

class UIOptionItemLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    using UILayoutGroup::initialize;
    using UILayoutGroup::refresh;

    // Authored (required).
    engine::Ref<UILayoutGroup> m_uiBaitGuardLayoutGroup;
    engine::Ref<UILayoutGroup> m_uiHideBaitLayoutGroup;
    engine::Ref<UILayoutGroup> m_uiHookLayoutGroup;

    // The list's set-up, then a card per option item in the sub-list of its ability.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    // The three sub-lists, in the order bait guard, hide bait, hook.
    void refresh() override;
    // The sub-list of that ability; nothing for another.
    void refresh(eAbilityType type);
    // With disposing, the three sub-lists are disposed (their cards destroyed).
    void Dispose(bool disposing) override;

    // The card of that item in the sub-list of that ability, or none.
    engine::Ref<UIOptionItemLayoutGroupItem> getItemByTableId(eAbilityType type, int32_t tableId) const;
    // The sub-list of that ability, or none.
    engine::Ref<UILayoutGroup> subList(eAbilityType type) const;

protected:
    void onAwake() override;
};

}  // namespace tidewake
