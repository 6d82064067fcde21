#pragma once
// A rope drawn through the line renderer of its own object: a solver, a chain of particles
// linked by distance constraints and held by a start and an end pin. Its owner calls update()
// once a frame (the fishing line also in the late phase); subclasses build the chain in
// createVerlet and move the pins in updateStartEnd.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "framework/verlet/PinConstraint.h"
#include "framework/verlet/Verlet.h"

namespace Zelkor {

class VerletLine : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Takes the line renderer of its own object.
    void onAwake() override;
    // The base's, then (when disposing) empties the solver.
    void Dispose(bool disposing) override;
    // initLineRenderer(color), then createVerlet(startPosition).
    virtual void initialize(engine::Vector3 startPosition, engine::Color color);
    // updateStartEnd(), one solver step of the frame's scaled time, then the particle positions
    // to the line renderer, first particle first.
    virtual void update();
    // Removes that pin from the solver.
    void remove(const ConstraintPtr& constraint);

    void setGravity(engine::Vector3 gravity) { m_verlet.setGravity(gravity); }
    void setFriction(float friction) { m_verlet.setFriction(friction); }
    // Stiffness of every distance constraint (100 loose, 500 tight in the game).
    void setStiffness(float stiffness) { m_verlet.SetStiffness(stiffness); }

    const PinConstraintPtr& start() const { return m_verletStartConstraint; }
    const PinConstraintPtr& end() const { return m_verletEndConstraint; }
    Verlet& verlet() { return m_verlet; }

protected:
    // Sets the line's look; empty in the base.
    virtual void initLineRenderer(engine::Color color) { (void)color; }
    // Builds the particle positions and calls the chain builder; empty in the base.
    virtual void createVerlet(engine::Vector3 startPosition) { (void)startPosition; }
    // Moves the pins; empty in the base.
    virtual void updateStartEnd() {}
    // Builds the chain through positions (at least one; an empty list is logged and leaves the
    // solver empty): the first particle pinned as the start, each later one linked to the one
    // before, the last pinned as the end.
    void createVerlet(float stiffness, engine::Vector3 gravity, float friction,
                      const std::vector<engine::Vector3>& positions);

    engine::Ref<engine::LineRenderer> m_lineRenderer;

private:
    Verlet m_verlet;
    PinConstraintPtr m_verletStartConstraint;
    PinConstraintPtr m_verletEndConstraint;
};

}  // namespace Zelkor
