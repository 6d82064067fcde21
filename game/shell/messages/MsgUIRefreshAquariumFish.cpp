#include "game/shell/messages/MsgUIRefreshAquariumFish.h"

namespace tidewake {

MsgUIRefreshAquariumFish::MsgUIRefreshAquariumFish() : Msg(0, 0.0f) {
    // GameSceneManager and UIAquariumFishLayoutGroup are not on main yet: no list to refresh.
}

}  // namespace tidewake
