/*
 * Refreshes the small quest list under the play HUD's top bar; a missing HUD, bar or list ends it
 * quietly.
 */
#include "game/shell/messages/MsgUIRefreshQuestMini.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/hud/UIPlayScene.h"

namespace tidewake {

MsgUIRefreshQuestMini::MsgUIRefreshQuestMini() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI())
        if (UIPlayTop* top = ui->uiPlayTop().get())
            if (UIQuestMiniLayoutGroup* quests = top->uIQuestMiniLayoutGroup().get()) quests->refresh();
}

}  // namespace tidewake
