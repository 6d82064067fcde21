// Ads, in-app purchases, analytics names and reward callbacks.
#include "game/services/ads/ADManager.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"
#include "engine/text/WallClock.h"
#include "game/services/ads/RewardCallBackScripts.h"

namespace tidewake {

// Holds the one slot that Instance fills and onDestroy empties. As a function-local static it is
// built at the first call, so no other static initialiser can meet it unbuilt.
engine::Ref<ADManager>& ADManager::instanceRef() {
    static engine::Ref<ADManager> instance;
    return instance;
}

engine::Ref<ADManager> ADManager::Instance() {
    engine::Ref<ADManager>& instance = instanceRef();
    if (!instance) {
        // The object has to carry exactly this name, since the host addresses its reply by it.
        engine::Ref<engine::SceneObject> object = engine::World::createObject(ObjectName);
        instance = object->addComponent<ADManager>();
    }
    return instance;
}

void ADManager::onAwake() {
    // The host's reply reaches whichever bridge object carries the name.
    setMessageHandler(RewardCallBackMessage, [this](const std::string&) { RewardCallBack(); });
}

void ADManager::onStart() {
    // The reply may come long after the request, so the object that receives it is marked to be
    // kept.
    engine::World::markKeepAlive(engine::Ref<engine::Component>(this));
    engine::Log::normal("不可删除单例广告类生成完毕");
}

void ADManager::onDestroy() {
    // Compared first, so that the end of a bridge other than the recorded one does not empty the
    // slot.
    if (instanceRef().get() == this) instanceRef().reset();
}

// Failures (no host, no such method, the host throws) are dropped without a log.
void ADManager::ShowAD(const std::string& str) { engine::AndroidBridge::callActivity(str); }

void ADManager::ShowAD(const std::string& str, const std::string& arg) {
    engine::Log::normal(str);
    engine::AndroidBridge::callActivity(str, arg);
}

void ADManager::ShowVideo(const std::string& name, const std::string&, const std::string&) {
    ShowAD(name);
    // Records that the request was made, not that a video played: a failed host call is dropped
    // and reaches this line too.
    engine::Log::normal(name + "激励调用成功");
}

void ADManager::ShowVideo(const std::string& name, const std::string&, const std::string&,
                          const std::string& arg) {
    ShowAD(name, arg);
    engine::Log::normal(name + "激励调用成功");
}

void ADManager::ShowYS() {
    ShowAD("ShowYS");
    engine::Log::normal("原生调用成功");
}

void ADManager::ShowCtrl() {
    ShowAD("ShowCtrl");
    engine::Log::normal("ShowCtrl调用成功");
}

void ADManager::ShowPause() {
    ShowAD("ShowPause");
    engine::Log::normal("ShowPause调用成功");
}

void ADManager::ShowStartGame() {
    ShowAD("ShowStartGame");
    engine::Log::normal("ShowStartGame调用成功");
}

void ADManager::ShowDie() {
    ShowAD("ShowDie");
    engine::Log::normal("ShowDie调用成功");
}

void ADManager::ExitGame() {
    ShowAD("Exit");
    engine::Log::normal("退出游戏调用成功");
}

void ADManager::CleanPackageData() { ShowAD("CleanPackageData"); }

// The continuation is stored before the video is asked for, so a reply that arrives during the
// request already finds it.
void ADManager::SetAction(std::function<void()> action) {
    RewardCallBackScripts::set(std::move(action));
    ShowVideo("ShowVideo", "", "");
}

void ADManager::SetAction(engine::Ref<engine::Component> owner, std::function<void()> action) {
    // The lambda holds its own copy of owner and tests it when the reward arrives, not now. The
    // wrapper itself is never empty, so the slot counts as pending even for an empty action; the
    // test on action then turns the reward into nothing.
    SetAction([owner, action = std::move(action)] {
        if (owner && action) action();
    });
}

void ADManager::RewardCallBack() {
    // Emptied before it runs: a continuation that throws or asks for the next video is paid once.
    RewardCallBackScripts::Action action = RewardCallBackScripts::take();
    // A second reply to the same request gets an empty action from take and ends here; calling it
    // would throw std::bad_function_call.
    if (action) action();
}

int32_t ADManager::GetTimeStamp(const engine::DateTime& dt) {
    // Starting at 08:00 reads dt as a clock eight hours ahead of UTC: 08:01:00 on that day gives
    // 60, and 00:00:00 gives -28800.
    const engine::DateTime epoch(1970, 1, 1, 8, 0, 0);
    const double seconds =
        static_cast<double>((dt - epoch).ticks()) / static_cast<double>(engine::TimeSpan::TicksPerSecond);
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(seconds);
    // Out of the int range: clamped, so the conversion stays defined.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

engine::DateTime ADManager::GetDateTime(int32_t timeStamp) {
    // With a UTC offset of two hours, a timeStamp of 60 gives 1970-01-01 02:01:00.
    const engine::DateTime epochLocal = engine::DateTime(1970, 1, 1) + engine::WallClock::utcOffset();
    return epochLocal.addSeconds(static_cast<double>(timeStamp));
}

engine::DateTime ADManager::GetDateTime(const std::string& timeStamp) {
    int64_t seconds = 0;
    const auto [ptr, ec] = std::from_chars(timeStamp.data(), timeStamp.data() + timeStamp.size(), seconds);
    const engine::DateTime epochLocal = engine::DateTime(1970, 1, 1) + engine::WallClock::utcOffset();
    // The whole text has to be consumed: "12a" parses as 12 but stops before the letter. Empty
    // text, a leading plus sign or a number beyond 64 bits sets ec instead.
    if (ec != std::errc() || ptr != timeStamp.data() + timeStamp.size()) return epochLocal;
    try {
        return epochLocal.addSeconds(static_cast<double>(seconds));
    } catch (const std::out_of_range&) {
        return epochLocal;  // past the calendar's range
    }
}

}  // namespace tidewake
