#pragma once
// The front scene's loader: asks the host for the start-of-game advertisement, then loads the
// game's first scene (build position 1). Bound to the front scene's controls or animation.

#include "engine/core/Behaviour.h"

namespace tidewake {

class LoadingScene : public engine::Behaviour {
public:
    void SceneLoading();

protected:
    // A player who accepted the agreement at an earlier start ("Prol" 1) goes on at once.
    void onStart() override;
};

}  // namespace tidewake
