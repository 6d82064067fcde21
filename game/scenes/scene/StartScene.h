#pragma once
// "Start": binds the window manager, keeps the screen awake, turns multi-touch off, loads the
// settings, starts the social sign-in and loads "Logo" at once.

#include "game/services/scene/GameScene.h"

namespace tidewake {

class StartScene : public GameScene {
protected:
    void initialize() override;
};

}  // namespace tidewake
