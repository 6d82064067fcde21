#pragma once
// The visible fishing line: a verlet rope from the rod tip to the hook, pinned at both ends.
// Stepped twice a frame: from the rig's update and in the late phase by itself.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "framework/verlet/VerletLine.h"

namespace tidewake {

class FishLine : public Zelkor::VerletLine {
public:
    using VerletLine::initialize;

    // Widths from the settings, pins start and end, then the rope from start's position.
    void initialize(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end);
    // particleCount points from startPosition along -z at particleInterval spacing.
    std::vector<engine::Vector3> makeParticlePositions(engine::Vector3 startPosition) const;
    // The settings' stiffness (the line hangs loose).
    void excuteLoose();
    // Stiffness 500 (the line pulls straight).
    void excuteTight();
    // Pins the ends to other transforms.
    void setLine(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end);
    // The drawn line's second-to-last point; zero with fewer than 2 points.
    engine::Vector3 getEndPrevPosition() const;

    // The second rope step of the frame.
    void onLateUpdate() override;

protected:
    void createVerlet(engine::Vector3 startPosition) override;
    void updateStartEnd() override;

private:
    void applySettings(float stiffness);

    engine::Ref<engine::Transform> m_start;
    engine::Ref<engine::Transform> m_end;
};

}  // namespace tidewake
