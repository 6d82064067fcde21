#include "game/shell/messages/MsgUIRefreshCrew.h"

namespace tidewake {

MsgUIRefreshCrew::MsgUIRefreshCrew() : Msg(0, 0.0f) {
    // The shop window is not built yet: no list to refresh.
}

}  // namespace tidewake
