/*
 * Posts a packet to the server address and turns whatever comes back into one callback. process()
 * checks the address, builds the body and sends it, then either blocks until the request is done
 * or leaves the polling to a routine on the runner. Both ways meet in handleResponse(), which
 * chooses between recvSuccess() for decrypting and parsing and recvError() for a response with
 * error -1. The mode flags, crypt and parsers are members that have to be set before a request
 * uses them.
 */
#include "framework/server/RealServer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/net/HttpStatus.h"
#include "engine/net/WebClient.h"
#include "engine/routine/Wait.h"

namespace Zelkor {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative char values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Gives the lower-case scheme and host, or nothing if either is missing. The rest is cut at the
// first slash, question mark or hash before user info and port are removed, so an at sign or colon
// in the path cannot change the host.
std::optional<UrlParts> splitUrl(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) return std::nullopt;
    UrlParts parts{lower(url.substr(0, schemeEnd)), ""};
    std::string rest = url.substr(schemeEnd + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // User info ends at the last at sign: "localhost@other:80" yields the host "other", not
    // "localhost".
    if (const std::size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    // A bracketed IPv6 host contains colons itself, so it ends at the bracket: "[::1]:8080" yields
    // "[::1]".
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string::npos) return std::nullopt;
        parts.host = rest.substr(0, close + 1);
    } else {
        parts.host = rest.substr(0, rest.find(':'));
    }
    parts.host = lower(parts.host);
    if (parts.host.empty()) return std::nullopt;
    return parts;
}

// Expects the lower-case host from splitUrl(). No name is resolved: "127.example" fails on its
// letters and "127.1" on having one dot instead of three.
bool isLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 written as a dotted IPv4 address.
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

}  // namespace

std::string RealServer::refuseUrl(const std::string& url) const {
    std::optional<UrlParts> parts = splitUrl(url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) return "invalid server address";
    // Checked before the loopback exception, so HTTPS mode refuses plain HTTP even to the local
    // host.
    if (m_isHttps && parts->scheme != "https") return "https is required";
    if (parts->scheme == "http" && !isLoopback(parts->host)) return "plain http is only allowed to the loopback host";
    return "";
}

std::string RealServer::makePacketData(const std::string& packet) const {
    if (!m_isCrypt) return packet;
    return engine::toJson(PacketData{encrypt(packet)});
}

void RealServer::process(int32_t protocolType, const std::string& packet, engine::Ref<engine::Behaviour> runner,
                         Callback callback) {
    // The base only asserts the arguments; the sending is done here.
    Server::process(protocolType, packet, runner, callback);
    const std::string url = getUrl();
    if (std::string refusal = refuseUrl(url); !refusal.empty()) {
        recvError(refusal, callback);
        return;
    }
    // Blocking needs HTTPS on and its async flag off; with the default flags the routine is used.
    // Only the routine needs a runner, so a missing one is an error just for that mode.
    const bool waitHere = m_isHttps && !m_isHttpsAsync;
    if (!waitHere && !runner) {
        recvError("no runner for the answer", callback);
        return;
    }
    engine::WebRequestOptions options;
    options.method = "POST";
    options.url = url;
    options.body = makePacketData(packet);
    options.headers = {{"Content-Type", "application/json"}};
    options.timeoutSeconds = m_timeoutSeconds;
    std::shared_ptr<engine::WebRequest> request = engine::WebClient::send(std::move(options));
    if (waitHere) {
        // The request's own time-out bounds this wait.
        while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        handleResponse(protocolType, *request, callback);
        return;
    }
    // The weak pointer is set only if a shared_ptr owns this server, as with createServer();
    // otherwise the routine would find no server and drop the answer.
    runner->startRoutine(coWaitResponse(weak_from_this(), protocolType, request, std::move(callback)));
}

// Static and with parameters by value, because the routine outlives the call that started it.
// Holding the server weakly lets it be destroyed while a request is pending; the callback is then
// not called.
engine::Routine RealServer::coWaitResponse(std::weak_ptr<Server> server, int32_t protocol,
                                           std::shared_ptr<engine::WebRequest> request, Callback callback) {
    while (!request->isDone()) co_await engine::nextFrame();
    std::shared_ptr<Server> alive = server.lock();
    if (!alive) co_return;  // the server was disposed meanwhile
    // The cast holds because process() of this class is what starts the routine.
    static_cast<RealServer&>(*alive).handleResponse(protocol, *request, callback);
}

void RealServer::handleResponse(int32_t protocol, const engine::WebRequest& request, const Callback& callback) {
    const long status = request.statusCode();
    // A 200 that still carries a transport error goes to the status branch below; a status of 0
    // reports the request's own error text.
    if (status == 200 && request.errorKind() == engine::WebError::None) {
        recvSuccess(protocol, request.text(), callback);
    } else if (status != 0) {
        recvError(status, callback);
    } else {
        recvError(request.error(), callback);
    }
}

void RealServer::recvSuccess(int32_t protocol, std::string text, const Callback& callback) {
    // Decrypted before the empty check, so a body that decrypts to nothing is also answered as an
    // error.
    if (m_isCrypt) text = decrypt(text);
    Console::info("recv success : protocol {0}, {1} bytes", protocol, static_cast<int64_t>(text.size()));
    if (text.empty()) {
        recvError(std::string("text is empty"), callback);
        return;
    }
    std::shared_ptr<S2C> response = m_protocolParser.parse(protocol, text);
    // An unregistered protocol arrives here as null and is passed on, so callbacks must check for
    // it.
    if (callback) callback(std::move(response));
}

void RealServer::recvError(long statusCode, const Callback& callback) {
    recvError("statusCode " + engine::HttpStatus::name(statusCode), callback);
}

void RealServer::recvError(const std::string& error, const Callback& callback) {
    Console::info("post error : {0}", error);
    // The reason stays in the log; the caller sees only -1.
    if (callback) callback(S2C::createError(-1));
}

}  // namespace Zelkor
