#pragma once
// Runs tutorial steps by table id: a step is shown unless cleared, and its close runs the row's
// next id. At most one step is current; a new one takes the place of the one before, which runs on
// and still continues its own chain when it closes.

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/singleton/PlainSingleton.h"
#include "game/windows/tutorial/Tutorial.h"
#include "game/windows/tutorial/eTutorial.h"

namespace tidewake {

class TutorialManager : public Zelkor::PlainSingleton<TutorialManager> {
public:
    TutorialManager() = default;

    engine::Ref<Tutorial> current() const { return m_current; }
    bool isRunning() const { return m_current.isValid(); }

    // Shows the step of tableId unless it is 0, or (without forceRun) it or every step is
    // cleared. A missing row or template is logged and nothing runs.
    void runTutorial(int32_t tableId, bool forceRun = false);
    void runTutorial(eTutorial id, bool forceRun = false) { runTutorial(static_cast<int32_t>(id), forceRun); }
    // Every step's close callback: disposes it and runs the next id.
    void close(Tutorial& tutorial);
    // Clears every tutorial (saved) and reloads play through "LoadData".
    void skipAll();
    // Disposes the running step, if any, and forgets it.
    void Dispose();
    // A step being disposed or destroyed: no longer current.
    void forget(const Tutorial& tutorial);

private:
    engine::Ref<Tutorial> m_current;
};

}  // namespace tidewake
