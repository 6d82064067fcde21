#pragma once
// Fixture of the game windows' tests: the window-layer scene with the shipped content, a new
// player, an in-memory save store with its write log, and the advertisement host's side.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/AndroidBridge.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/data/user/User.h"
#include "game/shell/names/eWindow.h"
#include "game/shell/services/ADManager.h"
#include "game/shell/services/RewardCallBackScripts.h"
#include "game/shell/window/UIToastWindow.h"
#include "tests/game/shell/window/WindowTestScene.h"

namespace windows_test {

class WindowsTest : public shell_test::WindowTestScene {
protected:
    void SetUp() override {
        WindowTestScene::SetUp();
        engine::Preferences::useMemory();
        tidewake::User::instance().initialize();
        // Both slots on quest row 1 (fish 1, 2 and 3), as a first load leaves them.
        tidewake::User::instance().userQuest().resetData();
        engine::AndroidBridge::reset();
        clearWrites();
    }
    void TearDown() override {
        tidewake::RewardCallBackScripts::clear();
        WindowTestScene::TearDown();
    }

    static tidewake::User& user() { return tidewake::User::instance(); }
    static engine::MemoryPreferenceStore& prefs() {
        return dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store());
    }
    static void clearWrites() { prefs().clearWriteLog(); }
    static bool saved(const std::string& key) {
        const auto& log = prefs().writeLog();
        return std::any_of(log.begin(), log.end(), [&](const engine::PreferenceWrite& w) { return w.key == key; });
    }
    // Rewarded videos asked of the host so far.
    static int videosAsked() {
        int count = 0;
        for (const auto& call : engine::AndroidBridge::calls()) count += call.method == "ShowVideo" ? 1 : 0;
        return count;
    }
    // The host's reward reply, delivered in the next frame.
    void reward() {
        engine::AndroidBridge::sendMessage(tidewake::ADManager::ObjectName, tidewake::ADManager::RewardCallBackMessage);
        frames(1);
    }
    // The open toast's text, or "" without one.
    static std::string toastText() {
        auto toast = window<tidewake::UIToastWindow>(tidewake::eWindow::ToastWindow);
        return toast && toast->m_desc ? toast->m_desc->text() : std::string();
    }
    // Past a window's 0.3 s fade.
    void fade() { frames(24); }
};

}  // namespace windows_test
