#include "game/shell/messages/MsgUIRefreshBoat.h"

namespace tidewake {

MsgUIRefreshBoat::MsgUIRefreshBoat() : Msg(0, 0.0f) {
    // The shop window is not built yet: no list to refresh.
}

}  // namespace tidewake
