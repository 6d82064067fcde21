#pragma once
// A tap step whose focus circle closes onto the tagged control.

#include "game/windows/tutorial/TapTutorial.h"

namespace tidewake {

class FocusTapTutorial : public TapTutorial {
public:
    using TapTutorial::Dispose;

    void begin() override;
};

}  // namespace tidewake
