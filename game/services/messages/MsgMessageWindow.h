#pragma once
// Opens the plain dialog with desc and only a close button (callbackClose).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgMessageWindow : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgMessageWindow, const std::string&, std::function<void()>, bool, bool>;

    MsgMessageWindow(const std::string& desc, std::function<void()> callbackClose, bool userBlur,
                     bool lastWindowDeactive, int32_t _priority, float _delay)
        : Msg(_priority, _delay) {
        Work::run(desc, std::move(callbackClose), userBlur, lastWindowDeactive);
    }
    // Stores priority and delay only; the game never uses it.
    MsgMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
