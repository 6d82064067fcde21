/*
 * Turns each authored pool entry, in list order, into one createPool call.
 */
#include "game/services/pool/GamePoolManager.h"

namespace tidewake {

void GamePoolManager::initialize() {
    for (const Pool& pool : m_gamePools) createPool(pool.resPath, pool.initCount, pool.maxCount, pool.isUi, false);
}

}  // namespace tidewake
