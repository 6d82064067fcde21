#pragma once
// The real web back end over libcurl. One worker thread drives every transfer through the multi
// interface; requests complete on that thread. Certificates and host names are always verified:
// there is deliberately no switch to turn that off. Only http and https URLs are fetched, and a
// redirect from https goes to https only.

#include <memory>
#include <string>
#include <thread>

#include "engine/net/WebBackend.h"

namespace engine {

struct CurlOptions {
    std::string caFile;                 // PEM file of trusted certificates; empty: the system's store
    double connectTimeoutSeconds = 10;  // for the connection phase alone; 0 or less: libcurl's default
    std::string userAgent;               // empty: no User-Agent header
    long maxRedirects = 5;  // redirects followed; 0 follows none
};

class CurlWebBackend : public WebBackend {
public:
    explicit CurlWebBackend(CurlOptions options = {});
    // Stops the worker; requests still running end with WebError::Aborted.
    ~CurlWebBackend() override;
    CurlWebBackend(const CurlWebBackend&) = delete;
    CurlWebBackend& operator=(const CurlWebBackend&) = delete;

    // Hands the request to the worker thread and returns at once.
    void start(const WebRequestPtr& request) override;
    const CurlOptions& options() const;

private:
    struct Worker;
    std::shared_ptr<Worker> m_worker;
    std::thread m_thread;
};

}  // namespace engine
