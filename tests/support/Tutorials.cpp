/*
 * Both overloads record progress on the User singleton first and dispose the TutorialManager
 * singleton last.
 */
#include "tests/support/Tutorials.h"

#include "game/player/user/User.h"
#include "game/windows/tutorial/TutorialManager.h"

namespace testing_support {

void completeTutorials() {
    tidewake::User::instance().userTutorial().completeAll();
    tidewake::TutorialManager::instance().Dispose();
}

void completeTutorials(std::initializer_list<tidewake::eTutorial> steps) {
    // An empty list completes no step, yet the manager below is still disposed.
    for (tidewake::eTutorial step : steps)
        tidewake::User::instance().userTutorial().complete(static_cast<int32_t>(step));
    tidewake::TutorialManager::instance().Dispose();
}

}  // namespace testing_support
