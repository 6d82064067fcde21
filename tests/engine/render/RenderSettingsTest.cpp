/*
 * Sets light, ambient and fog values, reads some back, then resets the render state and checks
 * that the settings go back to their defaults. The settings are static and shared by the whole
 * program, so without a reset they would carry over into the next test.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Shader.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/RenderTest.h"

using engine::Color;
using engine::RenderSettings;

namespace {
class RenderSettingsTest : public render_test::RenderTest {};
}  // namespace

TEST_F(RenderSettingsTest, TheDayCycleSettingsAreHeldUntilTheRenderStateIsReset) {
    auto light = makeObject("Directional Light")->addComponent<engine::Light>();
    EXPECT_EQ(light->type(), engine::LightType::Directional);
    light->setColor(Color(1.0f, 0.5f, 0.25f));
    EXPECT_EQ(light->color(), Color(1.0f, 0.5f, 0.25f));
    RenderSettings::setAmbientLight(Color::gray());
    RenderSettings::setFog(true);
    RenderSettings::setFogColor(Color::blue());
    RenderSettings::setFogEndDistance(42.0f);
    engine::Shader::add("Custom/Water");
    EXPECT_EQ(RenderSettings::fogEndDistance(), 42.0f);
    engine::RenderPass::reset();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogEndDistance(), 300.0f);
    EXPECT_NE(RenderSettings::ambientLight(), Color::gray());
    // The reset also forgets shaders added by content, while the built-in copy shader can still be
    // found.
    EXPECT_FALSE(engine::Shader::find("Custom/Water"));
    EXPECT_TRUE(engine::Shader::find("Hidden/BlitCopy"));
}
