#pragma once
// The orthographic main camera of the play and aquarium scenes: follows a target with critically
// damped smoothing, zooms out while a cast flies and back in when it lands, and switches the
// camera's box blur for windows.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "framework/core/Args.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "framework/state/StateFunction.h"
#include "game/fishing/camera/BoxBlur.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class CameraController : public Zelkor::DisposableBehaviour {
public:
    using eCamera = eCameraCase;

    // Authored references and sizes (the class defaults stand when a scene sets none).
    engine::Ref<engine::Camera> m_mainCamera;
    engine::Ref<BoxBlur> m_mainCameraBoxBlur;
    float m_defaultCameraSize = 6.5f;
    float m_aquariumDefaultCameraSize = 4.2f;
    float m_maxCastingCameraSize = 9.5f;
    float m_reelingCameraSize = 4.2f;
    float m_castingReadyCameraSize = 4.5f;

    engine::Ref<engine::Camera> mainCamera() const { return m_mainCamera; }
    bool isBlurred() const { return m_isBlurred; }
    // The transform followed; empty at first.
    engine::Ref<engine::Transform> target() const { return m_target; }
    // Current camera state number; -1 before the first switch.
    int32_t curState() const { return m_stateFunc.curType(); }

    // Size for the current scene ("Play": default, "Aquarium": aquarium default), then the
    // states; none is entered. Called by the scene's set-up before the fishing manager.
    void initialize();
    // A given target replaces the followed one (empty keeps it); then the state switches.
    void setStateCase(eCamera state, engine::Ref<engine::Transform> target, const Zelkor::Args& args = {});
    // The current state's update when a target is set; the play scene calls it in the late phase.
    void lateUpdate();
    // The blur component is enabled exactly when active.
    void setActiveBlur(bool active);
    // Puts the camera at pos.
    void setForceCameraPosition(engine::Vector3 pos);

private:
    void beginNone();
    void updateFollow();
    void beginCastingReady();
    void beginCasting(const Zelkor::Args& args);
    void beginReelingEnd();
    // Kills the size tweens (those whose target is the camera) without completing them.
    void stopCameraTweens();

    bool m_isBlurred = false;
    engine::Ref<engine::Transform> m_target;
    engine::Vector2 m_velocity;
    Zelkor::StateFunction m_stateFunc;
};

}  // namespace tidewake
