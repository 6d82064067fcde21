/*
 * Answers the country question through a replaceable callable held in one process-wide place; with
 * none set, or no Android activity, the answer is the empty text.
 */
#include "game/data/text/UtilLocale.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/device/AndroidBridge.h"

namespace tidewake {

namespace {
// Built on first use, so setLocaleClass works even during another file's static initialisation.
UtilLocale::LocaleClass& localeClass() {
    static UtilLocale::LocaleClass cls;
    return cls;
}
}  // namespace

std::string UtilLocale::GetCountryCode() {
    // The class exists only where the bridge reaches an Android host.
    const LocaleClass cls = engine::AndroidBridge::hasActivity() ? localeClass() : LocaleClass{};
    // Tested before the call because calling an empty std::function throws.
    if (!cls) {
        engine::Log::normal("cls null");
        return {};
    }
    const std::optional<std::string> country = cls();
    if (!country) {
        engine::Log::normal("locale null");
        return {};
    }
    engine::Log::normal("Android country: " + *country);
    return *country;
}

void UtilLocale::setLocaleClass(LocaleClass cls) { localeClass() = std::move(cls); }

}  // namespace tidewake
