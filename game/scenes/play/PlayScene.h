#pragma once
// The play scene object: owns the sea world of a visit and the play state machine; the rest of
// the game reaches the fishing manager, map manager, camera controller, day controller and the
// play state through it.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/Args.h"
#include "game/fishing/camera/CameraController.h"
#include "game/fishing/day/DayController.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/map/MapManager.h"
#include "game/scenes/play/PlayStateMachine.h"
#include "game/services/scene/GameScene.h"

namespace tidewake {

class PlayScene : public GameScene {
public:
    using GameScene::Dispose;

    PlayScene();

    // Authored.
    engine::Ref<FishingManager> m_fishingMgr;
    engine::Ref<MapManager> m_mapMgr;
    engine::Ref<CameraController> m_cameraController;
    engine::Ref<DayController> m_daycontroller;
    engine::Ref<engine::Transform> m_titleCameraDummy;

    engine::Ref<FishingManager> fishingMgr() const { return m_fishingMgr; }
    engine::Ref<MapManager> mapMgr() const { return m_mapMgr; }
    engine::Ref<CameraController> cameraController() const { return m_cameraController; }
    engine::Ref<DayController> dayController() const { return m_daycontroller; }
    engine::Ref<engine::Transform> titleCameraDummy() const { return m_titleCameraDummy; }
    // Where the intro's camera move ends: the rig's default camera target; empty without a rig.
    engine::Ref<engine::Transform> playerCameraTarget() const;

    PlayStateMachine::eCase getCurStateCase() const;
    PlayStateMachine::eCase getOldStateCase() const;
    void setStateCase(PlayStateMachine::eCase state, const Zelkor::Args& args = {});

    // On pause while fishing casts or reels, the pause window (unless it or the options window
    // is open) at time scale 0.
    void openPauseWindow(bool pause);

    // Disposes the pools (their objects come back), then the UI.
    void Dispose(bool disposing) override;

protected:
    void onAwake() override;
    void initialize() override;
    void update() override;
    void onFixedUpdate() override;
    void onLateUpdate() override;
    void onApplicationPause(bool pause) override;

private:
    void updateBackKey();

    std::unique_ptr<PlayStateMachine> m_stateMachine;
};

}  // namespace tidewake
