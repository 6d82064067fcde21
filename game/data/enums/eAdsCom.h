#pragma once

#include <cstdint>

namespace tidewake {

// Advertisement networks of the advertisement id table (the advertising layer's network kinds).
enum class eAdsCom : int32_t {
    None = 0,
    AdMob = 1,
    AdColony = 2,
    AdPlatformAds = 3,
    AppLovin = 4,
    Facebook = 5,
};

}  // namespace tidewake
