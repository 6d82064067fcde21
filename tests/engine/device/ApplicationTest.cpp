/*
 * Checks the device facts that Application reports, the folders it derives and the requests it
 * records. Its settings are static and outlive a test, so the fixture returns them to their
 * defaults on both sides. The persistent folder also depends on the XDG_DATA_HOME variable, which
 * belongs to the process and has to be put back separately.
 */
#include "engine/device/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using engine::Application;
using engine::DevicePlatform;
using engine::Reachability;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* xdg = std::getenv("XDG_DATA_HOME")) savedXdg = xdg;
        Application::reset();
    }
    void TearDown() override {
        // A variable that was absent is removed again, not set to an empty text, so later tests
        // see the same environment as before.
        if (savedXdg)
            setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        Application::reset();
    }
    // Stays empty when the variable was not set, which keeps that case apart from a variable set
    // to an empty text.
    std::optional<std::string> savedXdg;
};

TEST_F(ApplicationTest, DefaultsDescribeAnOfflineAndroidPhone) {
    EXPECT_EQ(Application::platform(), DevicePlatform::Android);
    // The name is a C string, so it is compared by content; EXPECT_EQ would compare pointers.
    EXPECT_STREQ(Application::platformName(Application::platform()), "Android");
    EXPECT_EQ(Application::internetReachability(), Reachability::NotReachable);
    EXPECT_EQ(Application::sleepTimeout(), Application::kSystemSetting);
    EXPECT_EQ(Application::identifier(), "com.tidewake.fishing");
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_NE(Application::operatingSystem().find("API-"), std::string::npos);
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_TRUE(Application::openedURLs().empty());
}

TEST_F(ApplicationTest, SystemLanguageIsSettableWithItsNameAndLocale) {
    EXPECT_EQ(Application::systemLanguage(), engine::SystemLanguage::English);
    Application::setSystemLanguage(engine::SystemLanguage::Korean);
    EXPECT_EQ(Application::systemLanguage(), engine::SystemLanguage::Korean);
    EXPECT_STREQ(Application::systemLanguageName(engine::SystemLanguage::Korean), "Korean");
    EXPECT_STREQ(Application::localeName(engine::SystemLanguage::ChineseTraditional), "zh_TW");
    // A language without a locale gives an empty string, not a null pointer, which EXPECT_STREQ
    // would treat as different.
    EXPECT_STREQ(Application::localeName(engine::SystemLanguage::Unknown), "");
    Application::reset();
    EXPECT_EQ(Application::systemLanguage(), engine::SystemLanguage::English);
}

// Shows the order of precedence for the persistent folder: a path set explicitly, then an absolute
// XDG_DATA_HOME with "/tidewake" added, then "persistent" under the working directory.
TEST_F(ApplicationTest, DataFoldersFollowTheWorkingDirectoryOrXdg) {
    const auto cwd = std::filesystem::current_path();
    // The machine running the test may have the variable set, which would hide the fallback.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Application::dataPath(), (cwd / "data").string());
    EXPECT_EQ(Application::persistentDataPath(), (cwd / "persistent").string());

    setenv("XDG_DATA_HOME", "/tmp/xdg-home", 1);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/xdg-home/tidewake");
    setenv("XDG_DATA_HOME", "relative/home", 1);  // invalid by the XDG rule: ignored
    EXPECT_EQ(Application::persistentDataPath(), (cwd / "persistent").string());

    Application::setPersistentDataPath("/tmp/saves");
    Application::setDataPath("/tmp/app");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/saves");
    EXPECT_EQ(Application::dataPath(), "/tmp/app");
}

TEST_F(ApplicationTest, RequestsAreRecordedAndResetClearsThem) {
    Application::openURL("market://details?id=com.tidewake.fishing");
    Application::openURL("https://example.org/terms");
    // Quitting raises a flag and nothing more, so the test process carries on and can read it
    // back.
    Application::quit();
    Application::setSleepTimeout(Application::kNeverSleep);
    Application::setInternetReachability(Reachability::ViaLocalArea);
    Application::setPlatform(DevicePlatform::IPhone);

    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"market://details?id=com.tidewake.fishing",
                                                                   "https://example.org/terms"}));
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(Application::sleepTimeout(), Application::kNeverSleep);
    EXPECT_EQ(Application::internetReachability(), Reachability::ViaLocalArea);
    EXPECT_EQ(Application::platform(), DevicePlatform::IPhone);

    Application::reset();
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_EQ(Application::platform(), DevicePlatform::Android);
}

}  // namespace
