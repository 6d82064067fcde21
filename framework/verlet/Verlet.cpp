#include "framework/verlet/Verlet.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/math/FlushDenormalsScope.h"
#include "framework/verlet/DistanceConstraint.h"
#include "framework/verlet/PinConstraint.h"

namespace Zelkor {

namespace {
// A link contracts by at most stiffness * deltaTime / passes of its length per pass; past 1 the
// pass overshoots and the rope diverges to infinity. Half of that keeps a margin for the chain.
constexpr double kMaxContraction = 0.5;
constexpr int32_t kMaxSubSteps = 4096;
}  // namespace

void Verlet::SetStiffness(float stiffness) {
    for (const auto& c : constraints)
        if (c && typeid(*c) == typeid(DistanceConstraint))
            static_cast<DistanceConstraint&>(*c).stiffness = stiffness;
}

namespace {
// Sub-steps that keep the stiffest link's contraction per pass under kMaxContraction.
int32_t subStepsFor(float stiffest, float deltaTime) {
    const double contraction =
        static_cast<double>(stiffest) * static_cast<double>(deltaTime) / static_cast<double>(Verlet::kRelaxPasses);
    if (!(contraction > kMaxContraction)) return 1;  // also NaN and non-positive steps
    const double needed = std::ceil(contraction / kMaxContraction);
    return needed >= kMaxSubSteps ? kMaxSubSteps : static_cast<int32_t>(needed);
}
}  // namespace

int32_t Verlet::subStepCount(float deltaTime) const {
    float stiffest = 0.0f;
    for (const auto& c : constraints)
        if (auto* d = dynamic_cast<const DistanceConstraint*>(c.get()))
            stiffest = std::max(stiffest, std::fabs(d->stiffness));
    return subStepsFor(stiffest, deltaTime);
}

void Verlet::sortConstraints() {
    // The typed lists are made again only when the constraint list changed since the last step
    // (the list is public: compare it entry by entry, which costs no cast). The copy holds what
    // it lists, so no address can be reused by a newer constraint while it is compared.
    if (m_sortedFrom == constraints) return;
    m_sortedFrom = constraints;
    m_distances.clear();
    m_pins.clear();
    for (const auto& c : constraints) {
        if (auto* d = dynamic_cast<DistanceConstraint*>(c.get())) m_distances.push_back(d);
        if (auto* pin = dynamic_cast<PinConstraint*>(c.get())) m_pins.push_back(pin);
    }
}

void Verlet::ForceUpdate(float deltaTime) {
    // Every pass relaxes the links first, then the pins.
    sortConstraints();
    float stiffest = 0.0f;
    for (const DistanceConstraint* d : m_distances) stiffest = std::max(stiffest, std::fabs(d->stiffness));
    const int32_t n = subStepsFor(stiffest, deltaTime);
    const float h = deltaTime / static_cast<float>(n);
    // A rope at rest decays towards denormal floats, which cost many times a normal operation.
    const engine::FlushDenormalsScope flushDenormals;
    for (int32_t i = 0; i < n; ++i) step(h);
}

void Verlet::step(float deltaTime) {
    for (const auto& p : particles) {
        if (!p) continue;
        const engine::Vector3 velocity = (p->pos - p->lastPos) * m_friction;
        p->lastPos = p->pos;
        p->pos = p->pos + m_gravity * deltaTime;
        p->pos = p->pos + velocity * deltaTime;
    }
    const float stepCoef = 1.0f / static_cast<float>(kRelaxPasses);
    for (int32_t pass = 0; pass < kRelaxPasses; ++pass) {
        for (DistanceConstraint* d : m_distances) d->Relax(deltaTime, stepCoef);
        for (PinConstraint* pin : m_pins) pin->Relax(deltaTime, stepCoef);
    }
}

void Verlet::Dispose() {
    particles.clear();
    constraints.clear();
    m_sortedFrom.clear();
    m_distances.clear();
    m_pins.clear();
}

}  // namespace Zelkor
