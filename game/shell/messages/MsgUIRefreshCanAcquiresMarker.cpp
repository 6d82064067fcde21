#include "game/shell/messages/MsgUIRefreshCanAcquiresMarker.h"

namespace tidewake {

MsgUIRefreshCanAcquiresMarker::MsgUIRefreshCanAcquiresMarker() : Msg(0, 0.0f) {
    // UIPlayBottom and the box menu, shop and book windows are not built yet: no marker to refresh.
}

}  // namespace tidewake
