#pragma once
// Facts about the running application and the device it runs on, plus the few requests it can
// make of the system (open a URL, quit). Headless: requests are recorded for the player and tests.
// All of it is settable so a test or the autoplay can play any device. Safe from any thread.

#include <string>
#include <vector>

namespace engine {

enum class DevicePlatform { Android, IPhone, MacDesktop, WindowsDesktop, LinuxDesktop };

// The language the device's user interface is set to.
enum class SystemLanguage {
    Unknown, English, Korean, Japanese, ChineseSimplified, ChineseTraditional, Vietnamese, Thai,
    Russian, Indonesian, Italian, Portuguese, Turkish, Hindi, Arabic, German, Malay, Spanish, French
};

// How the device reaches the internet.
enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

class Application {
public:
    // Sleep time-out values besides a number of seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // The application identifier (package name), e.g. "com.tidewake.fishing".
    static std::string identifier();
    static void setIdentifier(std::string identifier);
    // The application's own version text, e.g. "1.0.0".
    static std::string version();
    static void setVersion(std::string version);

    // The platform played; Android unless set.
    static DevicePlatform platform();
    static void setPlatform(DevicePlatform platform);
    // The platform's name, e.g. "Android", "IPhone".
    static const char* platformName(DevicePlatform platform);
    // The operating system's description, e.g. "Android OS 9 / API-28 (PPR1/1)".
    static std::string operatingSystem();
    static void setOperatingSystem(std::string description);

    // The device's language; English unless set.
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage language);
    // The language's name, e.g. "English", "ChineseSimplified".
    static const char* systemLanguageName(SystemLanguage language);
    // The language's locale text as the host's locale class writes it, e.g. "en_US", "zh_CN";
    // "" for Unknown.
    static const char* localeName(SystemLanguage language);

    // The application's data folder. Unless set: "data" under the working directory.
    static std::string dataPath();
    static void setDataPath(std::string path);
    // The folder that persists between runs (preferences, saves). Unless set:
    // $XDG_DATA_HOME/tidewake when XDG_DATA_HOME is an absolute path, else "persistent" under the
    // working directory. Neither folder is created here.
    static std::string persistentDataPath();
    static void setPersistentDataPath(std::string path);

    // Asks the system to open a URL (a web page or "market://details?id=..."); recorded.
    static void openURL(const std::string& url);
    // Every URL opened since the last reset, in order.
    static std::vector<std::string> openedURLs();

    // Asks the application to end; the running player quits at the end of this frame.
    static void quit();
    static bool isQuitRequested();

    // Screen sleep time-out in seconds, or kNeverSleep / kSystemSetting (the default).
    static int sleepTimeout();
    static void setSleepTimeout(int value);

    // NotReachable unless set.
    static Reachability internetReachability();
    static void setInternetReachability(Reachability reachability);

    // Back to the defaults, with nothing recorded (for the test harness).
    static void reset();
};

}  // namespace engine
