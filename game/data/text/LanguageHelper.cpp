/*
 * Maps the system language to one of the game's own languages. The system language lives in one
 * static value, Unknown until setSystemLanguage stores another, and getDeviceLanguage without
 * arguments reads it. A language without a case in the switch is decided by the locale's code and,
 * failing that, becomes English.
 */
#include "game/data/text/LanguageHelper.h"

#include <string>

#include "game/data/text/UtilLocale.h"

namespace tidewake {

namespace {
// A function-local static is initialised on first use, so even a call during another source file's
// static initialisation finds it ready. The returned reference is what lets setSystemLanguage
// write to it.
SystemLanguage& deviceLanguage() {
    static SystemLanguage language = SystemLanguage::Unknown;
    return language;
}
}  // namespace

eLanguage LanguageHelper::getDeviceLanguage() { return getDeviceLanguage(systemLanguage()); }

eLanguage LanguageHelper::getDeviceLanguage(SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case SystemLanguage::Korean:
            return eLanguage::Kr;
        case SystemLanguage::English:
            return eLanguage::En;
        case SystemLanguage::Japanese:
            return eLanguage::Jp;
        case SystemLanguage::ChineseSimplified:
            return eLanguage::Cn;
        case SystemLanguage::ChineseTraditional:
            return eLanguage::Tw;
        case SystemLanguage::Vietnamese:
            return eLanguage::Vn;
        case SystemLanguage::Thai:
            return eLanguage::Th;
        case SystemLanguage::Russian:
            return eLanguage::Ru;
        case SystemLanguage::Indonesian:
            return eLanguage::Id;
        case SystemLanguage::Dutch:
            return eLanguage::Ni;
        case SystemLanguage::Italian:
            return eLanguage::It;
        case SystemLanguage::Portuguese:
            return eLanguage::Pt;
        case SystemLanguage::Turkish:
            return eLanguage::Tr;
        case SystemLanguage::Arabic:
            return eLanguage::Ar;
        case SystemLanguage::German:
            return eLanguage::De;
        case SystemLanguage::Spanish:
            return eLanguage::Es;
        case SystemLanguage::French:
            return eLanguage::Fr;
        default:
            break;
    }
    // Unknown arrives here too, so the locale can still decide before a language has been set:
    // "ms" gives My, "hi" gives Hi and "en" gives En. The comparison is exact, so "HI" would give
    // En.
    const std::string code = UtilLocale::GetLanguageCode();
    if (code == "hi") return eLanguage::Hi;
    if (code == "ms") return eLanguage::My;
    return eLanguage::En;
}

SystemLanguage LanguageHelper::systemLanguage() { return deviceLanguage(); }

void LanguageHelper::setSystemLanguage(SystemLanguage language) { deviceLanguage() = language; }

}  // namespace tidewake
