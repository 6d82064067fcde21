#include "game/shell/messages/MsgUIRefreshFishnetMarker.h"

namespace tidewake {

MsgUIRefreshFishnetMarker::MsgUIRefreshFishnetMarker() : Msg(0, 0.0f) {
    // UIPlayBottom is not built yet: no marker to refresh.
}

}  // namespace tidewake
