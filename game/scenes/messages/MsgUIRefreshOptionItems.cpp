#include "game/services/messages/MsgUIRefreshOptionItems.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UIOptionItemLayoutGroup.h"

namespace tidewake {

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems() : Msg(0, 0.0f) {
    if (engine::Ref<UIOptionItemLayoutGroup> list = ShopLists::find<UIOptionItemLayoutGroup>()) list->refresh();
}

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems(eAbilityType type) : Msg(0, 0.0f) {
    if (engine::Ref<UIOptionItemLayoutGroup> list = ShopLists::find<UIOptionItemLayoutGroup>()) list->refresh(type);
}

}  // namespace tidewake
