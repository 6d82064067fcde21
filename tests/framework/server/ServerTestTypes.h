/*
 * Gives the tests one small exchange: a request with a fish id and a note, and a response with an
 * amount of gold, both turned to JSON through the field lists they declare. catchRequest() fills a
 * request ready to send.
 */
#pragma once
// Request and response types, servers and the manager shared by the server layer's tests.

#include <string>
#include <tuple>

#include "framework/server/C2S.h"
#include "framework/server/RealServer.h"
#include "framework/server/S2C.h"
#include "framework/server/ServerManager.h"

namespace testing_server {

inline constexpr int32_t kCatchProtocol = 7;

struct CatchRequest : public Zelkor::C2S {
    int32_t fishId = 0;
    std::string note;
    // The base fields are joined in front, so pid is written first:
    // {"pid":7,"fishId":3,"note":"tuna"}.
    static constexpr auto jsonFields() {
        return std::tuple_cat(Packet::jsonFields(), std::tuple{engine::jsonField("fishId", &CatchRequest::fishId),
                                                               engine::jsonField("note", &CatchRequest::note)});
    }
    // engine::toJson() gets the static type of *this, so a derived packet needs its own override
    // to have its own fields written.
    std::string toJson() const override { return engine::toJson(*this); }
};

struct CatchResponse : public Zelkor::S2C {
    int64_t gold = 0;
    static constexpr auto jsonFields() {
        return std::tuple_cat(S2C::jsonFields(), std::tuple{engine::jsonField("gold", &CatchResponse::gold)});
    }
    std::string toJson() const override { return engine::toJson(*this); }
};

inline std::shared_ptr<CatchRequest> catchRequest(int32_t fishId, int32_t pid = kCatchProtocol) {
    auto request = std::make_shared<CatchRequest>();
    request->pid = pid;
    request->fishId = fishId;
    request->note = "tuna";
    return request;
}

class TestServers : public Zelkor::ServerManager<TestServers> {};

// A real server whose address and switches the test sets.
class TestRealServer : public Zelkor::RealServer {
public:
    std::string url;
    std::string getUrl() override { return url; }
    // Sets all four switches on every call; leaving out the timeout puts the default back instead
    // of keeping an earlier value.
    void configure(bool https, bool async, bool crypt, double timeoutSeconds = kDefaultTimeoutSeconds) {
        setIsHttps(https);
        setIsHttpsAsync(async);
        setIsCrypt(crypt);
        setTimeoutSeconds(timeoutSeconds);
    }
};

}  // namespace testing_server
