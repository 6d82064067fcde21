#include "game/windows/screen/Fps.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/GUI.h"
#include "game/data/settings/DebugSettings.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class FpsTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        DebugSettings::reset();
        EngineTest::TearDown();
    }
};

TEST_F(FpsTest, DebugModeShowsTheRateOrPauseOutsideItNothing) {
    DebugSettings::instance().setIsDebugMode(true);
    auto fps = makeObject("Fps")->addComponent<Fps>();
    frames(10);
    EXPECT_EQ(fps->label, "FPS :60");
    EXPECT_EQ(fps->style.fontSize, 15);
    ASSERT_FALSE(engine::GUI::labels().empty());
    EXPECT_EQ(engine::GUI::labels().back().text, "FPS :60");

    engine::Time::setTimeScale(0.5f);
    frames(60);
    EXPECT_EQ(fps->label, "Pause");

    DebugSettings::instance().setIsDebugMode(false);
    auto quiet = makeObject("Quiet")->addComponent<Fps>();
    frames(60);
    EXPECT_EQ(quiet->label, "");
}

}  // namespace
}  // namespace tidewake
