#pragma once
// Stand-in for the bridge to the hosting Android activity.
// Calls: the game calls a method of the current activity by name, with no or one text argument.
// Every call is recorded; a failure (not on Android, no activity, the host method throws) is
// swallowed without a log and reported only by the return value. Host behaviour is scriptable
// per method name; a method without a script succeeds and does nothing.
// Classes: the game also calls static methods of the host's classes by class and method name
// (e.g. "java.util.Locale" "getDefault"), which answer a text; recorded and scriptable like
// the activity's methods. Without a script, the host's locale class answers the device
// language's locale ("en_US"); any other class answers nothing.
// Content: the host's static fields are read by class and field name (the engine's player
// class's "currentActivity" is the hosting activity; the image media store's class holds its
// external and internal content locations). The activity's "managedQuery" asks a content location
// for the columns of a projection and answers a ContentCursor over its rows. Content is scripted
// per location; an unscripted location holds no rows. These calls throw HostError when they
// fail (not on Android, no activity, no such class, field or column) and are recorded in calls().
// Messages: the host sends a named message to a named scene object (e.g. "RewardCallBack" to
// "ShowADManager"). sendMessage() only queues it (from any thread); the player drains the queue
// once a frame with dispatchPending(), which hands each message to the dispatcher installed by
// whoever owns the scene objects.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ContentCursor.h"

namespace engine {

// One call of a host method, as recorded.
struct HostCall {
    std::string method;
    std::optional<std::string> argument;  // empty for a call without argument
    bool succeeded = false;
};

// One message from the host to a scene object.
struct HostMessage {
    std::string objectName;  // e.g. "ShowADManager"
    std::string methodName;  // e.g. "RewardCallBack"
    std::string text;        // the one text argument, often empty
};

class AndroidBridge {
public:
    // A scripted host method; throwing makes the call fail.
    using HostMethod = std::function<void(const std::optional<std::string>& argument)>;
    // Delivers a message; answers false when no object or method of those names exists.
    using Dispatcher = std::function<bool(const HostMessage& message)>;

    // The hosting activity's name; empty when there is none. "TidewakeActivity" unless set.
    static std::string currentActivity();
    static void setCurrentActivity(std::string name);
    // True when calls can reach a host: the platform is Android and there is an activity.
    static bool hasActivity();

    // Calls the activity's method by name without argument; true when the host method ran.
    static bool callActivity(const std::string& method);
    // Calls the activity's method by name with one text argument; true when the host method ran.
    static bool callActivity(const std::string& method, const std::string& argument);
    // A host class's static method answering a text (nothing: the call failed).
    using HostClassMethod = std::function<std::optional<std::string>(const std::vector<std::string>& arguments)>;
    // The host's locale class and its method answering the default locale's text.
    static constexpr const char* kLocaleClass = "java.util.Locale";
    static constexpr const char* kLocaleDefault = "getDefault";

    // Calls a static method of a host class with text arguments; its text, or nothing when the
    // call fails (not on Android, no such class or method, the host throws). Recorded in calls()
    // as "className.method".
    static std::optional<std::string> callStatic(const std::string& className, const std::string& method,
                                                 const std::vector<std::string>& arguments = {});
    // Scripts a host class's static method (an empty function removes the script).
    static void setHostClassMethod(const std::string& className, const std::string& method,
                                   HostClassMethod behaviour);

    // The engine's player class on the host and its static field holding the hosting activity.
    static constexpr const char* kPlayerClass = "org.tidewake.engine.HostPlayer";
    static constexpr const char* kCurrentActivity = "currentActivity";
    // The host's media store of images and its static fields naming its two content locations.
    static constexpr const char* kImagesMediaClass = "android.provider.MediaStore$Images$Media";
    static constexpr const char* kExternalContentUri = "EXTERNAL_CONTENT_URI";
    static constexpr const char* kInternalContentUri = "INTERNAL_CONTENT_URI";
    // The locations those fields hold.
    static constexpr const char* kExternalImages = "content://media/external/images/media";
    static constexpr const char* kInternalImages = "content://media/internal/images/media";

    // A static field of a host class as text; recorded as "className.field". Throws HostError
    // when not on Android or the class has no such field (currentActivity: when there is none).
    static std::string getStatic(const std::string& className, const std::string& field);
    // The activity's "managedQuery": the rows of a content location in the projection's columns,
    // all of them in stored order (no selection, no sort order). Recorded as "managedQuery" with
    // the location. Throws HostError when not on Android, when activity is not the hosting
    // activity, or when the location holds no such column.
    static ContentCursor managedQuery(const std::string& activity, const std::string& location,
                                      const std::vector<std::string>& projection);
    // Scripts what a content location holds (replacing what it held).
    static void setContent(const std::string& location, HostContent content);

    // Scripts the host's method of that name (an empty function removes the script).
    static void setHostMethod(const std::string& method, HostMethod behaviour);
    // Every call made since the last reset, in order.
    static std::vector<HostCall> calls();

    // Queues a message from the host; safe from any thread.
    static void sendMessage(const std::string& objectName, const std::string& methodName,
                            const std::string& text = "");
    // Messages waiting for the next dispatchPending().
    static std::size_t pendingMessageCount();
    // Installs the delivery of messages to scene objects (empty: messages wait in the queue).
    static void setDispatcher(Dispatcher dispatcher);
    // Delivers the messages queued before the call, in order; those sent meanwhile wait for the
    // next call. A message nobody receives is dropped with a warning. Returns how many were delivered.
    static std::size_t dispatchPending();

    // No scripts, no calls, no messages, no dispatcher; default activity (for the test harness).
    static void reset();

private:
    static bool call(const std::string& method, std::optional<std::string> argument);
};

}  // namespace engine
