#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Behaviour::~Behaviour() {
    stopAllRoutines();
    World::behaviourGone(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    World::enabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && m_awake && sceneObject().activeInHierarchy();
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (!sceneObject().activeInHierarchy()) {
        Log::error("Routine couldn't be started because the object '" + name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::start(*this, std::move(routine));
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
    std::vector<RoutineHandle> running = m_routines;
    for (RoutineHandle h : running) RoutineScheduler::stop(h);
}

}  // namespace engine
