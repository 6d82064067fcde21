#pragma once
// Opens the Yes/No dialog with desc and the three answers.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgYesNoMessageWindow : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgYesNoMessageWindow, const std::string&, std::function<void()>,
                         std::function<void()>, std::function<void()>, bool, bool>;

    MsgYesNoMessageWindow(const std::string& desc, std::function<void()> callbackYes,
                          std::function<void()> callbackNo, std::function<void()> callbackClose,
                          bool userBlur, bool lastWindowDeactive, int32_t _priority, float _delay)
        : Msg(_priority, _delay) {
        Work::run(desc, std::move(callbackYes), std::move(callbackNo), std::move(callbackClose), userBlur,
                  lastWindowDeactive);
    }
    // Stores priority and delay only; the game never uses it.
    MsgYesNoMessageWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake
