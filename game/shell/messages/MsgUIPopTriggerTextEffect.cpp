#include "game/shell/messages/MsgUIPopTriggerTextEffect.h"

namespace tidewake {

MsgUIPopTriggerTextEffect::MsgUIPopTriggerTextEffect(int32_t type, const std::string& text,
                                                     const Zelkor::Args& args)
    : Msg(0, 0.0f) {
    // UITriggerTextEffect and its pool are not built yet: no effect to take.
    (void)type;
    (void)text;
    (void)args;
}

}  // namespace tidewake
