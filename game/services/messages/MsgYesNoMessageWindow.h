#pragma once
// Opens the Yes/No dialog with desc and the three answers.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgYesNoMessageWindow : public Zelkor::Msg {
public:
    MsgYesNoMessageWindow(const std::string& desc, std::function<void()> callbackYes,
                          std::function<void()> callbackNo, std::function<void()> callbackClose,
                          bool userBlur, bool lastWindowDeactive, int32_t _priority, float _delay);
    // Stores priority and delay only; the game never uses it.
    MsgYesNoMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
