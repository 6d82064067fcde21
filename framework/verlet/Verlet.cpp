#include "framework/verlet/Verlet.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/math/FlushDenormalsScope.h"
#include "framework/verlet/DistanceConstraint.h"
#include "framework/verlet/PinConstraint.h"

namespace Zelkor {

namespace {
// A link contracts by at most stiffness * deltaTime / passes of its length per pass; from 1 on
// the pass overshoots and the rope diverges to infinity, below it the step converges and runs as
// it is. The small margin covers a chain's links pulling on each other within one pass.
constexpr double kMaxContraction = 0.98;
constexpr int32_t kMaxSubSteps = 4096;
}  // namespace

void Verlet::SetStiffness(float stiffness) {
    for (const auto& c : constraints)
        if (c && typeid(*c) == typeid(DistanceConstraint))
            static_cast<DistanceConstraint&>(*c).stiffness = stiffness;
}

namespace {
// Sub-steps that keep the stiffest link's contraction per pass at most kMaxContraction: 1 for
// every step that converges by itself.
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
    m_laidOut = false;
}

bool Verlet::layoutCurrent() const {
    if (!m_laidOut || m_particlesFrom != particles) return false;
    for (std::size_t i = 0; i < m_distances.size(); ++i)
        if (m_distances[i]->a.get() != m_distanceEnds[i].first || m_distances[i]->b.get() != m_distanceEnds[i].second)
            return false;
    for (std::size_t i = 0; i < m_pins.size(); ++i)
        if (m_pins[i]->a.get() != m_pinEnds[i]) return false;
    return true;
}

void Verlet::layOut() {
    m_laidOut = true;
    m_particlesFrom = particles;
    m_distanceEnds.clear();
    m_pinEnds.clear();
    m_bodies.clear();
    m_integrated.clear();
    m_links.clear();
    m_linkOwners.clear();
    m_runs.clear();
    m_pinSlots.clear();
    m_pinOwners.clear();
    // Particles are numbered in the order the step first meets them.
    std::unordered_map<VerletParticle*, int32_t> numbers;
    auto number = [&](const VerletParticlePtr& p) {
        auto [it, added] = numbers.emplace(p.get(), static_cast<int32_t>(m_bodies.size()));
        if (added) m_bodies.push_back(p);
        return it->second;
    };
    for (const auto& p : particles)
        if (p) m_integrated.push_back(number(p));
    int32_t carried = -1;
    for (std::size_t i = 0; i < m_distances.size(); ++i) {
        const DistanceConstraint& d = *m_distances[i];
        m_distanceEnds.emplace_back(d.a.get(), d.b.get());
        // A link without both particles, or from a particle to itself, never moves anything.
        if (!d.a || !d.b || d.a == d.b) continue;
        const int32_t a = number(d.a);
        const int32_t b = number(d.b);
        Link link{b, a, 0.0f, 0.0f};
        if (a == carried) link = {a, b, 0.0f, 0.0f};
        if (link.held != carried)
            m_runs.push_back({m_links.size(), m_links.size()});
        m_links.push_back(link);
        m_linkOwners.push_back(i);
        m_runs.back().end = m_links.size();
        carried = link.fresh;
    }
    for (std::size_t i = 0; i < m_pins.size(); ++i) {
        m_pinEnds.push_back(m_pins[i]->a.get());
        if (!m_pins[i]->a) continue;
        m_pinSlots.push_back({number(m_pins[i]->a), {}});
        m_pinOwners.push_back(i);
    }
    m_pos.resize(m_bodies.size());
    m_lastPos.resize(m_bodies.size());
}

void Verlet::ForceUpdate(float deltaTime) {
    // Every pass relaxes the links first, then the pins.
    sortConstraints();
    float stiffest = 0.0f;
    bool exact = true;
    for (const DistanceConstraint* d : m_distances) {
        stiffest = std::max(stiffest, std::fabs(d->stiffness));
        exact = exact && typeid(*d) == typeid(DistanceConstraint);
    }
    for (const PinConstraint* pin : m_pins) exact = exact && typeid(*pin) == typeid(PinConstraint);
    const int32_t n = subStepsFor(stiffest, deltaTime);
    const float h = deltaTime / static_cast<float>(n);
    // A rope at rest decays towards denormal floats, which cost many times a normal operation.
    const engine::FlushDenormalsScope flushDenormals;
    if (!exact) {
        for (int32_t i = 0; i < n; ++i) step(h);
        return;
    }
    if (!layoutCurrent()) layOut();
    const float stepCoef = 1.0f / static_cast<float>(kRelaxPasses);
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        const DistanceConstraint& d = *m_distances[m_linkOwners[i]];
        m_links[i].s = d.stiffness * stepCoef * h;
        m_links[i].sr = m_links[i].s * (d.distance * d.distance);
    }
    for (std::size_t i = 0; i < m_pinSlots.size(); ++i) m_pinSlots[i].pos = m_pins[m_pinOwners[i]]->pos;
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        m_pos[i] = m_bodies[i]->pos;
        m_lastPos[i] = m_bodies[i]->lastPos;
    }
    for (int32_t i = 0; i < n; ++i) stepLaidOut(h);
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        m_bodies[i]->pos = m_pos[i];
        m_bodies[i]->lastPos = m_lastPos[i];
    }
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

void Verlet::stepLaidOut(float deltaTime) {
    engine::Vector3* pos = m_pos.data();
    for (const int32_t i : m_integrated) {
        const engine::Vector3 velocity = (pos[i] - m_lastPos[static_cast<std::size_t>(i)]) * m_friction;
        m_lastPos[static_cast<std::size_t>(i)] = pos[i];
        pos[i] = pos[i] + m_gravity * deltaTime;
        pos[i] = pos[i] + velocity * deltaTime;
    }
    const Link* links = m_links.data();
    for (int32_t pass = 0; pass < kRelaxPasses; ++pass) {
        // Along a run the shared particle stays in registers: each link waits only for the
        // arithmetic of the one before it, not for its stores to come back from memory.
        for (const Run& run : m_runs) {
            engine::Vector3 held = pos[links[run.begin].held];
            for (std::size_t l = run.begin; l < run.end; ++l) {
                const Link& link = links[l];
                engine::Vector3 fresh = pos[link.fresh];
                DistanceConstraint::relax(fresh, held, link.s, link.sr);
                pos[link.held] = held;
                held = fresh;
            }
            pos[links[run.end - 1].fresh] = held;
        }
        for (const Pin& pin : m_pinSlots) pos[pin.index] = pin.pos;
    }
}

void Verlet::Dispose() {
    particles.clear();
    constraints.clear();
    m_sortedFrom.clear();
    m_distances.clear();
    m_pins.clear();
    m_laidOut = false;
    m_particlesFrom.clear();
    m_bodies.clear();
}

}  // namespace Zelkor
