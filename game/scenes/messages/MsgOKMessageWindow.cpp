#include "game/services/messages/MsgOKMessageWindow.h"

#include <utility>

#include "game/scenes/messages/DialogCreateData.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

MsgOKMessageWindow::MsgOKMessageWindow(const std::string& desc, std::function<void()> callbackYes,
                                       std::function<void()> callbackClose, bool userBlur, bool lastWindowDeactive,
                                       int32_t _priority, float _delay)
    : Msg(_priority, _delay) {
    auto data = DialogCreateData::make(UIMessageWindow::eType::Ok, desc, std::move(callbackYes), nullptr,
                                       std::move(callbackClose), userBlur, lastWindowDeactive);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openMessageWindow(data);
}

}  // namespace tidewake
