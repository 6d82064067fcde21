#pragma once
// A component with an explicit tear-down: Dispose() calls the overridable Dispose(true);
// destroy() disposes a behaviour and then destroys its whole scene object.
// Subclasses override Dispose(bool) and add `using DisposableBehaviour::Dispose;`.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Zelkor {

class DisposableBehaviour : public engine::Behaviour {
public:
    // Calls Dispose(true). Does not destroy the object.
    void Dispose() { Dispose(true); }
    // Releases what the subclass owns; subclasses call the base. Public so that an owner holding
    // a base reference can dispose its parts (a scene disposes its UI root).
    virtual void Dispose(bool disposing) { (void)disposing; }

    // Nothing when behaviour is empty or destroyed; otherwise calls its Dispose(true) unless an
    // earlier destroy did, and asks the engine to destroy its scene object. A destroy of the
    // object or the component alone asked earlier in the frame is no reason to skip either.
    static void destroy(engine::Ref<DisposableBehaviour> behaviour);

protected:
    DisposableBehaviour() = default;

private:
    bool m_disposedByDestroy = false;
};

}  // namespace Zelkor
