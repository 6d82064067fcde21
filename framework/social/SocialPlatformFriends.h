#pragma once

namespace Zelkor {

// Reserved for a platform's friend list helpers; holds nothing.
class SocialPlatformFriends {};

}  // namespace Zelkor
