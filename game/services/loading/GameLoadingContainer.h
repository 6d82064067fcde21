#pragma once
// A loading container behind the short wait overlay.

#include "framework/loading/LoadingContainer.h"

namespace tidewake {

class GameLoadingContainer : public Zelkor::LoadingContainer {
public:
    static constexpr const char* ResPath = "UI/UILoading/UILoading";

protected:
    // A copy of the wait overlay's template, or empty when it is missing.
    engine::Ref<Zelkor::UILoading> loadLoadingUI() override;
};

}  // namespace tidewake
