// UI effects: the chest opening, click sounds, common effects on the window canvas, world position tracking.
#include "game/windows/effect/UIChestOpen.h"

#include "engine/core/World.h"
#include "framework/console/Console.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetActiveBlur.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"

namespace tidewake {

void UIChestOpen::onAwake() {
    Zelkor::Console::assert_(m_animator.isValid(), "m_animator is null");
    Zelkor::Console::assert_(m_meshRenderer.isValid(), "m_meshRenderer is null");
    Zelkor::Console::assert_(m_matSilver != nullptr, "m_matSilver is null");
    Zelkor::Console::assert_(m_matGold != nullptr, "m_matGold is null");
}

void UIChestOpen::initialize(eChest type, Callback callback) {
    // The blur stops scaled time: on scaled time the end event would never come and the game
    // would stay paused behind the blur.
    if (engine::Animator* animator = m_animator.get()) animator->setUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    GameMsgManager::post<MsgSetActiveBlur>(true);
    GameMsgManager::post<MsgUISetActiveMainPanel>(false, false);
    m_callback = std::move(callback);
    engine::MeshRenderer* mesh = m_meshRenderer.get();
    if (!mesh) return;
    if (type == eChest::Gold && m_matGold) mesh->setMaterial(m_matGold);
    if (type == eChest::Silver && m_matSilver) mesh->setMaterial(m_matSilver);
}

void UIChestOpen::onEnd() {
    Callback callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback();
    engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

}  // namespace tidewake
