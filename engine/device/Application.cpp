/*
 * Keeps a settable picture of the application and its device in one guarded state, which the
 * getters copy out and the setters overwrite. Folder paths are worked out on demand when none is
 * set, and language names come from a fixed table. Opening a URL only records it. Quitting raises
 * a flag that a frame-phase callback later reads to end the running player.
 */
#include "engine/device/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include "engine/core/Guarded.h"
#include "engine/core/PhaseBinding.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
// The initialisers are the defaults that reset() restores by assigning a fresh State, so a field
// added here is reset without further code.
struct State {
    std::string identifier = "com.tidewake.fishing";
    std::string version = "1.0.0";
    DevicePlatform platform = DevicePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    std::string operatingSystem = "Android OS 9 / API-28 (PPR1/1)";
    std::string dataPath;            // empty: the default
    std::string persistentDataPath;  // empty: the default
    std::vector<std::string> openedURLs;
    bool quitRequested = false;
    int sleepTimeout = Application::kSystemSetting;
    Reachability reachability = Reachability::NotReachable;
};

// A function-local static is built on first use, so it is ready even when another file's static
// initialiser asks for it.
Guarded<State>& state() {
    static Guarded<State> s;
    return s;
}

// If the working directory cannot be read, the path becomes relative, such as "./data".
std::string underWorkingDirectory(const char* name) {
    std::error_code error;
    std::filesystem::path cwd = std::filesystem::current_path(error);
    if (error) cwd = ".";
    return (cwd / name).string();
}
}  // namespace

std::string Application::identifier() { return state().lock()->identifier; }

void Application::setIdentifier(std::string identifier) {
    state().lock()->identifier = std::move(identifier);
}

std::string Application::version() { return state().lock()->version; }

void Application::setVersion(std::string version) { state().lock()->version = std::move(version); }

DevicePlatform Application::platform() { return state().lock()->platform; }

void Application::setPlatform(DevicePlatform platform) { state().lock()->platform = platform; }

const char* Application::platformName(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::Android:
            return "Android";
        case DevicePlatform::IPhone:
            return "IPhone";
        case DevicePlatform::MacDesktop:
            return "MacDesktop";
        case DevicePlatform::WindowsDesktop:
            return "WindowsDesktop";
        case DevicePlatform::LinuxDesktop:
            return "LinuxDesktop";
    }
    // Reached only by a value outside the enumeration, for instance one cast from an integer.
    return "Unknown";
}

std::string Application::operatingSystem() { return state().lock()->operatingSystem; }

void Application::setOperatingSystem(std::string description) {
    state().lock()->operatingSystem = std::move(description);
}

// The lock is released before the fallback asks the file system. The default is worked out on each
// call, so it follows a later change of working directory; setting an empty path brings it back.
std::string Application::dataPath() {
    {
        auto s = state().lock();
        if (!s->dataPath.empty()) return s->dataPath;
    }
    return underWorkingDirectory("data");
}

void Application::setDataPath(std::string path) { state().lock()->dataPath = std::move(path); }

std::string Application::persistentDataPath() {
    {
        auto s = state().lock();
        if (!s->persistentDataPath.empty()) return s->persistentDataPath;
    }
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The null test must come first, as the variable may be unset. "/srv/share" gives
    // "/srv/share/tidewake", while an empty or relative value falls through to the working
    // directory.
    if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "tidewake").string();
    return underWorkingDirectory("persistent");
}

void Application::setPersistentDataPath(std::string path) {
    state().lock()->persistentDataPath = std::move(path);
}

void Application::openURL(const std::string& url) { state().lock()->openedURLs.push_back(url); }

std::vector<std::string> Application::openedURLs() { return state().lock()->openedURLs; }

namespace {
// Never destroyed: a quit may be asked from a destructor at exit.
PhaseBinding& quitBinding() {
    // The flag is read again when the phase runs, so a reset() made before then cancels the quit.
    // Without a current player there is nothing to end, and the flag stays set.
    static PhaseBinding* b = new PhaseBinding{{FrameSchedule::kQuitRequest, [](const FrameContext&) {
                                                   Player* player = Player::current();
                                                   if (player && Application::isQuitRequested())
                                                       player->quit();
                                               }}};
    return *b;
}
}  // namespace

void Application::quit() {
    // The flag goes up before the binding is ensured, so the callback cannot run for this request
    // and find it unset.
    state().lock()->quitRequested = true;
    // The player that runs ends after this frame: the request is read at the end of its cleanup.
    quitBinding().ensure();
}

bool Application::isQuitRequested() { return state().lock()->quitRequested; }

int Application::sleepTimeout() { return state().lock()->sleepTimeout; }

void Application::setSleepTimeout(int value) { state().lock()->sleepTimeout = value; }

Reachability Application::internetReachability() { return state().lock()->reachability; }

void Application::setInternetReachability(Reachability reachability) {
    state().lock()->reachability = reachability;
}

SystemLanguage Application::systemLanguage() { return state().lock()->language; }

void Application::setSystemLanguage(SystemLanguage language) { state().lock()->language = language; }

namespace {
struct LanguageNames {
    SystemLanguage language;
    const char* name;
    const char* locale;
};
// The Unknown row must stay first, because namesOf() falls back to index 0. Indonesian is written
// with "in", the older language code that Java's locale class long used in place of "id".
constexpr LanguageNames kLanguages[] = {
    {SystemLanguage::Unknown, "Unknown", ""},
    {SystemLanguage::English, "English", "en_US"},
    {SystemLanguage::Korean, "Korean", "ko_KR"},
    {SystemLanguage::Japanese, "Japanese", "ja_JP"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh_CN"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh_TW"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi_VN"},
    {SystemLanguage::Thai, "Thai", "th_TH"},
    {SystemLanguage::Russian, "Russian", "ru_RU"},
    {SystemLanguage::Indonesian, "Indonesian", "in_ID"},
    {SystemLanguage::Italian, "Italian", "it_IT"},
    {SystemLanguage::Portuguese, "Portuguese", "pt_BR"},
    {SystemLanguage::Turkish, "Turkish", "tr_TR"},
    {SystemLanguage::Hindi, "Hindi", "hi_IN"},
    {SystemLanguage::Arabic, "Arabic", "ar_EG"},
    {SystemLanguage::German, "German", "de_DE"},
    {SystemLanguage::Malay, "Malay", "ms_MY"},
    {SystemLanguage::Spanish, "Spanish", "es_ES"},
    {SystemLanguage::French, "French", "fr_FR"},
};
// A language missing from the table gets the Unknown row, so callers need no null check. The
// reference points into a static table, which keeps the names handed out valid for the whole run.
const LanguageNames& namesOf(SystemLanguage language) {
    for (const LanguageNames& names : kLanguages)
        if (names.language == language) return names;
    return kLanguages[0];
}
}  // namespace

const char* Application::systemLanguageName(SystemLanguage language) { return namesOf(language).name; }
const char* Application::localeName(SystemLanguage language) { return namesOf(language).locale; }

void Application::reset() { *state().lock() = State{}; }

namespace {
const StateReset kApplicationReset{ResetOrder::kServices, "Application", &Application::reset};
}  // namespace

}  // namespace engine
