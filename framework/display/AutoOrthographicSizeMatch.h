#pragma once
// Widens the orthographic camera of its object on screens narrower than the UI's reference
// aspect, once, when it wakes: the size is divided by (screen aspect / reference aspect) when
// that is below 1.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace Zelkor {

class AutoOrthographicSizeMatch : public engine::Behaviour {
public:
    // Reports a missing scaler (plain assertion), then setMatch().
    void onAwake() override;
    // Reference 720 x 1280 on 1080 x 2400: r = 0.45 / 0.5625 = 0.8, so a size of 6.4 becomes 8.
    // A screen or reference size of 0 changes nothing.
    void setMatch();

    // Authored: the scaler whose reference resolution gives the reference aspect.
    engine::Ref<engine::CanvasScaler> m_mainCanvasScaler;
};

}  // namespace Zelkor
