#include "app/AutoplayTutorial.h"

#include <string>

#include "app/Autoplay.h"
#include "app/ScreenReader.h"
#include "engine/ui/Screen.h"
#include "game/windows/tutorial/ClickTutorial.h"
#include "game/windows/tutorial/MoveTutorial.h"
#include "game/windows/tutorial/TapTutorial.h"
#include "game/windows/tutorial/TutorialManager.h"

namespace tidewake {

namespace {
// A person reads the step's text before tapping it away.
constexpr int64_t kReadFrames = 40;
// Sailing is held in short legs, the screen read again after each.
constexpr int64_t kSailLegFrames = 30;
}  // namespace

bool AutoplayTutorial::stepShowing() { return TutorialManager::instance().isRunning(); }

bool AutoplayTutorial::follow(Autoplay& autoplay) {
    engine::Ref<Tutorial> step = TutorialManager::instance().current();
    if (!step) return false;
    // Opening or closing: nothing to answer yet.
    if (step->isDelay() || step->isTweening()) return true;
    const std::string id = std::to_string(step->tableId());
    if (engine::Ref<TapTutorial> tap = step.as<TapTutorial>()) {
        if (!tap->isDoneTapDelay()) return true;
        UIWindowBlock* block = tap->m_block.get();
        if (block && ScreenReader::isHittable(block->sceneObject()))
            autoplay.tapObject(block->sceneObject(), "tutorial " + id + ": tap");
        else
            autoplay.pressBack("tutorial " + id + ": back key");
        autoplay.pause(kReadFrames);
        return true;
    }
    if (engine::Ref<ClickTutorial> click = step.as<ClickTutorial>()) {
        if (engine::Button* button = click->m_button.get(); button && ScreenReader::isHittable(button->sceneObject()))
            autoplay.tapObject(button->sceneObject(), "tutorial " + id + ": " + button->sceneObject().name());
        return true;
    }
    if (step.as<MoveTutorial>()) sailOn(autoplay);
    // The camera tour and the reeling step end by themselves.
    return true;
}

bool AutoplayTutorial::sailOn(Autoplay& autoplay) {
    engine::Ref<engine::SceneObject> panel = ScreenReader::findShown("UIMoveTouchPanel");
    if (!panel) return false;
    // Open water right of the middle, clear of the HUD's controls.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    for (float y : {0.55f, 0.45f, 0.62f, 0.38f}) {
        const engine::Vector2 point(w * 0.85f, h * y);
        if (ScreenReader::isHitAt(point, *panel)) return autoplay.holdAt(point, kSailLegFrames, "tutorial: sail out");
    }
    return false;
}

}  // namespace tidewake
