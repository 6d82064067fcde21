#include "game/shell/messages/MsgUIRefreshOptionItems.h"

namespace tidewake {

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems() : Msg(0, 0.0f) {
    // The shop window is not built yet: no list to refresh.
}

MsgUIRefreshOptionItems::MsgUIRefreshOptionItems(eAbilityType type) : Msg(0, 0.0f) {
    // The shop window is not built yet: no list to refresh.
    (void)type;
}

}  // namespace tidewake
