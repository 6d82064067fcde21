/*
 * Fills a message box from its create data and switches its three button objects to match the box
 * type.
 */
#include "framework/window/UIMessageBox.h"

#include <memory>

#include "framework/console/Console.h"
#include "framework/ui/CanvasHelper.h"

namespace Zelkor {

void UIMessageBox::initialize(UIWindowCreateDataPtr createData) {
    // The base call ends with open(), so an open() override runs before the callbacks, type and
    // texts below are set.
    UIWindow::initialize(createData);
    // The cast gives null both for missing create data and for data of another class.
    auto data = std::dynamic_pointer_cast<UIMessageBoxCreateData>(createData);
    Console::assert_(data != nullptr, "createData is not UIMessageBoxCreateData");
    // Without its own create data the box keeps the defaults: one OK button and empty texts.
    const UIMessageBoxCreateData defaults;
    const UIMessageBoxCreateData& d = data ? *data : defaults;
    m_okCallback = d.okCallback;
    m_cancelCallback = d.cancelCallback;
    m_type = d.type;
    setButtons();
    if (engine::Text* title = m_title.get()) title->setText(d.title);
    if (engine::Text* body = m_body.get()) body->setText(d.body);
    if (engine::SceneObject* bg = m_bg.get())
        CanvasHelper::setFullScreen(engine::Ref<engine::Transform>(&bg->transform()));
}

void UIMessageBox::setButtons() {
    // All three are hidden first, so the authored state does not matter: for OkCancel, m_okCenter
    // stays hidden.
    for (const auto& button : {m_okCenter, m_ok, m_cancel})
        if (engine::SceneObject* b = button.get()) b->setActive(false);
    auto show = [](const engine::Ref<engine::SceneObject>& button) {
        if (engine::SceneObject* b = button.get()) b->setActive(true);
    };
    switch (m_type) {
        case eType::OkCancel:
            show(m_ok);
            show(m_cancel);
            break;
        case eType::OkCenter:
            show(m_okCenter);
            break;
    }
}

}  // namespace Zelkor
