/*
 * Imitates the Android host for the game: calls are recorded and answered from scripts, and host
 * messages are queued until the player drains them. Everything lives in one State behind a lock. A
 * call first appends a failed entry to the record, then runs any script with the lock released,
 * and finally marks the entry if it succeeded. Messages take the opposite direction, from
 * sendMessage() through the queue to the installed dispatcher in dispatchPending().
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

// Entries in calls are only appended, so an index taken while recording stays valid until reset()
// replaces the whole State.
struct State {
    std::string activity = kDefaultActivity;
    std::map<std::string, AndroidBridge::HostMethod> methods;
    std::map<std::string, AndroidBridge::HostClassMethod> classMethods;  // by "class.method"
    std::vector<HostCall> calls;
    std::deque<HostMessage> messages;
    AndroidBridge::Dispatcher dispatcher;
    std::map<std::string, HostContent> content;  // by location
};

// A function-local static is built on first use, so code running during static initialisation
// elsewhere finds it ready.
Guarded<State>& state() {
    static Guarded<State> s;
    return s;
}

// Records a content call; it counts as failed until succeeded() marks it.
std::size_t record(State& s, std::string method, std::optional<std::string> argument) {
    s.calls.push_back({std::move(method), std::move(argument), false});
    return s.calls.size() - 1;
}

// Takes the lock itself, so it is called after the recording block has ended. The index check
// covers a reset in between, which leaves a shorter list.
void succeeded(std::size_t index) {
    auto s = state().lock();
    if (index < s->calls.size()) s->calls[index].succeeded = true;
}

// Called after the call has been recorded, so that an attempt on another platform still shows up
// in calls() as failed.
void requireAndroid(const std::string& what) {
    if (Application::platform() != DevicePlatform::Android) throw HostError(what + ": not on Android");
}
}  // namespace

std::string AndroidBridge::currentActivity() { return state().lock()->activity; }

void AndroidBridge::setCurrentActivity(std::string name) { state().lock()->activity = std::move(name); }

bool AndroidBridge::hasActivity() {
    if (Application::platform() != DevicePlatform::Android) return false;
    return !state().lock()->activity.empty();
}

// nullopt keeps a call without argument distinct from one that passes an empty text.
bool AndroidBridge::callActivity(const std::string& method) { return call(method, std::nullopt); }

bool AndroidBridge::callActivity(const std::string& method, const std::string& argument) {
    return call(method, argument);
}

bool AndroidBridge::call(const std::string& method, std::optional<std::string> argument) {
    // Asked before the block below because hasActivity() takes the lock itself.
    bool reachable = hasActivity();
    HostMethod behaviour;
    std::size_t index = 0;
    {
        auto s = state().lock();
        index = s->calls.size();
        s->calls.push_back({method, argument, false});
        // The script is copied, so it can be replaced or removed while the copy runs.
        if (auto it = s->methods.find(method); it != s->methods.end()) behaviour = it->second;
    }
    // The entry stays in the record with succeeded false, and the script is not run.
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
    // The script may have called reset(), so the index is checked again before use.
    if (index < s->calls.size()) s->calls[index].succeeded = succeeded;
    return succeeded;
}

std::optional<std::string> AndroidBridge::callStatic(const std::string& className, const std::string& method,
                                                     const std::vector<std::string>& arguments) {
    const std::string name = className + "." + method;
    const bool onAndroid = Application::platform() == DevicePlatform::Android;
    HostClassMethod behaviour;
    std::size_t index = 0;
    {
        auto s = state().lock();
        index = s->calls.size();
        // The record keeps just the first argument, while a script receives the full list:
        // arguments "a" and "b" are recorded as "a".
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
        // Reached only without a script; a script that answers nothing does not fall back to this.
        answer = Application::localeName(Application::systemLanguage());
    }
    auto s = state().lock();
    // An empty text counts as success and only a missing answer as failure. So an unscripted class
    // method fails, whereas an unscripted activity method in call() succeeds.
    if (index < s->calls.size()) s->calls[index].succeeded = answer.has_value();
    return answer;
}

std::string AndroidBridge::getStatic(const std::string& className, const std::string& field) {
    const std::string name = className + "." + field;
    std::string activity;
    std::size_t index = 0;
    {
        auto s = state().lock();
        index = record(*s, name, std::nullopt);
        activity = s->activity;
    }
    requireAndroid(name);
    std::string value;
    if (className == kPlayerClass && field == kCurrentActivity) {
        // Only this field depends on an activity; the two image locations can be read without one.
        if (activity.empty()) throw HostError(name + ": no activity");
        value = activity;
    } else if (className == kImagesMediaClass && field == kExternalContentUri) {
        value = kExternalImages;
    } else if (className == kImagesMediaClass && field == kInternalContentUri) {
        value = kInternalImages;
    } else {
        throw HostError("no static field " + name);
    }
    // Each failure above leaves by throwing, so the entry is marked only when a value was found.
    succeeded(index);
    return value;
}

ContentCursor AndroidBridge::managedQuery(const std::string& activity, const std::string& location,
                                          const std::vector<std::string>& projection) {
    HostContent content;
    std::string hosting;
    std::size_t index = 0;
    {
        auto s = state().lock();
        index = record(*s, "managedQuery", location);
        hosting = s->activity;
        if (auto it = s->content.find(location); it != s->content.end())
            content = it->second;
        else
            content.columns = projection;  // an empty location: any column, no rows
    }
    requireAndroid("managedQuery");
    // The name must match the activity noted while recording, normally the one getStatic()
    // returned. The empty test is separate because an empty name would equal an absent activity.
    if (activity.empty() || activity != hosting) throw HostError("managedQuery: no activity " + activity);
    // Built before the entry is marked, so an exception from the cursor leaves the call recorded
    // as failed.
    ContentCursor cursor(std::move(content), projection);
    succeeded(index);
    return cursor;
}

void AndroidBridge::setContent(const std::string& location, HostContent content) {
    state().lock()->content[location] = std::move(content);
}

void AndroidBridge::setHostClassMethod(const std::string& className, const std::string& method,
                                       HostClassMethod behaviour) {
    auto s = state().lock();
    // Must be joined exactly as in callStatic(), which looks the script up by this key.
    const std::string name = className + "." + method;
    // Erasing the script for the locale class's default method brings the built-in answer back.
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

std::size_t AndroidBridge::dispatchPending() {
    Dispatcher dispatcher;
    std::size_t count = 0;
    {
        auto s = state().lock();
        // Without a dispatcher nothing is taken out, so messages sent early are kept until one is
        // installed.
        if (!s->dispatcher) return 0;
        // This copy serves the whole round; a dispatcher installed during delivery takes over at
        // the next call.
        dispatcher = s->dispatcher;
        count = s->messages.size();  // what arrives during delivery waits for the next frame
    }
    std::size_t delivered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        HostMessage message;
        {
            // The lock covers only the removal, so the dispatcher can send further messages. With
            // three queued and a fourth sent during delivery, count stays 3 and the fourth
            // remains.
            auto s = state().lock();
            if (s->messages.empty()) break;  // a reset during delivery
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
            // The message has already left the queue, so it is not retried or counted, and the
            // loop goes on with the next one.
            Log::exception(std::current_exception());
        }
    }
    return delivered;
}

// Assigning a fresh State restores the defaults of its members, so a field added there needs no
// line here.
void AndroidBridge::reset() { *state().lock() = State{}; }

namespace {
const StateReset kAndroidBridgeReset{ResetOrder::kServices, "AndroidBridge", &AndroidBridge::reset};
}  // namespace

}  // namespace engine
