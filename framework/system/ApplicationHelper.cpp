/*
 * Builds store addresses and hands them, like other addresses, to the system to open.
 */
#include "framework/system/ApplicationHelper.h"

#include "engine/device/Application.h"

namespace Zelkor {

std::string ApplicationHelper::marketUrl(std::string_view packageName) {
    // On Android the market scheme leads to a store application rather than a web page.
    std::string url = "market://details?id=";
    url += packageName;
    return url;
}

void ApplicationHelper::openMarket(std::string_view packageName) {
    engine::Application::openURL(marketUrl(packageName));
}

void ApplicationHelper::openUrl(std::string_view url) { engine::Application::openURL(std::string(url)); }

}  // namespace Zelkor
