#pragma once
// A server reached over HTTP or HTTPS: posts the request packet's JSON (or, with the cipher on,
// {"data": AES text of it}) to getUrl() and parses the answer with the parser registered for the
// protocol. Every transport failure answers a response with error -1. Plain HTTP goes only to the
// loopback host; HTTPS always checks the certificate chain and host name (the engine's client).
// Answers are handled on the main thread: the asynchronous modes poll from a routine on the
// runner; the synchronous one waits inside process().

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/json/JsonField.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "framework/server/RealProtocolParser.h"
#include "framework/server/Server.h"

namespace Zelkor {

class RealServer : public Server {
public:
    struct PacketData {
        std::string data;
        static constexpr auto jsonFields() { return std::tuple{engine::jsonField("data", &PacketData::data)}; }
    };
    struct RequestState {
        int32_t protocolType = 0;
        Callback callback;
    };

    // Seconds a request may take before it answers error -1. Usually 10.
    static constexpr double kDefaultTimeoutSeconds = 10;

    void process(int32_t protocolType, const std::string& packet, engine::Ref<engine::Behaviour> runner,
                 Callback callback) override;
    // The body text of the wire format.
    std::string makePacketData(const std::string& packet) const;
    virtual void recvSuccess(int32_t protocol, std::string text, const Callback& callback);
    // "statusCode " and the status name, e.g. "statusCode NotFound".
    virtual void recvError(long statusCode, const Callback& callback);
    // "post error : {0}" at info level; the callback gets a response with error -1.
    virtual void recvError(const std::string& error, const Callback& callback);
    // The server address; none in the base.
    virtual std::string getUrl() { return ""; }

    template <class T>
    void addProtocolParser(int32_t protocol) {
        m_protocolParser.addParser<T>(protocol);
    }

    bool isHttps() const { return m_isHttps; }
    bool isHttpsAsync() const { return m_isHttpsAsync; }
    double timeoutSeconds() const { return m_timeoutSeconds; }

protected:
    void setIsHttps(bool isHttps) { m_isHttps = isHttps; }
    void setIsHttpsAsync(bool isAsync) { m_isHttpsAsync = isAsync; }
    void setTimeoutSeconds(double seconds) { m_timeoutSeconds = seconds; }
    // Why the address may not be used in the current mode; empty when it may.
    std::string refuseUrl(const std::string& url) const;
    // Hands a finished request to recvSuccess or recvError.
    void handleResponse(int32_t protocol, const engine::WebRequest& request, const Callback& callback);

    RealProtocolParser m_protocolParser;
    bool m_isHttpsAsync = true;
    bool m_isHttps = false;
    double m_timeoutSeconds = kDefaultTimeoutSeconds;

private:
    static engine::Routine coWaitResponse(std::weak_ptr<Server> server, int32_t protocol,
                                          std::shared_ptr<engine::WebRequest> request, Callback callback);
};

}  // namespace Zelkor
