#pragma once
// The boat of the rig: holds the model of the equipped boat, its two splash particles and its
// box collider.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/fishing/rig/BoatModel.h"

namespace tidewake {

class Boat : public Zelkor::DisposableBehaviour {
public:
    engine::Ref<BoatModel> m_boatModel;
    // Authored.
    engine::Ref<engine::ParticleSystem> m_splashParticle;
    engine::Ref<engine::ParticleSystem> m_splash2Particle;
    engine::Ref<engine::BoxCollider> m_boxcollider;

    bool isParticleFlip() const { return m_isParticleFlip; }
    // The box collider's world bounds.
    engine::Bounds bounds() const;

    void onAwake() override;
    // setBoat(tableId), particles unflipped, emission off.
    void initialize(int32_t tableId);
    // Replaces the model with the one of the boat row. An id of 0 or less keeps the current
    // model (logged): there is no row to build from.
    void setBoat(int32_t tableId);
    // Builds the row's model under this object; the first splash goes to its bow.
    void instantiateBoat(int32_t tableId);
    // Mirrors both splashes; the first moves to the stern when flipped, to the bow otherwise.
    void flipParticle(bool flip);
    // Emission 100 and 200 a second when active, 0 otherwise.
    void setActiveEmmision(bool active);

private:
    void placeFirstSplash(const engine::Ref<engine::Transform>& dummy);

    bool m_isParticleFlip = false;
};

}  // namespace tidewake
