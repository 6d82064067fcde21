#pragma once
// The full-screen scene overlay: when it wakes the time scale goes to 1 and a load is counted
// on the scene manager; it fades in (0.5 s), lets its step run, fades its progress image out
// (0.5 s) once the step reports 1, fades out (0.5 s) and then ends its count. All fades run on
// scaled time. Its template is "UI/UILoading/UISceneLoading".

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/loading/UILoading.h"

namespace tidewake {

class GameSceneManager;

class GameSceneUILoading : public Zelkor::UILoading {
public:
    static constexpr float FadeSeconds = 0.5f;

    // Authored: the overlay's group and the progress image's group.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::CanvasGroup> m_imageCanvasGroup;

    // Sets the overlay's alpha at once.
    void setAlpha(float alpha);
    // True once the progress image has faded out.
    bool isDone() const { return m_isDone; }

protected:
    void onAwake() override;
    void onDestroy() override;
    void setProgress(float progress) override;
    engine::Routine coShow() override;
    engine::Routine coHide() override;

private:
    engine::Routine coImageFade();
    // Ends this overlay's count once (also when it is destroyed before its hide ends).
    void endLoading();

    bool m_isDone = false;
    bool m_imageFadeStarted = false;
    bool m_counted = false;
    engine::Ref<GameSceneManager> m_counter;
};

}  // namespace tidewake
