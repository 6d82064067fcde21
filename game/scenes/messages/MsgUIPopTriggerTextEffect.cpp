/*
 * Pops a trigger text effect with the sender's text and arguments; the sender must pass a
 * UITriggerTextEffect::Type value as a plain integer.
 */
#include "game/services/messages/MsgUIPopTriggerTextEffect.h"

#include "game/windows/hud/UITriggerTextEffect.h"
#include "game/services/pool/ePool.h"

namespace tidewake {

namespace {

void work(int32_t type, const std::string& text, const Zelkor::Args& args) {
    UITriggerTextEffect::pop(ePool::UITriggerTextEffect, static_cast<UITriggerTextEffect::Type>(type), text, args);
}

const bool kWorkJoined = (MsgUIPopTriggerTextEffect::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
