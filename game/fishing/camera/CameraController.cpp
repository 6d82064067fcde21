/*
 * Drives one camera through a table of states: initialize fills the table, setStateCase switches
 * state and optionally target, and lateUpdate runs the current state's per-frame part. Position
 * and zoom change by separate means. Following states move the camera a step per call, while a
 * zoom is a tween started once on entering a state, which then runs on by itself. Since a tween
 * can outlast the state that began it, a new zoom kills the old one first.
 */
#include "game/fishing/camera/CameraController.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "game/services/names/eScene.h"
#include "framework/console/ArgReader.h"

namespace tidewake {

namespace {
constexpr float kFollowSmoothTime = 0.2f;
constexpr float kCastingReadyZoomSeconds = 0.3f;
constexpr float kReelingEndZoomSeconds = 0.7f;
}  // namespace

void CameraController::initialize() {
    Zelkor::Console::assert_(m_mainCamera.isValid(), "m_mainCamera is null");
    Zelkor::Console::assert_(m_mainCameraBoxBlur.isValid(), "m_mainCameraBoxBlur is null");
    if (engine::Camera* camera = m_mainCamera.get()) {
        const std::string scene = engine::SceneManager::activeScene().name;
        // In a scene with any other name the camera keeps the size it already has.
        if (scene == eScene::Play)
            camera->setOrthographicSize(m_defaultCameraSize);
        else if (scene == eScene::Aquarium)
            camera->setOrthographicSize(m_aquariumDefaultCameraSize);
    }
    m_stateFunc.initialize();
    using Case = Zelkor::StateFunctionCase;
    auto follow = [this] { updateFollow(); };
    // None and ReelingEnd have no per-frame function, so the camera does not follow while they are
    // current; the other five share the same one.
    m_stateFunc.addCase(static_cast<int32_t>(eCamera::None), Case([this](const Zelkor::Args&) { beginNone(); }, {}, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eCamera::Follow), Case({}, follow, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eCamera::Casting),
                        Case([this](const Zelkor::Args& args) { beginCasting(args); }, follow, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eCamera::Idle), Case({}, follow, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eCamera::Move), Case({}, follow, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eCamera::CastingReady),
                        Case([this](const Zelkor::Args&) { beginCastingReady(); }, follow, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eCamera::ReelingEnd),
                        Case([this](const Zelkor::Args&) { beginReelingEnd(); }, {}, {}));
}

void CameraController::setStateCase(eCamera state, engine::Ref<engine::Transform> target, const Zelkor::Args& args) {
    // Set before the switch, so that an entry function reading m_target finds the new target.
    if (target) m_target = target;
    m_stateFunc.setCase(static_cast<int32_t>(state), args);
}

void CameraController::lateUpdate() {
    // Without a target only the following stops; a zoom already started does not depend on this
    // call.
    if (m_target) m_stateFunc.update();
}

void CameraController::setActiveBlur(bool active) {
    m_isBlurred = active;
    if (BoxBlur* blur = m_mainCameraBoxBlur.get()) blur->setEnabled(active);
}

void CameraController::setForceCameraPosition(engine::Vector3 pos) { m_mainCamera->transform().setPosition(pos); }

void CameraController::stopCameraTweens() {
    if (engine::Camera* camera = m_mainCamera.get()) engine::Tweens::kill(camera);
}

void CameraController::beginNone() {
    engine::Transform* target = m_target.get();
    if (!target) return;
    stopCameraTweens();
    engine::Transform& cam = m_mainCamera->transform();
    const engine::Vector3 t = target->position();
    // Jumps to the target once, without smoothing, and keeps the camera's own depth.
    cam.setPosition({t.x, t.y, cam.position().z});
}

void CameraController::updateFollow() {
    engine::Transform* target = m_target.get();
    if (!target) return;
    engine::Transform& cam = m_mainCamera->transform();
    const engine::Vector3 from = cam.position();
    const engine::Vector3 to = target->position();
    if (from == to) return;
    const float dt = engine::Time::deltaTime();
    // m_velocity carries the speed from one call to the next and is shared by the following
    // states, so going from Idle to Move, for example, does not break the motion.
    const float x = engine::Mathf::smoothDamp(from.x, to.x, m_velocity.x, kFollowSmoothTime, dt);
    const float y = engine::Mathf::smoothDamp(from.y, to.y, m_velocity.y, kFollowSmoothTime, dt);
    cam.setPosition({x, y, from.z});
}

void CameraController::beginCastingReady() {
    stopCameraTweens();
    engine::RenderTweens::orthoSize(*m_mainCamera, m_castingReadyCameraSize, kCastingReadyZoomSeconds)
        .setEase(engine::Ease::OutQuart);
}

void CameraController::beginCasting(const Zelkor::Args& args) {
    Zelkor::Console::assert_(!args.empty(), "beginCasting argument length is 0");
    // The flight time is required: without it the zoom has no duration to run over.
    if (args.empty()) return;
    const std::optional<float> flight = Zelkor::argAt<float>(args, 0);
    if (!flight) return;
    const float t = *flight;
    stopCameraTweens();
    engine::Ref<engine::Camera> camera = m_mainCamera;
    const float reelingSize = m_reelingCameraSize;
    // The zoom out takes the first 0.3 of t, then comes a wait of 0.4 and a zoom in of 0.7. With t
    // = 2 it is widest at 0.6 s, starts back at 1.4 s and ends at 2.8 s.
    engine::RenderTweens::orthoSize(*camera, m_maxCastingCameraSize, 0.3f * t)
        .setEase(engine::Ease::OutQuart)
        .onComplete([camera, reelingSize, t] {
            // The camera is looked up again because it may be gone by the time the first tween
            // completes.
            if (engine::Camera* c = camera.get())
                engine::RenderTweens::orthoSize(*c, reelingSize, 0.7f * t)
                    .setDelay(0.4f * t)
                    .setEase(engine::Ease::OutQuart);
        });
}

void CameraController::beginReelingEnd() {
    if (m_mainCamera->orthographicSize() == m_defaultCameraSize) return;
    stopCameraTweens();
    engine::RenderTweens::orthoSize(*m_mainCamera, m_defaultCameraSize, kReelingEndZoomSeconds)
        .setEase(engine::Ease::OutQuart);
    // Happens as the zoom starts, not after it: Idle resumes the following and, having no entry
    // function, leaves the new tween running.
    if (m_target) setStateCase(eCamera::Idle, m_target);
}

}  // namespace tidewake
