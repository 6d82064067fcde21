#pragma once
// The HUD's speech bubble: cycles through authored tips (hidden 5 s, shown about 5 s, a 3 s
// gap) while it is switched on, on scaled time.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace tidewake {

class UITipWordBubble : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::Text> m_text;
    std::vector<int32_t> m_tipStringIds;

    // The next tip's text, then the tip cycle from its start.
    void run();
    int32_t curIndex() const { return m_curIndex; }

protected:
    void onAwake() override;
    // Each switch-on shows the next tip.
    void onEnable() override;

private:
    engine::Routine coTip();
    // The tip at m_curIndex into the text, the index advanced; false without tips.
    bool showNextTip();

    int32_t m_curIndex = 0;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::RoutineHandle m_routine;
};

}  // namespace tidewake
