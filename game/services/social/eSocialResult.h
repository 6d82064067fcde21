#pragma once

#include <cstdint>

namespace tidewake {

// Results of the social service's cloud and screen requests (turned into toasts by the options window).
enum class eSocialResult : int32_t {
    Fail = 0,
    Success = 1,
    InternetReachable = 2,  // the network is not reachable
    NotLogin = 3,
    NoCloudData = 4,
};

}  // namespace tidewake
