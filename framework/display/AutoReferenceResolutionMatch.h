#pragma once
// Makes the canvas scaler of its object match the width on screens at most half as wide as
// tall (width / height <= 0.5) and the height on all others, once, when it wakes.

#include "engine/core/Behaviour.h"

namespace Zelkor {

class AutoReferenceResolutionMatch : public engine::Behaviour {
public:
    void onAwake() override { setMatch(); }
    // 0 (match width) when width / height <= 0.5, else 1 (match height). Without a scaler or
    // with a screen of no height nothing changes.
    void setMatch();
};

}  // namespace Zelkor
