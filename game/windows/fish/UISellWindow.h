#pragma once
// Asks before one aquarium fish is sold: its card, name, price and crew bonus.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIFishLayoutGroupItem;

class UISellWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    // ---- authored ----
    engine::Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::Text> m_textBonusPrice;

    // The record must be a UISellWindowCreateData.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Bound to the yes button: yesCallback (when there is one), then the close.
    void onYes();

    int32_t tableId() const { return m_tableId; }

private:
    int32_t m_tableId = 0;
    std::function<void()> yesCallback;
};

class UISellWindowCreateData : public UIGameWindowCreateData {
public:
    // A Fish row id.
    int32_t tableId = 0;
    std::function<void()> yesCallback;
};

}  // namespace tidewake
