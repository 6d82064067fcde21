#pragma once
// A step that flies the camera along an authored path over the fish once the boat has slowed,
// then hands the camera back to the boat.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/windows/tutorial/Tutorial.h"

namespace tidewake {

class Player;

class ObserveFishTutorial : public Tutorial {
public:
    using Tutorial::Dispose;

    static constexpr float kWaitAcceleration = 0.35f;

    // Authored: the camera path, relative to the boat's camera target, and its length in seconds.
    struct ObservePath {
        std::vector<engine::Vector3> waypoints;
        float duration = 0.0f;
    };
    ObservePath m_observePathTemplate;

    void initialize(const TutorialCreateData& createData) override;
    // Only in "Play".
    void begin() override;

protected:
    void onAwake() override;

private:
    engine::Routine coObserve(engine::Ref<Player> player);
    void onPathEnd(engine::Ref<Player> player);

    engine::Ref<engine::SceneObject> m_pathRoot;
    engine::Vector3 m_cameraTargetPosition;
};

}  // namespace tidewake
