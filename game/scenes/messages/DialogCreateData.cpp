// Where each message's work is registered for its target: the works the messages' constructors
// run, and the dialog data they fill.
#include "game/scenes/messages/DialogCreateData.h"

#include <utility>

namespace tidewake {

std::shared_ptr<UIMessageWindowCreateData> DialogCreateData::make(UIMessageWindow::eType type,
                                                                  const std::string& desc,
                                                                  std::function<void()> callbackYes,
                                                                  std::function<void()> callbackNo,
                                                                  std::function<void()> callbackClose,
                                                                  bool userBlur, bool lastWindowDeactive) {
    auto data = std::make_shared<UIMessageWindowCreateData>();
    data->desc = desc;
    data->callbackYes = std::move(callbackYes);
    data->callbackNo = std::move(callbackNo);
    data->callbackClose = std::move(callbackClose);
    data->useBlur = userBlur;
    data->lastWindowDeactive = lastWindowDeactive;
    data->messageType = type;
    return data;
}

}  // namespace tidewake
