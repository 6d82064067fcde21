#pragma once
// Scenes: a build list of named scene builders (a builder creates the scene's objects as the
// editor's scene file did) and the switch between them, in single mode: every object whose root
// is not marked keep-alive at the moment of the switch goes.
//
// A switch takes effect in phase 12 of a frame, after the deferred destroys: the old scene's
// objects get onDisable/onDestroy (their Refs read empty), then the new scene is built with wake
// hooks held back and its active objects wake (onAwake, onEnable), then the sceneLoaded
// listeners run; the new behaviours start in phase 2 of the next frame. Of the loads asked
// before a phase 12, the last one wins; the operations of the ones it replaced are done with it,
// not succeeded.
//
// loadSceneAsync paces the load over asyncLoadFrames() phase-12 passes (default 2): progress
// rises from 0 to 0.9 and the switch comes in the last of them. isDone is true from the phase 12
// of the switch, so a routine polling once a frame sees it in the next frame, after the new
// scene's objects have started. An unknown name or index logs an engine error and changes
// nothing (the async form returns an operation that is done at once and not succeeded).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/AsyncOperation.h"

namespace engine {

// A scene of the build list; buildIndex -1 when there is none.
struct SceneInfo {
    std::string name;
    int32_t buildIndex = -1;

    bool isValid() const { return buildIndex >= 0; }
    friend bool operator==(const SceneInfo&, const SceneInfo&) = default;
};

class SceneManager {
public:
    // Creates the scene's objects (World::createObject, instantiate).
    using SceneBuilder = std::function<void()>;
    using SceneLoadedListener = std::function<void(const SceneInfo& scene)>;
    using ListenerId = uint64_t;

    // Appends a scene; returns its build index. A name already listed is refused (error, -1).
    static int32_t addToBuildList(std::string name, SceneBuilder builder);
    // Number of scenes in the build list.
    static int32_t sceneCountInBuildSettings();
    // The listed scene at that index, or an invalid one.
    static SceneInfo getSceneByBuildIndex(int32_t buildIndex);
    // The listed scene of that name, or an invalid one.
    static SceneInfo getSceneByName(std::string_view name);
    // Empties the build list (tests; content registers its scenes once per process).
    static void clearBuildList();

    // Switches to the scene in this frame's phase 12 (the next frame's when asked after it).
    static void loadScene(std::string_view name);
    static void loadScene(int32_t buildIndex);
    // Starts a paced switch; never returns nullptr.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int32_t buildIndex);
    // The scene last switched to; invalid before the first switch.
    static SceneInfo activeScene();
    // True while a switch waits for its phase 12.
    static bool isSwitchPending();

    // Phase-12 passes an asynchronous load takes (at least 1); usually 2.
    static void setAsyncLoadFrames(int32_t frames);
    static int32_t asyncLoadFrames();

    // Called after each switch, once the new scene's objects are awake.
    static ListenerId addSceneLoadedListener(SceneLoadedListener listener);
    static void removeSceneLoadedListener(ListenerId id);

    // Engine, phase 12: advances the pending load and switches when it is due.
    static void applyPendingSwitch();
    // No pending load, no active scene, no listeners, default pacing; the build list stays.
    static void reset();

private:
    static void request(int32_t buildIndex, std::shared_ptr<AsyncOperation> operation);
    static void switchTo(int32_t buildIndex);
};

}  // namespace engine
