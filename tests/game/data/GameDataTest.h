#pragma once
// Fixture of the game data tests: a fresh engine, a temporary resource folder, plain (not
// enciphered) fixture tables, and the settings and the table registry emptied between tests.

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "tests/support/EngineTest.h"

namespace game_data_test {

class GameDataTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root =
            std::filesystem::temp_directory_path() / ("tidewake_gamedata_" + std::to_string(::getpid()) +
                                                      "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        engine::Resources::setRoot(m_root.string());
        tidewake::GameSettings::reset();
        tidewake::DebugSettings::reset();
        // Fixture tables are plain text: an empty pair reads the lines as they stand.
        tidewake::GameConstants::setCrypto("", "");
    }
    void TearDown() override {
        tidewake::GameSettings::reset();
        tidewake::DebugSettings::reset();
        tidewake::GameConstants::reset();
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // Writes "<root>/<path><extension>" ("Table/StringTable" gives Table/StringTable.txt).
    void write(std::string_view path, std::string_view text, std::string_view extension = ".txt") const {
        const std::filesystem::path file = m_root / (std::string(path) + std::string(extension));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The settings with the language set, as the start scene leaves them (without an asset).
    static void useLanguage(tidewake::eLanguage language) {
        tidewake::GameSettings::instance().app().language = language;
    }
    // Loads the registry from the resource folder (tables not written are empty).
    static tidewake::GameTableManager& loadTables() {
        tidewake::GameTableManager& tables = tidewake::GameTableManager::instance();
        tables.initialize(nullptr);
        return tables;
    }

    std::filesystem::path m_root;
};

}  // namespace game_data_test
