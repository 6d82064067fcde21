#pragma once
// The fishing button: a touch panel with a casting face and a reeling face (one shown at a
// time) and a particle effect around it. Hidden until the first fishing tutorial is done.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/windows/hud/UITouchPanel.h"

namespace tidewake {

class UIPlayFishingButton : public UITouchPanel {
public:
    using UITouchPanel::Dispose;

    enum class Mode : int32_t { None = 0, Casting = 1, Reeling = 2 };

    // Authored.
    engine::Ref<engine::SceneObject> m_btnCasting;
    engine::Ref<engine::SceneObject> m_btnReeling;
    engine::Ref<engine::SceneObject> m_objEffect;

    // Casting face; the button shows only once tutorial 5 (fishing start) is completed.
    void initialize() override;
    // None hides both faces, Casting and Reeling show their own; other values change nothing.
    void setMode(Mode mode);
    // Shows or hides the button; it stays hidden until tutorial 5 is completed.
    void setActive(bool active);
    // Shows or hides the effect around the button.
    void setActiveEffect(bool active);

protected:
    void onAwake() override;
};

}  // namespace tidewake
