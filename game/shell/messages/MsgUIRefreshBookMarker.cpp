#include "game/shell/messages/MsgUIRefreshBookMarker.h"

namespace tidewake {

MsgUIRefreshBookMarker::MsgUIRefreshBookMarker() : Msg(0, 0.0f) {
    // UIPlayBottom is not built yet: no marker to refresh.
}

}  // namespace tidewake
