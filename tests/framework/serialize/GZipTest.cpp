/*
 * Checks compression to the gzip format and back, for raw bytes and for text whose packed form is
 * Base64. Besides round trips it reads streams made by another tool, and it damages a good stream
 * in several places to see that each damage raises CompressionError. The argument type, Bytes or
 * std::string, chooses between the raw and the Base64 form.
 */
#include "framework/serialize/GZip.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/crypto/Base64.h"
#include "framework/serialize/CompressionError.h"

using Zelkor::Base64;
using Zelkor::Bytes;
using Zelkor::CompressionError;
using Zelkor::GZip;

namespace {

// Gives the same noisy bytes on each run. The unsigned product wraps at 32 bits by definition, and
// the top byte is taken because the low bits of such a generator repeat quickly. From 12345 the
// first state is 0xD3DC167E, so the first byte is 0xD3.
Bytes sampleBinary(std::size_t n) {
    Bytes b(n);
    std::uint32_t x = 12345;
    for (auto& v : b) {
        x = x * 1103515245u + 12345u;
        v = static_cast<std::uint8_t>(x >> 24);
    }
    return b;
}

}  // namespace

TEST(GZip, RoundTripsBytes) {
    std::string compressible;
    for (int i = 0; i < 20000; ++i) compressible += "1001\tbass\t7.5\n";
    const Bytes cases[] = {{}, {'x'}, Bytes(compressible.begin(), compressible.end()), sampleBinary(300000)};
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const Bytes packed = GZip::Compress(bytes);
        // A gzip member has a header of at least 10 bytes and a trailer of 8, so even empty input
        // packs to 18 or more.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);  // gzip magic
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(GZip::Decompress(packed), bytes);
    }
    // The text is 20000 lines of 14 bytes, 280000 in all, so the packed form must stay below 5600
    // bytes.
    EXPECT_LT(GZip::Compress(Bytes(compressible.begin(), compressible.end())).size(),
              compressible.size() / 50);
}

TEST(GZip, RoundTripsTextThroughBase64) {
    std::string longText;
    for (int i = 0; i < 500; ++i) longText += "\xE9\xB2\x88\xE9\xB1\xBC bass ";
    for (const std::string& text : {std::string(), std::string("a"), longText}) {
        const std::string packed = GZip::Compress(text);
        EXPECT_TRUE(Base64::decode(packed).has_value());
        EXPECT_EQ(GZip::Decompress(packed), text);
    }
    // Base64 adds about a third, yet the 6000 bytes of repeated text must still come out shorter.
    EXPECT_LT(GZip::Compress(longText).size(), longText.size());
    GZip instance;  // the operations also serve through an instance
    EXPECT_EQ(instance.Decompress(instance.Compress(std::string("x"))), "x");
}

TEST(GZip, ReadsStreamsOfTheGzipTool) {
    // printf 'Tidewake\n' | gzip -n -9 | base64 -w0
    EXPECT_EQ(GZip::Decompress(std::string("H4sIAAAAAAACAwvJTEktT8xO5QIA37dmVQkAAAA=")), "Tidewake\n");
    // (printf 'ab' | gzip -n; printf 'cd' | gzip -n) | base64 -w0: two members are joined
    EXPECT_EQ(GZip::Decompress(std::string("H4sIAAAAAAAAA0tMAgBtSIOeAgAAAB+LCAAAAAAAAANLTgEA2o/WRQIAAAA=")),
              "abcd");
}

TEST(GZip, CorruptInputRaises) {
    const Bytes good = GZip::Compress(Bytes(1000, 'a'));
    Bytes flipped = good;
    // The last 8 bytes are the CRC-32 and then the length, 4 bytes each, so size - 6 falls on the
    // third CRC byte.
    flipped[flipped.size() - 6] ^= 0x01;  // inside the CRC-32 trailer
    Bytes badBody = good;
    badBody[10] = 0xFF;  // first byte of the deflate data: a reserved block type
    const Bytes cases[] = {
        {},
        {'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'},
        Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) - 4),  // truncated trailer
        Bytes(good.begin(), good.begin() + 12),                                  // truncated body
        flipped,
        badBody,
        [&] {
            Bytes trailing = good;
            trailing.push_back('!');  // trailing bytes that are no further member
            return trailing;
        }(),
    };
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_THROW(GZip::Decompress(bytes), CompressionError);
    }
    // The first text is not valid Base64; the second is, but decodes to three bytes that are no
    // gzip stream. Callers see the same exception type for both.
    EXPECT_THROW(GZip::Decompress(std::string("not base64")), CompressionError);
    EXPECT_THROW(GZip::Decompress(std::string("AAAA")), CompressionError);
}

TEST(GZip, ForeignBytesInTextBecomeReplacementCharacters) {
    const Bytes bytes = {'o', 'k', 0xFF};
    // The packed text is put together from the byte overloads, because 0xFF cannot occur in UTF-8.
    // On reading it as text, that byte becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(GZip::Decompress(Base64::encode(GZip::Compress(bytes))), "ok\xEF\xBF\xBD");
}
