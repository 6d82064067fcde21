#pragma once
// One advertisement unit of one network: a scene component that a network adapter derives from
// (the base talks to no network). The end of a shown advertisement reaches the caller's
// callback once, through reportEnd, which also clears the showing flag.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/ads/eAdsPlayResult.h"
#include "framework/ads/eAdsShowResult.h"

namespace Zelkor {

class AdsUnit : public engine::Behaviour {
public:
    enum class eCom : int32_t { None = 0, AdMob = 1, AdColony = 2, AdPlatformAds = 3, AppLovin = 4, Facebook = 5 };
    enum class eUnit : int32_t { None = 0, Banner = 1, Interstitial = 2, Reward = 3 };
    using ShowCallback = std::function<void(eAdsShowResult showResult, eAdsPlayResult playResult)>;

    void Dispose() { Dispose(true); }
    virtual eCom comType() const { return eCom::None; }
    virtual eUnit unitType() const { return eUnit::None; }
    virtual void initialize(int32_t uuid, std::string appId, std::string unitId);
    // Keeps callback (the unit's own end handling chained after it) and marks the unit showing;
    // the base shows nothing and answers false. An adapter shows and answers true.
    virtual bool show(ShowCallback callback);
    virtual void hide() {}
    virtual bool isLoaded() { return false; }
    // Asks the network to load; the base only traces.
    virtual void request();
    virtual void Dispose(bool disposing) { (void)disposing; }

    bool isShowing() const { return m_isShowing; }
    int32_t uuid() const { return m_uuid; }
    const std::string& unitId() const { return m_unitId; }
    const std::string& appId() const { return m_appId; }

    // Names for traces ("AdMob", "Reward").
    static const char* comNameOf(eCom com);
    static const char* unitNameOf(eUnit unit);

    // The package's show was refused by this unit: no longer showing, and a late report of the
    // refused show reaches nobody.
    void cancelShow();

protected:
    // The adapter's report of the end of the advertisement: clears the flag and runs the kept
    // callback once (later reports of the same show are dropped).
    void reportEnd(eAdsShowResult showResult, eAdsPlayResult playResult);
    // The unit's own end handling: clears the showing flag.
    virtual void showCallback(eAdsShowResult showResult, eAdsPlayResult playResult);

    int32_t m_uuid = 0;
    bool m_isShowing = false;
    std::string m_appId;
    std::string m_unitId;
    ShowCallback m_callback;
};

}  // namespace Zelkor
