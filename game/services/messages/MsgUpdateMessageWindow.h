#pragma once
// Opens the update offer with desc on the loading canvas (a tap outside does not close it).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUpdateMessageWindow : public Zelkor::Msg {
public:
    MsgUpdateMessageWindow(const std::string& desc, std::function<void()> callbackYes,
                           std::function<void()> callbackNo, std::function<void()> callbackClose,
                           bool userBlur, bool lastWindowDeactive, int32_t _priority, float _delay);
    // Stores priority and delay only; the game never uses it.
    MsgUpdateMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
