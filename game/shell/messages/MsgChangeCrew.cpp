#include "game/shell/messages/MsgChangeCrew.h"

#include "game/data/user/User.h"
#include "game/shell/messages/PlaySceneTarget.h"

namespace tidewake {

MsgChangeCrew::MsgChangeCrew() : Msg(0, 0.0f) {
    Player* player = currentPlayer();
    if (!player) return;
    player->crew()->setCrew(User::instance().userCrew().equipId());
    const engine::Ref<engine::Rigidbody> rodEnd = player->crew()->rodEndRigidbody();
    player->fishHook()->setJointConnectBody(rodEnd);
    player->fishLine()->setLine(rodEnd ? engine::Ref<engine::Transform>(&rodEnd->transform()) : engine::Ref<engine::Transform>(),
                                engine::Ref<engine::Transform>(&player->fishHook()->transform()));
}

}  // namespace tidewake
