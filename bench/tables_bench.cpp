// All 24 shipped tables loaded by the game's table manager, side by side with the anchor: the
// same files read whole, each line Base64-decoded by OpenSSL into a reused buffer and deciphered
// with one reused AES-CBC context (its vector reset per line), and split at tabs.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/SideBySide.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/crypto/Base64.h"
#include "game/data/save/GameConstants.h"
#include "game/data/tables/GameTableManager.h"
#include "tests/support/EngineReset.h"

namespace {

// Times the table manager's load against a minimal load of the .txt files in the same Table
// folder. The benchmark lists the files and sets up one cipher context before timing, then
// sideBySide alternates the manager's initialize with anchorLoad. That context is shared by every
// file and line, so anchorLoad must restore its vector before each line, and it is freed only
// after the last round.
const std::filesystem::path kResources = TIDEWAKE_BINARY_DIR "/app/Resources";

// Opens at the end so that tellg gives the size, then seeks back and fills the string with one
// read.
std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// OpenSSL's Base64 decoding of one line into out. EVP_DecodeBlock trims white space around the
// text but counts padding as zero bytes, so the padding is cut off afterwards; a line with white
// space inside goes through EVP_DecodeUpdate, which skips it.
bool anchorDecode(std::string_view line, std::vector<unsigned char>& out, EVP_ENCODE_CTX* base64) {
    out.resize(line.size() / 4 * 3 + 3);
    const auto* in = reinterpret_cast<const unsigned char*>(line.data());
    const int length = static_cast<int>(line.size());
    const int decoded = EVP_DecodeBlock(out.data(), in, length);
    if (decoded >= 0) {
        std::size_t end = line.size();
        while (end > 0 && isSpace(line[end - 1])) --end;
        int padding = 0;
        while (padding < 2 && end > 0 && line[end - 1] == '=') --end, ++padding;
        out.resize(static_cast<std::size_t>(decoded - padding));
        return true;
    }
    int written = 0, last = 0;
    EVP_DecodeInit(base64);
    if (EVP_DecodeUpdate(base64, out.data(), &written, in, length) < 0 ||
        EVP_DecodeFinal(base64, out.data() + written, &last) != 1)
        return false;
    out.resize(static_cast<std::size_t>(written + last));
    return true;
}

// The anchor: what loading a table must do at least.
std::size_t anchorLoad(const std::vector<std::filesystem::path>& files, EVP_CIPHER_CTX* ctx,
                       EVP_ENCODE_CTX* base64, const Zelkor::Bytes& iv) {
    std::size_t cells = 0;
    std::vector<unsigned char> bytes;
    std::vector<unsigned char> plain;
    for (const auto& file : files) {
        const std::string text = readWhole(file);
        std::size_t start = text.find('\n') + 1;  // the header is plain
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            start = end + 1;
            if (!anchorDecode(line, bytes, base64) || bytes.empty()) continue;
            plain.resize(bytes.size() + 16);
            int written = 0, last = 0;
            EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, iv.data(), 0);
            EVP_CipherUpdate(ctx, plain.data(), &written, bytes.data(), static_cast<int>(bytes.size()));
            EVP_CipherFinal_ex(ctx, plain.data() + written, &last);
            std::string_view row(reinterpret_cast<const char*>(plain.data()),
                                 static_cast<std::size_t>(written + last));
            for (char c : row) cells += c == '\t';
        }
    }
    return cells;
}

void BM_LoadShippedTablesVsAnchor(benchmark::State& state) {
    if (!std::filesystem::exists(kResources / "Table")) {
        state.SkipWithError("no shipped tables in the build's resource folder");
        return;
    }
    testing_support::resetEngine();
    engine::Log::setHandler([](engine::LogType, const std::string&) {});
    engine::Resources::setRoot(kResources.string());
    tidewake::GameConstants::reset();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kResources / "Table"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    const Zelkor::Bytes iv = Zelkor::Base64::decode(tidewake::GameConstants::AESIv()).value_or(Zelkor::Bytes{});
    const Zelkor::Bytes key = Zelkor::Base64::decode(tidewake::GameConstants::AESKey()).value_or(Zelkor::Bytes{});
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
    EVP_CipherInit_ex(ctx, cipher, nullptr, key.data(), iv.data(), 0);
    EVP_ENCODE_CTX* base64 = EVP_ENCODE_CTX_new();
    tidewake::GameTableManager& tables = tidewake::GameTableManager::instance();
    bench_support::sideBySide(
        state,
        [&] {
            // Setting the folder empties the asset cache, so the tables are read from their files
            // as the anchor reads them.
            engine::Resources::setRoot(kResources.string());
            tables.initialize(nullptr);
        },
        [&] { benchmark::DoNotOptimize(anchorLoad(files, ctx, base64, iv)); });
    state.counters["tables"] = static_cast<double>(tables.tableCount());
    EVP_CIPHER_CTX_free(ctx);
    EVP_ENCODE_CTX_free(base64);
    testing_support::resetEngine();
}
BENCHMARK(BM_LoadShippedTablesVsAnchor)->Unit(benchmark::kMillisecond);

}  // namespace
