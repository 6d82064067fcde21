#include "framework/loading/LoadingItemAction.h"

#include "framework/console/Console.h"

namespace Zelkor {

LoadingItemAction::LoadingItemAction(RunCallback runCallback) : m_runCallback(std::move(runCallback)) {
    Console::assert_(static_cast<bool>(m_runCallback), "runCallback is null");
}

void LoadingItemAction::run(ProgressCallback callback) {
    Console::assert_(static_cast<bool>(m_runCallback), "m_runCallback is null");
    if (m_runCallback) m_runCallback();
    // Reported also without a run callback: the step has nothing left to do.
    if (callback) callback(1.0f);
}

}  // namespace Zelkor
