#pragma once
// The default web back end: there is no network, so every request fails at once with "offline".

#include "engine/net/WebBackend.h"

namespace engine {

class OfflineWebBackend : public WebBackend {
public:
    // Completes the request on the calling thread with WebError::Offline.
    void start(const WebRequestPtr& request) override;
};

}  // namespace engine
