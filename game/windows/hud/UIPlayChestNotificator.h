#pragma once
// The play HUD's chest strip: one icon per chest the player holds.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIPlayChestNotificator : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    using UILayoutGroup::initialize;

    // Authored.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    // Alpha of the strip while it cannot be tapped.
    static constexpr float kInactiveAlpha = 0.3f;

    // The list set-up, then one icon per held chest, from the chest row's icon template.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    // Removes the first icon of that chest; nothing when there is none.
    void removeItem(int32_t uid);
    using UILayoutGroup::removeItem;
    // Every icon tappable exactly when active; the strip at alpha 1 or 0.3 (0.2 s fade).
    void interactable(bool active, bool isFade);
    // Adds the icon of a held chest (from its row's icon template); empty when the row is missing.
    engine::Ref<class UIPlayChestNotificatorItem> addChest(int32_t uid, int32_t tableId);

protected:
    void onAwake() override;
};

}  // namespace tidewake
