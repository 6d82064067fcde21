#pragma once

#include <string>
#include <string_view>

namespace Zelkor {

// Opens store pages and web addresses with the system.
class ApplicationHelper {
public:
    // The address of an application's store page: "market://details?id=" + packageName.
    static std::string marketUrl(std::string_view packageName);
    // Opens the store page of packageName (e.g. "com.tidewake.fishing").
    static void openMarket(std::string_view packageName);
    // Opens url as it stands.
    static void openUrl(std::string_view url);
};

}  // namespace Zelkor
