/*
 * Switches the camera blur and the engine's time scale together, in Play or the Aquarium only.
 * Blur on sets the scale to 0, blur off sets it to 1.
 */
#include "game/shell/messages/MsgSetActiveBlur.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/fishing/camera/CameraController.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/AquariumScene.h"
#include "game/shell/scene/GameSceneManager.h"

namespace tidewake {

MsgSetActiveBlur::MsgSetActiveBlur(bool active) : Msg(0, 0.0f), m_active(active) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (!scenes || !(scenes->isCurrentScene(eScene::Play) || scenes->isCurrentScene(eScene::Aquarium))) return;
    // The scene's own camera controller (the play and aquarium scenes each hold one).
    engine::Ref<AquariumScene> aquarium;
    engine::Ref<CameraController> camera = scenes->tryGetCurrentScene(eScene::Aquarium, aquarium)
                                               ? aquarium->cameraController()
                                               : engine::World::findAnyObjectOfType<CameraController>();
    // A request for the state already in force leaves the time scale alone too, so turning off a
    // blur that is not on does not reset the scale to 1.
    if (!camera || camera->isBlurred() == active) return;
    camera->setActiveBlur(active);
    engine::Time::setTimeScale(active ? 0.0f : 1.0f);
}

}  // namespace tidewake
