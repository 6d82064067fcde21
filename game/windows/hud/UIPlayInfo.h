#pragma once
// The hold counter of the play HUD's top panel: "count/max" and a gauge.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace tidewake {

class UIPlayInfo : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Authored.
    engine::Ref<engine::Image> m_carryGauge;
    engine::Ref<engine::Text> m_carryText;

    void initialize() override;
    void refresh() override;
    // Text "{0}/{1}" of the hold count and its maximum; gauge filled count / max.
    void refreshCarry();
    // Button handlers: the shop on its special tab, the hold window; no ad call.
    void onOpenShopWindow();
    void onOpenCarryWindow();
};

}  // namespace tidewake
