#pragma once
// The play scene's UI root: the HUD that the fishing states drive, and the title shown during
// the intro's camera move.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIScene.h"

namespace tidewake {

class UIPlayScene : public Zelkor::UIScene {
public:
    using Zelkor::UIScene::Dispose;

    // Authored: the game's title over the sea, hidden until the intro.
    engine::Ref<engine::SceneObject> m_uiTitle;

    // Hides the title; the HUD panels start hidden until play reaches Idle.
    void initialize() override;
    // Shows or hides the title.
    void setActiveTitle(bool active);

protected:
    void onAwake() override;
};

}  // namespace tidewake
