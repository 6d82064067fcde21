#pragma once
// A step ended by sailing the boat to x 2.0; the left and right hints follow the boat.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/windows/tutorial/Tutorial.h"

namespace tidewake {

class Player;

class MoveTutorial : public Tutorial {
public:
    using Tutorial::Dispose;

    static constexpr float kCompletePosX = 2.0f;

    // Authored.
    engine::Ref<engine::SceneObject> m_objLeft;
    engine::Ref<engine::SceneObject> m_objRight;

    void initialize(const TutorialCreateData& createData) override;
    // Only in "Play": watches the player's boat once a frame.
    void begin() override;
    // One frame of the watch on that player; true once the step has completed.
    bool updateMove(const Player& player);

protected:
    void onAwake() override;

private:
    engine::Routine coMove(engine::Ref<Player> player);
};

}  // namespace tidewake
