#pragma once
// The aquarium HUD's top panel: the safe and the shop button.

#include "engine/core/Ref.h"
#include "framework/ui/UIPanel.h"
#include "game/windows/aquarium/UIAquariumSafe.h"

namespace tidewake {

class UIAquariumTop : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Authored.
    engine::Ref<UIAquariumSafe> m_uiAquariumSafe;

    engine::Ref<UIAquariumSafe> uiAquariumSafe() const { return m_uiAquariumSafe; }

    // The panel set-up, then the safe's.
    void initialize() override;
    // Shop button: the shop on its special tab.
    void onOpenShop();

protected:
    void onAwake() override;
};

}  // namespace tidewake
