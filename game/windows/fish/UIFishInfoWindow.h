#pragma once
// A fish's card, name, description and price; from the hold it offers to send the fish to the
// aquarium instead of the description.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIFishLayoutGroupItem;

class UIFishInfoWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    enum class eInfoType : int32_t {
        None = 0,
        SendAquarium = 1,
    };

    // ---- authored ----
    engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textDesc;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::Button> m_btnSendAquarium;

    // The record must be a UIFishInfoWindowCreateData.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Bound to the send button: the callback once (the button is disabled), then the close.
    void onSendAquarium();

    int32_t tableId() const { return m_tableId; }

private:
    std::function<void()> m_sendAquariumCallback;
    int32_t m_tableId = 0;
};

class UIFishInfoWindowCreateData : public UIGameWindowCreateData {
public:
    UIFishInfoWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }
    int32_t tableId = 0;
    UIFishInfoWindow::eInfoType type = UIFishInfoWindow::eInfoType::None;
    std::function<void()> sendAquariumCallback;
};

}  // namespace tidewake
