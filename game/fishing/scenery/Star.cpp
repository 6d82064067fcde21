/*
 * Each frame, turns the transform and sets the particle emission rate from the day position.
 */
#include "game/fishing/scenery/Star.h"

namespace tidewake {

void Star::refresh(float dayEvaluate) {
    // z runs from 360 down to 0 degrees; e = 0.25 gives 270.
    transform().setEulerAngles(engine::Vector3(0.0f, 0.0f, 360.0f * (1.0f - dayEvaluate)));
    if (engine::ParticleSystem* particle = m_partcle.get())
        particle->setEmissionRateOverTime(m_curveParticle.evaluate(dayEvaluate));
}

void Star::onUpdate() {
    float e = 0.0f;
    if (SceneryDay::read(m_playScene, e)) refresh(e);
}

}  // namespace tidewake
