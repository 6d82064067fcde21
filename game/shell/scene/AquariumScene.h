#pragma once
// "Aquarium": shows one aquarium's fish; the back key (or the HUD's exit) goes back to "Play"
// behind the scene overlay, once.

#include "game/shell/scene/GameScene.h"

namespace tidewake {

class AquariumScene : public GameScene {
public:
    using GameScene::Dispose;

    // Goes back to "Play" unless a load is already under way; true when it started one.
    bool loadPlayScene();
    bool isSceneLoading() const { return m_isSceneLoading; }

    // Disposes the map, then the UI.
    void Dispose(bool disposing) override;

protected:
    void initialize() override;
    void update() override;

private:
    bool m_isSceneLoading = false;
};

}  // namespace tidewake
