#pragma once
// An HTTP or HTTPS server on 127.0.0.1 (an ephemeral port) for the server layer's tests, over
// cpp-httplib, serving POST requests on its own threads until destroyed.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_server {

class Identity;

struct Received {
    std::string path;
    std::string contentType;
    std::string body;
};

class LoopbackHttpServer {
public:
    // status, body and content type of the answer to one request.
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0;  // wait before answering (to outlast a client's time-out)
    };
    using Handler = std::function<Reply(const Received&)>;

    // Plain HTTP without an identity, else HTTPS presenting it (kept by the caller).
    explicit LoopbackHttpServer(Handler handler, const Identity* tls = nullptr);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:port" + path, or https.
    std::string url(const std::string& path) const;
    std::vector<Received> received() const;

private:
    Handler m_handler;
    std::unique_ptr<httplib::Server> m_server;
    bool m_tls = false;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
    std::atomic<bool> m_stopping{false};
};

}  // namespace testing_server
