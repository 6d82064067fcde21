/*
 * Checks the boat's splash effects and the swapping of its model. Flipping mirrors both splashes
 * by a negative x scale and moves the first between the front and end markers of the current
 * model, so the positions depend on which model is loaded. Setting a boat id replaces that model,
 * unless the id is zero or less.
 */
#include "game/fishing/rig/Boat.h"

#include <gtest/gtest.h>

#include "tests/game/fishing/RigFixture.h"

namespace {

class BoatTest : public fishing_test::RigFixture {};

TEST_F(BoatTest, FlipMirrorsTheSplashesAndMovesTheFirstToTheStern) {
    const auto& model = *boat->m_boatModel;
    EXPECT_TRUE(boat->m_splashParticle->transform().position() == model.m_particleFrontDummy->position());
    boat->flipParticle(true);
    EXPECT_TRUE(boat->isParticleFlip());
    EXPECT_TRUE(boat->m_splashParticle->transform().position() == model.m_particleEndDummy->position());
    EXPECT_TRUE(boat->m_splash2Particle->transform().localScale() == engine::Vector3(-1.0f, 1.0f, 1.0f));
    // Flipping back has to restore both scale and position, so repeated turns leave no offset
    // behind.
    boat->flipParticle(false);
    EXPECT_TRUE(boat->m_splashParticle->transform().localScale() == engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(boat->m_splashParticle->transform().position() == model.m_particleFrontDummy->position());
}

TEST_F(BoatTest, EmissionRates) {
    boat->setActiveEmmision(true);
    EXPECT_FLOAT_EQ(boat->m_splashParticle->emissionRateOverTime(), 100.0f);
    EXPECT_FLOAT_EQ(boat->m_splash2Particle->emissionRateOverTime(), 200.0f);
    boat->setActiveEmmision(false);
    EXPECT_FLOAT_EQ(boat->m_splashParticle->emissionRateOverTime(), 0.0f);
    EXPECT_FLOAT_EQ(boat->m_splash2Particle->emissionRateOverTime(), 0.0f);
}

TEST_F(BoatTest, NonPositiveIdKeepsTheModelAndARealOneReplacesIt) {
    // A second reference to the old model, used to see whether it survives the call.
    const auto model = boat->m_boatModel;
    boat->setBoat(0);
    frames(1);
    EXPECT_TRUE(boat->m_boatModel == model);
    EXPECT_FALSE(errors().empty());
    boat->setBoat(3);
    // The old model is gone only after the frame has ended.
    frames(1);
    EXPECT_FALSE(model.isValid());
    EXPECT_EQ(boat->m_boatModel->sceneObject().name(), "Boat03");
    EXPECT_GT(boat->bounds().size().x, 1.0f);
}

}  // namespace
