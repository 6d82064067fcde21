#pragma once
// Stand-in for the device platform's cloud save store: named blobs of text kept with the local
// time they were saved at. Scriptable: the outcome of the next request (success, failure, no
// answer), queued first in first out. Unscripted, every request succeeds. Answers come at once
// by default; in deferred mode they wait for answerPending() (main thread).
// Callbacks may be empty; one that throws is logged and the store goes on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class CloudOutcome { Success, Failure, NoAnswer };

struct CloudBlob {
    std::string data;
    std::int64_t savedTicks = 0;  // the wall clock's local time at the save, in 100 ns ticks
};

class CloudStore {
public:
    using SaveCallback = std::function<void(bool success)>;
    // success false: the request failed; found false: nothing stored under the name.
    using LoadCallback = std::function<void(bool success, bool found, const CloudBlob& blob)>;

    // Stores data under name with the current local time.
    static void save(const std::string& name, std::string data, SaveCallback callback);
    // Reads what is stored under name (also used for the saved time alone).
    static void load(const std::string& name, LoadCallback callback);

    // What the store holds under name now, without a request.
    static std::optional<CloudBlob> stored(const std::string& name);
    // How many save and load requests were asked for.
    static int saveCount();
    static int loadCount();

    // --- scripting ---
    static void queueOutcome(CloudOutcome outcome);
    // Puts a blob in the store directly.
    static void put(const std::string& name, CloudBlob blob);
    static void setDeferred(bool deferred);
    static std::size_t answerPending();

    // Empty, unscripted, answers at once (for the test harness).
    static void reset();
};

}  // namespace engine
