#pragma once
// How scenery reads the day: the play scene found when the component starts, and its day
// controller's position read each frame.

#include "engine/core/Ref.h"

namespace tidewake {

class PlayScene;

class SceneryDay {
public:
    // The current play scene, or empty outside "Play".
    static engine::Ref<PlayScene> findPlayScene();
    // The scene's day position; false without a scene or a day controller (the frame is skipped).
    static bool read(const engine::Ref<PlayScene>& scene, float& dayEvaluate);
};

}  // namespace tidewake
