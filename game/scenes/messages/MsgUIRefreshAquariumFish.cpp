#include "game/services/messages/MsgUIRefreshAquariumFish.h"

#include "game/windows/aquarium/UIAquariumScene.h"

namespace tidewake {

MsgUIRefreshAquariumFish::MsgUIRefreshAquariumFish() : Msg(0, 0.0f) {
    engine::Ref<UIAquariumScene> ui = UIAquariumScene::current();
    if (UIAquariumFishLayoutGroup* list = ui ? ui->fishList() : nullptr) list->refresh();
}

}  // namespace tidewake
