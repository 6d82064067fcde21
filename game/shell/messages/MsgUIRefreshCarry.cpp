#include "game/shell/messages/MsgUIRefreshCarry.h"

namespace tidewake {

MsgUIRefreshCarry::MsgUIRefreshCarry() : Msg(0, 0.0f) {
    // UIPlayInfo and the hold window are not built yet: nothing to refresh.
}

}  // namespace tidewake
