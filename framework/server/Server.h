#pragma once
// A server that answers protocol requests: the base of the real (HTTP) and virtual (local)
// servers. Bodies may be wrapped in the AES text cipher with the server's crypt.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "framework/console/Console.h"
#include "framework/server/PacketJson.h"
#include "framework/server/C2S.h"
#include "framework/server/S2C.h"

namespace Zelkor {

class Server : public std::enable_shared_from_this<Server> {
public:
    // Initialisation vector and key of the cipher, as Base64 texts.
    struct Crypt {
        std::string iv;
        std::string key;
    };
    // Gets the response; null only for a protocol that no parser knows.
    using Callback = std::function<void(std::shared_ptr<S2C> response)>;

    virtual ~Server() = default;
    void Dispose() { Dispose(true); }
    virtual void initialize(const std::optional<Crypt>& crypt) { setCrypt(crypt); }
    // False with "Invalid packet, protocol is zero" for pid 0.
    virtual bool isValidPacket(const C2S& c2s);
    // Handles one request; runner is the component whose routines wait for answers.
    virtual void process(int32_t protocolType, const std::string& packet, engine::Ref<engine::Behaviour> runner,
                         Callback callback);
    virtual void Dispose(bool disposing) { (void)disposing; }
    virtual void deleteAllDB() {}
    virtual std::string toJson(const C2S& packet) { return packet.toJson(); }
    // "Protocol error {0}".
    virtual void outputError(int32_t error);
    virtual void preprocessPacket(C2S& c2s) { (void)c2s; }

    // A T read from the packet's JSON; null (logged) when the text is not a T.
    template <class T>
    std::shared_ptr<T> fromJson(const std::string& packet) {
        return readPacketJson<T>(packet);
    }

    bool isCrypt() const { return m_isCrypt; }

protected:
    void setCrypt(const std::optional<Crypt>& crypt) {
        if (crypt) m_crypt = *crypt;
    }
    std::string encrypt(const std::string& text) const;
    std::string decrypt(const std::string& text) const;
    void setIsCrypt(bool isCrypt) { m_isCrypt = isCrypt; }

    Crypt m_crypt;
    bool m_isCrypt = false;
};

}  // namespace Zelkor
