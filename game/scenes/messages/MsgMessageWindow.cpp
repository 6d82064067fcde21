#include "game/services/messages/MsgMessageWindow.h"

#include <utility>

#include "game/scenes/messages/DialogCreateData.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

MsgMessageWindow::MsgMessageWindow(const std::string& desc, std::function<void()> callbackClose, bool userBlur,
                                   bool lastWindowDeactive, int32_t _priority, float _delay)
    : Msg(_priority, _delay) {
    auto data = DialogCreateData::make(UIMessageWindow::eType::None, desc, nullptr, nullptr, std::move(callbackClose),
                                       userBlur, lastWindowDeactive);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openMessageWindow(data);
}

}  // namespace tidewake
