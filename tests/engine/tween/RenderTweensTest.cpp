/*
 * Checks tweens on rendering objects: a camera's orthographic size and a material's colours. The
 * tweens are stepped by the player and then ended early, by a kill on the camera or by the release
 * of the material.
 */
#include "engine/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::Ease;
using engine::RenderTweens;
using engine::Tweens;

namespace {
class RenderTweensTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(RenderTweensTest, CameraSizeTweensAreKilledByTheCamera) {
    auto obj = makeObject("cam");
    auto camera = obj->addComponent<engine::Camera>();
    camera->setOrthographicSize(5.0f);
    RenderTweens::orthoSize(*camera, 7.0f, 0.5f).setEase(Ease::Linear);
    // Half of the 0.5 s has passed, so the size is halfway from 5 to 7.
    player().step(0.25f);
    EXPECT_NEAR(camera->orthographicSize(), 6.0f, 1e-4f);
    // kill returns the number of tweens it ended; the size then stays at 6 instead of jumping to
    // 7.
    EXPECT_EQ(Tweens::kill(*camera), 1);
    player().step(0.25f);
    EXPECT_NEAR(camera->orthographicSize(), 6.0f, 1e-4f);
}

TEST_F(RenderTweensTest, MaterialColourAndFadeDieWithTheMaterial) {
    auto material = std::make_shared<engine::Material>("Sprites/Default");
    material->setColor("_Color", Color(0, 0, 0, 1));
    RenderTweens::color(material, Color(1, 1, 1, 1), 1.0f).setEase(Ease::Linear);
    player().step(0.25f);
    EXPECT_EQ(material->getColor("_Color"), Color(0.25f, 0.25f, 0.25f, 1));

    RenderTweens::fade(material, 0.0f, 1.0f, "_TintColor").setEase(Ease::Linear);
    // This is the test's sole owner of the material. Both tweens would otherwise run for 1 s, so
    // an owning reference inside them would keep them active past the next step.
    material.reset();  // released mid-tween: both tweens end silently
    player().step(0.25f);
    EXPECT_EQ(Tweens::activeCount(), 0u);
    EXPECT_TRUE(exceptions().empty());
}
