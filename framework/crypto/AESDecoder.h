#pragma once
// Deciphers many texts with one key and initialisation vector, as AES::Decode does each: the
// Base64 key and vector are decoded once and one cipher context is reused (its vector reset for
// every text). For tables deciphered line by line.

#include <memory>
#include <string>
#include <string_view>

namespace Zelkor {

class AESDecoder {
public:
    // iv and key in Base64 (16-byte vector; 16-, 24- or 32-byte key). A bad pair makes every
    // decode give "".
    AESDecoder(std::string_view iv, std::string_view key);
    ~AESDecoder();
    AESDecoder(const AESDecoder&) = delete;
    AESDecoder& operator=(const AESDecoder&) = delete;

    // False when the key or vector does not decode to a usable pair.
    bool isValid() const;
    // The plain text of a Base64 cipher text, or "" when it does not decipher (AES::Decode's rules).
    std::string decode(std::string_view cipherText);
    // The same into plain, whose storage is reused from text to text; false, and plain empty,
    // when the text does not decipher.
    bool decode(std::string_view cipherText, std::string& plain);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Zelkor
