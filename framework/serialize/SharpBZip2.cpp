/*
 * Runs whole byte buffers through libbz2's streaming interface. Both directions share one loop:
 * Input refills the library's input window once it is empty, a fixed buffer takes the output of
 * each call, and append() moves the produced part to the result. Compressor and Decompressor own
 * the library state, so it is released on return and on a throw alike. Unexpected result codes
 * leave through fail() as CompressionError; the text form of Decompress adds Base64 before and
 * UTF-8 repair after.
 */
#include "framework/serialize/SharpBZip2.h"

#include <bzlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "framework/crypto/Base64.h"
#include "engine/text/Utf8.h"
#include "framework/serialize/CompressionError.h"

namespace Zelkor {

namespace {

constexpr int kBlockSize100k = 3;  // level 3: 300 kB blocks
constexpr std::size_t kOutChunk = 64 * 1024;

const char* describe(int code) {
    switch (code) {
        case BZ_DATA_ERROR_MAGIC:
            return "not a BZip2 stream";
        case BZ_DATA_ERROR:
            return "corrupt BZip2 stream";
        case BZ_MEM_ERROR:
            return "out of memory";
        case BZ_PARAM_ERROR:
            return "bad parameter";
        case BZ_CONFIG_ERROR:
            return "library misconfigured";
        default:
            return "unexpected library result";
    }
}

[[noreturn]] void fail(const char* what, int code) {
    throw CompressionError(std::string("SharpBZip2: ") + what + ": " + describe(code) + " (" +
                           std::to_string(code) + ")");
}

// Hands the input to libbz2 in pieces that fit its 32-bit counters.
struct Input {
    // Bytes not yet handed to libbz2; they must outlive the loop, since only pointers are passed
    // on.
    const std::uint8_t* next;
    std::size_t left;
    // Call only when avail_in is 0, because it overwrites the window and unread bytes would be
    // lost. An input above UINT_MAX bytes takes several calls.
    void feed(bz_stream& bz) {
        const std::size_t n = std::min<std::size_t>(left, UINT_MAX);
        bz.next_in = const_cast<char*>(reinterpret_cast<const char*>(next));
        bz.avail_in = static_cast<unsigned int>(n);
        next += n;
        left -= n;
    }
};

struct Compressor {
    bz_stream bz{};
    Compressor() {
        // The two zeros mean no diagnostic output and the library's default work factor. If this
        // fails the destructor does not run, as the object was never completed.
        const int rc = BZ2_bzCompressInit(&bz, kBlockSize100k, 0, 0);
        if (rc != BZ_OK) fail("cannot start compressor", rc);
    }
    ~Compressor() { BZ2_bzCompressEnd(&bz); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
};

// One decompressor per concatenated stream; restart() begins the next one.
struct Decompressor {
    bz_stream bz{};
    Decompressor() { start(); }
    ~Decompressor() { BZ2_bzDecompressEnd(&bz); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    void start() {
        const int rc = BZ2_bzDecompressInit(&bz, 0, 0);
        if (rc != BZ_OK) fail("cannot start decompressor", rc);
    }
    // Ending and zeroing the stream drops its input window, so the unread position is saved first
    // and put back after start(). Without that, the bytes of the next stream already fed would be
    // skipped.
    void restart() {
        char* next = bz.next_in;
        const unsigned int avail = bz.avail_in;
        BZ2_bzDecompressEnd(&bz);
        bz = bz_stream{};
        start();
        bz.next_in = next;
        bz.avail_in = avail;
    }
};

// availOut is the room left unused: with 65536 bytes of buffer and 65000 left, the first 536 are
// appended.
void append(Bytes& out, const std::array<char, kOutChunk>& buffer, unsigned int availOut) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(buffer.data());
    out.insert(out.end(), begin, begin + (buffer.size() - availOut));
}

}  // namespace

Bytes SharpBZip2::Compress(const Bytes& data) {
    Compressor compressor;
    bz_stream& bz = compressor.bz;
    Input input{data.data(), data.size()};
    std::array<char, kOutChunk> buffer;
    Bytes out;
    for (;;) {
        if (bz.avail_in == 0 && input.left > 0) input.feed(bz);
        // BZ_FINISH may start only when the last byte has been consumed, and then stays chosen
        // because no input can appear again. Empty input goes straight to it and still gives a
        // complete stream.
        const int action = (bz.avail_in == 0 && input.left == 0) ? BZ_FINISH : BZ_RUN;
        bz.next_out = buffer.data();
        bz.avail_out = static_cast<unsigned int>(buffer.size());
        const int rc = BZ2_bzCompress(&bz, action);
        // Appended before the result is checked, since the call that reports BZ_STREAM_END can
        // also deliver the last bytes.
        append(out, buffer, bz.avail_out);
        if (rc == BZ_STREAM_END) return out;
        if (rc != BZ_RUN_OK && rc != BZ_FINISH_OK) fail("compression failed", rc);
    }
}

Bytes SharpBZip2::Decompress(const Bytes& data) {
    if (data.empty()) throw CompressionError("SharpBZip2: not a BZip2 stream: no bytes");
    Decompressor decompressor;
    bz_stream& bz = decompressor.bz;
    Input input{data.data(), data.size()};
    std::array<char, kOutChunk> buffer;
    Bytes out;
    for (;;) {
        if (bz.avail_in == 0 && input.left > 0) input.feed(bz);
        bz.next_out = buffer.data();
        bz.avail_out = static_cast<unsigned int>(buffer.size());
        const int rc = BZ2_bzDecompress(&bz);
        append(out, buffer, bz.avail_out);
        if (rc == BZ_STREAM_END) {
            // The end of a stream ends the work only if no input remains, neither in the window
            // nor still unfed.
            if (bz.avail_in == 0 && input.left == 0) return out;
            // Further bytes must be another BZip2 stream, as the bzip2 tool reads them.
            decompressor.restart();
            continue;
        }
        // A full output buffer is no error: the next round supplies an empty one and continues.
        if (rc != BZ_OK) fail("decompression failed", rc);
        // All input taken and room left for output, yet no end of stream: the stream is cut short.
        if (bz.avail_in == 0 && input.left == 0 && bz.avail_out > 0)
            throw CompressionError("SharpBZip2: BZip2 stream is truncated");
    }
}

std::string SharpBZip2::Decompress(std::string_view data) {
    const std::optional<Bytes> bytes = Base64::decode(data);
    if (!bytes) throw CompressionError("SharpBZip2: the text is not valid Base64");
    const Bytes plain = Decompress(*bytes);
    return engine::text::sanitizeUtf8(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

}  // namespace Zelkor
