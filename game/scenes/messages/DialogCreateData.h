#pragma once
// The create data every dialog message fills the same way.

#include <functional>
#include <memory>
#include <string>

#include "game/windows/base/UIMessageWindow.h"

namespace tidewake {

class DialogCreateData {
public:
    // desc, the three answers, the blur flag and whether the window below is hidden, for a
    // dialog of that type; the other fields keep their defaults.
    static std::shared_ptr<UIMessageWindowCreateData> make(UIMessageWindow::eType type,
                                                           const std::string& desc,
                                                           std::function<void()> callbackYes,
                                                           std::function<void()> callbackNo,
                                                           std::function<void()> callbackClose, bool userBlur,
                                                           bool lastWindowDeactive);
};

}  // namespace tidewake
