#include "game/shell/messages/MsgUIRefreshEquippedOptionItem.h"

namespace tidewake {

MsgUIRefreshEquippedOptionItem::MsgUIRefreshEquippedOptionItem() : Msg(0, 0.0f) {
    // UIPlayScene's equipped-item strip is not built yet: nothing to rebuild.
}

}  // namespace tidewake
