#pragma once
// How scenery reads the day: the play scene found when the component starts, and its day
// controller's position read each frame. The play scene registers both.

#include "engine/core/Ref.h"

namespace tidewake {

class PlayScene;

class SceneryDay {
public:
    using Finder = engine::Ref<PlayScene> (*)();
    using Reader = bool (*)(const engine::Ref<PlayScene>& scene, float& dayEvaluate);

    // The current play scene, or empty outside "Play" (or while none is registered).
    static engine::Ref<PlayScene> findPlayScene() { return s_finder ? s_finder() : engine::Ref<PlayScene>(); }
    // The scene's day position; false without a scene or a day controller (the frame is skipped).
    static bool read(const engine::Ref<PlayScene>& scene, float& dayEvaluate) {
        return s_reader && s_reader(scene, dayEvaluate);
    }
    static void join(Finder finder, Reader reader) {
        s_finder = finder;
        s_reader = reader;
    }

private:
    static inline Finder s_finder = nullptr;
    static inline Reader s_reader = nullptr;
};

}  // namespace tidewake
