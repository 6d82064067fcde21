#include "framework/crypto/AES.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

using Zelkor::AES;

namespace {

// Keys and vector (hex → Base64):
//   K128 = 2b7e151628aed2a6abf7158809cf4f3c
//   K192 = 8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b
//   K256 = 603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4
//   IV   = 000102030405060708090a0b0c0d0e0f
constexpr const char* kKey128 = "K34VFiiu0qar9xWICc9PPA==";
constexpr const char* kKey192 = "jnOw99oOZFLIEPMrgJB55WL46tJSLGt7";
constexpr const char* kKey256 = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";
constexpr const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";

struct KnownAnswer {
    const char* name;
    const char* key;
    std::string plain;
    const char* cipher;
};

// Made with the openssl command, not with the code under test:
//   printf '<plain>' | openssl enc -aes-<bits>-cbc -K <K hex> -iv <IV hex> -base64 -A
const KnownAnswer kKnownAnswers[] = {
    {"aes128_16_bytes", kKey128, "Hello, Tidewake!", "/YQ8hUiNrf3QRt2GHsOTLnkLMKtPZuhmCiUfxlgLtAo="},
    {"aes192_16_bytes", kKey192, "Hello, Tidewake!", "MRlX59p9TrmBBh7hTKtPm9hAdYBtITIt7UmYzsMUmbo="},
    {"aes256_16_bytes", kKey256, "Hello, Tidewake!", "M9cRMH6jd40MPFxsq3HHZcmMMeiO006kP9+eJoIZj+s="},
    // printf '1001\t鲈鱼\t7.5' | openssl enc -aes-256-cbc ...
    {"aes256_non_ascii", kKey256, "1001\t\xE9\xB2\x88\xE9\xB1\xBC\t7.5", "IqgQE1aEB92YW6tacxhdPA=="},
    {"aes192_short", kKey192, "abc", "iXdwpbn4Lue5AH/sEoU49w=="},
};

}  // namespace

TEST(AES, MatchesOpensslKnownAnswersBothWays) {
    for (const KnownAnswer& c : kKnownAnswers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AES::Encode(c.plain, kIv, c.key), c.cipher);
        EXPECT_EQ(AES::Decode(c.cipher, kIv, c.key), c.plain);
    }
}

TEST(AES, SixteenPlainBytesGiveTwoBlocks) {
    const std::string cipher = AES::Encode("0123456789abcdef", kIv, kKey256);
    EXPECT_EQ(cipher.size(), 44u);
    EXPECT_EQ(AES::Encode("0123456789abcde", kIv, kKey256).size(), 24u);
}

TEST(AES, EmptyTextStandsForItself) {
    EXPECT_EQ(AES::Encode("", kIv, kKey256), "");
    EXPECT_EQ(AES::Decode("", kIv, kKey256), "");
    // Also with unusable keys: the empty text is not an error.
    EXPECT_EQ(AES::Encode("", "", ""), "");
}

TEST(AES, RoundTripsTextsOfManyLengthsAndScripts) {
    std::string text;
    for (int i = 0; i < 70; ++i) {
        text += (i % 3 == 0) ? "\xE9\xB1\xBC" : (i % 3 == 1 ? "a" : "\xF0\x9F\x90\x9F");  // 鱼 a 🐟
        for (const char* key : {kKey128, kKey192, kKey256}) {
            const std::string cipher = AES::Encode(text, kIv, key);
            ASSERT_FALSE(cipher.empty());
            ASSERT_EQ(AES::Decode(cipher, kIv, key), text);
        }
    }
}

TEST(AES, DecipheredBytesThatAreNotUtf8BecomeReplacementCharacters) {
    // printf 'ok\xff\xfe' | openssl enc -aes-256-cbc -K K256 -iv IV -base64 -A
    EXPECT_EQ(AES::Decode("UZLlN04ObYUIwAJv5TxYIg==", kIv, kKey256), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(AES, EveryFailureGivesEmptyTextSilently) {
    const std::string good = "M9cRMH6jd40MPFxsq3HHZcmMMeiO006kP9+eJoIZj+s=";  // "Hello, Tidewake!" AES-256
    struct Case {
        const char* name;
        bool encode;
        std::string text, iv, key;
    };
    const Case cases[] = {
        {"encode_key_not_base64", true, "x", kIv, "not base64!"},
        {"encode_key_10_bytes", true, "x", kIv, "AAECAwQFBgcICQ=="},
        {"encode_key_empty", true, "x", kIv, ""},
        {"encode_iv_8_bytes", true, "x", "AAECAwQFBgc=", kKey256},
        {"encode_iv_not_base64", true, "x", "AAECAwQFBgcICQoLDA0ODw", kKey256},
        {"encode_text_not_utf8", true, "ok\xFF\xFE", kIv, kKey256},
        {"decode_text_not_base64", false, "M9cRMH6jd40M*FxsqHHZcmMMeiO006kP9+eJoIZj+s=", kIv, kKey256},
        {"decode_text_with_other_space", false, good.substr(0, 20) + "\v" + good.substr(20), kIv, kKey256},
        {"decode_not_whole_blocks", false, "AAECAwQFBgcICQoLDA0ODxAR", kIv, kKey256},
        {"decode_wrong_key_size", false, good, kIv, "AAECAwQFBgcICQ=="},
        {"decode_iv_8_bytes", false, good, "AAECAwQFBgc=", kKey256},
        {"decode_wrong_key", false, good, kIv, kKey128},
        {"decode_other_256_key", false, good, kIv, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="},
        // printf '0123456789abcde\x00' | openssl enc -aes-256-cbc -K K256 -iv IV -nopad -base64 -A
        {"decode_padding_zero", false, "5JE7wP1WTr5k5yKk41FDLg==", kIv, kKey256},
        // printf '0123456789abcde\x11' | ... (padding longer than a block)
        {"decode_padding_too_long", false, "iBsj+m+e8Jzsy97sq+yeqg==", kIv, kKey256},
        // printf '0123456789abc\x03\x02\x03' | ... (padding bytes disagree)
        {"decode_padding_inconsistent", false, "GBt3Z0xKVYoWzJFwTxRRPg==", kIv, kKey256},
    };
    testing_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string result =
            c.encode ? AES::Encode(c.text, c.iv, c.key) : AES::Decode(c.text, c.iv, c.key);
        EXPECT_EQ(result, "");
    }
    EXPECT_TRUE(log.lines().empty());
    // White space in the cipher text is not a failure: it is skipped.
    EXPECT_EQ(AES::Decode(" " + good.substr(0, 20) + "\r\n" + good.substr(20) + "\t", kIv, kKey256),
              "Hello, Tidewake!");
}
