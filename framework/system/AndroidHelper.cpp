/*
 * Reads the Android API level out of the operating-system text and answers version questions from
 * it.
 */
#include "framework/system/AndroidHelper.h"

#include <charconv>
#include <string>

#include "engine/device/Application.h"

namespace Zelkor {

int32_t AndroidHelper::getApiLevel() {
    const std::string os = engine::Application::operatingSystem();
    const std::size_t dash = os.find('-');
    if (dash == std::string::npos) return 0;
    // A text that ends early or holds no number there reads as 0 rather than failing.
    std::string digits = os.substr(dash + 1, 3);
    std::size_t begin = digits.find_first_not_of(' ');
    std::size_t end = digits.find_last_not_of(' ');
    if (begin == std::string::npos) return 0;
    digits = digits.substr(begin, end - begin + 1);
    int32_t level = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole trimmed piece must be a number: "27 " gives 27, while "27/" stops early and gives
    // 0.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return 0;
    return level;
}

// Oreo starts at API level 26; an unreadable level is 0 and so answers false.
bool AndroidHelper::isOreoOver() { return getApiLevel() > 25; }

}  // namespace Zelkor
