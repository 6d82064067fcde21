// The two settings assets: defaults, reading, a missing asset, the forced language and the
// console level rule.

#include <gtest/gtest.h>

#include "engine/net/OfflineWebBackend.h"
#include "engine/net/WebClient.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/console/Console.h"
#include "tests/game/data/GameDataTest.h"

namespace tidewake {
namespace {

// A test writes a JSON asset below the fixture's temporary resource root, calls instance() or
// initialize(), and then checks the values read and the captured log. GameSettings and
// DebugSettings each keep their loaded object for the whole process, so a test that needs a second
// read calls reset(), sets the resource root again and writes the new asset before it initializes.
// DebugSettings::initialize() also acts outside its own class: it picks the WebClient backend and
// sets the console level, and the later tests observe both.
class SettingsTest : public game_data_test::GameDataTest {};

TEST_F(SettingsTest, AFreshAssetCarriesTheDefaults) {
    // Built directly and not through instance(), so the values seen are those the type starts
    // with.
    const GameSettings s;
    EXPECT_EQ(s.fishing().trajectory.angle, 45.0f);
    EXPECT_EQ(s.fishing().trajectory.segment, 30);
    const auto& line = s.fishing().fishingLine;
    EXPECT_EQ(line.defaultFishLineDistance, 1.54f);
    EXPECT_EQ(line.lineRendererStartWidth, 0.02f);
    EXPECT_EQ(line.lineRendererEndWidth, 0.02f);
    EXPECT_EQ(line.stiffness, 100.0f);
    EXPECT_EQ(line.friction, 1.0f);
    EXPECT_EQ(line.particleInterval, 0.001f);
    EXPECT_EQ(line.particleCount, 20);
    EXPECT_EQ(line.gravity.y, -0.98f);
    EXPECT_EQ(line.gravity.x, 0.0f);
    EXPECT_EQ(s.fishing().fishingHook.hookingSpeed, 5.0f);
    EXPECT_EQ(s.fishing().baitGradeColor.grade4.a, 0.0f);
    EXPECT_EQ(s.app().language, eLanguage::Cn);
    EXPECT_EQ(s.app().privacyUrl, "");
    EXPECT_EQ(s.msg().oneTimeProcessCount, 50);
    EXPECT_EQ(s.realServer().type, GameSettings::RealServer::eType::Development);
    EXPECT_EQ(s.realServer().url.production, "");
    EXPECT_FALSE(s.realServer().crypt.enable);

    const DebugSettings d;
    EXPECT_FALSE(d.isDebugMode());
    EXPECT_EQ(d.console().m_level, Zelkor::Console::eLevel::Off);
    // -1 means no override. 0 could not play that part, because a custom level of 0 is itself a
    // valid override, as the console level test shows.
    EXPECT_EQ(d.console().customLevel, -1);
}

TEST_F(SettingsTest, AnAssetOverridesWhatItHoldsAndKeepsTheRest) {
    // The asset is partial at each depth: gravity gives only y, so z must keep its default. The
    // key "unknown" matches no setting and must not stop the others from being read.
    write(
        "Settings/GameSettings",
        R"({"fishing": {"trajectory": {"segment": 12}, "fishingLine": {"gravity": {"y": -2}, "stiffness": "stiff"}},
              "app": {"language": 1, "privacyUrl": "https://example.test/privacy"},
              "msg": {"oneTimeProcessCount": 7}, "realServer": {"url": {"production": "https://prod.test"}},
              "unknown": 1})",
        ".json");
    // The first instance() call does the reading, so the asset has to be written before it.
    const GameSettings& s = GameSettings::instance();
    EXPECT_TRUE(GameSettings::hasInstance());
    EXPECT_EQ(s.fishing().trajectory.segment, 12);
    EXPECT_EQ(s.fishing().trajectory.angle, 45.0f);
    EXPECT_EQ(s.fishing().fishingLine.gravity.y, -2.0f);
    EXPECT_EQ(s.fishing().fishingLine.gravity.z, 0.0f);
    EXPECT_EQ(s.fishing().fishingLine.stiffness, 100.0f);  // wrong type: default kept, warned
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "GameSettings fishing.fishingLine.stiffness"));
    EXPECT_EQ(s.app().language, eLanguage::En);
    EXPECT_EQ(s.app().privacyUrl, "https://example.test/privacy");
    EXPECT_EQ(s.msg().oneTimeProcessCount, 7);
    EXPECT_EQ(s.realServer().url.production, "https://prod.test");
    EXPECT_EQ(&GameSettings::instance(), &s);  // kept for the run

    // The language is forced to Cn whatever the asset holds.
    GameSettings::initialize();
    // The forcing belongs to initialize(): the same asset gave En above, when only instance() had
    // run.
    EXPECT_EQ(GameSettings::instance().app().language, eLanguage::Cn);
}

TEST_F(SettingsTest, AMissingAssetIsLoggedAndTheDefaultsStandIn) {
    // With no asset, instance() still returns a usable object. Both references are kept so that
    // the end of the test can check what they refer to once real assets have loaded.
    GameSettings& standIn = GameSettings::instance();
    DebugSettings& debugStandIn = DebugSettings::instance();
    EXPECT_EQ(standIn.msg().oneTimeProcessCount, 50);
    // hasInstance() tells whether an asset was read, not whether instance() has returned
    // something.
    EXPECT_FALSE(GameSettings::hasInstance());
    EXPECT_FALSE(DebugSettings::instance().isDebugMode());
    EXPECT_TRUE(log().contains(engine::LogType::Error,
                               "Failed GameSettings instance(), Settings/GameSettings is not found"));
    EXPECT_TRUE(log().contains(engine::LogType::Error,
                               "Failed DebugSettings instance(), Settings/DebugSettings is not found"));
    GameSettings::instance();
    // One error for each of the two settings types, although instance() has by now been called
    // twice on both.
    EXPECT_EQ(log().of(engine::LogType::Error).size(), 2u);  // logged once while missing

    // The next call tries again and finds an asset that has appeared.
    write("Settings/GameSettings", R"({"msg": {"oneTimeProcessCount": 9}})", ".json");
    EXPECT_EQ(GameSettings::instance().msg().oneTimeProcessCount, 9);
    EXPECT_TRUE(GameSettings::hasInstance());
    write("Settings/DebugSettings", R"({"isDebugMode": true})", ".json");
    EXPECT_TRUE(DebugSettings::instance().isDebugMode());
    // References taken while the assets were missing still reach the stand-ins.
    EXPECT_EQ(standIn.msg().oneTimeProcessCount, 50);
    EXPECT_FALSE(debugStandIn.isDebugMode());
}

TEST_F(SettingsTest, ALanguagePastTheTableColumnsIsRefused) {
    // 40 has the right type but lies outside the language range. The default Cn stays; the value
    // is not clamped to the nearest language.
    write("Settings/GameSettings", R"({"app": {"language": 40}})", ".json");
    EXPECT_EQ(GameSettings::instance().app().language, eLanguage::Cn);
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "app.language: 40 is not a language"));
}

TEST_F(SettingsTest, TheRealServerSwitchSelectsTheRealClient) {
    write("Settings/DebugSettings", R"({"isRealServer": false})", ".json");
    DebugSettings::initialize();
    // backend() returns a pointer to the base type, so the cast is what reveals which client was
    // installed. No request is sent.
    EXPECT_NE(std::dynamic_pointer_cast<engine::OfflineWebBackend>(engine::WebClient::backend()), nullptr);
    // reset() drops the loaded settings and setRoot() the cached asset text. Both are needed for
    // the second initialize() to see the new file.
    DebugSettings::reset();
    engine::Resources::setRoot(m_root.string());
    write("Settings/DebugSettings", R"({"isRealServer": true})", ".json");
    DebugSettings::initialize();
    EXPECT_NE(std::dynamic_pointer_cast<engine::CurlWebBackend>(engine::WebClient::backend()), nullptr);
}

TEST_F(SettingsTest, TheConsoleLevelFollowsDebugModeAndTheCustomLevel) {
    struct Case {
        const char* json;
        int32_t level;
    };
    // Debug mode is decided first: when off, level 300 and custom level 600 both give way to 0.
    // When on, -1 falls back to level (300), and the other custom levels win, even 0 over 300.
    const Case cases[] = {
        {R"({"isDebugMode": false, "console": {"level": 300, "customLevel": 600}})", 0},
        {R"({"isDebugMode": true, "console": {"level": 300, "customLevel": -1}})", 300},
        {R"({"isDebugMode": true, "console": {"level": 300, "customLevel": 0}})", 0},
        {R"({"isDebugMode": true, "console": {"level": 200, "customLevel": 600}})", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        DebugSettings::reset();
        engine::Resources::setRoot(m_root.string());  // drops the cached asset
        write("Settings/DebugSettings", c.json, ".json");
        // A value that no case expects, so a case cannot pass on a level left by the one before
        // it.
        Zelkor::Console::level = 12345;
        DebugSettings::initialize();
        EXPECT_EQ(Zelkor::Console::level, c.level);
    }
    // Debug mode off gives level 0: no level-filtered line is written.
    DebugSettings::reset();
    // The asset of the last case still says debug on with custom level 600, so the setter must
    // switch debug off on the loaded object before initialize() derives the level from it.
    DebugSettings::instance().setIsDebugMode(false);
    DebugSettings::initialize();
    log().clear();
    Zelkor::Console::error("hidden");
    EXPECT_FALSE(log().contains("hidden"));
}

TEST_F(SettingsTest, TheServerAddressDependsOnDebugMode) {
    GameSettings::RealServer server;
    // The order is development, staging, production. The server object is local, but getUrl() also
    // consults the shared DebugSettings.
    server.url = {"https://dev", "https://staging", "https://prod"};
    using eType = GameSettings::RealServer::eType;
    struct Case {
        bool debug;
        eType type;
        const char* url;
    };
    // With debug off the type is ignored and production is used. With debug on the type picks the
    // address, and a number outside the enum, here 7, falls back to development.
    const Case cases[] = {
        {false, eType::Development, "https://prod"}, {false, eType::Staging, "https://prod"},
        {true, eType::Development, "https://dev"},   {true, eType::Staging, "https://staging"},
        {true, eType::Production, "https://prod"},   {true, static_cast<eType>(7), "https://dev"},
    };
    for (const Case& c : cases) {
        DebugSettings::instance().setIsDebugMode(c.debug);
        server.type = c.type;
        EXPECT_EQ(server.getUrl(), c.url);
    }
}

TEST_F(SettingsTest, TheShippedAssetsReadWithoutComplaint) {
    // Reads the content folder of the source tree in place of the fixture's folder, so an edit to
    // the shipped JSON can fail this test.
    engine::Resources::setRoot(TIDEWAKE_SOURCE_DIR "/content/Resources");
    const GameSettings& s = GameSettings::instance();
    EXPECT_TRUE(GameSettings::hasInstance());
    EXPECT_FALSE(DebugSettings::instance().isDebugMode());
    EXPECT_TRUE(DebugSettings::hasInstance());
    // initialize() is not called here, so nothing forces the language: the shipped asset itself
    // must not choose another one.
    EXPECT_EQ(s.app().language, eLanguage::Cn);
    EXPECT_FALSE(s.app().privacyUrl.empty());
    EXPECT_FALSE(s.realServer().url.production.empty());
    EXPECT_EQ(s.msg().oneTimeProcessCount, 50);
    // A line of any type fails here, including the warnings for a wrong type or a refused
    // language.
    EXPECT_TRUE(log().lines().empty());
}

}  // namespace
}  // namespace tidewake
