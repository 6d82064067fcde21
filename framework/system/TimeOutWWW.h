#pragma once
// A web download (GET) that its waiter gives up on after a number of seconds of scaled frame
// time. Polled once a frame through keepWaiting(); releasing it aborts a download still running.

#include <string>

#include "engine/net/WebBackend.h"
#include "engine/net/WebRequest.h"

namespace Zelkor {

class TimeOutWWW {
public:
    // Starts the GET of url; timeout in seconds, 0 or less: none. Usually 2.
    TimeOutWWW(const std::string& url, float timeout);
    ~TimeOutWWW();
    TimeOutWWW(const TimeOutWWW&) = delete;
    TimeOutWWW& operator=(const TimeOutWWW&) = delete;

    // The once-a-frame test: with a time-out, false (and timedOut set) once the waited time is
    // past it, else this frame's scaled time is added; then whether the download still runs.
    bool keepWaiting();
    // True once the waiter gave up on the time-out.
    bool timedOut() const { return m_timedOut; }
    // The error text of the finished download; empty when it succeeded or still runs.
    std::string error() const;
    // The page text of the finished download.
    std::string text() const;

private:
    engine::WebRequestPtr m_request;
    float m_timeout;
    float m_elapsedTime = 0.0f;
    bool m_timedOut = false;
};

}  // namespace Zelkor
