#pragma once
// The bridge to the hosting Android activity: calls its methods by name without arguments
// (fire and forget; a failure is dropped without a log) and receives its "RewardCallBack" reply
// on the kept object "ShowADManager". Logs go to the engine's plain log.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

namespace tidewake {

class ADManager : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "ShowADManager";
    static constexpr const char* RewardCallBackMessage = "RewardCallBack";

    // The bridge; when none is set (or its object is gone) a new "ShowADManager" object with one
    // is made.
    static engine::Ref<ADManager> Instance();

    // Asks the host for method str.
    static void ShowAD(const std::string& str);
    // Logs str, then asks the host for method str with arg as its one argument.
    static void ShowAD(const std::string& str, const std::string& arg);
    // Asks for method name, then logs name followed by "激励调用成功"; str and str1 are ignored.
    static void ShowVideo(const std::string& name, const std::string& str, const std::string& str1);
    static void ShowVideo(const std::string& name, const std::string& str, const std::string& str1,
                          const std::string& arg);

    // Requests made before a window opens or as a scene starts.
    static void ShowYS();
    static void ShowCtrl();
    static void ShowPause();
    static void ShowStartGame();
    static void ShowDie();
    static void ExitGame();
    static void CleanPackageData();

    // Makes action the continuation of the rewarded video it asks for ("ShowVideo"); it replaces
    // one still pending. Nothing of it runs until the host reports the reward.
    void SetAction(std::function<void()> action);
    // As SetAction, but the continuation is skipped when owner (the window or card it acts on)
    // is gone by the time the reward arrives.
    void SetAction(engine::Ref<engine::Component> owner, std::function<void()> action);
    // The host's reward reply: runs the pending continuation once; nothing when none is pending.
    void RewardCallBack();

    // Seconds from 1970-01-01 08:00:00 to dt, rounded half to even; clamped to the int range.
    static int32_t GetTimeStamp(const engine::DateTime& dt);
    // 1970-01-01 00:00:00 UTC as local time plus timeStamp seconds.
    static engine::DateTime GetDateTime(int32_t timeStamp);
    // The same from a decimal text; the epoch's local time when the text is not a whole number.
    static engine::DateTime GetDateTime(const std::string& timeStamp);

    // Fields read by nothing.
    int32_t ShowTime = 0;
    int32_t m_timestamp = 0;
    bool TimeShowAD = false;

protected:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

private:
    static engine::Ref<ADManager>& instanceRef();
};

}  // namespace tidewake
