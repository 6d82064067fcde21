#include "game/services/messages/MsgUIPopTriggerTextEffect.h"

#include "game/windows/hud/UITriggerTextEffect.h"
#include "game/services/pool/ePool.h"

namespace tidewake {

MsgUIPopTriggerTextEffect::MsgUIPopTriggerTextEffect(int32_t type, const std::string& text,
                                                     const Zelkor::Args& args)
    : Msg(0, 0.0f) {
    UITriggerTextEffect::pop(ePool::UITriggerTextEffect, static_cast<UITriggerTextEffect::Type>(type), text, args);
}

}  // namespace tidewake
