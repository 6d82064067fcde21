#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for web client tests: one thread per connection, one
// request per connection, optionally over TLS with a self-signed certificate made in the test.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace testing_net {

using Header = std::pair<std::string, std::string>;

struct HttpExchange {
    std::string method;
    std::string target;
    std::vector<Header> headers;
    std::string body;
    // A request header by name, compared without case; empty when absent.
    std::string header(const std::string& name) const;
};

struct HttpReply {
    int status = 200;
    std::string reason = "OK";
    std::vector<Header> headers;
    std::string body;
    bool neverAnswer = false;      // hold the connection open without answering until the server stops
    std::function<void()> midway;  // called after half the body was sent (before the rest)
};

// A self-signed certificate for IP 127.0.0.1 only, with its key, and the PEM file of the certificate.
class TlsIdentity {
public:
    TlsIdentity();
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    const std::string& certificateFile() const { return m_certFile; }
    SSL_CTX* context() const { return m_context; }

private:
    SSL_CTX* m_context = nullptr;
    std::string m_folder;
    std::string m_certFile;
};

class LoopbackServer {
public:
    using Handler = std::function<HttpReply(const HttpExchange&)>;

    // Listens on an ephemeral port of 127.0.0.1; over TLS when an identity is given (kept by the caller).
    explicit LoopbackServer(Handler handler, const TlsIdentity* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:port" + path (https for TLS).
    std::string url(const std::string& path) const;
    // Requests read completely so far.
    int requestCount() const { return m_requests.load(); }

private:
    void acceptLoop();
    void serve(int fd);

    Handler m_handler;
    const TlsIdentity* m_tls;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::mutex m_mutex;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};

}  // namespace testing_net
