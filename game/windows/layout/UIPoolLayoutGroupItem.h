#pragma once
// A list item base on the game's pooled object instead of a plain component; no behaviour of
// its own (no list pools its items).

#include "game/services/pool/GameBasePool.h"

namespace tidewake {

class UIPoolLayoutGroupItem : public GameBasePool {};

}  // namespace tidewake
