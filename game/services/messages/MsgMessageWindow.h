#pragma once
// Opens the plain dialog with desc and only a close button (callbackClose).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgMessageWindow : public Zelkor::Msg {
public:
    MsgMessageWindow(const std::string& desc, std::function<void()> callbackClose, bool userBlur,
                     bool lastWindowDeactive, int32_t _priority, float _delay);
    // Stores priority and delay only; the game never uses it.
    MsgMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
