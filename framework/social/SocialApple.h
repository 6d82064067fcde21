#pragma once

#include "framework/social/SocialGoogleApple.h"

namespace Zelkor {

// The device's game service on the iPhone.
class SocialApple : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Apple; }
    void setPlatformUser() override { SocialGoogleApple::setPlatformUser(); }
};

}  // namespace Zelkor
