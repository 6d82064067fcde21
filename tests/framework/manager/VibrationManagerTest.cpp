/*
 * Checks how vibration requests travel from the manager to the back end chosen by initialize().
 * The engine's fake device records durations, patterns, default vibrations and Android bridge
 * calls, and the tests read those records back. The manager is a shared instance, so each test
 * calls initialize() first to select its platform.
 */
#include "framework/manager/VibrationManager.h"

#include <gtest/gtest.h>

#include "engine/device/AndroidBridge.h"
#include "engine/device/Vibration.h"
#include "tests/support/EngineTest.h"

using engine::DevicePlatform;

namespace {

class TestVibration : public Zelkor::VibrationManager<TestVibration> {
public:
    bool enabled = true;
    bool isEnable() override { return enabled; }
};
using eIntensity = TestVibration::eIntensity;

class VibrationManagerTest : public testing_support::EngineTest {
protected:
    TestVibration& vib() { return TestVibration::instance(); }
};

}  // namespace

TEST_F(VibrationManagerTest, IntensitiesGiveTheirDurationsOnAndroid) {
    vib().initialize(DevicePlatform::Android);
    vib().vibrate(eIntensity::High);
    vib().vibrate(eIntensity::Mid);
    vib().vibrate(eIntensity::Low);
    // The durations appear in call order, so High maps to 150, Mid to 80 and Low to 20.
    EXPECT_EQ(engine::Vibration::durations(), (std::vector<int64_t>{150, 80, 20}));
    // The vibrator service is fetched once.
    int fetches = 0;
    for (const auto& call : engine::AndroidBridge::calls())
        fetches += call.method == "getSystemService" && call.argument == "vibrator";
    // Three vibrations but one lookup: the service is kept after it is first obtained.
    EXPECT_EQ(fetches, 1);
}

TEST_F(VibrationManagerTest, UnknownIntensityAssertsAndTheBackEndIgnoresZero) {
    vib().initialize(DevicePlatform::Android);
    // No intensity has the value 7, so the duration comes out as 0, which is logged and never
    // reaches the device.
    vib().vibrate(static_cast<eIntensity>(7));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "invalid vibrate duration 0"));
    // The int64_t type selects the overload that takes a raw duration instead of an intensity. A
    // negative one is dropped.
    vib().vibrate(int64_t{-5});
    EXPECT_TRUE(engine::Vibration::durations().empty());
    vib().backEnd()->vibrate({0, -1}, 0);  // a negative timing: refused
    EXPECT_TRUE(engine::Vibration::patterns().empty());
}

TEST_F(VibrationManagerTest, PlatformsPickTheirBackEndAndTheSwitchIsHonoured) {
    vib().initialize(DevicePlatform::IPhone);
    vib().vibrate(eIntensity::Low);
    // On iPhone an intensity triggers the plain default vibration, which has no duration to
    // record.
    EXPECT_EQ(engine::Vibration::defaultCount(), 1);
    vib().enabled = false;
    vib().vibrate(eIntensity::High);
    EXPECT_EQ(engine::Vibration::defaultCount(), 1);

    vib().enabled = true;
    // Initializing again replaces the iPhone back end. On desktop the request leaves no trace, so
    // the count stays at 1 even though vibration is enabled.
    vib().initialize(DevicePlatform::LinuxDesktop);
    vib().vibrate(eIntensity::High);
    EXPECT_EQ(engine::Vibration::defaultCount(), 1);
    EXPECT_TRUE(engine::Vibration::durations().empty());
}
