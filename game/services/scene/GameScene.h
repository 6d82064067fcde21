#pragma once
// Base of the game's seven scene objects: initialising makes it the scene manager's current
// scene and sets the time scale to 1, after the scene's UI root is initialised.

#include "framework/scene/Scene.h"

namespace tidewake {

class GameScene : public Zelkor::Scene {
protected:
    void initialize() override;
};

}  // namespace tidewake
