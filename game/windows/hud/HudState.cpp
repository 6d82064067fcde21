// The play HUD: top, bottom, info, fishing button, gauges, notices, the chest fly-in, trigger texts.
#include "game/windows/hud/HudState.h"

#include "game/player/user/User.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

namespace {

// A chest the player's state removes leaves the chest strip, in Play.
void removeFromChestStrip(int32_t uid) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        UIPlayTop* top = ui->uiPlayTop().get();
        if (UIPlayChestNotificator* strip = top ? top->uiPlayChestNotificator().get() : nullptr) strip->removeItem(uid);
    }
}

const bool kChestListenerJoined = (UserChest::setRemovedListener(&removeFromChestStrip), true);

}  // namespace

bool HudState::isCarryTutorialDone() { return User::instance().userTutorial().isCompleted(kTutorialCarry); }

engine::Ref<PlayScene> HudState::playScene() { return s_playScene ? s_playScene() : engine::Ref<PlayScene>(); }

engine::Ref<UIPlayScene> HudState::playUI() { return s_playUI ? s_playUI() : engine::Ref<UIPlayScene>(); }

void HudState::show(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.get()) o->setActive(active);
}

}  // namespace tidewake
