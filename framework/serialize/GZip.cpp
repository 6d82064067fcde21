/*
 * Packs bytes into the gzip format and back with zlib, moving output through a 64 kB buffer into a
 * growing vector. The text overloads add a Base64 layer around the byte versions. Deflater and
 * Inflater own the zlib state, so it is released on return and on a throw alike. Failures reach
 * the caller as CompressionError, and the output gathered so far is dropped.
 */
#include "framework/serialize/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "framework/crypto/Base64.h"
#include "engine/text/Utf8.h"
#include "framework/serialize/CompressionError.h"

namespace Zelkor {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 32 kB window, gzip wrapper only
constexpr int kMemLevel = 8;
constexpr std::size_t kOutChunk = 64 * 1024;

[[noreturn]] void fail(const char* what, const z_stream& zs, int code) {
    // zlib does not always set msg; the general text for the code stands in then. The text is
    // copied into the exception before unwinding frees the stream.
    throw CompressionError(std::string("GZip: ") + what + ": " + (zs.msg != nullptr ? zs.msg : zError(code)));
}

// Hands the input to zlib in pieces that fit its 32-bit counters.
struct Input {
    const unsigned char* next;
    std::size_t left;
    void feed(z_stream& zs) {
        // Call this only when zlib has used up its previous piece: next_in is overwritten and left
        // already excludes what was handed over, so unread bytes would be lost.
        const std::size_t n = std::min<std::size_t>(left, UINT_MAX);
        zs.next_in = const_cast<Bytef*>(next);
        zs.avail_in = static_cast<uInt>(n);
        next += n;
        left -= n;
    }
};

struct Deflater {
    z_stream zs{};
    Deflater() {
        const int rc = deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemLevel,
                                    Z_DEFAULT_STRATEGY);
        if (rc != Z_OK) fail("cannot start compressor", zs, rc);
    }
    ~Deflater() { deflateEnd(&zs); }
    // zlib's internal state points back to this z_stream, so a copy would not work and would be
    // released twice.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
};

struct Inflater {
    z_stream zs{};
    Inflater() {
        const int rc = inflateInit2(&zs, kGzipWindowBits);
        if (rc != Z_OK) fail("cannot start decompressor", zs, rc);
    }
    ~Inflater() { inflateEnd(&zs); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

Bytes compressRaw(const unsigned char* data, std::size_t size) {
    Deflater deflater;
    z_stream& zs = deflater.zs;
    Input input{data, size};
    std::array<unsigned char, kOutChunk> buffer;
    Bytes out;
    int flush = Z_NO_FLUSH;
    // The body runs at least once, so empty input still yields a complete gzip stream with header
    // and trailer.
    do {
        input.feed(zs);
        // feed has already lowered left, so the last piece carries Z_FINISH. An input of
        // 5,000,000,000 bytes goes in as 4,294,967,295 with Z_NO_FLUSH, then 705,032,705 with
        // Z_FINISH.
        flush = input.left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean more output is waiting, so deflate is called until
        // it leaves space.
        do {
            zs.next_out = buffer.data();
            zs.avail_out = static_cast<uInt>(buffer.size());
            const int rc = deflate(&zs, flush);
            // Z_BUF_ERROR is let through: it can follow a pass that filled the buffer exactly and
            // only means nothing was left to write.
            if (rc == Z_STREAM_ERROR) fail("compression failed", zs, rc);
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (flush != Z_FINISH);
    return out;
}

}  // namespace

Bytes GZip::Compress(const Bytes& bytes) { return compressRaw(bytes.data(), bytes.size()); }

std::string GZip::Compress(std::string_view value) {
    return Base64::encode(compressRaw(reinterpret_cast<const unsigned char*>(value.data()), value.size()));
}

Bytes GZip::Decompress(const Bytes& bytes) {
    if (bytes.empty()) throw CompressionError("GZip: not a gzip stream: no bytes");
    Inflater inflater;
    z_stream& zs = inflater.zs;
    Input input{bytes.data(), bytes.size()};
    std::array<unsigned char, kOutChunk> buffer;
    Bytes out;
    for (;;) {
        if (zs.avail_in == 0 && input.left > 0) input.feed(zs);
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        // Appended before rc is examined, because the call that reports Z_STREAM_END can also
        // deliver the last bytes.
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - zs.avail_out));
        if (rc == Z_OK) continue;
        if (rc == Z_STREAM_END) {
            // Both counters must be 0: avail_in covers the current piece, left the pieces not yet
            // fed.
            if (zs.avail_in == 0 && input.left == 0) return out;
            // Further bytes must be another gzip member, as the gzip tool reads them.
            inflateReset(&zs);
            continue;
        }
        // With output space given, a buffer error means the input ran out before the stream ended.
        if (rc == Z_BUF_ERROR && input.left == 0) throw CompressionError("GZip: gzip stream is truncated");
        // More pieces remain, so the next pass feeds one and goes on.
        if (rc == Z_BUF_ERROR) continue;
        // Z_NEED_DICT is not an error code in zlib, so it is reported as a data error.
        fail("corrupt gzip stream", zs, rc == Z_NEED_DICT ? Z_DATA_ERROR : rc);
    }
}

std::string GZip::Decompress(std::string_view value) {
    const std::optional<Bytes> bytes = Base64::decode(value);
    if (!bytes) throw CompressionError("GZip: the text is not valid Base64");
    const Bytes plain = Decompress(*bytes);
    // Only this overload passes the result through sanitizeUtf8; use the Bytes overload when the
    // exact bytes matter.
    return engine::text::sanitizeUtf8(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

}  // namespace Zelkor
