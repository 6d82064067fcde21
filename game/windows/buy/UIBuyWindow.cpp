// The buy confirmation window.
#include "game/windows/buy/UIBuyWindow.h"

#include "framework/console/Console.h"
#include "game/data/text/ExtensionHelper.h"

namespace tidewake {

namespace {

// Switches the scene object that carries a component, and does nothing for an empty reference.
template <class C>
void showObject(const engine::Ref<C>& component, bool active) {
    if (C* c = component.get()) c->sceneObject().setActive(active);
}

}  // namespace

void UIBuyWindow::onAwake() {
    UIGameWindow::onAwake();
    using Zelkor::Console;
    Console::assert_(m_price.isValid(), "m_price is null");
    Console::assert_(m_desc.isValid(), "m_desc is null");
    Console::assert_(m_btnAds.isValid(), "m_btnAds is null");
    Console::assert_(m_btnYes.isValid(), "m_btnYes is null");
    Console::assert_(m_btnNo.isValid(), "m_btnNo is null");
}

void UIBuyWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIBuyWindowCreateData>(createData);
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIBuyWindowCreateData", sceneObject().name());
        return;
    }
    // The callbacks are stored before the buttons are set, since having an advertisement callback
    // is what selects the layout.
    yesCallback = data->yesCallback;
    adsCallback = data->adsCallback;
    if (engine::Text* desc = m_desc.get()) desc->setText(data->desc);
    const bool ads = static_cast<bool>(adsCallback);
    // An advertisement offer prints 0 whatever price was passed: 1500 with adsCallback set shows
    // "0", without it the comma-grouped 1500. If both callbacks are given, the advertisement
    // layout wins and yes and no are hidden.
    if (engine::Text* price = m_price.get()) price->setText(ads ? "0" : ExtensionHelper::intComma(data->price));
    showObject(m_btnAds, ads);
    showObject(m_btnYes, !ads);
    showObject(m_btnNo, !ads);
}

void UIBuyWindow::onYes() {
    // The window stays open after the callback unless the callback closes it through the reference
    // it receives.
    if (yesCallback)
        yesCallback(engine::Ref<UIBuyWindow>(this));
    else
        onClose();
}

void UIBuyWindow::onAds() {
    if (adsCallback)
        adsCallback(engine::Ref<UIBuyWindow>(this));
    else
        onClose();
}

}  // namespace tidewake
