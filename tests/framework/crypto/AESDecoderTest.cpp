/*
 * Compares a decoder that is set up once per key with the one-shot AES::Decode(), on good and bad
 * input alike. The one-shot result is the expected value, so both must agree on failures too.
 */
#include "framework/crypto/AESDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/crypto/AES.h"

namespace {

constexpr const char* kKey128 = "K34VFiiu0qar9xWICc9PPA==";
constexpr const char* kKey256 = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";
constexpr const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";

}  // namespace

TEST(AESDecoder, GivesWhatAESDecodeGivesForEveryLineWithOneContext) {
    for (const char* key : {kKey128, kKey256}) {
        Zelkor::AESDecoder decoder(kIv, key);
        ASSERT_TRUE(decoder.isValid());
        std::vector<std::string> inputs;
        // With the five bytes added, the plain texts run from 6 to 69 bytes, one to five cipher
        // blocks, and include 48, where padding adds a whole block.
        for (int length = 1; length < 70; length += 7)
            inputs.push_back(Zelkor::AES::Encode(std::string(static_cast<std::size_t>(length), 'a') + "\tcarp", kIv, key));
        inputs.push_back("");                                               // empty
        inputs.push_back("not base64!");                                    // not Base64
        inputs.push_back("AAECAwQFBgcICQoL");                               // not whole blocks
        // Comparing pointers is enough here, because the loop variable holds one of these same two
        // constants.
        inputs.push_back(Zelkor::AES::Encode("other key", kIv, kKey128 == key ? kKey256 : kKey128));
        inputs.push_back(inputs.front());  // after failures, the context still reads a good line
        for (const std::string& input : inputs)
            EXPECT_EQ(decoder.decode(input), Zelkor::AES::Decode(input, kIv, key)) << input;
    }
}

TEST(AESDecoder, ABadPairDecodesNothing) {
    for (const auto& [iv, key] : {std::pair{"", kKey128}, std::pair{kIv, "AAAA"}, std::pair{"bad", "bad"}}) {
        Zelkor::AESDecoder decoder(iv, key);
        EXPECT_FALSE(decoder.isValid());
        // The text was enciphered with a good pair, so the empty result is due to the decoder's
        // own pair.
        EXPECT_EQ(decoder.decode(Zelkor::AES::Encode("x", kIv, kKey128)), "");
    }
}
