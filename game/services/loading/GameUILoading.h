#pragma once
// The short wait overlay: fades in over 0.3 s of unscaled time, lets its step run, and hides at
// once. It leaves isLoading to its wait item. Its template is "UI/UILoading/UILoading".

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/loading/UILoading.h"

namespace tidewake {

class GameUILoading : public Zelkor::UILoading {
public:
    static constexpr float FadeSeconds = 0.3f;

    // Authored.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    // Sets the overlay's alpha at once.
    void setAlpha(float alpha);

protected:
    void onAwake() override;
    engine::Routine coShow() override;
    engine::Routine coHide() override;
};

}  // namespace tidewake
