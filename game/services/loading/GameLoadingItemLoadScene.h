#pragma once
// A step that leaves the scene: disposes the number counters and every window, switches to the
// scene with its record, and reports 1 at once.

#include "framework/loading/LoadingItemLoadScene.h"

namespace tidewake {

class GameLoadingItemLoadScene : public Zelkor::LoadingItemLoadScene {
public:
    using LoadingItemLoadScene::LoadingItemLoadScene;
    void run(ProgressCallback callback) override;

    using WindowsDisposer = void (*)();

    // What both scene-load steps do before the switch.
    static void disposeSceneUI();
    // The window layer registers how every window is disposed.
    static void setWindowsDisposer(WindowsDisposer disposer) { s_windowsDisposer = disposer; }

private:
    static inline WindowsDisposer s_windowsDisposer = nullptr;
};

}  // namespace tidewake
