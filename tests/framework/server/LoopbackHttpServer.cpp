/*
 * Runs a cpp-httplib server on a background thread and answers POST requests through the handler
 * given by the test. The constructor binds first, then starts the thread and waits until the
 * server is running, so url() is usable as soon as it returns. Requests are recorded before the
 * handler runs and can be read from the test's thread, with a mutex around the list.
 */
#include "tests/framework/server/LoopbackHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

#include "tests/framework/server/TestCertificateAuthority.h"

namespace testing_server {

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const Identity* tls)
    : m_handler(std::move(handler)), m_tls(tls != nullptr) {
    if (tls) {
        m_server = std::make_unique<httplib::SSLServer>([tls](SSL_CTX& ctx) {
            return SSL_CTX_use_certificate(&ctx, tls->cert()) == 1 && SSL_CTX_use_PrivateKey(&ctx, tls->key()) == 1;
        });
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    // One request a connection: stopping never waits for an idle keep-alive connection.
    m_server->set_keep_alive_max_count(1);
    m_server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Received got{request.path, request.get_header_value("Content-Type"), request.body};
        {
            // The lock ends before the handler and its delay, so received() does not wait for a
            // slow answer.
            std::lock_guard lock(m_mutex);
            m_received.push_back(got);
        }
        Reply reply = m_handler(got);
        // Sleep in small steps so that stopping the server is not held up.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.delaySeconds);
        while (!m_stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    // Thrown before m_thread starts: destroying a joinable std::thread while unwinding would end
    // the process.
    if (m_port <= 0) throw std::runtime_error("cannot bind the loopback server");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Set before stop(), so that a handler still in its delay loop leaves it and the join below
    // returns soon.
    m_stopping = true;
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<Received> LoopbackHttpServer::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

}  // namespace testing_server
