#pragma once
// Fixture of the fishing tests: a fresh engine reading the shipped (enciphered) design tables
// and settings of the build, with every content template registered.

#include "content/ContentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "tests/support/EngineTest.h"

namespace fishing_test {

class FishingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
        tidewake::GameConstants::reset();
        tidewake::GameSettings::initialize();
        tidewake::GameTableManager::instance().initialize(nullptr);
        tidewake::content::registerAll();
    }
    void TearDown() override {
        tidewake::GameSettings::reset();
        tidewake::GameConstants::reset();
        EngineTest::TearDown();
    }
    static tidewake::GameTableManager& tables() { return tidewake::GameTableManager::instance(); }
    static const tidewake::GameSettings::Fishing& settings() { return tidewake::GameSettings::instance().fishing(); }
    static tidewake::GameSettings::Fishing& settingsMutable() { return tidewake::GameSettings::instance().fishing(); }
};

}  // namespace fishing_test
