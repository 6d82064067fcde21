#pragma once
// Fixture of the shell tests: the shipped resources (enciphered tables, clips, atlases), the
// tables loaded and every template of the content registered.

#include "content/ContentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "tests/game/data/GameDataTest.h"

namespace shell_test {

inline constexpr const char* kShippedResources = TIDEWAKE_BINARY_DIR "/app/Resources";

class ShellTest : public game_data_test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        engine::Resources::setRoot(kShippedResources);
        tidewake::GameConstants::reset();
        tidewake::GameSettings::initialize();
        loadTables();
        tidewake::content::registerAll();
        log().clear();
    }
};

}  // namespace shell_test
