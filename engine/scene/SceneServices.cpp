#include "engine/scene/SceneServices.h"

#include <memory>

#include "engine/core/Player.h"
#include "engine/resources/Resources.h"
#include "engine/scene/HostMessages.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

struct Attachment {
    Player* player = nullptr;  // only used while `token` is alive
    // Held by the hooks: it expires when the player (and so the hooks) goes.
    std::weak_ptr<int> token;
    Player::HookId timeHook = 0;
    Player::HookId cleanupHook = 0;
};

Attachment& attachment() {
    static Attachment a;
    return a;
}

// Early in phase 1 and in phase 12, so that facilities hooked later see the new state.
constexpr int kHookOrder = -100;

}  // namespace

void SceneServices::attach(Player& player) {
    Attachment& a = attachment();
    if (a.token.lock()) {
        if (a.player == &player) return;
        a.player->removePhaseHook(a.timeHook);
        a.player->removePhaseHook(a.cleanupHook);
    }
    auto token = std::make_shared<int>(0);
    a.token = token;
    a.player = &player;
    a.timeHook = player.addPhaseHook(
        Phase::Time,
        [token](float) {
            Resources::beginFrame();
            HostMessages::deliverPending();
        },
        kHookOrder);
    a.cleanupHook = player.addPhaseHook(
        Phase::Cleanup, [token](float) { SceneManager::applyPendingSwitch(); }, kHookOrder);
}

void SceneServices::ensureAttached() {
    if (isAttached()) return;
    if (Player* current = Player::current()) attach(*current);
}

bool SceneServices::isAttached() { return !attachment().token.expired(); }

}  // namespace engine
