#pragma once
// Asks the application store whether it offers a newer version than the one running: fetches
// the store's public page of the application's identifier, cuts the store version out of it and
// answers through a callback, exactly once on every path (no network, time-out, error, a page
// it cannot read: no update). A counter per store version, kept in the preference store, limits
// how often one store version is offered.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace Zelkor {

class AndroidVersionChecker : public engine::Behaviour {
public:
    // needUpdate, and the store version (untrimmed) when an update is offered, else nothing.
    using Callback = std::function<void(bool needUpdate, const std::optional<std::string>& playStoreVersion)>;

    // Without network answers (false, nothing) at once; otherwise starts the check routine on
    // this component. maxCheckCount: offers of one store version (5 in the game); timeOut in
    // seconds of scaled time (2.0 in the game).
    void check(int32_t maxCheckCount, float timeOut, Callback callback);

    // True (nothing changed) when the counter of playStoreVersion is at maxCheckCount or more;
    // else raises it by one (1 when absent) and answers false. Does not flush the store. A blank
    // version, and one whose key holds a text (another record of the store), count as checked
    // and write nothing.
    static bool isAlreadyCheck(int32_t maxCheckCount, const std::string& playStoreVersion);
    // The store version cut from a store page, or nothing when the page lacks the markers or is
    // too short for them.
    static std::optional<std::string> parseStoreVersion(std::string_view page);
    // The store page address of an application identifier, in English.
    static std::string storeUrl(std::string_view identifier);

    // The store's web host (configuration); "play.google.com" unless set.
    static const std::string& storeHost();
    static void setStoreHost(std::string host);

private:
    engine::Routine coCheck(int32_t maxCheckCount, float timeOut, Callback callback);
};

}  // namespace Zelkor
