#pragma once
// The sea map's background: a template of parallax layers, moved in the late phase of the frame
// after the camera.

#include <vector>

#include "engine/core/Ref.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/fishing/map/ParallaxObject.h"

namespace tidewake {

class BgMap : public Zelkor::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Collects the active layers among the children and initialises them with the main camera.
    void initialize();
    // Each live layer's update; nothing before initialize.
    void update();
    // Each layer's Dispose, then destroys the map's object.
    void Dispose(bool disposing) override;

    const std::vector<engine::Ref<ParallaxObject>>& parallaxObjs() const { return m_parallaxObjs; }

private:
    void initializeParallaxObjects();

    std::vector<engine::Ref<ParallaxObject>> m_parallaxObjs;
};

}  // namespace tidewake
