#pragma once
// A loading container behind the full-screen scene overlay.

#include "framework/loading/LoadingContainer.h"

namespace tidewake {

class GameSceneLoadingContainer : public Zelkor::LoadingContainer {
public:
    static constexpr const char* ResPath = "UI/UILoading/UISceneLoading";

protected:
    // A copy of the scene overlay's template, or empty when it is missing.
    engine::Ref<Zelkor::UILoading> loadLoadingUI() override;
};

}  // namespace tidewake
