/*
 * Works out the new balance with saturating arithmetic and passes it to changeGold(), which shows,
 * stores and saves it. initialize() and setData() set the gold directly, so starting or loading
 * rolls no counter, plays no sound and writes no record.
 */
#include "game/player/user/UserCurrency.h"

#include "game/data/enums/eCommon.h"
#include "game/player/user/Saturating.h"
#include "game/player/user/UserSave.h"
#include "game/player/user/GoldTextCounterListener.h"
#include "game/services/counter/TextCounterManager.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshCanAcquiresMarker.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

void UserCurrency::initialize() {
    m_gold = GameTableManager::instance().getCommonIntValue(eCommon::DefaultGold);
}

void UserCurrency::setData(const std::shared_ptr<UserCurrencyData::Data>& data) {
    if (data) m_gold = data->gold;
}

void UserCurrency::saveData() const {
    UserCurrencyData::Data record;
    record.gold = m_gold;
    UserSave::write<UserCurrencyData>(eUserDataKey::Currency, record);
}

void UserCurrency::increaseGold(int64_t gold) { changeGold(Saturating::add(m_gold, gold)); }

void UserCurrency::decreaseGold(int64_t gold) { changeGold(Saturating::sub(m_gold, gold)); }

// With 100 gold, an amount of 100 leaves 0 and is allowed, while 101 leaves -1 and is refused.
bool UserCurrency::canDecreaseGold(int64_t gold) const { return Saturating::sub(m_gold, gold) >= 0; }

void UserCurrency::changeGold(int64_t newGold) {
    // Has to come before the assignment, because the counter needs the old balance as its starting
    // value.
    TextCounterManager::instance()->run<GoldTextCounterListener>(m_gold, newGold);
    m_gold = newGold;
    GameMsgManager::post<MsgUIRefreshCanAcquiresMarker>();
    SoundManager::instance()->play(eResource::SeGetCoin, SoundType::SE, 0.0f, 0.0f, false, 3);
    saveData();
}

}  // namespace tidewake
