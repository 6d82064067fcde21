/*
 * Hooks host-message delivery and the scene switch into the frame of one player at a time, through
 * a single shared binding.
 */
#include "engine/scene/SceneServices.h"

#include "engine/core/PhaseBinding.h"
#include "engine/scene/HostMessages.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// Never destroyed: scene objects may outlive other statics at exit.
PhaseBinding& binding() {
    static PhaseBinding* b = new PhaseBinding{
        {FrameSchedule::kHostMessages, [](const FrameContext&) { HostMessages::deliverPending(); }},
        {FrameSchedule::kSceneSwitch, [](const FrameContext&) { SceneManager::applyPendingSwitch(); }},
    };
    return *b;
}

}  // namespace

void SceneServices::attach(Player& player) { binding().moveTo(player); }

void SceneServices::ensureAttached() {
    if (isAttached()) return;
    // With no current player the hooks stay off, and a load just requested keeps waiting until a
    // player is attached.
    if (Player* current = Player::current()) attach(*current);
}

bool SceneServices::isAttached() { return binding().isBound(); }

}  // namespace engine
