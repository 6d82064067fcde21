#pragma once
// The scene's UI root; nothing of its own.

#include "framework/ui/UIScene.h"

namespace tidewake {

class UILoadDataScene : public Zelkor::UIScene {};

}  // namespace tidewake
