/*
 * Takes a disappear effect from the pool and hangs it on the current hook; without a hook, a pool
 * manager or an effect it does nothing.
 */
#include "game/services/messages/MsgPopDisappearEffect.h"

#include "game/fishing/effect/CommonEffect.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"

namespace tidewake {

namespace {

void work() {
    FishHook* hook = currentFishHook();
    if (!hook) return;
    engine::Ref<GamePoolManager> pools = GamePoolManager::instance();
    engine::Ref<CommonEffect> effect = pools ? pools->pop<CommonEffect>(ePool::DisappearEffect) : engine::Ref<CommonEffect>();
    if (!effect) return;
    effect->transform().setParent(&hook->transform(), true);
    // Set after the parenting, so the effect sits on the hook wherever the pooled object was
    // before.
    effect->transform().setPosition(hook->transform().position());
}

const bool kWorkJoined = (MsgPopDisappearEffect::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
