/*
 * Watches the player's boat from a routine and ends the step when the boat reaches the mark.
 * begin() starts coMove(), which calls updateMove() once a frame until it returns true.
 * updateMove() both sets the hints and, on the last call, completes and closes the step.
 */
#include "game/windows/tutorial/MoveTutorial.h"

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/fishing/rig/Player.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/windows/hud/UITouchPanel.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgRefreshMoveEndAreaTrigger.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void MoveTutorial::onAwake() {
    Zelkor::Console::assert_(m_objLeft.isValid(), "m_objLeft is null");
    Zelkor::Console::assert_(m_objRight.isValid(), "m_objRight is null");
}

void MoveTutorial::initialize(const TutorialCreateData& createData) { Tutorial::initialize(createData); }

void MoveTutorial::begin() {
    engine::Ref<Player> player = SceneMaps::playPlayer();
    if (player) startRoutine(coMove(player));
}

// The reference is held by value in the routine, so it can be tested again after each frame; if
// the player goes away the loop ends without completing the step.
engine::Routine MoveTutorial::coMove(engine::Ref<Player> player) {
    while (player && !updateMove(*player)) co_await engine::nextFrame();
}

bool MoveTutorial::updateMove(const Player& player) {
    const float x = player.position().x;
    // The mark itself counts as reached: 1.99 still updates the hints, 2.0 ends the step.
    if (x < kCompletePosX) {
        auto show = [](const engine::Ref<engine::SceneObject>& o, bool on) {
            if (engine::SceneObject* obj = o.get()) obj->setActive(on);
        };
        // Both comparisons are exact. At 0.0 only the right hint shows, at the move end position
        // the right one is hidden, and anything between, such as 1.5, shows it again and leaves
        // the left one as it was.
        if (x == 0.0f) {
            show(m_objLeft, false);
            show(m_objRight, true);
        } else if (x == player.moveEndPosX()) {
            show(m_objRight, false);
        } else {
            show(m_objRight, true);
        }
        return false;
    }
    // The finger that sailed here must not keep the boat sailing.
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UITouchPanel* panel = ui->uiMoveTouchPanel().get()) panel->reset();
    GameMsgManager::post<MsgRefreshMoveEndAreaTrigger>();
    complete();
    close();
    return true;
}

}  // namespace tidewake
