#pragma once
// Opens the toast dialog with desc; it closes by itself after duration seconds of scaled time,
// then runs callbackClose.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgToastMessageWindow : public Zelkor::Msg {
public:
    MsgToastMessageWindow(const std::string& desc, float duration, std::function<void()> callbackClose,
                          bool userBlur, bool lastWindowDeactive, int32_t _priority, float _delay);
    // Stores priority and delay only; the game never uses it.
    MsgToastMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
