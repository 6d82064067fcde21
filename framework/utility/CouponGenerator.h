#pragma once
// Random twelve-character codes (A-Z, 0-9, never starting with '0'), e.g. for printed coupons.
// Every draw comes from the system's secure random source.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelkor {

class CouponGenerator {
public:
    // One code, or none when the drawn code would start with '0' (the caller draws again).
    static std::optional<std::string> generateCouponUUID();
    // count codes, each drawn until one comes; codes are not compared with each other.
    // A count of 0 or less gives the empty list.
    static std::vector<std::string> generateCouponUUIDs(int32_t count);
};

}  // namespace Zelkor
