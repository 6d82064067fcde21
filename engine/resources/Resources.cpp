/*
 * Loads assets by path and type, and shares them through a cache. A load looks up the loader for
 * its type, tries the cache, and only then lets the loader read from the resource root. Work meant
 * for a later frame goes into a queue that beginFrame drains through a phase binding. The loaders,
 * cache, queue and root live in one State object, so replacing a loader or changing the root also
 * has to drop the cached assets it made stale.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/SettingsAsset.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Templates.h"
#include "engine/resources/TextAsset.h"
#include "engine/core/PhaseBinding.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// One way of making assets of a type. The returned pointer must address an object of the very type
// the entry is registered under, since void carries nothing to check it by.
struct LoaderEntry {
    std::function<std::shared_ptr<void>(std::string_view)> load;
    bool cached = true;
};

// Queued work with the frame it was asked in, which beginFrame compares with the current frame.
struct Pending {
    int64_t askedInFrame;
    std::function<void()> completion;
};

struct State {
    std::map<std::type_index, LoaderEntry> loaders;
    // Keyed by path and type together, so one path can hold, say, a Sprite and a TextAsset side by
    // side.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    std::vector<Pending> pending;
    std::string root;  // empty: next to the executable
    int64_t gcCount = 0;
};

// Finds the folder beside the executable, so the working directory does not matter: /a/game gives
// /a/Resources. The working directory is used only when the link cannot be read.
fs::path defaultRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return fs::current_path(ec) / "Resources";
    return exe.parent_path() / "Resources";
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    // Opening at the end makes tellg below return the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file into a string of its size.
    const std::streamoff size = in.tellg();
    std::string bytes;
    // An empty file skips the read and yields an empty string, which callers can tell apart from
    // nullopt.
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(size));
    }
    // A short read counts as a failure, so a file that shrank meanwhile is not passed on with a
    // tail of zero bytes.
    if (size < 0 || in.bad() || (size > 0 && in.gcount() != static_cast<std::streamsize>(size))) {
        Log::error("Could not read the resource file " + file.string());
        return std::nullopt;
    }
    return bytes;
}

// The extensions a text asset may have, in the order they are looked for.
constexpr std::array<std::string_view, 4> kTextExtensions = {".bytes", ".json", ".tsv", ".txt"};

std::shared_ptr<void> loadText(std::string_view path) {
    if (!Resources::isSafePath(path)) {
        Log::error("Unsafe resource path '" + std::string(path) + "'");
        return nullptr;
    }
    const fs::path full = fs::path(Resources::root()) / fs::path(std::string(path));
    const std::string stem = full.filename().string();
    std::error_code ec;
    for (std::string_view extension : kTextExtensions) {
        fs::path file = full;
        // Appends rather than replaces, so a dotted name such as data.v2 becomes data.v2.json.
        file += extension;
        if (!fs::is_regular_file(file, ec)) continue;
        auto bytes = readWholeFile(file);
        // A file that exists but cannot be read ends the search; a later extension does not stand
        // in for it.
        if (!bytes) return nullptr;
        return std::make_shared<TextAsset>(stem, std::move(*bytes));
    }
    return nullptr;
}

// Shared by the types described by a JSON file: path ui/icon with suffix .sprite.json reads
// ui/icon.sprite.json and names the asset icon. A missing file is silent, while bad contents are
// logged.
template <class T>
std::shared_ptr<void> loadMetadata(std::string_view path, std::string_view suffix) {
    auto json = Resources::readJson(path, suffix);
    if (!json) return nullptr;
    std::string error;
    auto asset = T::fromJson(*json, Resources::fileName(path), error);
    if (!asset) Log::error("Bad resource " + std::string(path) + std::string(suffix) + ": " + error);
    return asset;
}

State makeState() {
    State s;
    // Each load makes a new object from the template found, and the false below keeps it out of
    // the cache, so two loads do not share one.
    s.loaders[typeid(Template)] = {[](std::string_view path) -> std::shared_ptr<void> {
                                       auto t = Templates::find(path);
                                       return t ? std::make_shared<Template>(*t) : nullptr;
                                   },
                                   false};
    s.loaders[typeid(TextAsset)] = {loadText, true};
    s.loaders[typeid(SettingsAsset)] = {[](std::string_view path) -> std::shared_ptr<void> {
                                            auto json = Resources::readJson(path, ".json");
                                            if (!json) return nullptr;
                                            return std::make_shared<SettingsAsset>(Resources::fileName(path),
                                                                                   std::move(*json));
                                        },
                                        true};
    s.loaders[typeid(Sprite)] = {[](std::string_view p) { return loadMetadata<Sprite>(p, ".sprite.json"); },
                                 true};
    s.loaders[typeid(SpriteAtlas)] = {
        [](std::string_view p) { return loadMetadata<SpriteAtlas>(p, ".atlas.json"); }, true};
    s.loaders[typeid(AudioClip)] = {[](std::string_view path) -> std::shared_ptr<void> {
                                        auto text = Resources::readFile(path, ".clip.json");
                                        if (!text) return nullptr;
                                        return AudioClip::fromMetadata(*text, Resources::fileName(path));
                                    },
                                    true};
    return s;
}

// Created on first use, with the standard loaders already in place.
State& state() {
    static State s = makeState();
    return s;
}

}  // namespace

// Returns the cached asset or runs the loader. A missing loader, a throwing loader and an asset
// not found all end in nullptr; the first two are logged here.
std::shared_ptr<void> Resources::loadErased(std::type_index type, std::string_view path) {
    State& s = state();
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::error(std::string("No resource loader is registered for the type ") + type.name());
        return nullptr;
    }
    std::pair<std::string, std::type_index> key{std::string(path), type};
    if (auto hit = s.cache.find(key); hit != s.cache.end()) return hit->second;
    // A copy: the loader may register loaders itself.
    LoaderEntry entry = loader->second;
    // Calling an empty std::function would throw, so it is treated as nothing found.
    if (!entry.load) return nullptr;
    std::shared_ptr<void> asset;
    try {
        asset = entry.load(path);
    } catch (...) {
        Log::exception(std::current_exception());
        return nullptr;
    }
    // Nothing found is not cached: the next load looks again.
    if (asset && entry.cached) state().cache[std::move(key)] = asset;
    return asset;
}

// An empty loader unregisters the type, after which loading it logs an error. Assets already
// handed out live on with their holders.
void Resources::registerErased(std::type_index type, ErasedLoader loader, bool cached) {
    State& s = state();
    // Assets made by the previous loader of this type go with it.
    std::erase_if(s.cache, [&](const auto& e) { return e.first.second == type; });
    if (loader)
        s.loaders[type] = {std::move(loader), cached};
    else
        s.loaders.erase(type);
}

bool Resources::hasLoaderFor(std::type_index type) { return state().loaders.contains(type); }

namespace {
// Phase 1: asset requests and unloads due complete. Never destroyed, like the cache.
PhaseBinding& frameBinding() {
    static PhaseBinding* b =
        new PhaseBinding{{FrameSchedule::kResourcesFrameStart, [](const FrameContext&) { Resources::beginFrame(); }}};
    return *b;
}
}  // namespace

// Hooks up the frame callback before storing the work, since beginFrame is what runs it.
void Resources::queue(std::function<void()> completion) {
    frameBinding().ensure();
    state().pending.push_back({Time::frameCount(), std::move(completion)});
}

std::shared_ptr<AsyncOperation> Resources::unloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    // Capturing the shared pointer keeps the operation alive until it finishes, even if the caller
    // drops it.
    queue([op] {
        // The cache's own reference is the only one left for an unused asset.
        std::erase_if(state().cache, [](const auto& e) { return e.second.use_count() == 1; });
        op->finish();
    });
    return op;
}

void Resources::gcCollect() { ++state().gcCount; }
int64_t Resources::gcCollectCount() { return state().gcCount; }

// Cached paths are relative to the root, so after a change they could name different files. An
// empty folder restores the default.
void Resources::setRoot(std::string folder) {
    State& s = state();
    s.root = std::move(folder);
    s.cache.clear();
}

std::string Resources::root() {
    const State& s = state();
    return s.root.empty() ? defaultRoot().string() : s.root;
}

// Checks the path part by part: ui/icon is accepted, while /ui, ui//icon, ui/ and ui/../icon are
// refused. The trailing slash fails because it leaves an empty last part.
bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    while (true) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

std::optional<std::string> Resources::readFile(std::string_view path, std::string_view suffix) {
    // The suffix is joined after the path check, so a slash in it would add a part that was not
    // checked.
    if (!isSafePath(path) || suffix.find('/') != std::string_view::npos) {
        Log::error("Unsafe resource path '" + std::string(path) + "'");
        return std::nullopt;
    }
    return readFileAt(fs::path(root()) / fs::path(std::string(path) + std::string(suffix)));
}

// A missing file gives nullopt without a log entry, so callers can probe for optional files. The
// path is used as given, without adding the root.
std::optional<std::string> Resources::readFileAt(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return readWholeFile(file);
}

// Gives nullopt both for a missing file and for malformed JSON, but logs only the latter along
// with the parser's message.
std::optional<Json> Resources::readJson(std::string_view path, std::string_view suffix) {
    auto text = readFile(path, suffix);
    if (!text) return std::nullopt;
    Json value;
    JsonReadResult parsed = json_detail::parse(*text, value);
    if (parsed.failed()) {
        Log::error("Bad JSON in the resource " + std::string(path) + std::string(suffix) + ": " +
                   parsed.error);
        return std::nullopt;
    }
    return value;
}

// The part after the last slash: ui/icon gives icon, and a path without a slash comes back whole.
std::string Resources::fileName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::size_t Resources::cachedAssetCount() { return state().cache.size(); }

// Runs work asked in earlier frames, in the order it was asked. A request made in frame 7 is held
// back while the frame count is 7 and runs in frame 8.
void Resources::beginFrame() {
    State& s = state();
    const int64_t frame = Time::frameCount();
    // Work asked during this pass (by a completion callback) waits for a later frame.
    std::vector<Pending> due;
    // Puts the work to keep first and the due work after it: requests from frames 6, 7, 6 seen in
    // frame 7 become 7, 6, 6, split after the first.
    auto split = std::stable_partition(s.pending.begin(), s.pending.end(),
                                       [&](const Pending& p) { return p.askedInFrame >= frame; });
    std::move(split, s.pending.end(), std::back_inserter(due));
    // The due entries leave the queue before any completion runs, because a completion may call
    // queue, and growing the vector would invalidate references into it.
    s.pending.erase(split, s.pending.end());
    for (Pending& p : due) guarded([&] { p.completion(); });
}

// Waiting completions are dropped without running. Registered loaders stay, including replacements
// for the standard ones.
void Resources::reset() {
    State& s = state();
    s.cache.clear();
    s.pending.clear();
    s.root.clear();
    s.gcCount = 0;
}

namespace {
const StateReset kResourcesReset{ResetOrder::kResources, "Resources", &Resources::reset};
}  // namespace

}  // namespace engine
