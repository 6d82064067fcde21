#include "framework/system/AndroidVersionChecker.h"

#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "engine/device/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/text/Utf8.h"
#include "framework/console/Console.h"
#include "framework/system/SystemHelper.h"
#include "framework/system/TimeOutWWW.h"

namespace Zelkor {

namespace {
constexpr std::u16string_view kCurrentVersion = u"Current Version";
constexpr std::u16string_view kMarker = u"htlgb";
constexpr std::size_t kWindow = 100;  // characters kept after the first marker

// A static inside the function is built on first use, so it is ready even when another static
// object asks for it at start-up.
std::string& hostSetting() {
    static std::string host = "play.google.com";
    return host;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}
}  // namespace

const std::string& AndroidVersionChecker::storeHost() { return hostSetting(); }
void AndroidVersionChecker::setStoreHost(std::string host) { hostSetting() = std::move(host); }

std::string AndroidVersionChecker::storeUrl(std::string_view identifier) {
    return "https://" + storeHost() + "/store/apps/details?id=" + std::string(identifier) + "&hl=en";
}

void AndroidVersionChecker::check(int32_t maxCheckCount, float timeOut, Callback callback) {
    if (!SystemHelper::isInternetReachable()) {
        // Runs inside the call to check, so the caller must be ready for the answer before check
        // returns.
        if (callback) callback(false, std::nullopt);
        return;
    }
    startRoutine(coCheck(maxCheckCount, timeOut, std::move(callback)));
}

bool AndroidVersionChecker::isAlreadyCheck(int32_t maxCheckCount, const std::string& playStoreVersion) {
    // The version cut from the page is a key of the store that also holds the save records: a
    // page could name one. A key holding a text is not a count and must never be overwritten,
    // and a blank version names no release; both count as already checked.
    if (trimmed(playStoreVersion).empty()) return true;
    const std::optional<engine::PreferenceValue> held = engine::Preferences::store().get(playStoreVersion);
    if (!held) {
        engine::Preferences::setInt(playStoreVersion, 1);
        return false;
    }
    const int32_t* count = std::get_if<int32_t>(&*held);
    if (!count || *count >= maxCheckCount) return true;
    engine::Preferences::setInt(playStoreVersion, *count + 1);
    return false;
}

std::optional<std::string> AndroidVersionChecker::parseStoreVersion(std::string_view page) {
    // Counted in UTF-16 code units, as the store page's characters are.
    const std::u16string text = engine::text::toUtf16(page);
    // The second piece of the split at "Current Version": up to the next occurrence or the end.
    const std::size_t first = text.find(kCurrentVersion);
    if (first == std::u16string::npos) return std::nullopt;
    const std::size_t pieceStart = first + kCurrentVersion.size();
    const std::size_t next = text.find(kCurrentVersion, pieceStart);
    const std::u16string piece =
        text.substr(pieceStart, next == std::u16string::npos ? std::u16string::npos : next - pieceStart);

    const std::size_t marker = piece.find(kMarker);
    // The window must be complete: fewer than 100 characters after the first marker means no
    // version.
    if (marker == std::u16string::npos || piece.size() < marker + kMarker.size() + kWindow)
        return std::nullopt;
    const std::u16string window = piece.substr(marker + kMarker.size(), kWindow);
    const std::size_t second = window.find(kMarker);
    // The extra 1 skips the character right after the second marker, such as the quote that closes
    // an attribute.
    if (second == std::u16string::npos || window.size() < second + kMarker.size() + 1) return std::nullopt;
    const std::u16string rest = window.substr(second + kMarker.size() + 1);
    const std::size_t open = rest.find(u'>');
    const std::size_t close = rest.find(u'<');
    // The first '<' must come after the first '>'. With a rest of ">1.2.3</span>" open is 0 and
    // close is 6, so the five characters "1.2.3" remain.
    if (open == std::u16string::npos || close == std::u16string::npos || close <= open) return std::nullopt;
    return engine::text::fromUtf16(rest.substr(open + 1, close - open - 1));
}

// The parameters are taken by value because the routine outlives the call to check; references
// could dangle after the first wait.
engine::Routine AndroidVersionChecker::coCheck(int32_t maxCheckCount, float timeOut, Callback callback) {
    const std::string url = storeUrl(engine::Application::identifier());
    Console::trace("android client version check httpUrl {0}", url);
    // Released when the routine ends, whatever the path.
    auto www = std::make_unique<TimeOutWWW>(url, timeOut);
    while (www->keepWaiting()) co_await engine::nextFrame();

    // Every path below answers once; a callback that throws is logged and not called again.
    bool needUpdate = false;
    std::optional<std::string> playStoreVersion;
    try {
        if (www->timedOut()) {
            Console::trace("Version check time out");
        } else if (const std::string error = www->error(); !error.empty()) {
            Console::trace("client version check error : {0}", error);
        } else if (std::optional<std::string> version = parseStoreVersion(www->text()); !version) {
            Console::trace("client version check error : {0}", "the store page has no version");
        } else {
            Console::trace("play store version {0}", *version);
            // This call raises the counter, so it comes only after a version was read; time-outs
            // and unreadable pages leave the counter alone.
            if (!isAlreadyCheck(maxCheckCount, *version)) {
                const std::string current = engine::Application::version();
                Console::trace("client version curVersion {0}", current);
                if (trimmed(*version) != current) {
                    needUpdate = true;
                    playStoreVersion = *version;
                }
            }
        }
    } catch (...) {
        Console::exception(std::current_exception());
        // The failure may come after needUpdate was set, so both parts of the answer go back to no
        // update.
        needUpdate = false;
        playStoreVersion.reset();
    }
    // The request is released first, so it is gone while the callback runs.
    www.reset();
    if (callback) callback(needUpdate, playStoreVersion);
}

}  // namespace Zelkor
