/*
 * Refreshes a single option item card, found in the list by ability type and table id together;
 * without a list or a matching card nothing happens, and other cards are not touched.
 */
#include "game/services/messages/MsgUIRefreshOptionItem.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UIOptionItemLayoutGroup.h"
#include "game/windows/list/UIOptionItemLayoutGroupItem.h"

namespace tidewake {

namespace {

void work(eAbilityType type, int32_t tableId) {
    engine::Ref<UIOptionItemLayoutGroup> list = ShopLists::find<UIOptionItemLayoutGroup>();
    if (!list) return;
    if (engine::Ref<UIOptionItemLayoutGroupItem> card = list->getItemByTableId(type, tableId)) card->refresh();
}

const bool kWorkJoined = (MsgUIRefreshOptionItem::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
