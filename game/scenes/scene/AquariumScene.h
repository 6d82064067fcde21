#pragma once
// "Aquarium": shows one aquarium's fish; the back key (or the HUD's exit) goes back to "Play"
// behind the scene overlay, once.

#include "engine/core/Ref.h"
#include "game/fishing/camera/CameraController.h"
#include "game/fishing/map/MapManager.h"
#include "game/services/scene/GameScene.h"

namespace tidewake {

class AquariumScene : public GameScene {
public:
    using GameScene::Dispose;

    // Authored.
    engine::Ref<MapManager> m_mapMgr;
    engine::Ref<CameraController> m_cameraController;

    engine::Ref<MapManager> mapMgr() const { return m_mapMgr; }
    engine::Ref<CameraController> cameraController() const { return m_cameraController; }

    // Goes back to "Play" unless a load is already under way; true when it started one.
    bool loadPlayScene();
    bool isSceneLoading() const { return m_isSceneLoading; }

    // Disposes the map, then the UI.
    void Dispose(bool disposing) override;

protected:
    void onAwake() override;
    void initialize() override;
    void update() override;

private:
    bool m_isSceneLoading = false;
};

}  // namespace tidewake
