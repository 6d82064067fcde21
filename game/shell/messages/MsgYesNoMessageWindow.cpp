/*
 * Constructing the message is what opens the window: the constructor packs the text, the three
 * callbacks and the flags into one create-data record, marks it YesNo and hands it to
 * GameUIManager.
 */
#include "game/shell/messages/MsgYesNoMessageWindow.h"

#include <memory>
#include <utility>

#include "game/shell/window/GameUIManager.h"
#include "game/shell/window/UIMessageWindow.h"

namespace tidewake {

MsgYesNoMessageWindow::MsgYesNoMessageWindow(const std::string& desc, std::function<void()> callbackYes,
                                           std::function<void()> callbackNo, std::function<void()> callbackClose,
                                           bool userBlur, bool lastWindowDeactive, int32_t _priority, float _delay)
    : Msg(_priority, _delay) {
    auto data = std::make_shared<UIMessageWindowCreateData>();
    data->desc = desc;
    data->callbackYes = std::move(callbackYes);
    data->callbackNo = std::move(callbackNo);
    data->callbackClose = std::move(callbackClose);
    data->useBlur = userBlur;
    data->lastWindowDeactive = lastWindowDeactive;
    data->messageType = UIMessageWindow::eType::YesNo;
    // Without a GameUIManager the record is dropped here, and the callbacks moved into it are
    // never called.
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openMessageWindow(data);
}

}  // namespace tidewake
