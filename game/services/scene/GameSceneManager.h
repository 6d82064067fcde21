#pragma once
// The game's scene switcher (kept across scene loads). isLoading is true while any scene
// overlay or wait item is at work: they are counted, so that on the double hops (Play ->
// LoadMap -> Play, any -> LoadData -> Play) the first overlay's end does not clear it while the
// second still runs. Application pause and resume go to the handler the player's state
// registers (reminder times out, timers re-synchronised on resume).

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/scene/SceneManager.h"

namespace tidewake {

class GameSceneManager : public Zelkor::SceneManager<GameSceneManager> {
public:
    using PauseHandler = void (*)(bool pause);

    static void setPauseHandler(PauseHandler handler) { s_pauseHandler = handler; }
    // True while an overlay or a wait item is at work.
    bool isLoading() const { return m_loadingCount > 0; }
    // An overlay or wait item starts its work / ends it (an end without a start is ignored).
    void beginLoading() { ++m_loadingCount; }
    void endLoading();
    // Overlays and wait items at work.
    int32_t loadingCount() const { return m_loadingCount; }

    // When sceneName is current: scene is the current scene object as T and the answer is
    // whether it is one; otherwise scene is empty and the answer false.
    template <class T>
    bool tryGetCurrentScene(std::string_view sceneName, engine::Ref<T>& scene) const {
        if (!isCurrentScene(sceneName)) {
            scene.reset();
            return false;
        }
        scene = getCurrentScene<T>();
        return scene.isValid();
    }

protected:
    void onApplicationPause(bool pause) override;

private:
    static inline PauseHandler s_pauseHandler = nullptr;

    int32_t m_loadingCount = 0;
};

}  // namespace tidewake
