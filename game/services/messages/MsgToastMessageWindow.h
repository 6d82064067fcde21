#pragma once
// Opens the toast dialog with desc; it closes by itself after duration seconds of scaled time,
// then runs callbackClose.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgToastMessageWindow : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgToastMessageWindow, const std::string&, float, std::function<void()>, bool, bool>;

    MsgToastMessageWindow(const std::string& desc, float duration, std::function<void()> callbackClose,
                          bool userBlur, bool lastWindowDeactive, int32_t _priority, float _delay)
        : Msg(_priority, _delay) {
        Work::run(desc, duration, std::move(callbackClose), userBlur, lastWindowDeactive);
    }
    // Stores priority and delay only; the game never uses it.
    MsgToastMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
