/*
 * Keeps the title hidden from initialization until setActiveTitle(true) is called. The base
 * initializes first, and a missing title makes the switch do nothing.
 */
#include "game/shell/hud/UIPlayScene.h"

#include "framework/console/Console.h"

namespace tidewake {

void UIPlayScene::onAwake() { Zelkor::Console::assert_(m_uiTitle.isValid(), "m_uiTitle is null"); }

void UIPlayScene::initialize() {
    Zelkor::UIScene::initialize();
    setActiveTitle(false);
}

void UIPlayScene::setActiveTitle(bool active) {
    if (engine::SceneObject* title = m_uiTitle.get()) title->setActive(active);
}

}  // namespace tidewake
