#pragma once
// The device's language as a string-table language. The game itself does not use it: its
// language comes from the settings.

#include "game/data/enums/eLanguage.h"

namespace tidewake {

// The device's system language as the platform reports it.
enum class SystemLanguage {
    Unknown,
    Korean,
    English,
    Japanese,
    Chinese,  // without a script
    ChineseSimplified,
    ChineseTraditional,
    Vietnamese,
    Thai,
    Russian,
    Indonesian,
    Dutch,
    Italian,
    Portuguese,
    Turkish,
    Arabic,
    German,
    Spanish,
    French,
    Hindi,
    Other,
};

class LanguageHelper {
public:
    // The device's language mapped to eLanguage (see the overload).
    static eLanguage getDeviceLanguage();
    // The table language of a system language; any other one is decided by the two-letter code
    // of UtilLocale::GetLanguageCode ("hi" Hi, "ms" My), and En when that does not match.
    static eLanguage getDeviceLanguage(SystemLanguage systemLanguage);

    // The device's system language. The engine does not report one, so it is Unknown unless set
    // (tests, a player with a device profile).
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage language);
};

}  // namespace tidewake
