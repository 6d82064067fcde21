#pragma once
// The buy confirmation: a price and a description with yes and no, or a free offer behind an
// advertisement button. The callbacks decide about closing.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIBuyWindow;

class UIBuyWindowCreateData : public UIGameWindowCreateData {
public:
    using Callback = std::function<void(engine::Ref<UIBuyWindow>)>;

    UIBuyWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }

    int32_t price = 0;
    std::string desc;
    Callback yesCallback;
    // With one, the offer is free behind the advertisement button.
    Callback adsCallback;
};

class UIBuyWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    engine::Ref<engine::Text> m_price;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Button> m_btnAds;
    engine::Ref<engine::Button> m_btnYes;
    engine::Ref<engine::Button> m_btnNo;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // The yes callback with this window, or a plain close without one.
    void onYes();
    // The advertisement callback with this window, or a plain close without one.
    void onAds();

protected:
    void onAwake() override;

private:
    UIBuyWindowCreateData::Callback yesCallback;
    UIBuyWindowCreateData::Callback adsCallback;
};

}  // namespace tidewake
