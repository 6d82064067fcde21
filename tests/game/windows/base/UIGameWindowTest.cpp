/*
 * Runs the loaded play scene to check what the back key does to an open window. Set-up waits until
 * loading is over and then puts the scene in its idle state. A press takes one frame and is
 * followed by enough frames for a fade to end, so a window found open afterwards was not merely
 * still closing.
 */
#include "game/windows/base/UIGameWindow.h"

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/game/windows/base/WindowTestScene.h"
#include "tests/support/Tutorials.h"

namespace tidewake {
namespace {

// The back key in the play scene against the windows' flags.
class UIGameWindowTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // The scene comes up in the Cartoon state; Idle is set only after loading has ended.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        testing_support::completeTutorials();
        playScene()->setStateCase(PlayStateMachine::eCase::Idle);
    }
    static GameUIManager& ui() { return *GameUIManager::instance(); }
    void backKey() {
        testing_support::UiInput(player(), input()).backKey();
        frames(1);
    }
    static bool isOpen(std::string_view path) { return ui().isOpenedByPath(std::string(path)); }

};

TEST_F(UIGameWindowTest, TheBackKeyClosesTheTopWindowUnlessItFadesOrBlocksTheKey) {
    ui().openFishInfoWindow(shell_test::fishInfoData());
    backKey();  // during the fade-in: ignored
    frames(30);
    EXPECT_TRUE(isOpen(eWindow::FishInfoWindow));
    backKey();
    frames(30);
    EXPECT_FALSE(isOpen(eWindow::FishInfoWindow));

    ui().openSuccessWindow(shell_test::successData());
    frames(30);
    backKey();
    frames(30);
    EXPECT_TRUE(isOpen(eWindow::SuccessWindow));
    // This window refuses the back key, so it is closed directly and the pause window is then
    // tested on its own.
    ui().getWindowByPath<UIGameWindow>(std::string(eWindow::SuccessWindow))->onCloseImmediate();
    frames(1);

    ui().openPauseWindow(std::make_shared<UIGameWindowCreateData>());
    backKey();  // no fade-in, but the key is blocked
    frames(30);
    EXPECT_TRUE(isOpen(eWindow::PauseWindow));
}

}  // namespace
}  // namespace tidewake
