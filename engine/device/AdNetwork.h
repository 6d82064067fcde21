#pragma once
// Stand-in for the advertisement networks behind the ad units: each unit (by its unit id) loads
// an advertisement and shows it; the end of a shown advertisement is reported later.
// Scriptable per unit: the outcome of the next load (loaded, failed, no answer) and of the next
// show (done, failed, stopped, no answer). Unscripted, a load succeeds and a show ends Done.
// Answers come at once by default; in deferred mode they wait for answerPending() (main thread).
// Callbacks may be empty; one that throws is logged and the network goes on.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class AdLoadOutcome { Loaded, Failed, NoAnswer };
enum class AdShowOutcome { Done, Failed, Stopped, NoAnswer };

class AdNetwork {
public:
    using LoadCallback = std::function<void(bool loaded)>;
    using EndCallback = std::function<void(AdShowOutcome outcome)>;

    // Asks the unit to load an advertisement; the callback gets whether one is ready.
    static void load(const std::string& unitId, LoadCallback callback);
    // True while the unit holds a loaded advertisement that was not shown yet.
    static bool isLoaded(const std::string& unitId);
    // Shows the loaded advertisement (used up by the show); false, with nothing shown and no
    // report, when none is loaded. The end is reported through onEnd.
    static bool show(const std::string& unitId, EndCallback onEnd);

    // Load requests and shows so far, as unit ids in order.
    static std::vector<std::string> loadRequests();
    static std::vector<std::string> shows();

    // --- scripting ---
    // The outcome of the unit's next load or show (queued per unit, first in first out).
    static void queueLoad(const std::string& unitId, AdLoadOutcome outcome);
    static void queueShow(const std::string& unitId, AdShowOutcome outcome);
    // Marks the unit loaded at once, without a request.
    static void setLoaded(const std::string& unitId, bool loaded);
    static void setDeferred(bool deferred);
    // Delivers the answers held so far, in order; returns how many.
    static std::size_t answerPending();

    // Nothing loaded, recorded or scripted; answers at once (for the test harness).
    static void reset();
};

}  // namespace engine
