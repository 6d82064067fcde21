/*
 * Refreshes the fish list of the current aquarium UI, reached through its slots panel. With no
 * such UI, panel or list, it does nothing.
 */
#include "game/shell/messages/MsgUIRefreshAquariumFish.h"

#include "game/shell/aquarium/UIAquariumScene.h"

namespace tidewake {

MsgUIRefreshAquariumFish::MsgUIRefreshAquariumFish() : Msg(0, 0.0f) {
    engine::Ref<UIAquariumScene> ui = UIAquariumScene::current();
    UIAquariumSlots* slots = ui ? ui->uiAquariumSlots().get() : nullptr;
    if (UIAquariumFishLayoutGroup* list = slots ? slots->aquariumFishLayoutGroup().get() : nullptr) list->refresh();
}

}  // namespace tidewake
