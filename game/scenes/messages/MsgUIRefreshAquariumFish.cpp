/*
 * Refreshes the fish list of the current aquarium UI; when the UI or its list is absent the
 * message does nothing.
 */
#include "game/services/messages/MsgUIRefreshAquariumFish.h"

#include "game/windows/aquarium/UIAquariumScene.h"

namespace tidewake {

namespace {

void work() {
    engine::Ref<UIAquariumScene> ui = UIAquariumScene::current();
    if (UIAquariumFishLayoutGroup* list = ui ? ui->fishList() : nullptr) list->refresh();
}

const bool kWorkJoined = (MsgUIRefreshAquariumFish::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
