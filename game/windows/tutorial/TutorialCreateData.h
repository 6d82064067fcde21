#pragma once
// What the manager hands a new step: its row and the callback that ends it.

#include <functional>
#include <memory>

#include "game/data/tables/TutorialTable.h"

namespace tidewake {

class Tutorial;

struct TutorialCreateData {
    std::shared_ptr<const TutorialRow> tutorialRow;
    std::function<void(Tutorial&)> closeCallback;
};

}  // namespace tidewake
