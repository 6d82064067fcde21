/*
 * Builds a chain of particles pinned at both ends, steps it on each update and copies the
 * positions to a line renderer. The renderer is fetched on awake, so a chain built before that
 * sets no point count on it. A rebuild makes new pins, and pointers taken earlier from start() or
 * end() no longer move the rope.
 */
#include "framework/verlet/VerletLine.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"
#include "framework/console/Console.h"
#include "framework/verlet/DistanceConstraint.h"

namespace Zelkor {

void VerletLine::onAwake() { m_lineRenderer = getComponent<engine::LineRenderer>(); }

void VerletLine::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (disposing) m_verlet.Dispose();
}

void VerletLine::initialize(engine::Vector3 startPosition, engine::Color color) {
    initLineRenderer(color);
    createVerlet(startPosition);
}

void VerletLine::createVerlet(float stiffness, engine::Vector3 gravity, float friction,
                              const std::vector<engine::Vector3>& positions) {
    m_verlet.Dispose();
    m_verletStartConstraint.reset();
    m_verletEndConstraint.reset();
    Console::assert_(!positions.empty(), "positions is empty");
    if (positions.empty()) return;
    // Null only for the first particle, which gets the pin instead of a link. Three positions give
    // a start pin, two links and an end pin.
    VerletParticlePtr previous;
    for (const engine::Vector3& position : positions) {
        auto particle = std::make_shared<VerletParticle>(position);
        m_verlet.particles.push_back(particle);
        if (!previous) {
            m_verletStartConstraint = std::make_shared<PinConstraint>(particle, position);
            m_verlet.constraints.push_back(m_verletStartConstraint);
        } else {
            m_verlet.constraints.push_back(
                std::make_shared<DistanceConstraint>(particle, previous, stiffness));
        }
        previous = particle;
    }
    m_verletStartConstraint->pos = positions.front();
    // With a single position both pins hold the same particle, and this one, later in the list,
    // has the last word in each pass.
    m_verletEndConstraint = std::make_shared<PinConstraint>(previous);
    m_verlet.constraints.push_back(m_verletEndConstraint);
    m_verlet.setGravity(gravity);
    m_verlet.setFriction(friction);
    m_verlet.SetStiffness(stiffness);
    if (engine::LineRenderer* line = m_lineRenderer.get())
        line->setPositionCount(static_cast<int32_t>(m_verlet.particles.size()));
}

void VerletLine::update() {
    // The pins move before the step, so this frame's relaxation already pulls the chain towards
    // their new points.
    updateStartEnd();
    m_verlet.ForceUpdate(engine::Time::deltaTime());
    engine::LineRenderer* line = m_lineRenderer.get();
    if (!line) return;
    const auto count = static_cast<int32_t>(m_verlet.particles.size());
    for (int32_t i = 0; i < count; ++i)
        line->setPosition(i, m_verlet.particles[static_cast<std::size_t>(i)]->pos);
}

// Only the solver lets go of it: start() or end() still returns a removed pin, but moving that pin
// has no effect.
void VerletLine::remove(const ConstraintPtr& constraint) {
    auto& list = m_verlet.constraints;
    list.erase(std::remove(list.begin(), list.end(), constraint), list.end());
}

}  // namespace Zelkor
