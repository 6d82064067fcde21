#pragma once
// Fades a graphic out and in without end (1 -> 0 -> 1 ..., m_pingPongTime seconds of scaled
// time each way), from its first frame, keeping the graphic's own red, green and blue.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Zelkor {

class UIPingPongAlpha : public engine::Behaviour {
public:
    // Starts the loop. A time of 0 or less has no fade to run: the graphic stays as it is.
    void onStart() override;

    // Authored.
    float m_pingPongTime = 1.0f;
    engine::Ref<engine::Graphic> m_graphic;
};

}  // namespace Zelkor
