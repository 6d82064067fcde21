/*
 * Brings the HUD's strip of equipped option items in line with what the user has equipped.
 */
#include "game/services/messages/MsgUIRefreshEquippedOptionItem.h"

#include "game/windows/hud/UIPlayScene.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/player/user/User.h"
#include "game/windows/hud/UIEquippedOptionItemLayoutGroupItem.h"

namespace tidewake {

namespace {

void work() {
    engine::Ref<UIPlayScene> ui = currentPlayUI();
    UIPlayTop* top = ui ? ui->uiPlayTop().get() : nullptr;
    UIEquippedOptionItemLayoutGroup* strip = top ? top->uiEquippedOptionItemLayoutGroup().get() : nullptr;
    if (!strip) return;
    // Each equipped entry goes to the strip item of the same type, which takes the table id; an
    // item whose type is not listed is left as it was.
    for (const auto& [type, tableId] : User::instance().userOptionItem().getEquipsEnumerator())
        if (engine::Ref<UIEquippedOptionItemLayoutGroupItem> item = strip->getItemByType(type)) item->refreshData(tableId);
}

const bool kWorkJoined = (MsgUIRefreshEquippedOptionItem::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
