/*
 * Sets up the play HUD and switches its parts for the states that drive it. There are three
 * switches: the whole main canvas, the parts affected by sailing, and the parts affected by
 * casting and reeling. The last two pass the work on to the top and bottom panels and share the
 * move guide, so the later call decides what is seen. Each part is looked up through its reference
 * and skipped when that is not set.
 */
#include "game/windows/hud/UIPlayScene.h"

#include "framework/console/Console.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPanelFade.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgLoadScenePlayToAquarium.h"

namespace tidewake {

namespace {
constexpr float kFadeTime = 0.2f;
}  // namespace

void UIPlayScene::onAwake() {
    Zelkor::Console::assert_(m_mainCanvas.isValid(), "m_mainCanvas is null");
    Zelkor::Console::assert_(m_uiPlayTop.isValid(), "m_uiPlayTop is null");
    Zelkor::Console::assert_(m_uiPlayBottom.isValid(), "m_uiPlayBottom is null");
    Zelkor::Console::assert_(m_gainItemHolder.isValid(), "m_gainItemHolder is null");
    Zelkor::Console::assert_(m_triggerTextHolder.isValid(), "m_triggerTextHolder is null");
    Zelkor::Console::assert_(m_uiPlayCastingPowerGauge.isValid(), "m_uiPlayCastingPowerGauge is null");
    Zelkor::Console::assert_(m_uiMoveTouchPanel.isValid(), "m_uiMoveTouchPanel is null");
    Zelkor::Console::assert_(m_uiWaterDepth.isValid(), "m_uiWaterDepth is null");
    Zelkor::Console::assert_(m_uiTitle.isValid(), "m_uiTitle is null");
    Zelkor::Console::assert_(m_uiAreaTitle.isValid(), "m_uiAreaTitle is null");
    Zelkor::Console::assert_(m_uiTipWordBubble.isValid(), "m_uiTipWordBubble is null");
    Zelkor::Console::assert_(m_uiMoveGuide.isValid(), "m_uiMoveGuide is null");
    Zelkor::Console::assert_(m_objAquariumButton.isValid(), "m_objAquariumButton is null");
    Zelkor::Console::assert_(m_objAquariumMarker.isValid(), "m_objAquariumMarker is null");
}

// The child panels are initialized before the main canvas is switched off, because that switch
// also reaches the fishing button inside the bottom panel.
void UIPlayScene::initialize() {
    Zelkor::UIScene::initialize();
    if (UIPlayTop* top = m_uiPlayTop.get()) top->initialize();
    if (UIPlayBottom* bottom = m_uiPlayBottom.get()) bottom->initialize();
    setActiveMainPanel(false, false);
    if (UIWaterDepth* depth = m_uiWaterDepth.get()) depth->setActive(false);
    if (UIAreaTitle* title = m_uiAreaTitle.get()) title->setActive(false);
    if (UIPlayCastingPowerGauge* gauge = m_uiPlayCastingPowerGauge.get()) gauge->sceneObject().setActive(false);
    // Only hides: once the carry tutorial is done, the guide is left here in whatever state it
    // already has.
    if (!HudState::isCarryTutorialDone()) showMoveGuide(false);
}

// Without a canvas nothing happens, not even for the button's effect. The canvas and the effect
// are switched inside the callback handed to UIPanelFade, not directly here, so that the fade
// helper decides when they change.
void UIPlayScene::setActiveMainPanel(bool active, bool isFade) {
    engine::Canvas* canvas = m_mainCanvas.get();
    if (!canvas) return;
    // The callback holds this reference rather than a bare this and tests it before use, so a call
    // that comes when the scene UI is gone does nothing.
    engine::Ref<UIPlayScene> self(this);
    UIPanelFade::setActive(UIPanelFade::groupOf(canvas->sceneObject()), active, isFade, kFadeTime, [self](bool on) {
        if (!self) return;
        // Switches the canvas component, not its scene object; the fade works on the group found
        // for that object.
        if (engine::Canvas* c = self->m_mainCanvas.get()) c->setEnabled(on);
        UIPlayBottom* bottom = self->m_uiPlayBottom.get();
        if (UIPlayFishingButton* button = bottom ? bottom->uiPlayFishingButton().get() : nullptr)
            button->setActiveEffect(on);
    });
}

// Differs from the fishing variant in two ways: the fishing button is switched as well, and the
// tip bubble is left alone.
void UIPlayScene::setActiveMainPanelByMove(bool active, bool isFade) {
    UIPlayBottom* bottom = m_uiPlayBottom.get();
    if (bottom) {
        bottom->setActivePanelByFishing(active, isFade, kFadeTime);
        // A request to show still passes through the button's own tutorial check, so the button
        // can stay hidden after active = true. This switch takes effect at once, without the fade.
        if (UIPlayFishingButton* button = bottom->uiPlayFishingButton().get()) button->setActive(active);
    }
    if (UIPlayTop* top = m_uiPlayTop.get()) top->setActivePanelByFishing(active, isFade, kFadeTime);
    showMoveGuide(active);
}

// The fishing button is not switched here, so it keeps its state while casting and reeling. The
// bubble and the move guide change at once; only the two panels receive the fade settings.
void UIPlayScene::setActiveMainPanelByFishing(bool active, bool isFade) {
    if (UIPlayBottom* bottom = m_uiPlayBottom.get()) bottom->setActivePanelByFishing(active, isFade, kFadeTime);
    if (UIPlayTop* top = m_uiPlayTop.get()) top->setActivePanelByFishing(active, isFade, kFadeTime);
    HudState::show(m_uiTipWordBubble, active);
    showMoveGuide(active);
}

void UIPlayScene::onOpenAquarium() { GameMsgManager::post<MsgLoadScenePlayToAquarium>(); }

// Hiding always works, while showing also needs the carry tutorial to be done. Callers can
// therefore pass their own active flag without checking the tutorial.
void UIPlayScene::showMoveGuide(bool active) {
    if (UIMoveGuide* guide = m_uiMoveGuide.get()) guide->sceneObject().setActive(active && HudState::isCarryTutorialDone());
}

}  // namespace tidewake
