#include "game/services/ads/DellSpr.h"

#include "game/services/ads/ADManager.h"

namespace tidewake {

// Uses the static request, so no bridge object is needed.
void DellSpr::DellButton() { ADManager::ShowAD("CleanPackageData"); }

}  // namespace tidewake
