/*
 * Starts a web request on construction and lets a per-frame poll decide when to stop waiting.
 */
#include "framework/system/TimeOutWWW.h"

#include "engine/core/Time.h"
#include "engine/net/WebClient.h"

namespace Zelkor {

// The engine's own time-out stays off: the waiter counts scaled frame time itself.
TimeOutWWW::TimeOutWWW(const std::string& url, float timeout)
    : m_request(engine::WebClient::get(url)), m_timeout(timeout) {}

TimeOutWWW::~TimeOutWWW() {
    if (m_request && !m_request->isDone()) m_request->abort();
}

bool TimeOutWWW::keepWaiting() {
    if (m_timeout > 0.0f) {
        // The test precedes the addition: with a limit of 2, 1.9 waited and a 0.2 frame, this call
        // still goes by the download and the next one gives up.
        if (m_elapsedTime > m_timeout) {
            m_timedOut = true;
            return false;
        }
        m_elapsedTime += engine::Time::deltaTime();
    }
    return m_request && !m_request->isDone();
}

std::string TimeOutWWW::error() const {
    if (!m_request) return "no request";
    // A request given up on but still running also gives an empty text, so timedOut() has to be
    // asked as well.
    return m_request->isDone() ? m_request->error() : std::string();
}

std::string TimeOutWWW::text() const { return m_request ? m_request->text() : std::string(); }

}  // namespace Zelkor
