// The rig: the player's boat, crew and their models, the rod's line and hook.
#include "game/fishing/rig/Boat.h"

#include "engine/resources/Templates.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/BoatTable.h"
#include "game/data/tables/GameTableManager.h"

namespace tidewake {

namespace {
constexpr float kSplashRate = 100.0f;
constexpr float kSplash2Rate = 200.0f;
}  // namespace

// Needs m_boxcollider assigned: unlike the particle methods, this one does not test for it.
engine::Bounds Boat::bounds() const { return m_boxcollider->bounds(); }

void Boat::onAwake() {
    Zelkor::Console::assert_(m_splashParticle.isValid(), "m_splashParticle is null");
    Zelkor::Console::assert_(m_splash2Particle.isValid(), "m_splash2Particle is null");
    Zelkor::Console::assert_(m_boxcollider.isValid(), "m_boxcollider is null");
}

// The model comes first so that flipParticle finds its bow point. Without a model the splashes are
// still unflipped and stopped, but the first one is not moved.
void Boat::initialize(int32_t tableId) {
    setBoat(tableId);
    flipParticle(false);
    setActiveEmmision(false);
}

void Boat::setBoat(int32_t tableId) {
    Zelkor::Console::assert_(tableId > 0, "setBoat tableId {0}", tableId);
    if (tableId <= 0) return;
    if (BoatModel* model = m_boatModel.get()) model->Dispose();
    // Emptied before building, so a missing row or template leaves the boat without a model rather
    // than with the disposed one.
    m_boatModel = {};
    instantiateBoat(tableId);
}

void Boat::instantiateBoat(int32_t tableId) {
    const GameTableManager& tables = GameTableManager::instance();
    const auto row = tables.getRow<BoatRow>(eTable::Boat, tableId);
    if (!row) return;
    const std::string path = tables.getResourceFullPath(row->resId());
    engine::Ref<engine::SceneObject> object = engine::instantiate(path, &transform());
    if (!object) return;
    m_boatModel = object->getComponent<BoatModel>();
    if (const BoatModel* model = m_boatModel.get()) placeFirstSplash(model->m_particleFrontDummy);
}

void Boat::flipParticle(bool flip) {
    m_isParticleFlip = flip;
    // A scale of -1 on x mirrors a splash left to right; y and z stay at 1.
    const engine::Vector3 scale = flip ? engine::Vector3(-1.0f, 1.0f, 1.0f) : engine::Vector3(1.0f, 1.0f, 1.0f);
    if (engine::ParticleSystem* p = m_splashParticle.get()) p->transform().setLocalScale(scale);
    if (engine::ParticleSystem* p = m_splash2Particle.get()) p->transform().setLocalScale(scale);
    // Only the first splash changes ends; the second is mirrored where it stands.
    if (const BoatModel* model = m_boatModel.get())
        placeFirstSplash(flip ? model->m_particleEndDummy : model->m_particleFrontDummy);
}

void Boat::setActiveEmmision(bool active) {
    if (engine::ParticleSystem* p = m_splashParticle.get()) p->setEmissionRateOverTime(active ? kSplashRate : 0.0f);
    if (engine::ParticleSystem* p = m_splash2Particle.get()) p->setEmissionRateOverTime(active ? kSplash2Rate : 0.0f);
}

// Copies the point's world position at the moment of the call, so a new model or a flip needs
// another call. If the particle or the point is missing, the splash stays where it was.
void Boat::placeFirstSplash(const engine::Ref<engine::Transform>& dummy) {
    engine::ParticleSystem* splash = m_splashParticle.get();
    const engine::Transform* at = dummy.get();
    if (splash && at) splash->transform().setPosition(at->position());
}

}  // namespace tidewake
