#include "game/shell/messages/MsgUIRefreshOptionItem.h"

namespace tidewake {

MsgUIRefreshOptionItem::MsgUIRefreshOptionItem(eAbilityType type, int32_t tableId) : Msg(0, 0.0f) {
    // The shop window is not built yet: no card to refresh.
    (void)type;
    (void)tableId;
}

}  // namespace tidewake
