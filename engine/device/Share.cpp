/*
 * Keeps share requests in one process-wide list behind a lock; shared() hands out a copy, which
 * later shares leave unchanged.
 */
#include "engine/device/Share.h"

#include "engine/core/Guarded.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
// Built on first use, so a share during static start-up finds it ready.
Guarded<std::vector<ShareRequest>>& records() {
    static Guarded<std::vector<ShareRequest>> r;
    return r;
}
}  // namespace

void Share::share(ShareRequest request) { records().lock()->push_back(std::move(request)); }

std::vector<ShareRequest> Share::shared() { return *records().lock(); }

void Share::reset() { records().lock()->clear(); }

namespace {
const StateReset kShareReset{ResetOrder::kServices, "Share", &Share::reset};
}  // namespace

}  // namespace engine
