#include "engine/device/Share.h"

#include <mutex>
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
std::mutex& stateMutex() {
    static std::mutex m;
    return m;
}
std::vector<ShareRequest>& records() {
    static std::vector<ShareRequest> r;
    return r;
}
}  // namespace

void Share::share(ShareRequest request) {
    std::lock_guard lock(stateMutex());
    records().push_back(std::move(request));
}

std::vector<ShareRequest> Share::shared() {
    std::lock_guard lock(stateMutex());
    return records();
}

void Share::reset() {
    std::lock_guard lock(stateMutex());
    records().clear();
}

namespace {
const StateReset kShareReset{ResetOrder::kServices, "Share", &Share::reset};
}  // namespace

}  // namespace engine
