#pragma once

#include <openssl/evp.h>

#include <cstddef>

namespace Zelkor {

// The CBC cipher for a key of that many bytes (16, 24 or 32), or nullptr. Shared by the one-shot
// AES and the reusable line decoder, so both accept the same keys.
inline const EVP_CIPHER* cbcCipherForKeyLength(std::size_t length) {
    switch (length) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

}  // namespace Zelkor
