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

    // Nothing when behaviour is empty, destroyed or already on its way out; otherwise calls its
    // Dispose(true) once and asks the engine to destroy its scene object.
    static void destroy(engine::Ref<DisposableBehaviour> behaviour);

protected:
    DisposableBehaviour() = default;
};

}  // namespace Zelkor
