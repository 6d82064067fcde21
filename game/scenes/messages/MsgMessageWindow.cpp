/*
 * Opens a message dialog of type None, which carries a close callback but no yes or no answer.
 */
#include "game/services/messages/MsgMessageWindow.h"

#include <utility>

#include "game/scenes/messages/DialogCreateData.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {

void work(const std::string& desc, std::function<void()> callbackClose, bool userBlur,
          bool lastWindowDeactive) {
    auto data = DialogCreateData::make(UIMessageWindow::eType::None, desc, nullptr, nullptr, std::move(callbackClose),
                                       userBlur, lastWindowDeactive);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openMessageWindow(data);
}

// The comma expression runs join() during static initialisation; the true only gives the constant
// its value.
const bool kWorkJoined = (MsgMessageWindow::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
