#include "game/shell/messages/MsgUIRefreshUpgradeLevel.h"

namespace tidewake {

MsgUIRefreshUpgradeLevel::MsgUIRefreshUpgradeLevel() : Msg(0, 0.0f) {
    // UIPlayBottom is not built yet: no level to refresh.
}

}  // namespace tidewake
