#include "game/services/messages/MsgUIRefreshQuestMini.h"

#include "game/windows/hud/UIPlayScene.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgUIRefreshQuestMini::MsgUIRefreshQuestMini() : Msg(0, 0.0f) {
    if (engine::Ref<UIPlayScene> ui = currentPlayUI())
        if (UIPlayTop* top = ui->uiPlayTop().get())
            if (UIQuestMiniLayoutGroup* quests = top->uIQuestMiniLayoutGroup().get()) quests->refresh();
}

}  // namespace tidewake
