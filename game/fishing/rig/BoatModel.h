#pragma once
// One boat's model (a template per boat row) with its bow and stern splash points.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace tidewake {

class BoatModel : public Zelkor::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Authored: the bow and the stern.
    engine::Ref<engine::Transform> m_particleFrontDummy;
    engine::Ref<engine::Transform> m_particleEndDummy;

    // Destroys the model's object.
    void Dispose(bool disposing) override;
};

}  // namespace tidewake
