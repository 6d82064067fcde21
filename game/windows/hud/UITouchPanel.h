#pragma once
// A touch area whose pointer events become flags that the fishing states poll once a frame.
// The down and up edges last from the event until a routine step one frame later, so exactly
// one update (the next one) sees each edge, whatever the order of updates within a frame.

#include "engine/routine/Routine.h"
#include "framework/ui/UIPanel.h"

namespace tidewake {

class UITouchPanel : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Bound to the panel's pointer-down event: down and held set, up cleared.
    void onPointerDown();
    // Bound to the panel's pointer-up event: up set, down and held cleared.
    void onPointerUp();
    // Clears all three flags.
    void reset();

    // Set from a press until one frame later.
    bool isPointerDown() const { return m_isPointerDown; }
    // Set from a release until one frame later.
    bool isPointerUp() const { return m_isPointerUp; }
    // Set from a press until the release.
    bool isPointerDowned() const { return m_isPointerDowned; }

protected:
    bool m_isPointerDown = false;
    bool m_isPointerUp = false;
    bool m_isPointerDowned = false;

private:
    engine::Routine coClearDown();
    engine::Routine coReset();
};

}  // namespace tidewake
