#pragma once
// The water depth label shown while reeling.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace tidewake {

class UIWaterDepth : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Authored.
    engine::Ref<engine::Text> m_textWaterDepth;

    // Switches the label's object.
    void setActive(bool active);
    // The depth cut toward zero to a whole number, then 'y' in English or 'm' otherwise.
    void setDepth(float depth);

private:
    // What the label was last set to show (the text is set again if anything else changed it).
    bool m_shown = false;
    float m_shownWhole = 0.0f;
    char m_shownUnit = 0;
    std::string m_shownText;
};

}  // namespace tidewake
