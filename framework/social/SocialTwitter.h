#pragma once

#include "framework/social/SocialPlatform.h"

namespace Zelkor {

// Twitter: a shell with no behaviour of its own.
class SocialTwitter : public SocialPlatform {
public:
    ePlatform type() const override { return ePlatform::Twitter; }
};

}  // namespace Zelkor
