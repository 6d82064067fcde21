#pragma once
// Fixture of the window-layer tests: the shipped content, a root canvas tagged "RootCanvas"
// with an event system, the game's window manager bound to it, templates for the windows whose
// classes come later (the shipped templates for the others), and a record of the blur and main-HUD messages posted.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetActiveBlur.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/fish/UIFishInfoWindow.h"
#include "game/windows/fish/UISellWindow.h"
#include "game/windows/catch/UISuccessWindow.h"
#include "game/windows/chest/UIChestInfoWindowCreateData.h"
#include "tests/game/ShellTest.h"
#include "tests/support/ScopedTemplate.h"
#include "tests/support/UiInput.h"

namespace shell_test {

// A plain game window: full-screen catcher, a 400 x 300 body in the middle, the screen block.
inline engine::Ref<engine::SceneObject> gameWindowTemplate(const std::string& name) {
    using engine::World;
    engine::Ref<engine::SceneObject> root = World::createObject<engine::RectTransform>(name);
    auto stretch = [](engine::Ref<engine::SceneObject> o) {
        auto rect = o->getComponent<engine::RectTransform>();
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSizeDelta({0, 0});
    };
    stretch(root);
    engine::Ref<engine::SceneObject> block = World::createObject<engine::RectTransform>("Block", &root->transform());
    stretch(block);
    block->addComponent<engine::Image>();
    block->addComponent<tidewake::UIWindowBlock>();
    engine::Ref<engine::SceneObject> body = World::createObject<engine::RectTransform>("Body", &root->transform());
    body->getComponent<engine::RectTransform>()->setSizeDelta({400, 300});
    body->addComponent<engine::Image>();
    engine::Ref<engine::SceneObject> screen = World::createObject<engine::RectTransform>("Screen", &root->transform());
    stretch(screen);
    screen->addComponent<engine::Image>();
    auto window = root->addComponent<tidewake::UIGameWindow>();
    window->m_screenBlock = screen;
    window->m_windowBlock = block->getComponent<tidewake::UIWindowBlock>();
    window->m_windowTransform = body->getComponent<engine::RectTransform>();
    return root;
}

// Records of the shipped windows, for a fish of the tables.
inline std::shared_ptr<tidewake::UIFishInfoWindowCreateData> fishInfoData() {
    auto d = std::make_shared<tidewake::UIFishInfoWindowCreateData>();
    d->tableId = 1;
    return d;
}
inline std::shared_ptr<tidewake::UISuccessWindowCreateData> successData() {
    auto d = std::make_shared<tidewake::UISuccessWindowCreateData>();
    d->tableId = 1;
    return d;
}
inline std::shared_ptr<tidewake::UISellWindowCreateData> sellData() {
    auto d = std::make_shared<tidewake::UISellWindowCreateData>();
    d->tableId = 1;
    return d;
}

class WindowTestScene : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Ref<engine::SceneObject> root = engine::World::createObject<engine::RectTransform>("Canvas");
        root->addComponent<engine::Canvas>();
        root->addComponent<engine::GraphicRaycaster>();
        root->setTag("RootCanvas");
        testing_support::UiInput::ensureEventSystem();
        ui().initialize("RootCanvas");
        // The fish cards take their icons from its atlases.
        engine::instantiate(std::string_view("Manager/ResourceManager"));
        tidewake::GameMsgManager::instance()->setObserver([this](const Zelkor::Msg& msg) {
            if (auto* blur = dynamic_cast<const tidewake::MsgSetActiveBlur*>(&msg))
                posted.push_back(blur->active() ? "blur on" : "blur off");
            if (auto* hud = dynamic_cast<const tidewake::MsgUISetActiveMainPanel*>(&msg))
                posted.push_back(std::string(hud->active() ? "hud on" : "hud off") + (hud->useFade() ? " fade" : ""));
        });
    }
    void TearDown() override {
        if (auto bus = tidewake::GameMsgManager::instance()) bus->setObserver(nullptr);
        templates.clear();
        ShellTest::TearDown();
    }

    static tidewake::GameUIManager& ui() { return *tidewake::GameUIManager::instance(); }
    static tidewake::UIGameWindowCreateDataPtr data() { return std::make_shared<tidewake::UIGameWindowCreateData>(); }
    // The record of a silver chest now held by a fresh player (a window with blur).
    static tidewake::UIGameWindowCreateDataPtr heldChestData() {
        tidewake::User::instance().initialize();
        auto chest = std::make_shared<tidewake::UIChestInfoWindowCreateData>();
        chest->tableId = 1;
        tidewake::User::instance().userChest().acquireChest(chest->tableId, chest->uid, 0, 150);
        return chest;
    }
    template <class W = tidewake::UIGameWindow>
    static engine::Ref<W> window(std::string_view path) {
        return ui().getWindowByPath<W>(std::string(path));
    }
    static float alpha(const tidewake::UIGameWindow& w) {
        auto group = w.getComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }
    testing_support::UiInput uiInput() { return testing_support::UiInput(player(), input()); }

    std::vector<std::unique_ptr<testing_support::ScopedTemplate>> templates;
    std::vector<std::string> posted;
};

}  // namespace shell_test
