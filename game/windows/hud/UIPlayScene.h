#pragma once
// The play scene's UI root: the HUD that the play and fishing states drive, the title shown
// during the intro's camera move and the holders of the HUD's effects.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIScene.h"
#include "game/windows/hud/UIAreaTitle.h"
#include "game/windows/hud/UIMoveGuide.h"
#include "game/windows/hud/UIPlayBottom.h"
#include "game/windows/hud/UIPlayCastingPowerGauge.h"
#include "game/windows/hud/UIPlayTop.h"
#include "game/windows/hud/UITitle.h"
#include "game/windows/hud/UITouchPanel.h"
#include "game/windows/hud/UIWaterDepth.h"

namespace tidewake {

class UIPlayScene : public Zelkor::UIScene {
public:
    using Zelkor::UIScene::Dispose;

    // Authored.
    engine::Ref<engine::Canvas> m_mainCanvas;
    engine::Ref<UIPlayTop> m_uiPlayTop;
    engine::Ref<UIPlayBottom> m_uiPlayBottom;
    engine::Ref<engine::RectTransform> m_gainItemHolder;
    engine::Ref<engine::RectTransform> m_triggerTextHolder;
    engine::Ref<UIPlayCastingPowerGauge> m_uiPlayCastingPowerGauge;
    engine::Ref<UITouchPanel> m_uiMoveTouchPanel;
    engine::Ref<UIWaterDepth> m_uiWaterDepth;
    engine::Ref<UITitle> m_uiTitle;
    engine::Ref<UIAreaTitle> m_uiAreaTitle;
    engine::Ref<engine::SceneObject> m_uiTipWordBubble;
    engine::Ref<UIMoveGuide> m_uiMoveGuide;
    engine::Ref<engine::SceneObject> m_objAquariumButton;
    engine::Ref<engine::SceneObject> m_objAquariumMarker;

    engine::Ref<engine::Canvas> mainCanvas() const { return m_mainCanvas; }
    engine::Ref<UIPlayCastingPowerGauge> uiPlayCastingPowerGauge() const { return m_uiPlayCastingPowerGauge; }
    engine::Ref<UIPlayBottom> uiPlayBottom() const { return m_uiPlayBottom; }
    engine::Ref<UIPlayTop> uiPlayTop() const { return m_uiPlayTop; }
    engine::Ref<UITouchPanel> uiMoveTouchPanel() const { return m_uiMoveTouchPanel; }
    engine::Ref<UIWaterDepth> uiWaterDepth() const { return m_uiWaterDepth; }
    engine::Ref<UITitle> uiTitle() const { return m_uiTitle; }
    engine::Ref<UIAreaTitle> uiAreaTitle() const { return m_uiAreaTitle; }
    engine::Ref<UIMoveGuide> uiMoveGuide() const { return m_uiMoveGuide; }
    engine::Ref<engine::RectTransform> gainItemHolder() const { return m_gainItemHolder; }
    engine::Ref<engine::RectTransform> triggerTextHolder() const { return m_triggerTextHolder; }

    // Panels set up, the main HUD hidden, depth, area title and gauge hidden, the move guide
    // hidden before tutorial 300.
    void initialize() override;
    // The main canvas and the fishing button's effect; the canvas's object fades 0.2 s.
    void setActiveMainPanel(bool active, bool isFade);
    // The parts hidden while sailing.
    void setActiveMainPanelByMove(bool active, bool isFade);
    // The parts hidden while casting and reeling (with the tip bubble).
    void setActiveMainPanelByFishing(bool active, bool isFade);
    // Nothing: the scene's aquarium marker has no behaviour.
    void refreshAquariumMarker() {}
    // Aquarium button: to the aquarium scene.
    void onOpenAquarium();

protected:
    void onAwake() override;

private:
    void showMoveGuide(bool active);
};

}  // namespace tidewake
