#pragma once
// The device's locale through the Android bridge.

#include <functional>
#include <optional>
#include <string>

namespace tidewake {

class UtilLocale {
public:
    // What the host's java.util.Locale answers: the default locale's country, or nothing when
    // getDefault gives no locale.
    using LocaleClass = std::function<std::optional<std::string>()>;

    // The two-letter language code; always the empty text.
    static std::string GetLanguageCode() { return {}; }
    // The default locale's country code, logged as "Android country: XX". Without the class it
    // logs "cls null", without a locale "locale null", and gives the empty text.
    static std::string GetCountryCode();

    // The locale class the host provides. The headless engine runs no Java, so there is none
    // unless set (tests, a player with a device profile); an empty function removes it.
    static void setLocaleClass(LocaleClass localeClass);
};

}  // namespace tidewake
