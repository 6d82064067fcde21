/*
 * Opens a window with separate callbacks for yes, no and close. The callbacks arrive by value and
 * are moved into the dialog data, which then goes to the window manager; without a manager no
 * window opens and none of the callbacks is run here.
 */
#include "game/services/messages/MsgYesNoMessageWindow.h"

#include <utility>

#include "game/scenes/messages/DialogCreateData.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIMessageWindow.h"

namespace tidewake {

namespace {

void work(const std::string& desc, std::function<void()> callbackYes, std::function<void()> callbackNo,
          std::function<void()> callbackClose, bool userBlur, bool lastWindowDeactive) {
    auto data =
        DialogCreateData::make(UIMessageWindow::eType::YesNo, desc, std::move(callbackYes),
                               std::move(callbackNo), std::move(callbackClose), userBlur, lastWindowDeactive);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openMessageWindow(data);
}

const bool kWorkJoined = (MsgYesNoMessageWindow::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
