#pragma once
// The rig the player steers on the sea map: a boat that sails along x from 0 to moveEndPosX,
// bobbing and rocking, with the angler, the line and the hook.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/FishLine.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/Crew.h"

namespace tidewake {

class Player : public Zelkor::DisposableBehaviour {
public:
    enum class MoveDirection : int32_t { None = 0, Right = 1, Left = 2 };

    // Authored.
    engine::Ref<Crew> m_crew;
    engine::Ref<FishLine> m_fishLine;
    engine::Ref<FishHook> m_fishHook;
    engine::Ref<Boat> m_boat;
    engine::Ref<engine::Transform> m_defaultCameraDummy;

    engine::Ref<Crew> crew() const { return m_crew; }
    engine::Ref<FishLine> fishLine() const { return m_fishLine; }
    engine::Ref<FishHook> fishHook() const { return m_fishHook; }
    engine::Ref<Boat> boat() const { return m_boat; }
    engine::Ref<engine::Transform> defaultCameraDummy() const { return m_defaultCameraDummy; }

    // The right end of the sailable strip.
    float moveEndPosX() const { return m_moveEndPosX; }
    void setMoveEndPosX(float x) { m_moveEndPosX = x; }
    // Current sailing speed, units a second.
    float acceleration() const { return m_acceleration; }
    MoveDirection moveDirection() const { return m_moveDirection; }
    engine::Vector3 position() const;
    void setPosition(engine::Vector3 p);

    void onAwake() override;
    // Angler, line, hook and boat of the equipped gear, then the bobbing and rocking tweens.
    void initialize();
    // Asks for motion this frame: speeds up by half the boat speed a second (clamped to it).
    void move(MoveDirection direction);
    // Speed 0, no direction.
    void stop();
    // One sailing step of the frame's scaled time.
    void updateMove();
    // Sailing, the hook, then one step of the line; once a frame.
    void update();
    void fixedUpdate();
    // Pauses the two tweens, or restarts them from their start.
    void pauseTwenner();
    void resumeTwenner();

private:
    float boatSpeed() const;

    engine::Transform* m_cachedTransform = nullptr;
    float m_moveEndPosX = 0.0f;
    MoveDirection m_moveDirection = MoveDirection::None;
    float m_moveXVelocity = 0.0f;
    float m_acceleration = 0.0f;
    float m_moveClampX = 0.0f;
    engine::Tween m_rotTweener;
    engine::Tween m_moveYTweener;
};

}  // namespace tidewake
