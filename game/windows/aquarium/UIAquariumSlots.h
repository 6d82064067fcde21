#pragma once
// The aquarium's slot panel: the fish list on a panel that slides down and up, and the button
// that buys the next slot (with gold or a rewarded video).

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanel.h"
#include "game/windows/aquarium/UIAquariumFishLayoutGroup.h"

namespace tidewake {

class UIAquariumSlots : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Seconds of the slide; alpha of the hidden panel; arrow angles (degrees about the view axis).
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kHiddenAlpha = 0.5f;
    static constexpr float kShownArrowAngle = -90.0f;
    static constexpr float kHiddenArrowAngle = -270.0f;

    // Authored.
    engine::Ref<engine::RectTransform> m_panel;
    engine::Ref<engine::SceneObject> m_objExpand;
    engine::Ref<engine::SceneObject> m_objMax;
    engine::Ref<UIAquariumFishLayoutGroup> m_aquariumFishLayoutGroup;
    engine::Ref<engine::RectTransform> m_rectTriangle;

    engine::Ref<UIAquariumFishLayoutGroup> aquariumFishLayoutGroup() const { return m_aquariumFishLayoutGroup; }
    bool isHide() const { return m_isHide; }

    // The panel set-up, the fish list built, the expand button or the max label.
    void initialize() override;
    // The buttons, then the fish list.
    void refresh() override;
    // The expand button while a slot is left to buy, else the max label.
    void refreshButton();
    // Show/hide button: slides the panel out of view (or back) with a fade.
    void onShowOrHide();
    // Expand button: the buy window for the next slot.
    void onExpandSlot();

protected:
    void onAwake() override;

private:
    bool m_isHide = false;
};

}  // namespace tidewake
