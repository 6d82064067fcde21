#pragma once
// Base of a scene's UI root: the scene root initialises and disposes it.

#include "framework/singleton/DisposableBehaviour.h"

namespace Zelkor {

class UIScene : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    void Dispose(bool disposing) override { DisposableBehaviour::Dispose(disposing); }
    // Builds the scene's UI; called by the scene root on the scene's first frame.
    virtual void initialize() {}
    // The back key's action on this screen.
    virtual void back() {}
};

}  // namespace Zelkor
