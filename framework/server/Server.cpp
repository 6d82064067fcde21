/*
 * Holds the shared server basics: refusing packets with pid 0, asserting request arguments and
 * applying AES with the stored iv and key.
 */
#include "framework/server/Server.h"

#include "framework/crypto/AES.h"

namespace Zelkor {

bool Server::isValidPacket(const C2S& c2s) {
    if (c2s.pid == 0) {
        Console::error("Invalid packet, protocol is zero");
        return false;
    }
    return true;
}

// Produces no answer and never runs the callback; an override has to do that.
void Server::process(int32_t protocolType, const std::string& packet, engine::Ref<engine::Behaviour> runner,
                     Callback callback) {
    (void)runner;
    Console::assert_(protocolType != 0);
    Console::assert_(!packet.empty());
    Console::assert_(static_cast<bool>(callback));
}

void Server::outputError(int32_t error) { Console::error("Protocol error {0}", error); }

// Does not look at m_isCrypt, so the caller decides whether to encrypt.
std::string Server::encrypt(const std::string& text) const { return AES::Encode(text, m_crypt.iv, m_crypt.key); }

std::string Server::decrypt(const std::string& text) const { return AES::Decode(text, m_crypt.iv, m_crypt.key); }

}  // namespace Zelkor
