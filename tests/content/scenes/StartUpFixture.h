#pragma once
// A game started from its build list as the app starts it: every content area registered, the
// shipped resources, an in-memory (or file) preference store, and the scene changes recorded.

#include <string>
#include <vector>

#include "content/ContentParts.h"
#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/scenes/play/PlayScene.h"
#include "game/services/ads/SerProl.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiInput.h"

namespace content_test {

class StartUpFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
        tidewake::GameConstants::reset();
        tidewake::GameSettings::reset();
        tidewake::DebugSettings::reset();
        tidewake::content::registerAll();
        m_listener = engine::SceneManager::addSceneLoadedListener(
            [this](const engine::SceneInfo& scene) { scenes.push_back(scene.name); });
    }
    void TearDown() override {
        engine::SceneManager::removeSceneLoadedListener(m_listener);
        tidewake::GameSettings::reset();
        tidewake::DebugSettings::reset();
        tidewake::GameConstants::reset();
        EngineTest::TearDown();
    }

    // Loads the front scene and taps the agreement's accept button once it shows.
    void startAndAccept() {
        engine::SceneManager::loadScene(0);
        frames(2);
        engine::Ref<tidewake::SerProl> panel = engine::World::findAnyObjectOfType<tidewake::SerProl>();
        ASSERT_TRUE(panel);
        engine::Ref<engine::SceneObject> accept = panel->sceneObject().find("Accept");
        ASSERT_TRUE(accept);
        testing_support::UiInput(player(), input()).click(accept->transform());
    }
    // Runs frames until pred holds (at most seconds of frames); true when it did.
    template <class Pred>
    bool runUntil(Pred pred, float seconds = 20.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }
    static engine::Ref<tidewake::PlayScene> playScene() {
        engine::Ref<tidewake::GameSceneManager> manager = tidewake::GameSceneManager::instance();
        engine::Ref<tidewake::PlayScene> play;
        if (manager) manager->tryGetCurrentScene("Play", play);
        return play;
    }
    static bool isLoading() { return tidewake::GameSceneManager::instance()->isLoading(); }
    static bool inPlayState(tidewake::PlayStateMachine::eCase state) {
        engine::Ref<tidewake::PlayScene> play = playScene();
        return play && play->getCurStateCase() == state;
    }

    std::vector<std::string> scenes;

private:
    engine::SceneManager::ListenerId m_listener = 0;
};

}  // namespace content_test
