/*
 * Holds the game's time still for a short, timed step. initialize() stops time, begin() starts a
 * real-time wait, and onFinish() gives time back before closing.
 */
#include "game/windows/tutorial/ReelingTutorial.h"

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"

namespace tidewake {

namespace {
constexpr float kFinishDelay = 0.1f;
}

void ReelingTutorial::onAwake() {
    Zelkor::Console::assert_(m_btnOk.isValid(), "m_btnOk is null");
    Zelkor::Console::assert_(m_objSkeleton.isValid(), "m_objSkeleton is null");
}

void ReelingTutorial::initialize(const TutorialCreateData& createData) {
    Tutorial::initialize(createData);
    // Must follow the base call, which notes whether time already stood. Set earlier, the 0 would
    // be taken for a stop from before the step, and restoreTimeScale() would never start time
    // again.
    engine::Time::setTimeScale(0.0f);
    if (engine::Button* ok = m_btnOk.get()) ok->sceneObject().setActive(true);
}

void ReelingTutorial::begin() { startRoutine(coFinish()); }

engine::Routine ReelingTutorial::coFinish() {
    // A wait on scaled time would never end here, as the scale is 0.
    co_await Zelkor::RoutineHelper::coWaitUnscaleDeltaTimeWait(kFinishDelay);
    onFinish();
}

void ReelingTutorial::onFinish() {
    if (m_isFinished) return;
    m_isFinished = true;
    // Time that stood before the step stays stopped.
    restoreTimeScale();
    if (engine::SceneObject* figure = m_objSkeleton.get()) figure->setActive(false);
    complete();
    close();
}

}  // namespace tidewake
