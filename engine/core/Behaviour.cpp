/*
 * Caches in m_runs whether the frame's passes call this behaviour, and tells World only when that
 * answer flips. Routines live in RoutineScheduler; this side holds just their handles, to stop or
 * count them. Destruction stops the routines before World is told.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Behaviour::~Behaviour() {
    stopAllRoutines();
    World::behaviourGone(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Done before World hears of the change, so anything that call sets off already reads the
    // right takesPart().
    refreshRuns();
    World::enabledChanged(*this);
}

void Behaviour::refreshRuns() {
    const bool runs = m_started && isActiveAndEnabled();
    if (runs == m_runs) return;
    m_runs = runs;
    World::takingPartChanged(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (!sceneObject().activeInHierarchy()) {
        Log::error("Routine couldn't be started because the object '" + name() + "' is inactive");
        return {};
    }
    // Ended routines leave their handles here until the next start.
    std::erase_if(m_routines, [](RoutineHandle h) { return !RoutineScheduler::isRunning(h); });
    RoutineHandle handle = RoutineScheduler::start(*this, std::move(routine));
    // A routine that ended within its first step is not recorded, though the caller still gets its
    // handle.
    if (RoutineScheduler::isRunning(handle)) m_routines.push_back(handle);
    return handle;
}

void Behaviour::stopRoutine(RoutineHandle handle) {
    for (RoutineHandle h : m_routines) {
        if (h == handle) {
            RoutineScheduler::stop(handle);
            return;
        }
    }
}

void Behaviour::stopAllRoutines() {
    // Moved out first, so the loop stays valid if stopping a routine changes m_routines.
    std::vector<RoutineHandle> running = std::move(m_routines);
    m_routines.clear();
    for (RoutineHandle h : running) RoutineScheduler::stop(h);
}

std::size_t Behaviour::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](RoutineHandle h) { return RoutineScheduler::isRunning(h); }));
}

}  // namespace engine
