/*
 * Serves two messages on the same option item list: one refreshes it whole, the other for a single
 * ability type. Each has its own join, and each looks the list up anew when it runs.
 */
#include "game/services/messages/MsgUIRefreshOptionItems.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UIOptionItemLayoutGroup.h"

namespace tidewake {

namespace {

void workAll() {
    if (engine::Ref<UIOptionItemLayoutGroup> list = ShopLists::find<UIOptionItemLayoutGroup>()) list->refresh();
}

void workByType(eAbilityType type) {
    if (engine::Ref<UIOptionItemLayoutGroup> list = ShopLists::find<UIOptionItemLayoutGroup>()) list->refresh(type);
}

const bool kWorkAllJoined = (MsgUIRefreshOptionItems::Work::join(&workAll), true);
const bool kWorkByTypeJoined = (MsgUIRefreshOptionItems::TypeWork::join(&workByType), true);

}  // namespace

}  // namespace tidewake
