#pragma once
// Fixture of the game-window tests: the window-layer scene in English with a fresh player
// state, and readers of the open toast and not-enough-gold windows.

#include <algorithm>
#include <string>

#include "engine/device/AndroidBridge.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Templates.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/RewardCallBackScripts.h"
#include "game/player/user/User.h"
#include "game/windows/base/UIToastWindow.h"
#include "tests/game/windows/base/WindowTestScene.h"

namespace windows_test {

class WindowsTest : public shell_test::WindowTestScene {
protected:
    void SetUp() override {
        WindowTestScene::SetUp();
        useLanguage(tidewake::eLanguage::En);
        loadTables();
        engine::Preferences::useMemory();
        tidewake::User::instance().initialize();
        // Both slots on quest row 1 (fish 1, 2 and 3), as a first load leaves them.
        tidewake::User::instance().userQuest().resetData();
        engine::AndroidBridge::reset();
        prefs().clearWriteLog();
        log().clear();
    }
    static tidewake::User& user() { return tidewake::User::instance(); }
    // Sets the gold without the counter, sound or save of a credit.
    static void setGold(int64_t gold) {
        auto data = std::make_shared<tidewake::UserCurrencyData::Data>();
        data->gold = gold;
        user().userCurrency().setData(data);
    }
    // The open toast's text, or "" without one.
    static std::string toastText() {
        engine::Ref<tidewake::UIToastWindow> toast =
            window<tidewake::UIToastWindow>(tidewake::eWindow::ToastWindow);
        return toast && toast->m_desc ? toast->m_desc->text() : std::string();
    }
    // The host's reward reply for the pending rewarded video, delivered in the next frame.
    void reward() {
        engine::AndroidBridge::sendMessage(tidewake::ADManager::ObjectName, tidewake::ADManager::RewardCallBackMessage);
        frames(1);
    }
    void TearDown() override {
        tidewake::RewardCallBackScripts::clear();
        WindowTestScene::TearDown();
    }
    static engine::MemoryPreferenceStore& prefs() {
        return dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store());
    }
    static void clearWrites() { prefs().clearWriteLog(); }
    // The record was written since the last clearWrites.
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
    // Past a window's 0.3 s fade.
    void fade() { frames(24); }
    // Every window closes (toasts run out) and the stack empties.
    void settle() { frames(240); }
};

}  // namespace windows_test
