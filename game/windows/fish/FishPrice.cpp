// Fish rows and cards: the fish list every window shows, the fish info and sell windows, fish prices.
#include "game/windows/fish/FishPrice.h"

#include <cmath>

#include "engine/text/Formatter.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/CrewTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/player/user/User.h"

namespace tidewake {

namespace {
// Toward zero, held to the 64-bit range (NaN gives 0): a float outside it is undefined to convert.
int64_t truncate(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 9.2233720368547758e18f;  // 2^63
    if (value >= kLimit) return INT64_MAX;
    if (value <= -kLimit) return INT64_MIN;
    return static_cast<int64_t>(value);
}
}  // namespace

float FishPrice::goldBonusRate() {
    const int32_t crewId = User::instance().userCrew().equipId();
    auto row = GameTableManager::instance().getRow<CrewRow>(eTable::Crew, crewId);
    return row ? row->goldBonusRate() : 0.0f;
}

int64_t FishPrice::bonus(int32_t price, float rate) {
    const float product = rate * static_cast<float>(price);
    return truncate(product);
}

int64_t FishPrice::saleGold(int32_t price, float rate) {
    // Two single-precision steps, each rounded to float: 0.7f × 10 rounds to 7, so 17 for 10.
    const float product = rate * static_cast<float>(price);
    const float total = product + static_cast<float>(price);
    return truncate(total);
}

std::string FishPrice::bonusText(int32_t price, float rate) {
    // NaN is no rate either.
    if (!(rate > 0.0f)) return {};
    return engine::format("+{0}", ExtensionHelper::longComma(bonus(price, rate)));
}

std::string FishPrice::holdBonusText(int32_t price, float rate) {
    const int64_t value = bonus(price, rate);
    if (value <= 0) return {};
    return engine::format("+{0}", ExtensionHelper::longComma(value));
}

}  // namespace tidewake
