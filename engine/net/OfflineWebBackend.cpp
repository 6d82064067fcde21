/*
 * Completes a request before start() returns; null is ignored.
 */
#include "engine/net/OfflineWebBackend.h"

namespace engine {

void OfflineWebBackend::start(const WebRequestPtr& request) {
    if (request) request->complete({0, {}, {}, WebError::Offline, "offline"});
}

}  // namespace engine
