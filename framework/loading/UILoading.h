#pragma once
// The loading panel: placed under the kept canvas tagged "LoadingCanvas", it shows, runs its
// container's steps one after another (the next in the frame the previous one reports 1),
// hides and destroys its object. Subclasses fade in coShow/coHide and draw setProgress.

#include <memory>

#include "engine/routine/Routine.h"
#include "framework/loading/LoadingContainer.h"
#include "framework/ui/UIPanel.h"

namespace Zelkor {

class UILoading : public UIPanel {
public:
    using UIPanel::Dispose;
    static constexpr const char* LOADING_CANVAS_TAG = "LoadingCanvas";

    // Keeps the container, moves under the loading canvas and starts the run routine.
    virtual void start(LoadingContainerPtr loadingContainer);

protected:
    // Every progress report of the running step (0..1); empty in the base.
    virtual void setProgress(float progress) { (void)progress; }
    // Shows the panel; the base waits one frame.
    virtual engine::Routine coShow();
    // Hides the panel; the base waits one frame.
    virtual engine::Routine coHide();

private:
    void attachToLoadingCanvas();
    engine::Routine coRun();
    engine::Routine coRunItem(int32_t index);

    LoadingContainerPtr m_loadingContainer;
};

}  // namespace Zelkor
