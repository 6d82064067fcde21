/*
 * Refreshes the boat list, which ShopLists finds by its type; when no such list is found nothing
 * happens.
 */
#include "game/services/messages/MsgUIRefreshBoat.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UIBoatLayoutGroup.h"

namespace tidewake {

namespace {

void work() {
    if (engine::Ref<UIBoatLayoutGroup> list = ShopLists::find<UIBoatLayoutGroup>()) list->refresh();
}

const bool kWorkJoined = (MsgUIRefreshBoat::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
