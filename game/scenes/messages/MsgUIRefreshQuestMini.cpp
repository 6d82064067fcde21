/*
 * Refreshes the small quest list in the top part of the play HUD; a gap at any step down to the
 * list ends it quietly.
 */
#include "game/services/messages/MsgUIRefreshQuestMini.h"

#include "game/windows/hud/UIPlayScene.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work() {
    if (engine::Ref<UIPlayScene> ui = currentPlayUI())
        if (UIPlayTop* top = ui->uiPlayTop().get())
            if (UIQuestMiniLayoutGroup* quests = top->uIQuestMiniLayoutGroup().get()) quests->refresh();
}

const bool kWorkJoined = (MsgUIRefreshQuestMini::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
