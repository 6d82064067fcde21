#include "framework/crypto/AES.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <optional>

#include "framework/crypto/AESKeyCipher.h"
#include "framework/crypto/Base64.h"
#include "engine/text/Utf8.h"

namespace Zelkor {

namespace {

constexpr std::size_t kBlockSize = 16;

// Decoded key bytes, wiped when released.
struct SecretBytes {
    Bytes bytes;
    SecretBytes() = default;
    explicit SecretBytes(Bytes b) : bytes(std::move(b)) {}
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    ~SecretBytes() {
        if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
    }
};

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Runs the whole input through a freshly set-up CBC cipher; nullopt on any failure. Failures leave
// entries on OpenSSL's per-thread error queue, which are cleared so that no later caller sees them.
std::optional<Bytes> runCipher(bool encrypt, const unsigned char* input, std::size_t size,
                               std::string_view iv, std::string_view key) {
    const std::optional<Bytes> ivBytes = Base64::decode(iv);
    SecretBytes keyBytes(Base64::decode(key).value_or(Bytes{}));
    const EVP_CIPHER* cipher = cbcCipherForKeyLength(keyBytes.bytes.size());
    if (!ivBytes || ivBytes->size() != kBlockSize || cipher == nullptr) return std::nullopt;
    if (size > static_cast<std::size_t>(INT_MAX) - kBlockSize) return std::nullopt;

    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const int enc = encrypt ? 1 : 0;
    Bytes out(size + kBlockSize);
    int written = 0, last = 0;
    // Padding is on by default in EVP: PKCS#7 added on encryption, checked and removed on decryption.
    const bool ok =
        EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes.bytes.data(), ivBytes->data(), enc) == 1 &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input, static_cast<int>(size)) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
    if (!ok) {
        ERR_clear_error();
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

}  // namespace

std::string AES::Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
    if (strCryptoText.empty() || !engine::text::isValidUtf8(strCryptoText)) return {};
    const auto cipherBytes = runCipher(true, reinterpret_cast<const unsigned char*>(strCryptoText.data()),
                                       strCryptoText.size(), iv, key);
    return cipherBytes ? Base64::encode(*cipherBytes) : std::string{};
}

std::string AES::Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
    if (strCryptoText.empty()) return {};
    const std::optional<Bytes> cipherBytes = Base64::decode(strCryptoText);
    // EVP would refuse a partial last block too, but only at the final step.
    if (!cipherBytes || cipherBytes->empty() || cipherBytes->size() % kBlockSize != 0) return {};
    const auto plain = runCipher(false, cipherBytes->data(), cipherBytes->size(), iv, key);
    if (!plain) return {};
    // Bytes that are not UTF-8 (a wrong key that still unpads) become U+FFFD, as a UTF-8 decoder does.
    return engine::text::sanitizeUtf8(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
}

}  // namespace Zelkor
