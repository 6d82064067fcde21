// Scenery of the map templates reading the day: night lights, shooting stars, sun and moon,
// drifting clouds.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/fishing/scenery/CloudMapObject.h"
#include "game/fishing/scenery/FishFlockMapObject.h"
#include "game/fishing/scenery/RandomColor.h"
#include "game/fishing/scenery/HarborMapObject.h"
#include "game/fishing/scenery/Planet.h"
#include "game/fishing/scenery/ShootingStarMapObject.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class SceneryTest : public fishing_test::FishingTest {};

TEST_F(SceneryTest, HarbourLightsUpExactlyAtNightAndSwitchesOnlyOnChange) {
    Ref<SceneObject> object = makeObject("Harbour");
    Ref<SceneObject> light = makeObject("Light", object);
    Ref<HarborMapObject> harbour = object->addComponent<HarborMapObject>();
    harbour->m_objLight = light;
    harbour->m_matWindow = std::make_shared<engine::Material>("Tidewake/Unlit");
    harbour->m_windowDefaultColor = engine::Color(0.2f, 0.2f, 0.2f);
    harbour->m_windowLightColor = engine::Color(1.0f, 0.8f, 0.4f);

    // With no earlier state to compare with, this call sets light and window colour even though it
    // is day.
    harbour->refresh(0.5f);  // the first refresh always switches
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(harbour->m_matWindow->getColor("_Color"), harbour->m_windowDefaultColor);
    // The lower limit is excluded, so night begins only above 0.07.
    harbour->refresh(0.07f);
    EXPECT_FALSE(harbour->isNight()) << "0.07 itself is not night";
    harbour->refresh(0.2f);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(harbour->m_matWindow->getColor("_Color"), harbour->m_windowLightColor);
    light->setActive(false);  // a change from outside stays until night ends and begins again
    // 0.3 is still night, so nothing switches and the light stays off as set from outside. Setting
    // it again on each refresh would turn it back on here.
    harbour->refresh(0.3f);
    EXPECT_FALSE(light->activeSelf());
    // Night has ended by 0.4, which makes this the next change after the one at 0.2.
    harbour->refresh(0.4f);
    EXPECT_FALSE(harbour->isNight());
}

TEST_F(SceneryTest, ShootingStarsShowStrictlyBetweenZeroAndPointFour) {
    Ref<SceneObject> object = makeObject("ShootingStar");
    Ref<SceneObject> effect = makeObject("Effect", object);
    Ref<ShootingStarMapObject> star = object->addComponent<ShootingStarMapObject>();
    star->m_objEffect = effect;
    struct Case {
        float e;
        bool shown;
    };
    // Both limits are excluded, so 0 and 0.4 hide the effect while 0.01 and 0.399 show it. At 0.07
    // the stars are already out, although the harbour does not yet count that as night.
    for (const Case c : {Case{0.0f, false}, Case{0.01f, true}, Case{0.07f, true}, Case{0.399f, true},
                         Case{0.4f, false}, Case{0.9f, false}}) {
        star->refresh(c.e);
        EXPECT_EQ(effect->activeSelf(), c.shown) << c.e;
    }
}

TEST_F(SceneryTest, PlanetTurnsOnceADayAndGlowsAlongItsCurves) {
    Ref<Planet> planet = makeObject("Planet")->addComponent<Planet>();
    planet->m_matSunGlow = std::make_shared<engine::Material>("Tidewake/Glow");
    planet->m_matSunFlare = std::make_shared<engine::Material>("Tidewake/Flare");
    planet->m_matMoonGlow = std::make_shared<engine::Material>("Tidewake/Glow");
    planet->m_matMoonFlare = std::make_shared<engine::Material>("Tidewake/Flare");
    // A straight line from (0, 0) to (1, 1) returns its input, so the glow power has to equal the
    // time passed to refresh, 0.75. The constant curve gives 0.3 at any time.
    planet->m_curveSunGlowPower = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    planet->m_curveMoonFlarePower = engine::AnimationCurve::constant(0.0f, 1.0f, 0.3f);
    planet->refresh(0.75f);
    EXPECT_NEAR(planet->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(planet->m_matSunGlow->getFloat("_Power"), 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(planet->m_matMoonFlare->getFloat("_Power"), 0.3f);
}

TEST_F(SceneryTest, CloudsWrapPastTheirEndUnlessStartAndEndShareTheirX) {
    // Builds a cloud at its start point, moving at 10 units a second. The start and end markers
    // are its siblings under one root, not its children, so they stay in place while it drifts.
    const auto cloud = [&](Vector3 start, Vector3 end) {
        Ref<SceneObject> root = makeObject("Clouds");
        Ref<CloudMapObject> drift = makeObject("Cloud", root)->addComponent<CloudMapObject>();
        drift->moveSpeed = 10.0f;
        drift->m_transformCloud = &drift->transform();
        Ref<SceneObject> s = makeObject("Start", root);
        s->transform().setPosition(start);
        Ref<SceneObject> e = makeObject("End", root);
        e->transform().setPosition(end);
        drift->m_transformStart = &s->transform();
        drift->m_transformEnd = &e->transform();
        drift->transform().setPosition(start);
        // Disabled so that it does not move by itself with the frames; only the explicit step
        // calls below advance it.
        drift->setEnabled(false);
        return drift;
    };
    Ref<CloudMapObject> right = cloud(Vector3(0.0f, 5.0f, 0.0f), Vector3(20.0f, 5.0f, 0.0f));
    // 10 * 1.5 = 15, still short of the end at 20. The next second would bring it to 25, past the
    // end, so it is put exactly on the start and the extra 5 units are dropped.
    right->step(1.5f);
    EXPECT_NEAR(right->transform().position().x, 15.0f, 1e-4f);
    right->step(1.0f);
    EXPECT_EQ(right->transform().position(), Vector3(0.0f, 5.0f, 0.0f)) << "past the end it starts over";

    Ref<CloudMapObject> left = cloud(Vector3(10.0f, 5.0f, 0.0f), Vector3(-10.0f, 5.0f, 0.0f));
    // Here the end lies at a smaller x, so the cloud moves left: 10 - 25 = -15 is past -10 and it
    // starts over.
    left->step(2.5f);
    EXPECT_EQ(left->transform().position(), Vector3(10.0f, 5.0f, 0.0f));

    Ref<CloudMapObject> vertical = cloud(Vector3(3.0f, 0.0f, 0.0f), Vector3(3.0f, 10.0f, 0.0f));
    // 10 * 5 = 50 is far beyond the end at y = 10, but the end is judged by x alone, and with
    // equal x there is no direction in which to pass it.
    vertical->step(5.0f);
    EXPECT_NEAR(vertical->transform().position().y, 50.0f, 1e-3f) << "equal x never wraps";
}

}  // namespace
}  // namespace tidewake

namespace tidewake {
namespace {

TEST_F(SceneryTest, RandomTintsEveryDirectChildOpaquely) {
    Ref<SceneObject> root = makeObject("Tinted");
    std::vector<Ref<engine::MeshRenderer>> renderers;
    for (int i = 0; i < 3; ++i) renderers.push_back(makeObject("Child", root)->addComponent<engine::MeshRenderer>());
    root->addComponent<RandomColor>();
    frames(1);  // tints at start
    for (const auto& renderer : renderers) {
        // The tint is read from each renderer's property block, where it is set per renderer and
        // not in a material.
        engine::MaterialPropertyBlock block;
        renderer->getPropertyBlock(block);
        ASSERT_TRUE(block.hasColor("_MainColor"));
        const engine::Color c = block.getColor("_MainColor");
        // Both colour properties get the same tint. The second name has to match the spelling that
        // the component writes.
        EXPECT_EQ(block.getColor("_AmbinetColor"), c);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
        for (float v : {c.r, c.g, c.b}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
}

TEST_F(SceneryTest, FishFlockSwimsAgainAfterItsDelay) {
    Ref<SceneObject> object = makeObject("Flock");
    Ref<engine::SkeletonAnimation> skeleton = object->addComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>("Flock");
    data->addAnimation("swim", 1.0f);
    skeleton->setSkeletonData(data);
    Ref<FishFlockMapObject> flock = object->addComponent<FishFlockMapObject>();
    flock->m_skeleton = skeleton;
    flock->m_delay = 2.0f;
    // Started without looping and before the listener is added, so this first run is not counted
    // in starts.
    skeleton->setAnimation("swim", false);
    int starts = 0;
    skeleton->addStartListener([&](engine::TrackEntry&) { ++starts; });
    // At 60 frames a second the one-second run ends after 60 frames; the five extra leave room for
    // the completion to be noticed.
    frames(60 + 5);  // the run completes
    EXPECT_EQ(starts, 0);
    // The two-second delay counts from the end of the run, so the restart comes near frame 180 and
    // this wait ends at 185. The second run would end only near 240, so exactly one start is seen.
    frames(2 * 60);  // the delay
    EXPECT_EQ(starts, 1) << "the same animation once more";
    EXPECT_EQ(skeleton->currentAnimationName(), "swim");
}

}  // namespace
}  // namespace tidewake
