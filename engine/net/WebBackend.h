#pragma once
// The interface behind WebClient: something that carries requests out and completes them.

#include <memory>

#include "engine/net/WebRequest.h"

namespace engine {

using WebRequestPtr = std::shared_ptr<WebRequest>;

class WebBackend {
public:
    virtual ~WebBackend() = default;
    // Takes the request over; it completes later (or at once) through WebRequest::complete.
    virtual void start(const WebRequestPtr& request) = 0;
};

}  // namespace engine
