/*
 * Sets up the aquarium HUD's parts, shows or hides its main canvas and gives other code a way to
 * reach the HUD and its fish list. Parts that are not assigned are skipped during set-up. The
 * static hooks s_current and s_leave may be unset, so both are tested before they are called.
 */
#include "game/windows/aquarium/UIAquariumScene.h"

#include <memory>

#include "engine/tween/Ease.h"
#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/services/names/eScene.h"
#include "game/services/loading/SceneLoads.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/services/tween/TweenHelper.h"

namespace tidewake {

void UIAquariumScene::onAwake() {
    Zelkor::Console::assert_(m_mainCanvas.isValid(), "m_mainCanvas is null");
    Zelkor::Console::assert_(m_uiAquariumSlots.isValid(), "m_uiAquariumSlots is null");
    Zelkor::Console::assert_(m_uiAreaTitle.isValid(), "m_uiAreaTitle is null");
    Zelkor::Console::assert_(m_uiAquariumTop.isValid(), "m_uiAquariumTop is null");
}

// Callers must handle an empty reference, which is the result when no hook is set.
engine::Ref<UIAquariumScene> UIAquariumScene::current() {
    return s_current ? s_current() : engine::Ref<UIAquariumScene>();
}

// The plain pointer is meant for immediate use: look it up again for each use instead of storing
// it, and expect null when the slots panel or its list is missing.
UIAquariumFishLayoutGroup* UIAquariumScene::fishList() const {
    UIAquariumSlots* slots = m_uiAquariumSlots.get();
    return slots ? slots->aquariumFishLayoutGroup().get() : nullptr;
}

void UIAquariumScene::initialize() {
    Zelkor::UIScene::initialize();
    if (UIAquariumSlots* slots = m_uiAquariumSlots.get()) slots->initialize();
    if (UIAquariumTop* top = m_uiAquariumTop.get()) top->initialize();
    if (UIAreaTitle* title = m_uiAreaTitle.get()) title->run(eAreaType::Aquarium);
    const int32_t aquariumId = User::instance().userInfo().curAquariumId();
    // The tutorial is asked for last, after the slots, top bar and title are set up, and only when
    // the current aquarium holds at least one fish.
    if (User::instance().userAquarium().getFishcount(aquariumId) > 0)
        TutorialManager::instance().runTutorial(eTutorial::Aquarium, false);
}

void UIAquariumScene::setActiveMainPanel(bool active, bool isFade) {
    engine::Canvas* canvas = m_mainCanvas.get();
    if (!canvas) return;
    if (!isFade) {
        canvas->setEnabled(active);
        return;
    }
    if (active) {
        // The canvas is enabled before the fade so that it is visible while its alpha climbs from
        // 0 to 1.
        canvas->setEnabled(true);
        TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject>(&canvas->sceneObject()), 0.0f, 1.0f, kFadeTime,
                                     false, engine::Ease::Linear);
        return;
    }
    // Hiding with a fade fades this UI's own object; no message asks for it.
    engine::Ref<engine::Canvas> main = m_mainCanvas;
    // The canvas stays enabled until the fade is over and is switched off in the callback. That
    // callback captures the canvas reference, not this, so it does not rely on the HUD still
    // existing.
    TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject>(&sceneObject()), 1.0f, 0.0f, kFadeTime, false,
                                 engine::Ease::Linear, nullptr, [main] {
                                     if (engine::Canvas* c = main.get()) c->setEnabled(false);
                                 });
}

void UIAquariumScene::onExit() {
    // Through the scene's own guard: a second tap, or the back key after it, starts no second load.
    if (s_leave && s_leave()) return;
    SceneLoads::loadBehindOverlay(eScene::Play, std::make_shared<Zelkor::LoadSceneData>());
}

}  // namespace tidewake
