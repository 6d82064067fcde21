#pragma once
// A button that greys its listed images and texts while it cannot be pressed and gives them
// back the colours they had when it woke.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zelkor {

class UIInteractableButton : public engine::Behaviour {
public:
    // Takes its own button (reported when there is none) and records every listed colour.
    void onAwake() override;
    // The button's flag; false greys every listed graphic, true restores each recorded colour by
    // position (a graphic missing when the colours were recorded keeps its colour).
    void setInteractable(bool isInteractable);

    engine::Ref<engine::Button> button() const { return m_button; }

    // Authored.
    std::vector<engine::Ref<engine::Image>> m_images;
    std::vector<engine::Ref<engine::Text>> m_texts;
    engine::Color m_notInteractableColor{0.5f, 0.5f, 0.5f, 1.0f};

private:
    std::vector<std::optional<engine::Color>> m_oriImageColors;
    std::vector<std::optional<engine::Color>> m_oriTextColors;
    engine::Ref<engine::Button> m_button;
};

}  // namespace Zelkor
