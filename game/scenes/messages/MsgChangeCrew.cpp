/*
 * Swaps in the user's equipped crew member and ties the hook and line to the new rod. The crew is
 * set first, because the rod end read afterwards must be the new one.
 */
#include "game/services/messages/MsgChangeCrew.h"

#include "game/player/user/User.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work() {
    Player* rig = currentPlayer();
    Crew* crew = rig ? rig->crew().get() : nullptr;
    if (!crew) return;
    crew->setCrew(User::instance().userCrew().equipId());
    FishHook* hook = rig->fishHook().get();
    if (!hook) return;
    // The new angler's rod end holds the hook and pins the line's upper end.
    const engine::Ref<engine::Rigidbody> rodEnd = crew->rodEndRigidbody();
    hook->setJointConnectBody(rodEnd);
    // Without a rod end the line gets an empty upper end but still takes the hook as its lower
    // end.
    if (FishLine* line = rig->fishLine().get())
        line->setLine(rodEnd ? engine::Ref<engine::Transform>(&rodEnd->transform()) : engine::Ref<engine::Transform>(),
                      engine::Ref<engine::Transform>(&hook->transform()));
}

const bool kWorkJoined = (MsgChangeCrew::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
