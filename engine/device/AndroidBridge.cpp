/*
 * Plays the Android host for the game, with scripts deciding how the host behaves. A call is first
 * recorded as failed, then run if the host can be reached, and its record is updated with the
 * result. Messages travel the other way: they wait in a queue until a dispatch hands them to the
 * installed dispatcher. Scripts, records, queue and dispatcher share one guarded state, while the
 * scripted functions and the dispatcher are copied out and run with the lock released.
 */
#include "engine/device/AndroidBridge.h"

#include <deque>
#include <map>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/StateRegistry.h"
#include "engine/device/Application.h"

namespace engine {

namespace {
constexpr const char* kDefaultActivity = "TidewakeActivity";

struct State {
    std::string activity = kDefaultActivity;
    std::map<std::string, AndroidBridge::HostMethod> methods;
    std::map<std::string, AndroidBridge::HostClassMethod> classMethods;  // by "class.method"
    std::vector<HostCall> calls;
    std::deque<HostMessage> messages;
    AndroidBridge::Dispatcher dispatcher;
};

Guarded<State>& state() {
    static Guarded<State> s;
    return s;
}
}  // namespace

std::string AndroidBridge::currentActivity() { return state().lock()->activity; }

void AndroidBridge::setCurrentActivity(std::string name) { state().lock()->activity = std::move(name); }

bool AndroidBridge::hasActivity() {
    if (Application::platform() != DevicePlatform::Android) return false;
    return !state().lock()->activity.empty();
}

bool AndroidBridge::callActivity(const std::string& method) { return call(method, std::nullopt); }

bool AndroidBridge::callActivity(const std::string& method, const std::string& argument) {
    return call(method, argument);
}

// The record is written before the reachability test acts, so a call made off Android or without
// an activity still appears in calls(), with succeeded left false. An unscripted method counts as
// a success when the host is reachable.
bool AndroidBridge::call(const std::string& method, std::optional<std::string> argument) {
    // Read before the block below because hasActivity() takes the state lock itself.
    bool reachable = hasActivity();
    HostMethod behaviour;
    std::size_t index = 0;
    {
        auto s = state().lock();
        index = s->calls.size();
        s->calls.push_back({method, argument, false});
        if (auto it = s->methods.find(method); it != s->methods.end()) behaviour = it->second;
    }
    if (!reachable) return false;
    bool succeeded = true;
    // The host runs outside the lock: it may call back into the bridge (e.g. send a message).
    if (behaviour) {
        try {
            behaviour(argument);
        } catch (...) {
            succeeded = false;  // dropped without a log, as the bridge's callers expect
        }
    }
    auto s = state().lock();
    // A reset from inside the host method can empty the list, so the saved index is checked before
    // it is used.
    if (index < s->calls.size()) s->calls[index].succeeded = succeeded;
    return succeeded;
}

// Only the first argument reaches the record, while a scripted function gets the whole list.
// Without a script, a device set to German answers "de_DE" for the locale class's default; any
// other name gives no answer and stays recorded as failed.
std::optional<std::string> AndroidBridge::callStatic(const std::string& className, const std::string& method,
                                                     const std::vector<std::string>& arguments) {
    const std::string name = className + "." + method;
    const bool onAndroid = Application::platform() == DevicePlatform::Android;
    HostClassMethod behaviour;
    std::size_t index = 0;
    {
        auto s = state().lock();
        index = s->calls.size();
        s->calls.push_back(
            {name, arguments.empty() ? std::nullopt : std::optional(arguments.front()), false});
        if (auto it = s->classMethods.find(name); it != s->classMethods.end()) behaviour = it->second;
    }
    if (!onAndroid) return std::nullopt;
    std::optional<std::string> answer;
    if (behaviour) {
        try {
            answer = behaviour(arguments);
        } catch (...) {
            answer.reset();  // dropped without a log, as for the activity's methods
        }
    } else if (className == kLocaleClass && method == kLocaleDefault) {
        answer = Application::localeName(Application::systemLanguage());
    }
    auto s = state().lock();
    // This tests for an answer, not for text: the empty locale of an unknown language still counts
    // as a success.
    if (index < s->calls.size()) s->calls[index].succeeded = answer.has_value();
    return answer;
}

void AndroidBridge::setHostClassMethod(const std::string& className, const std::string& method,
                                       HostClassMethod behaviour) {
    auto s = state().lock();
    const std::string name = className + "." + method;
    if (behaviour)
        s->classMethods[name] = std::move(behaviour);
    else
        s->classMethods.erase(name);
}

void AndroidBridge::setHostMethod(const std::string& method, HostMethod behaviour) {
    auto s = state().lock();
    if (behaviour)
        s->methods[method] = std::move(behaviour);
    else
        s->methods.erase(method);
}

std::vector<HostCall> AndroidBridge::calls() { return state().lock()->calls; }

void AndroidBridge::sendMessage(const std::string& objectName, const std::string& methodName,
                                const std::string& text) {
    state().lock()->messages.push_back({objectName, methodName, text});
}

std::size_t AndroidBridge::pendingMessageCount() { return state().lock()->messages.size(); }

void AndroidBridge::setDispatcher(Dispatcher dispatcher) {
    state().lock()->dispatcher = std::move(dispatcher);
}

// Without a dispatcher the messages stay queued. Suppose three are waiting, the first causes a
// fourth to be sent and the second finds no receiver: the loop runs three times, returns 2 and
// leaves the fourth for the next call.
std::size_t AndroidBridge::dispatchPending() {
    Dispatcher dispatcher;
    std::size_t count = 0;
    {
        auto s = state().lock();
        if (!s->dispatcher) return 0;
        dispatcher = s->dispatcher;
        count = s->messages.size();  // what arrives during delivery waits for the next frame
    }
    std::size_t delivered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        HostMessage message;
        {
            auto s = state().lock();
            if (s->messages.empty()) break;  // a reset during delivery
            // The message leaves the queue before delivery, so one whose dispatcher throws is
            // logged and not tried again.
            message = std::move(s->messages.front());
            s->messages.pop_front();
        }
        try {
            if (dispatcher(message))
                ++delivered;
            else
                Log::warning("Host message " + message.methodName + " for " + message.objectName +
                             " found no receiver");
        } catch (...) {
            Log::exception(std::current_exception());
        }
    }
    return delivered;
}

void AndroidBridge::reset() { *state().lock() = State{}; }

namespace {
const StateReset kAndroidBridgeReset{ResetOrder::kServices, "AndroidBridge", &AndroidBridge::reset};
}  // namespace

}  // namespace engine
