#include "game/services/messages/MsgUIRefreshBoat.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UIBoatLayoutGroup.h"

namespace tidewake {

MsgUIRefreshBoat::MsgUIRefreshBoat() : Msg(0, 0.0f) {
    if (engine::Ref<UIBoatLayoutGroup> list = ShopLists::find<UIBoatLayoutGroup>()) list->refresh();
}

}  // namespace tidewake
