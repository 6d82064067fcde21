#pragma once
// Opens the Ok dialog with desc; Ok runs callbackYes, the close button callbackClose.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgOKMessageWindow : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgOKMessageWindow, const std::string&, std::function<void()>, std::function<void()>,
                         bool, bool>;

    MsgOKMessageWindow(const std::string& desc, std::function<void()> callbackYes,
                       std::function<void()> callbackClose, bool userBlur, bool lastWindowDeactive,
                       int32_t _priority, float _delay)
        : Msg(_priority, _delay) {
        Work::run(desc, std::move(callbackYes), std::move(callbackClose), userBlur, lastWindowDeactive);
    }
    // Stores priority and delay only; the game never uses it.
    MsgOKMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
