#include "game/shell/messages/MsgUIRefreshMap.h"

namespace tidewake {

MsgUIRefreshMap::MsgUIRefreshMap() : Msg(0, 0.0f) {
    // The book window is not built yet: no map list to refresh.
}

}  // namespace tidewake
