#include "framework/system/AndroidHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <string>
#include <string_view>

#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "framework/console/Console.h"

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

namespace {
constexpr std::array<std::string_view, 3> kImageExtensions{".png", ".jpg", ".jpeg"};

// The path's extension in lower case: from the last "." of the file name, empty when the name
// has none or ends in it.
std::string lowerExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == path.size())
        return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}
}  // namespace

std::vector<std::string> AndroidHelper::getAllGalleryImagePaths(int32_t limit) {
    using engine::AndroidBridge;
    const std::string dataColumn = "_data";
    std::vector<std::string> paths;
    try {
        const std::string activity =
            AndroidBridge::getStatic(AndroidBridge::kPlayerClass, AndroidBridge::kCurrentActivity);
        for (const char* field : {AndroidBridge::kExternalContentUri, AndroidBridge::kInternalContentUri}) {
            const std::string location = AndroidBridge::getStatic(AndroidBridge::kImagesMediaClass, field);
            engine::ContentCursor cursor = AndroidBridge::managedQuery(activity, location, {dataColumn});
            if (!cursor.moveToFirst()) continue;
            do {
                const std::string path = cursor.getString(cursor.getColumnIndex(dataColumn));
                const std::string extension = lowerExtension(path);
                if (std::ranges::find(kImageExtensions, extension) != kImageExtensions.end()) {
                    paths.push_back("file:///" + path);
                    if (limit > 0 && paths.size() >= static_cast<std::size_t>(limit)) return paths;
                }
            } while (cursor.moveToNext());
        }
    } catch (const std::exception& e) {
        Console::exception(e);
    }
    return paths;
}

}  // namespace Zelkor
