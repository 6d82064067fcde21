#pragma once
// The play HUD as the Play scene authors it, on its own under a root canvas, for a new player
// (tables loaded, state initialised); the HUD is not initialised yet.

#include "content/shell/PlayHudBuild.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/player/user/User.h"
#include "game/windows/hud/UIPlayScene.h"
#include "tests/game/ShellTest.h"
#include "tests/support/UiInput.h"

namespace shell_test {

class HudFixture : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        tidewake::User::instance().initialize();
        tidewake::User::instance().userStatus().calculate();
        engine::Ref<engine::SceneObject> canvas = engine::World::createObject<engine::RectTransform>("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::GraphicRaycaster>();
        canvas->setTag("RootCanvas");
        testing_support::UiInput::ensureEventSystem();
        engine::Ref<engine::SceneObject> root =
            engine::World::createObject<engine::RectTransform>("UIPlayScene", &canvas->transform());
        {
            engine::World::WakeHold hold;
            ui = root->addComponent<tidewake::UIPlayScene>();
            tidewake::content::buildPlayHud(ui);
        }
    }
    tidewake::UIPlayBottom& bottom() const { return *ui->uiPlayBottom(); }
    tidewake::UIPlayTop& top() const { return *ui->uiPlayTop(); }

    engine::Ref<tidewake::UIPlayScene> ui;
};

}  // namespace shell_test
