#include "game/services/messages/MsgUIRefreshOptionItem.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UIOptionItemLayoutGroup.h"
#include "game/windows/list/UIOptionItemLayoutGroupItem.h"

namespace tidewake {

MsgUIRefreshOptionItem::MsgUIRefreshOptionItem(eAbilityType type, int32_t tableId) : Msg(0, 0.0f) {
    engine::Ref<UIOptionItemLayoutGroup> list = ShopLists::find<UIOptionItemLayoutGroup>();
    if (!list) return;
    if (engine::Ref<UIOptionItemLayoutGroupItem> card = list->getItemByTableId(type, tableId)) card->refresh();
}

}  // namespace tidewake
