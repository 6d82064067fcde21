#pragma once
// A wait step: counts a load on the scene manager from its run until its owner calls done; then
// reports 1, ends the count and runs the done callback. done may come before run.

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "framework/loading/LoadingItem.h"

namespace tidewake {

class GameLoadingItem : public Zelkor::LoadingItem {
public:
    using DoneCallback = std::function<void()>;

    GameLoadingItem();
    void run(ProgressCallback callback) override;
    // Ends the wait: from this frame on, once the step has run, it reports 1 and the
    // doneCallback (may be empty) runs. A second done before that replaces the callback.
    void done(DoneCallback doneCallback);

private:
    struct State {
        ProgressCallback m_callback;
        DoneCallback m_doneCallback;
        bool m_isDone = false;
        bool m_counted = false;
        bool m_finished = false;
        bool m_waiting = false;
    };
    static engine::Routine coDone(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

}  // namespace tidewake
