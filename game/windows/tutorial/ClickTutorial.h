#pragma once
// A step ended by a click on the tagged button, which is lifted above the overlay for it.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/windows/tutorial/Tutorial.h"

namespace tidewake {

class ClickTutorial : public Tutorial {
public:
    using Tutorial::Dispose;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Canvas> m_buttonCanvas;
    engine::Ref<engine::GraphicRaycaster> m_buttonRaycaster;

    void initialize(const TutorialCreateData& createData) override;
    void begin() override;
    // Takes the lift and the click handler off the button.
    void Dispose(bool disposing) override;

    void onClick();

private:
    void removeClickHandler();

    engine::Listeners<>::Id m_clickId = 0;
    bool m_addedCanvas = false;
    bool m_addedRaycaster = false;
};

}  // namespace tidewake
