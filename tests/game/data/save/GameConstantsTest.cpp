/*
 * Exercises how the key and iv texts are obtained: from a settings file under the resource root on
 * first use, then from a cache until the root is set again or a pair is given directly. That state
 * is static, so the fixture resets it on both sides of a test. Failures show as empty texts plus a
 * logged error, which the tests look for in a captured log.
 */
#include "game/data/save/GameConstants.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/crypto/Base64.h"
#include "tests/support/LogCapture.h"

namespace tidewake {
namespace {

class GameConstantsTest : public ::testing::Test {
protected:
    void SetUp() override { GameConstants::reset(); }
    void TearDown() override {
        GameConstants::reset();
        // The error_code overload reports instead of throwing, which matters for tests that never
        // created the folder.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    // A resource folder whose settings file holds the given text.
    std::filesystem::path folderWith(const std::string& settings) {
        std::filesystem::create_directories(m_folder / "Settings");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned; a second call replaces the earlier text.
        std::ofstream(m_folder / GameConstants::CryptoSettingsPath) << settings;
        return m_folder;
    }

    testing_support::LogCapture m_log;
    // Process id and test name keep test runs going on at the same time out of each other's
    // folders.
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                     ("tidewake-constants-" + std::to_string(::getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(GameConstantsTest, TheBuildsPairIsReadFromTheResourceFolder) {
    GameConstants::setResourceRoot(TIDEWAKE_SOURCE_DIR "/content/Resources");
    ASSERT_EQ(GameConstants::AESKey().size(), 44u);
    ASSERT_EQ(GameConstants::AESIv().size(), 24u);
    // Four base64 characters carry three bytes: 44 with one padding sign give 32 bytes, and 24
    // with two give 16.
    EXPECT_EQ(Zelkor::Base64::decode(GameConstants::AESKey())->size(), 32u);
    EXPECT_EQ(Zelkor::Base64::decode(GameConstants::AESIv())->size(), 16u);
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(GameConstantsTest, TheDefaultResourceFolderIsNextToTheExecutable) {
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(GameConstants::resourceRoot(), exe.parent_path() / "Resources");
}

TEST_F(GameConstantsTest, AMissingOrMalformedFileGivesEmptyTextsAndAnError) {
    struct Case {
        const char* name;
        std::filesystem::path root;
    };
    const Case cases[] = {
        {"missing", m_folder / "nowhere"},
        {"not JSON", folderWith("{\"key\": ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        GameConstants::setResourceRoot(c.root);
        EXPECT_EQ(GameConstants::AESKey(), "");
        EXPECT_EQ(GameConstants::AESIv(), "");
        EXPECT_TRUE(m_log.contains(engine::LogType::Error, "Failed readCryptoSettings()"));
    }
    // These texts are valid JSON but lack a usable pair: a number as key, no key, and a list
    // instead of an object. They get their own message, and a valid iv does not rescue the missing
    // key.
    for (const char* settings : {R"({"key": 5, "iv": "aXY="})", R"({"iv": "aXY="})", "[1]"}) {
        SCOPED_TRACE(settings);
        m_log.clear();
        GameConstants::setResourceRoot(folderWith(settings));
        EXPECT_EQ(GameConstants::AESKey(), "");
        EXPECT_TRUE(m_log.contains(engine::LogType::Error, "has no key and iv texts"));
    }
}

TEST_F(GameConstantsTest, ThePairIsReadOnceAndCanBeReplaced) {
    GameConstants::setResourceRoot(folderWith(R"({"key": "a2V5", "iv": "aXY="})"));
    EXPECT_EQ(GameConstants::AESKey(), "a2V5");
    // Rewrites the file under the same root without telling GameConstants, so a second read would
    // show up as the new key.
    folderWith(R"({"key": "b3RoZXI=", "iv": "aXY="})");
    EXPECT_EQ(GameConstants::AESKey(), "a2V5");  // cached after the first use
    // Setting the root drops the cached pair even when the path is the same as before.
    GameConstants::setResourceRoot(m_folder);
    EXPECT_EQ(GameConstants::AESKey(), "b3RoZXI=");
    GameConstants::setCrypto("k", "v");
    EXPECT_EQ(GameConstants::AESKey(), "k");
    EXPECT_EQ(GameConstants::AESIv(), "v");
}

}  // namespace
}  // namespace tidewake
