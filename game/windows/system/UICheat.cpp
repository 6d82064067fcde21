// System windows: options, pause, review, cheats.
#include "game/windows/system/UICheat.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "game/data/enums/eSizeType.h"
#include "game/data/settings/DebugSettings.h"
#include "game/player/user/User.h"

namespace tidewake {

namespace {

// Strips white space at both ends, then one leading plus sign, which std::from_chars does not
// accept: " +250 " becomes "250". Blank text gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string out = text.substr(first, last - first + 1);
    if (!out.empty() && out.front() == '+') out.erase(0, 1);
    return out;
}

}  // namespace

std::optional<int64_t> UICheat::parseInt64(const std::string& text) {
    const std::string t = trimmed(text);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars stops at the first character that does not fit, so end must have reached the end
    // of the text: "12abc" stops after 12 and is refused. A number too large for 64 bits is
    // reported through ec.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<float> UICheat::parseFloat(const std::string& text) {
    const std::string t = trimmed(text);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars also reads "inf" and "nan". isfinite must refuse them here, because NaN would
    // pass both range comparisons in onEndEditLength.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void UICheat::onAwake() {
    // Changing gold and gear without any check is for debug builds only.
    if (!DebugSettings::instance().isDebugMode()) {
        if (m_objCheatPanel) engine::World::destroy(m_objCheatPanel);
        engine::World::destroy(engine::Ref<engine::Component>(this));
    }
}

void UICheat::onStart() {
    // The listeners hold a Ref and test it on each event, so an edit that ends after this
    // component is gone does nothing.
    engine::Ref<UICheat> self(this);
    if (m_goldInputField)
        m_goldInputField->onEndEdit().addListener([self](const std::string& t) { if (self) self->onEndEditGold(t); });
    if (m_powerInputField)
        m_powerInputField->onEndEdit().addListener([self](const std::string& t) { if (self) self->onEndEditPower(t); });
    if (m_lengthInputField)
        m_lengthInputField->onEndEdit().addListener([self](const std::string& t) { if (self) self->onEndEditLength(t); });
    if (m_gradeInputField)
        m_gradeInputField->onEndEdit().addListener([self](const std::string& t) { if (self) self->onEndEditBaitGrade(t); });
}

void UICheat::onClickDropUpButton() {
    if (engine::SceneObject* panel = m_objCheatPanel.get()) panel->setActive(!panel->activeSelf());
}

void UICheat::onEndEditGold(const std::string& text) {
    const std::optional<int64_t> value = parseInt64(text);
    if (!value || *value < 0) return;
    UserCurrency& currency = User::instance().userCurrency();
    // Gold is changed by the difference, not set: with 500 held, entering 200 takes away 300, and
    // entering 500 changes nothing.
    const int64_t gold = currency.gold();
    // Both are 0 or more, so the differences fit.
    if (*value > gold)
        currency.increaseGold(*value - gold);
    else if (*value < gold && gold >= 0)
        currency.decreaseGold(gold - *value);
}

void UICheat::onEndEditPower(const std::string& text) {
    const std::optional<int64_t> value = parseInt64(text);
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) return;
    // A float holds whole numbers exactly only up to 16777216, so larger powers may be rounded.
    User::instance().userStatus().setCheatPower(static_cast<float>(*value));
}

void UICheat::onEndEditLength(const std::string& text) {
    const std::optional<float> value = parseFloat(text);
    if (!value || *value < 3.0f || *value > 50.0f) return;
    User::instance().userStatus().setCheatLength(*value);
}

void UICheat::onEndEditBaitGrade(const std::string& text) {
    const std::optional<int64_t> value = parseInt64(text);
    // The range is tested before the cast, so a number outside it never becomes an eSizeType.
    if (!value || *value < 0 || *value > static_cast<int64_t>(eSizeType::Huge)) return;
    User::instance().userStatus().setEBaitSize(static_cast<eSizeType>(*value));
}

}  // namespace tidewake
