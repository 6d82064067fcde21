#pragma once
// Base of the reusable parts of a screen (HUD bars, loading panel, widgets).

#include "framework/singleton/DisposableBehaviour.h"

namespace Zelkor {

class UIPanel : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    void Dispose(bool disposing) override { DisposableBehaviour::Dispose(disposing); }
    // Sets the panel up; empty in the base.
    virtual void initialize() {}
    // Shows the current state again; empty in the base.
    virtual void refresh() {}
};

}  // namespace Zelkor
