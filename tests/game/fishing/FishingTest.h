#pragma once
// Fixture of the fishing tests: a fresh engine on the shipped resources (plain design tables
// and the game settings), the tables loaded and the rig's content templates registered.

#include "content/fishing/RigTemplates.h"
#include "content/ContentParts.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "tests/support/EngineTest.h"

namespace fishing_test {

class FishingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::setRoot(TIDEWAKE_SOURCE_DIR "/content/Resources");
        tidewake::GameSettings::reset();
        // The table sources are plain text: an empty pair reads the lines as they stand.
        tidewake::GameConstants::setCrypto("", "");
        tidewake::GameTableManager::instance().initialize(nullptr);
        tidewake::content::registerRigTemplates();
    }
    void TearDown() override {
        engine::Templates::clear();
        tidewake::GameSettings::reset();
        tidewake::GameConstants::reset();
        EngineTest::TearDown();
    }
    const tidewake::GameSettings::Fishing& settings() { return tidewake::GameSettings::instance().fishing(); }
    tidewake::GameSettings::Fishing& settingsMutable() { return tidewake::GameSettings::instance().fishing(); }
};

}  // namespace fishing_test
