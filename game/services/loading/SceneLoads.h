#pragma once
// The scene changes behind the scene overlay.

#include <string_view>

#include "framework/scene/LoadSceneData.h"

namespace tidewake {

class SceneLoads {
public:
    // Starts a scene overlay with one synchronous scene-load step.
    static void loadBehindOverlay(std::string_view sceneName, Zelkor::LoadSceneDataPtr loadData);
    // Starts a scene overlay with one asynchronous scene-load step.
    static void asyncLoadBehindOverlay(std::string_view sceneName, Zelkor::LoadSceneDataPtr loadData);
};

}  // namespace tidewake
