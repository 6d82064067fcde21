#include "game/shell/messages/MsgUIRefreshQuestMini.h"

namespace tidewake {

MsgUIRefreshQuestMini::MsgUIRefreshQuestMini() : Msg(0, 0.0f) {
    // UIPlayScene's quest mini list is not built yet: nothing to refresh.
}

}  // namespace tidewake
