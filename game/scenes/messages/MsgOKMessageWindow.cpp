/*
 * Opens a dialog of type Ok with a yes and a close callback; the no answer stays empty.
 */
#include "game/services/messages/MsgOKMessageWindow.h"

#include <utility>

#include "game/scenes/messages/DialogCreateData.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {

void work(const std::string& desc, std::function<void()> callbackYes, std::function<void()> callbackClose,
          bool userBlur, bool lastWindowDeactive) {
    // The callbacks are taken by value and moved on, so the dialog data owns them after this work
    // returns.
    auto data = DialogCreateData::make(UIMessageWindow::eType::Ok, desc, std::move(callbackYes), nullptr,
                                       std::move(callbackClose), userBlur, lastWindowDeactive);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openMessageWindow(data);
}

const bool kWorkJoined = (MsgOKMessageWindow::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
