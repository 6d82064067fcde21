#pragma once
// Fixture of the game-window tests: the window-layer scene in English with a fresh player
// state, and readers of the open toast and not-enough-gold windows.

#include <string>

#include "engine/device/AndroidBridge.h"
#include "engine/resources/Templates.h"
#include "game/shell/services/ADManager.h"
#include "game/shell/services/RewardCallBackScripts.h"
#include "game/data/user/User.h"
#include "game/shell/window/UIToastWindow.h"
#include "tests/game/shell/window/WindowTestScene.h"

namespace windows_test {

class WindowsTest : public shell_test::WindowTestScene {
protected:
    void SetUp() override {
        WindowTestScene::SetUp();
        useLanguage(tidewake::eLanguage::En);
        loadTables();
        tidewake::User::instance().initialize();
        engine::instantiate(std::string_view("Manager/ResourceManager"));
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
    // Every window closes (toasts run out) and the stack empties.
    void settle() { frames(240); }
};

}  // namespace windows_test
