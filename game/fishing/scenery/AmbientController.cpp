// Scenery that follows the day: sky, lights, flocks, harbour.
#include "game/fishing/scenery/AmbientController.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace tidewake {

namespace {
// Each link of the lookup may be missing: no root, no child at the path or no renderer all give
// null, and step then skips that material.
std::shared_ptr<engine::Material> materialAt(engine::Transform* root, std::string_view path) {
    engine::Ref<engine::Transform> found = root ? root->find(path) : engine::Ref<engine::Transform>();
    engine::Ref<engine::MeshRenderer> renderer =
        found ? found->getComponent<engine::MeshRenderer>() : engine::Ref<engine::MeshRenderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}
}  // namespace

void AmbientController::onStart() {
    if (engine::Ref<engine::MeshRenderer> renderer = getComponentInChildren<engine::MeshRenderer>())
        m_sky = renderer->sharedMaterial();
    m_sunFlare = materialAt(skyPlane.get(), "Sun/Flare");
    m_moonFlare = materialAt(skyPlane.get(), "Moon/Flare");
    m_gameLight = engine::World::findAnyObjectOfType<engine::Light>();
}

void AmbientController::onUpdate() { step(engine::Time::deltaTime()); }

void AmbientController::step(float dt) {
    t += dt * speed;
    engine::RenderSettings::setAmbientLight(ambientLight.evaluate(t));
    engine::RenderSettings::setFogColor(fog.evaluate(t));
    if (m_sky) {
        m_sky->setColor("_TopColor", topSky.evaluate(t));
        m_sky->setColor("_BottomColor", botSky.evaluate(t));
    }
    // The curve's value is negated: 90 on the curve turns the plane to -90 degrees about z.
    if (engine::Transform* plane = skyPlane.get())
        plane->setLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -rotationCurve.evaluate(t)));
    // The flare gradients serve as plain number curves: only their alpha is used, as the power.
    if (m_sunFlare) m_sunFlare->setFloat("_Power", sunFlarePower.evaluate(t).a);
    if (m_moonFlare) m_moonFlare->setFloat("_Power", moonFlarePower.evaluate(t).a);
    if (engine::Light* light = m_gameLight.get()) light->setColor(lightPower.evaluate(t));
    // The reset comes after all the evaluations, so the frame that passes 1.25 is still drawn with
    // its own t. The excess is dropped: after 1.27 the next frame starts from 0, not 0.02.
    if (t > 1.25f) t = 0.0f;
}

}  // namespace tidewake
