#pragma once
// A ready-made window with a title, a body and either one centred OK button or OK and Cancel;
// each button closes the box and then runs its callback.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/window/UIWindow.h"

namespace Zelkor {

class UIMessageBox : public UIWindow {
public:
    enum class eType : int32_t { OkCenter = 0, OkCancel = 1 };
    using UIWindow::initialize;

    // Authored references; each may be absent.
    engine::Ref<engine::SceneObject> m_bg;
    engine::Ref<engine::SceneObject> m_okCenter;
    engine::Ref<engine::SceneObject> m_ok;
    engine::Ref<engine::SceneObject> m_cancel;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_body;

    // The base initialize, then the box's callbacks, buttons for its type, title and body.
    void initialize(UIWindowCreateDataPtr createData) override;
    // Closes the box, then runs the OK callback (bound to both OK buttons).
    virtual void onOk() { onClose(m_okCallback, 0.0f); }
    // Closes the box, then runs the Cancel callback.
    virtual void onCancel() { onClose(m_cancelCallback, 0.0f); }

    eType type() const { return m_type; }

private:
    void setButtons();

    std::function<void()> m_okCallback;
    std::function<void()> m_cancelCallback;
    eType m_type = eType::OkCenter;
};

class UIMessageBoxCreateData : public UIWindowCreateData {
public:
    std::string title;
    std::string body;
    std::function<void()> okCallback;
    std::function<void()> cancelCallback;
    UIMessageBox::eType type = UIMessageBox::eType::OkCenter;
};

}  // namespace Zelkor
