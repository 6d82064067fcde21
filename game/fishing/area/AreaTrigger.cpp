#include "game/shell/hud/UIPlayScene.h"
#include "game/fishing/area/AreaTrigger.h"

#include "framework/console/Console.h"
#include "game/shell/names/eScene.h"
#include "game/shell/names/eTag.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {


void AreaTrigger::onAwake() { Zelkor::Console::assert_(static_cast<bool>(m_boxCollider)); }

engine::Bounds AreaTrigger::bounds() const {
    if (const engine::BoxCollider* box = m_boxCollider.get()) return box->bounds();
    return {};
}

void AreaTrigger::showAreaTitle(eAreaType areaType) {
    engine::Ref<PlayScene> play;
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    // No title over the title intro.
    if (play->getCurStateCase() == PlayStateMachine::eCase::Intro) return;
    if (UIPlayScene* ui = play->getUI<UIPlayScene>().get())
        if (UIAreaTitle* title = ui->uiAreaTitle().get()) title->run(areaType);
}

void AreaTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.compareTag(eTag::Boat)) showAreaTitle(eAreaType::Port);
}

void AreaTrigger::onTriggerExit(engine::Collider& other) {
    if (other.compareTag(eTag::Boat)) showAreaTitle(eAreaType::Sea);
}

}  // namespace tidewake
