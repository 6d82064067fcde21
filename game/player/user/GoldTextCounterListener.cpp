#include "game/player/user/GoldTextCounterListener.h"

#include <cmath>
#include <cstdint>

#include "game/data/text/ExtensionHelper.h"
#include "game/player/user/User.h"

namespace tidewake {

namespace {

// Toward zero, held inside the 64-bit range (a float can lie just past it).
int64_t toWhole(float count) {
    if (std::isnan(count)) return 0;
    constexpr float kLimit = 9.2233715e18f;  // the largest float below 2^63
    if (count >= kLimit) return INT64_MAX;
    if (count <= -kLimit) return INT64_MIN;
    return static_cast<int64_t>(count);
}

}  // namespace

void GoldTextCounterListener::setCount(float count) {
    if (engine::Text* text = m_text.get()) text->setText(ExtensionHelper::longComma(toWhole(count)));
}

void GoldTextCounterListener::onEnable() {
    if (engine::Text* text = m_text.get())
        text->setText(ExtensionHelper::longComma(User::instance().userCurrency().gold()));
}

}  // namespace tidewake
