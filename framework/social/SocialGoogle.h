#pragma once

#include "framework/social/SocialGoogleApple.h"

namespace Zelkor {

// The device's game service on Android.
class SocialGoogle : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Google; }
};

}  // namespace Zelkor
