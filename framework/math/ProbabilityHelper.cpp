#include "framework/math/ProbabilityHelper.h"

#include "engine/core/Random.h"
#include "framework/system/SystemHelper.h"

namespace Zelkor {

bool ProbabilityHelper::isIn(float p) { return p >= engine::Random::range(0.0f, 1.0f); }

float ProbabilityHelper::Selector::getTotalProbability() const {
    float total = 0.0f;
    for (const Data& d : m_datas) total += d.probability;
    return total;
}

int32_t ProbabilityHelper::Selector::selectId() {
    const float r = engine::Random::range(0.0f, getTotalProbability());
    SystemHelper::shuffle(m_datas);
    // prev starts below zero, so the first entry also takes r = 0 when its weight is 0.
    float prev = -1.0f;
    float sum = 0.0f;
    for (const Data& d : m_datas) {
        sum += d.probability;
        if (prev < r && r <= sum) return d.id;
        prev = sum;
    }
    return 0;
}

}  // namespace Zelkor
