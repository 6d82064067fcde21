/*
 * Refreshes the crew list, which ShopLists finds by its type; when no such list is found nothing
 * happens.
 */
#include "game/services/messages/MsgUIRefreshCrew.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UICrewLayoutGroup.h"

namespace tidewake {

namespace {

void work() {
    if (engine::Ref<UICrewLayoutGroup> list = ShopLists::find<UICrewLayoutGroup>()) list->refresh();
}

const bool kWorkJoined = (MsgUIRefreshCrew::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
