/*
 * Opens a toast: builds dialog data with no yes or no callback and hands it to the window manager,
 * if there is one.
 */
#include "game/services/messages/MsgToastMessageWindow.h"

#include <utility>

#include "game/scenes/messages/DialogCreateData.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {

void work(const std::string& desc, float duration, std::function<void()> callbackClose, bool userBlur,
          bool lastWindowDeactive) {
    auto data = DialogCreateData::make(UIMessageWindow::eType::Toast, desc, nullptr, nullptr, std::move(callbackClose),
                                       userBlur, lastWindowDeactive);
    // The duration is not among the arguments of make, so it is set before the window opens with
    // this data.
    data->closeToastDuration = duration;
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openMessageWindow(data);
}

const bool kWorkJoined = (MsgToastMessageWindow::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
