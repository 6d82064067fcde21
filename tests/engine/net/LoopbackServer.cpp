/*
 * A small HTTP/1.1 server for tests, bound to the loopback address, with optional TLS from a
 * self-signed certificate made on the spot. One thread accepts connections and starts a thread for
 * each; that thread does the handshake, reads one request, calls the handler and writes its reply.
 * Waiting is done in short polls that watch a shared stop flag, so destruction need not wait for
 * silent clients. The destructor joins the acceptor first and the connection threads after it. A
 * TlsIdentity must outlive the server that points to it.
 */
#include "tests/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace testing_net {

// Names match without regard to case, as HTTP requires. The first match wins, and a missing header
// gives an empty string, the same as an empty value.
std::string HttpExchange::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

// --- TLS identity ---

namespace {
// Adds one X.509 extension from OpenSSL's text form. X509_add_ext stores a copy at the end of the
// list, so the local one is freed here.
void addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject because it signs itself. The "hash" key
    // identifier is worked out from this subject, so the public key has to be set before the
    // extensions are added.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}
}  // namespace

TlsIdentity::TlsIdentity() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("key generation");
    // The stored number is one less than the version: 2 means X.509 version 3, the one that allows
    // extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago, which tolerates a small clock difference, until a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tidewake loopback"), -1, -1, 0);
    // Issuer equal to subject is what makes the certificate self-signed. name points into cert and
    // is not freed separately.
    X509_set_issuer_name(cert, name);
    addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(cert, NID_subject_key_identifier, "hash");
    // The only name a client can match is this address, so a URL with localhost fails the host
    // check.
    addExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last, since the signature covers the fields and extensions set above.
    if (!X509_sign(cert, key, EVP_sha256())) throw std::runtime_error("certificate signing");

    std::string pattern = (std::filesystem::temp_directory_path() / "tidewake-tls-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer; pattern then
    // holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("temporary folder");
    m_folder = pattern;
    m_certFile = m_folder + "/loopback.pem";
    FILE* file = std::fopen(m_certFile.c_str(), "w");
    if (!file) throw std::runtime_error("certificate file");
    // Only the certificate is written, for clients to use as a CA file. The private key stays in
    // memory.
    PEM_write_X509(file, cert);
    std::fclose(file);

    m_context = SSL_CTX_new(TLS_server_method());
    if (!m_context || SSL_CTX_use_certificate(m_context, cert) != 1 ||
        SSL_CTX_use_PrivateKey(m_context, key) != 1)
        throw std::runtime_error("TLS context");
    // The context holds its own references to both, so dropping these leaves it usable.
    X509_free(cert);
    EVP_PKEY_free(key);
}

TlsIdentity::~TlsIdentity() {
    SSL_CTX_free(m_context);
    // The overload with an error code keeps a failed clean-up from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

// --- connections ---

namespace {
using Clock = std::chrono::steady_clock;

// Gives plain and TLS sockets one interface for reading and writing; a null ssl means plain. It
// owns nothing: serve() frees the SSL object and closes the descriptor.
class Connection {
public:
    Connection(int fd, SSL* ssl, const std::atomic<bool>& stop) : m_fd(fd), m_ssl(ssl), m_stop(stop) {}

    // Waits until data can be read; false when the server stops or nothing comes for 5 s.
    bool waitReadable() {
        // OpenSSL may already hold decrypted bytes. poll() sees only the socket and would wait for
        // data that has arrived.
        if (m_ssl && SSL_pending(m_ssl) > 0) return true;
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!m_stop && Clock::now() < deadline) {
            pollfd p{m_fd, POLLIN, 0};
            // A 20 ms slice bounds how long a stop goes unnoticed.
            if (poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    // Returns the number of bytes, or zero or less when the peer closed, an error came up, the
    // wait ran out or the server is stopping. readRequest() treats these alike.
    long read(char* buffer, int size) {
        if (!waitReadable()) return -1;
        if (m_ssl) return SSL_read(m_ssl, buffer, size);
        return ::recv(m_fd, buffer, static_cast<size_t>(size), 0);
    }

    // Loops because a send may take only part of the data. MSG_NOSIGNAL covers plain sockets; the
    // TLS path relies on the signal mask set in serve(). Empty data succeeds without touching the
    // socket.
    bool write(std::string_view data) {
        while (!data.empty()) {
            long n = m_ssl ? SSL_write(m_ssl, data.data(), static_cast<int>(data.size()))
                           : ::send(m_fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            data.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }

    // Holds the connection until the server stops or the client goes away.
    void hold() {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) {
                char c;
                // Peeking tells a closed peer from one that sent more, without consuming anything.
                // Unread bytes keep poll() ready, so the short sleep prevents a busy loop.
                if (::recv(m_fd, &c, 1, MSG_PEEK) <= 0) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

private:
    int m_fd;
    SSL* m_ssl;
    const std::atomic<bool>& m_stop;
};

// Collects data up to the blank line that ends the head, splits the head, then reads on until the
// body has the announced length. Returns false if the connection ends early or the request line
// lacks its two spaces.
bool readRequest(Connection& connection, HttpExchange& exchange) {
    std::string data;
    char buffer[4096];
    size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        long n = connection.read(buffer, sizeof buffer);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
    }
    std::string_view head(data.data(), headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    size_t s1 = requestLine.find(' ');
    size_t s2 = requestLine.find(' ', s1 + 1);
    if (s1 == std::string_view::npos || s2 == std::string_view::npos) return false;
    exchange.method = std::string(requestLine.substr(0, s1));
    // For "GET /page HTTP/1.1" the spaces are at 3 and 9, so the target starts at 4 and is 9 - 3 -
    // 1 = 5 characters long.
    exchange.target = std::string(requestLine.substr(s1 + 1, s2 - s1 - 1));
    size_t length = 0;
    while (lineEnd != std::string_view::npos) {
        size_t start = lineEnd + 2;
        // Moves to the next line end before the line is examined, so the continue below can't
        // repeat a line. The last header has no line end within head, which stops the loop.
        lineEnd = head.find("\r\n", start);
        std::string_view line =
            head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string value(line.substr(colon + 1));
        // For a value of nothing but spaces the search returns npos, and erase then clears the
        // whole string.
        value.erase(0, value.find_first_not_of(' '));
        exchange.headers.emplace_back(std::string(line.substr(0, colon)), value);
        if (strcasecmp(exchange.headers.back().first.c_str(), "Content-Length") == 0)
            length = std::stoul(value);
    }
    // The last read may have gone past the head; those bytes are the start of the body. The 4
    // skips the two line ends.
    exchange.body = data.substr(headEnd + 4);
    while (exchange.body.size() < length) {
        long n = connection.read(buffer, sizeof buffer);
        if (n <= 0) return false;
        exchange.body.append(buffer, static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

LoopbackServer::LoopbackServer(Handler handler, const TlsIdentity* tls)
    : m_handler(std::move(handler)), m_tls(tls) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listen < 0) throw std::runtime_error("socket");
    int yes = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers can run side by side. getsockname()
    // below finds out which one it was.
    address.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listen, 16) != 0)
        throw std::runtime_error("bind");
    socklen_t size = sizeof address;
    getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    // Started last, because the new thread uses the listening socket at once.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters. Once the acceptor is joined no new connection threads can appear, so the
    // list swapped out below is complete. The socket is closed after its last user has ended.
    m_stop = true;
    m_acceptor.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (auto& thread : connections) thread.join();
    ::close(m_listen);
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackServer::acceptLoop() {
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        // Covers both a timeout and an error; either way the stop flag is looked at again.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(m_mutex);
        // Finished threads stay in the list until the destructor joins them. Connections run side
        // by side, so a handler may be called from several threads at once.
        m_connections.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackServer::serve(int fd) {
    // A TLS write to a client that hung up must fail, not raise SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // The mask applies to this thread only, so the rest of the test program keeps its signal
    // handling.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    timeval limit{5, 0};  // bounds a TLS handshake with a client that never speaks
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = nullptr;
    if (m_tls) {
        ssl = SSL_new(m_tls->context());
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {  // e.g. the client refused our certificate
            ERR_clear_error();
            SSL_free(ssl);
            ::close(fd);
            return;
        }
    }
    Connection connection(fd, ssl, m_stop);
    HttpExchange exchange;
    if (readRequest(connection, exchange)) {
        // Counted once a full request has been read and before the handler runs. A failed
        // handshake adds nothing, and a request that is never answered still counts.
        ++m_requests;
        HttpReply reply = m_handler(exchange);
        if (reply.neverAnswer) {
            connection.hold();
        } else {
            std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
            for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
            // Announces the full length even when the body goes out in two parts, so the client
            // can work out its progress. Each connection serves one request.
            head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
            std::string_view body(reply.body);
            // Without a midway hook half is the whole body, and the second write below has nothing
            // left to send.
            size_t half = reply.midway ? body.size() / 2 : body.size();
            if (connection.write(head) && connection.write(body.substr(0, half))) {
                if (reply.midway) reply.midway();
                connection.write(body.substr(half));
            }
        }
    }
    // SSL_shutdown tells the client that the stream ended on purpose. SSL_free leaves a descriptor
    // given through SSL_set_fd open, so it is closed separately.
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::close(fd);
}

}  // namespace testing_net
