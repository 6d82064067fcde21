#include "game/services/messages/MsgUIRefreshCrew.h"

#include "game/windows/shop/ShopLists.h"
#include "game/windows/list/UICrewLayoutGroup.h"

namespace tidewake {

MsgUIRefreshCrew::MsgUIRefreshCrew() : Msg(0, 0.0f) {
    if (engine::Ref<UICrewLayoutGroup> list = ShopLists::find<UICrewLayoutGroup>()) list->refresh();
}

}  // namespace tidewake
