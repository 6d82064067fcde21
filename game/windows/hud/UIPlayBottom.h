#pragma once
// The play HUD's bottom panel: the fishing button, the window buttons with their markers and
// the upgrade levels of rod, reel and line.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"
#include "game/windows/hud/UIPlayFishingButton.h"

namespace tidewake {

class UIPlayBottom : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Authored.
    engine::Ref<engine::SceneObject> m_bookMarker;
    engine::Ref<engine::SceneObject> m_shopMarker;
    engine::Ref<engine::SceneObject> m_fishnetMarker;
    engine::Ref<engine::SceneObject> m_rodMarker;
    engine::Ref<engine::SceneObject> m_reelMarker;
    engine::Ref<engine::SceneObject> m_fishLineMarker;
    engine::Ref<engine::SceneObject> m_aquariumMarker;
    engine::Ref<engine::Text> m_textRodLevel;
    engine::Ref<engine::Text> m_textReelLevel;
    engine::Ref<engine::Text> m_textFishLineLevel;
    engine::Ref<UIPlayFishingButton> m_uiPlayFishingButton;
    engine::Ref<engine::SceneObject> m_objWindowButtons;
    engine::Ref<engine::SceneObject> m_objRestoreButton;
    engine::Ref<engine::RectTransform> m_rectBottomLeft;

    engine::Ref<UIPlayFishingButton> uiPlayFishingButton() const { return m_uiPlayFishingButton; }

    // The fishing button set up, markers and levels shown; window buttons hidden before
    // tutorial 300.
    void initialize() override;
    // Book, fishnet, upgrade and aquarium markers, in that order.
    void refreshMarker();
    // "Lv {0}" of rod, reel and line, or text 2104 at the last level.
    void refreshUpgradeLevel();
    // Fishing button and window buttons; the whole panel's object fades (seconds).
    void setActivePanel(bool active, bool isFade, float fadeTime);
    // Only the window buttons, which fade.
    void setActivePanelByFishing(bool active, bool isFade, float fadeTime);
    // Shown when the normal or the hard quest is completed.
    void refreshBookMarker();
    // Shown when the hold is full.
    void refreshFishnetMarker();
    // Nothing: the shop marker is never switched.
    void refreshShopMarker() {}
    // Rod, reel and line markers: shown when that gear can be upgraded.
    void refreshUpgradeMarker();
    // Hidden for an empty aquarium; else shown exactly when no aquarium fish timer runs.
    void refreshAquariumMarker();

    // Button handlers.
    void onOpenBookWindow();
    void onOpenCarryWindow();
    void onOpenBoxMenuWindow();
    void onOpenShopWindow();
    void onRestore() {}
    void onOpenAquarium();

protected:
    void onAwake() override;

private:
    void showWindowButtons(bool active);
};

}  // namespace tidewake
