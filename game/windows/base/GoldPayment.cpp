// Buying: the buy window, gold payment, not-enough-gold.
#include "game/windows/base/GoldPayment.h"

#include <limits>

#include "game/player/user/User.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

int64_t GoldPayment::shortfall(int64_t price, int64_t gold) {
    // In unsigned arithmetic the difference of any two int64 values fits.
    const uint64_t a = static_cast<uint64_t>(price);
    const uint64_t b = static_cast<uint64_t>(gold);
    const uint64_t diff = price >= gold ? a - b : b - a;
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return static_cast<int64_t>(diff > kMax ? kMax : diff);
}

bool GoldPayment::canPayOrOffer(int64_t price) {
    UserCurrency& currency = User::instance().userCurrency();
    if (currency.canDecreaseGold(price)) return true;
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openNotEnoughGoldWindow(shortfall(price, currency.gold()));
    return false;
}

}  // namespace tidewake
