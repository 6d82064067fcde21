/*
 * Checks SharpBZip2 in both directions: bytes go through Compress and back through Decompress,
 * while Base64 text goes to an overload that returns UTF-8 text. Fixed Base64 samples tie the
 * reader to output of the bzip2 tool, not merely to its own writer. Damaged input must end in a
 * CompressionError.
 */
#include "framework/serialize/SharpBZip2.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/crypto/Base64.h"
#include "framework/serialize/CompressionError.h"

using Zelkor::Base64;
using Zelkor::Bytes;
using Zelkor::CompressionError;
using Zelkor::SharpBZip2;

namespace {

// Builds bytes that bzip2 can hardly shrink, from a linear congruential generator that wraps at 32
// bits. The top byte of the state is taken because the low bits of such a generator repeat after
// short cycles. The fixed start value makes a failure repeatable.
Bytes sampleBinary(std::size_t n) {
    Bytes b(n);
    std::uint32_t x = 987;
    for (auto& v : b) {
        x = x * 1664525u + 1013904223u;
        v = static_cast<std::uint8_t>(x >> 24);
    }
    return b;
}

Bytes toBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST(SharpBZip2, RoundTripsBytesWithLevelThreeBlocks) {
    std::string compressible;
    for (int i = 0; i < 40000; ++i) compressible += "2001\tcarp\t12\n";  // spans several 300 kB blocks
    // Empty input and a single zero byte are the edge cases; the text is 40000 × 13 = 520000
    // bytes, more than one level 3 block holds.
    const Bytes cases[] = {{}, {0}, toBytes(compressible), sampleBinary(200000)};
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const Bytes packed = SharpBZip2::Compress(bytes);
        ASSERT_GE(packed.size(), 4u);
        EXPECT_EQ(std::string(packed.begin(), packed.begin() + 4), "BZh3");
        EXPECT_EQ(SharpBZip2::Decompress(packed), bytes);
    }
}

TEST(SharpBZip2, DecompressesBase64TextToUtf8) {
    const std::string text = "\xE9\xB2\x88\xE9\xB1\xBC bass";
    EXPECT_EQ(SharpBZip2::Decompress(Base64::encode(SharpBZip2::Compress(toBytes(text)))), text);
    // printf 'Tidewake\n' | bzip2 -3 | base64 -w0
    EXPECT_EQ(SharpBZip2::Decompress(
                  std::string_view("QlpoMzFBWSZTWQ8zr3wAAADDgAAQBAAmKACAIAAxDAghpo2pqIEDxdyRThQkA8zr3wA=")),
              "Tidewake\n");
    // (printf 'ab' | bzip2; printf 'cd' | bzip2) | base64 -w0: two streams are joined
    EXPECT_EQ(
        SharpBZip2::Decompress(std::string_view("QlpoOTFBWSZTWemT/c0AAAABADAAIAAhAIKxdyRThQkOmT/"
                                                "c0EJaaDkxQVkmU1lT5y5wAAAAAQAMACAAIQCCsXckU4UJBT5y5wA=")),
        "abcd");
    // 0xC0 never occurs in valid UTF-8, so the text result carries U+FFFD (EF BF BD) in its place.
    const Bytes foreign = {'o', 'k', 0xC0};
    EXPECT_EQ(SharpBZip2::Decompress(std::string_view(Base64::encode(SharpBZip2::Compress(foreign)))),
              "ok\xEF\xBF\xBD");
}

TEST(SharpBZip2, CorruptInputRaises) {
    const Bytes good = SharpBZip2::Compress(toBytes("some text to pack, some text to pack"));
    Bytes flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    Bytes trailing = good;
    // One stray byte after a complete stream is an error, although a whole second stream is
    // accepted.
    trailing.push_back('!');
    const Bytes cases[] = {
        {},
        toBytes("BZh"),
        toBytes("not bzip2 data"),
        Bytes(good.begin(), good.end() - 3),
        Bytes(good.begin(), good.begin() + 10),
        flipped,
        trailing,
    };
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_THROW(SharpBZip2::Decompress(bytes), CompressionError);
    }
    EXPECT_THROW(SharpBZip2::Decompress(std::string_view("Qlpo\n")), CompressionError);
}
