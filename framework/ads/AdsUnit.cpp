/*
 * Holds the state of one show at a time. show stores a wrapped callback and raises the showing
 * flag; after that, either reportEnd takes the callback out and runs it, or cancelShow drops it
 * unrun.
 */
#include "framework/ads/AdsUnit.h"

#include <utility>

#include "framework/console/Console.h"

namespace Zelkor {

const char* AdsUnit::comNameOf(eCom com) {
    switch (com) {
        case eCom::None:
            return "None";
        case eCom::AdMob:
            return "AdMob";
        case eCom::AdColony:
            return "AdColony";
        case eCom::AdPlatformAds:
            return "AdPlatformAds";
        case eCom::AppLovin:
            return "AppLovin";
        case eCom::Facebook:
            return "Facebook";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number. With no
    // default case, compilers can warn when a new enumerator is not handled.
    return "None";
}

const char* AdsUnit::unitNameOf(eUnit unit) {
    switch (unit) {
        case eUnit::None:
            return "None";
        case eUnit::Banner:
            return "Banner";
        case eUnit::Interstitial:
            return "Interstitial";
        case eUnit::Reward:
            return "Reward";
    }
    return "None";
}

void AdsUnit::initialize(int32_t uuid, std::string appId, std::string unitId) {
    m_uuid = uuid;
    m_appId = std::move(appId);
    m_unitId = std::move(unitId);
}

bool AdsUnit::show(ShowCallback callback) {
    Console::trace("Ads show {0}, {1}", comNameOf(comType()), unitNameOf(unitType()));
    // The caller's callback runs first, then the unit's own end handling.
    m_callback = [this, callback = std::move(callback)](eAdsShowResult showResult, eAdsPlayResult playResult) {
        if (callback) callback(showResult, playResult);
        showCallback(showResult, playResult);
    };
    m_isShowing = true;
    // False makes AdsPackage call cancelShow and go on to its next unit.
    return false;
}

void AdsUnit::request() { Console::trace("Ads Request {0}, {1}", comNameOf(comType()), unitNameOf(unitType())); }

void AdsUnit::cancelShow() {
    m_isShowing = false;
    m_callback = nullptr;
}

void AdsUnit::reportEnd(eAdsShowResult showResult, eAdsPlayResult playResult) {
    // Taken out before it runs, so a second report, even one made from inside the callback, finds
    // nothing to call. A moved-from std::function has an unspecified value, hence the explicit
    // null on the next line.
    ShowCallback callback = std::move(m_callback);
    m_callback = nullptr;
    m_isShowing = false;
    if (callback) callback(showResult, playResult);
}

void AdsUnit::showCallback(eAdsShowResult showResult, eAdsPlayResult playResult) {
    (void)showResult;
    (void)playResult;
    m_isShowing = false;
}

}  // namespace Zelkor
