/*
 * Checks path joining, file listing and file name splitting. For the listing tests the fixture
 * fills a temporary folder with real files before the test and deletes it afterwards; the joining
 * and naming tests handle plain strings and need no disk.
 */
#include "framework/system/FileHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/device/Application.h"
#include "tests/support/EngineTest.h"

using Zelkor::FileHelper;

namespace {
class FileHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test's name is part of the folder name, so the tests of one run don't share a
        // folder.
        m_dir = std::filesystem::temp_directory_path() /
                ("tidewake_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an interrupted run would otherwise turn up in the listings.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "sub");
        // sub/d.png must not appear in a result, since only direct files are listed.
        for (const char* name : {"a.png", "b.txt", "c.meta", "noext", "sub/d.png"})
            std::ofstream(m_dir / name) << "x";
    }
    void TearDown() override {
        std::filesystem::remove_all(m_dir);
        EngineTest::TearDown();
    }
    std::vector<std::string> files(bool withoutExtension, const std::set<std::string>* except) {
        auto names = FileHelper::getFiles(m_dir.string(), withoutExtension, except);
        // Sorted because the order in which a directory gives its entries isn't specified.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path m_dir;
};
}  // namespace

TEST(FileHelperCombine, JoinsWithOneSeparator) {
    struct Case {
        const char *a, *b, *joined;
    };
    // A second part that starts with a slash replaces the first, and an empty part adds no
    // separator.
    const Case cases[] = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"a", "/b", "/b"},
        {"", "b", "b"},
        {"a", "", "a"},
        {"", "", ""},
        {"Table", "Fish/x", "Table/Fish/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileHelper::combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST_F(FileHelperTest, DataPathsUnderTheApplicationFolders) {
    engine::Application::setDataPath("/data/app");
    engine::Application::setPersistentDataPath("/keep/");
    EXPECT_EQ(FileHelper::makeDataPath("x.txt"), "/data/app/x.txt");
    EXPECT_EQ(FileHelper::makePersistentDataPath("save.db"), "/keep/save.db");
}

TEST_F(FileHelperTest, ListsDirectFilesWithExtensionFilter) {
    EXPECT_EQ(files(false, nullptr), (std::vector<std::string>{"a.png", "b.txt", "c.meta", "noext"}));
    const std::set<std::string> except{".meta", ".txt"};
    EXPECT_EQ(files(false, &except), (std::vector<std::string>{"a.png", "noext"}));
    // The filter looks at the extension before it is cut off: c.meta stays out although its result
    // would be just "c".
    EXPECT_EQ(files(true, &except), (std::vector<std::string>{"a", "noext"}));
    EXPECT_EQ(files(true, nullptr), (std::vector<std::string>{"a", "b", "c", "noext"}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(FileHelperTest, MissingFolderLogsAndGivesNothing) {
    EXPECT_TRUE(FileHelper::getFiles((m_dir / "absent").string(), false).empty());
    EXPECT_EQ(errors().size(), 1u);
}

TEST(FileHelperNames, ExtensionsKeepTheirDot) {
    EXPECT_EQ(FileHelper::getExtension("a.png"), ".png");
    // The last dot counts, and a dot with nothing after it gives no extension.
    EXPECT_EQ(FileHelper::getExtension("a.tar.gz"), ".gz");
    EXPECT_EQ(FileHelper::getExtension("a"), "");
    EXPECT_EQ(FileHelper::getExtension("a."), "");
    EXPECT_EQ(FileHelper::getFileNameWithoutExtension("a.tar.gz"), "a.tar");
    EXPECT_EQ(FileHelper::getFileNameWithoutExtension("a"), "a");
}
