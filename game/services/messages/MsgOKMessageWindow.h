#pragma once
// Opens the Ok dialog with desc; Ok runs callbackYes, the close button callbackClose.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgOKMessageWindow : public Zelkor::Msg {
public:
    MsgOKMessageWindow(const std::string& desc, std::function<void()> callbackYes, std::function<void()> callbackClose,
                       bool userBlur, bool lastWindowDeactive, int32_t _priority, float _delay);
    // Stores priority and delay only; the game never uses it.
    MsgOKMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
