/*
 * Deciphers Base64 texts through one OpenSSL context that the constructor prepares and each decode
 * rewinds to the start vector. The context exists only if the key pair was accepted, so a null one
 * is the invalid state that isValid reports and decode refuses. Decoding changes the context and a
 * reused buffer, so two threads must not use one instance at once.
 */
#include "framework/crypto/AESDecoder.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <optional>

#include "engine/text/Utf8.h"
#include "framework/crypto/AESKeyCipher.h"
#include "framework/crypto/Base64.h"

namespace Zelkor {

namespace {
constexpr std::size_t kBlockSize = 16;
}  // namespace

struct AESDecoder::Impl {
    Bytes iv;
    Bytes key;
    EVP_CIPHER_CTX* ctx = nullptr;
    Bytes cipherBytes;  // reused: a table's lines are about the same size
    ~Impl() {
        if (ctx) EVP_CIPHER_CTX_free(ctx);
        if (!key.empty()) OPENSSL_cleanse(key.data(), key.size());
    }
};

AESDecoder::AESDecoder(std::string_view iv, std::string_view key) : m_impl(std::make_unique<Impl>()) {
    const std::optional<Bytes> ivBytes = Base64::decode(iv);
    std::optional<Bytes> keyBytes = Base64::decode(key);
    const EVP_CIPHER* cipher = keyBytes ? cbcCipherForKeyLength(keyBytes->size()) : nullptr;
    if (!ivBytes || ivBytes->size() != kBlockSize || cipher == nullptr) {
        if (keyBytes && !keyBytes->empty()) OPENSSL_cleanse(keyBytes->data(), keyBytes->size());
        return;
    }
    m_impl->iv = *ivBytes;
    m_impl->key = std::move(*keyBytes);
    m_impl->ctx = EVP_CIPHER_CTX_new();
    // The cipher and key are set once; each decode only puts the vector back.
    if (m_impl->ctx &&
        EVP_CipherInit_ex(m_impl->ctx, cipher, nullptr, m_impl->key.data(), m_impl->iv.data(), 0) != 1) {
        EVP_CIPHER_CTX_free(m_impl->ctx);
        m_impl->ctx = nullptr;
        ERR_clear_error();
    }
}

AESDecoder::~AESDecoder() = default;

bool AESDecoder::isValid() const { return m_impl->ctx != nullptr; }

// An empty result can mean a failure or a cipher text of padding alone; the bool overload tells
// them apart.
std::string AESDecoder::decode(std::string_view cipherText) {
    std::string plain;
    decode(cipherText, plain);
    return plain;
}

// cipherText must not view plain's own storage, which is cleared before cipherText is read.
bool AESDecoder::decode(std::string_view cipherText, std::string& plain) {
    Impl& d = *m_impl;
    plain.clear();
    if (!d.ctx || cipherText.empty()) return false;
    if (!Base64::decode(cipherText, d.cipherBytes)) return false;
    const std::size_t size = d.cipherBytes.size();
    if (size == 0 || size % kBlockSize != 0 || size > static_cast<std::size_t>(INT_MAX) - kBlockSize)
        return false;
    // Deciphered straight into the text; it only needs a copy when it is not UTF-8.
    plain.resize(size + kBlockSize);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0, last = 0;
    // Null cipher and key keep those already set; resetting the vector drops the chaining state
    // left by the previous text, even one that failed midway.
    const bool ok =
        EVP_CipherInit_ex(d.ctx, nullptr, nullptr, nullptr, d.iv.data(), 0) == 1 &&
        EVP_CipherUpdate(d.ctx, out, &written, d.cipherBytes.data(), static_cast<int>(size)) == 1 &&
        EVP_CipherFinal_ex(d.ctx, out + written, &last) == 1;
    if (!ok) {
        ERR_clear_error();
        plain.clear();
        return false;
    }
    // For 32 cipher bytes holding 20 of text, the update gives 16 and the final step 4, having
    // stripped 12 of padding.
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    if (!engine::text::isValidUtf8(plain)) plain = engine::text::sanitizeUtf8(plain);
    return true;
}

}  // namespace Zelkor
