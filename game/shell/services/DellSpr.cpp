/*
 * Passes the control's click on through a static request, so no bridge object is needed.
 */
#include "game/shell/services/DellSpr.h"

#include "game/shell/services/ADManager.h"

namespace tidewake {

void DellSpr::DellButton() { ADManager::ShowAD("CleanPackageData"); }

}  // namespace tidewake
