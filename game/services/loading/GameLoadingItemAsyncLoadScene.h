#pragma once
// A step that leaves the scene asynchronously: as the synchronous one, but the switch reports
// its progress each frame and 1 at the end.

#include "framework/loading/LoadingItemLoadScene.h"

namespace tidewake {

class GameLoadingItemAsyncLoadScene : public Zelkor::LoadingItemLoadScene {
public:
    using LoadingItemLoadScene::LoadingItemLoadScene;
    void run(ProgressCallback callback) override;
};

}  // namespace tidewake
