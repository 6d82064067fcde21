#pragma once
// Queues typed requests and hands them, one a frame and first in first out, to the server of
// their type; answers arrive later through the callbacks. A game derives from it:
// `class Net : public Zelkor::ServerManager<Net>`.

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "framework/console/Console.h"
#include "framework/server/C2S.h"
#include "framework/server/Server.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Zelkor {

template <class T>
class ServerManager : public ComponentSingleton<T> {
public:
    enum class eType : int32_t { Virtual = 1, Real = 2 };
    struct Request {
        int32_t protocol = 0;
        std::string packet;
        int32_t serverType = 0;
        Server::Callback callback;
    };

    virtual void initialize() {}

    // A type already used logs "Duplicated server type {0}" and changes nothing.
    template <class S>
    std::shared_ptr<S> createServer(int32_t type, const std::optional<Server::Crypt>& crypt = std::nullopt) {
        if (m_servers.contains(type)) {
            Console::error("Duplicated server type {0}", type);
            return nullptr;
        }
        auto server = std::make_shared<S>();
        server->initialize(crypt);
        m_servers.emplace(type, server);
        return server;
    }
    template <class S>
    std::shared_ptr<S> createServer(eType type, const std::optional<Server::Crypt>& crypt = std::nullopt) {
        return createServer<S>(static_cast<int32_t>(type), crypt);
    }
    template <class S>
    std::shared_ptr<S> getServer(int32_t type) const {
        auto it = m_servers.find(type);
        return it == m_servers.end() ? nullptr : std::dynamic_pointer_cast<S>(it->second);
    }

    // Queues the request for its server; a missing packet or server drops it (logged), an
    // invalid packet is dropped without an answer.
    virtual void request(int32_t serverType, std::shared_ptr<C2S> c2s, Server::Callback callback) {
        Console::assert_(c2s != nullptr);
        Console::assert_(static_cast<bool>(callback));
        if (!c2s) return;
        auto it = m_servers.find(serverType);
        if (it == m_servers.end() || !it->second) {
            Console::assert_(false, "Failed request, server is null");
            return;
        }
        Server& server = *it->second;
        server.preprocessPacket(*c2s);
        if (!server.isValidPacket(*c2s)) return;
        std::string packet = server.toJson(*c2s);
        // The body is the player's data: only its protocol and length are logged.
        Console::debug("Request protocol {0}, {1} bytes", c2s->pid, static_cast<int64_t>(packet.size()));
        m_requests.push_back({c2s->pid, std::move(packet), serverType, std::move(callback)});
    }
    void request(eType serverType, std::shared_ptr<C2S> c2s, Server::Callback callback) {
        request(static_cast<int32_t>(serverType), std::move(c2s), std::move(callback));
    }
    void deleteAllDB() {
        for (auto& [type, server] : m_servers)
            if (server) server->deleteAllDB();
    }
    std::size_t requestCount() const { return m_requests.size(); }

protected:
    // One request a frame; whatever its server throws is logged and the request is gone.
    void onUpdate() override {
        if (m_requests.empty()) return;
        Request request = std::move(m_requests.front());
        m_requests.pop_front();
        auto it = m_servers.find(request.serverType);
        if (it == m_servers.end() || !it->second) return;
        std::shared_ptr<Server> server = it->second;
        try {
            server->process(request.protocol, request.packet, engine::Ref<engine::Behaviour>(this),
                            std::move(request.callback));
        } catch (const std::exception& e) {
            Console::exception(e);
        }
    }

    std::deque<Request> m_requests;
    std::map<int32_t, std::shared_ptr<Server>> m_servers;
};

}  // namespace Zelkor
