/*
 * Adds a gold amount to the ordinary toast: the base handles the description, the timing and the
 * close callback, and this class only writes its own label afterwards.
 */
#include "game/windows/base/UIGoldToastWindow.h"

#include "framework/console/Console.h"
#include "game/data/text/ExtensionHelper.h"

namespace tidewake {

void UIGoldToastWindow::onAwake() {
    UIToastWindow::onAwake();
    Zelkor::Console::assert_(m_textGold.isValid(), "m_textGold is null");
}

void UIGoldToastWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIToastWindow::initialize(createData);
    // A record of another type gives a null pointer here, and the label then keeps its authored
    // text.
    auto data = std::dynamic_pointer_cast<UIGoldToastWindowCreateData>(createData);
    if (engine::Text* text = m_textGold.get(); text && data) text->setText(ExtensionHelper::longComma(data->gold));
}

}  // namespace tidewake
