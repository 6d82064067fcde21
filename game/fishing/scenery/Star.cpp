#include "game/fishing/scenery/Star.h"

namespace tidewake {

void Star::refresh(float dayEvaluate) {
    transform().setEulerAngles(engine::Vector3(0.0f, 0.0f, 360.0f * (1.0f - dayEvaluate)));
    if (engine::ParticleSystem* particle = m_partcle.get())
        particle->setEmissionRateOverTime(m_curveParticle.evaluate(dayEvaluate));
}

}  // namespace tidewake
