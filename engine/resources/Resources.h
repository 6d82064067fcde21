#pragma once
// Assets by extensionless resource path and type, from the resource folder or the template
// registry. Each type has one loader; built in:
//   Template       the template registered under the path (Templates), never cached;
//   TextAsset      "<path>.<ext>" for any one extension (FishTable.tsv, .txt, .bytes, ...);
//                  when several files match, the first by file name wins (.bytes < .json < .tsv < .txt);
//   SettingsAsset  "<path>.json", parsed;
//   Sprite         "<path>.sprite.json" (see Sprite.h);
//   SpriteAtlas    "<path>.atlas.json" (see SpriteAtlas.h);
//   AudioClip      "<path>.clip.json", clip metadata (see AudioClip.h).
// Other facilities add their kinds with registerLoader<T>, using readFile/readJson to reach the
// folder.
//
// A missing asset, or one of another type, gives nullptr without a message (callers log what
// it means to them); a malformed file or an unsafe path ("..", absolute) logs an engine error
// and gives nullptr. Found assets are cached by path and type until unloadUnusedAssets drops
// those nobody else holds. Main thread only.
//
// The resource folder: setRoot (tests, the --resources option), else "Resources" next to the
// executable.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/json/Json.h"
#include "engine/resources/AsyncOperation.h"

namespace engine {

// An asynchronous asset load: done in phase 1 of the frame after the one it was asked in.
template <class T>
class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path) : m_path(std::move(path)) {}
    // The asset; nullptr until done and when nothing was found.
    std::shared_ptr<T> asset() const { return m_asset; }
    const std::string& path() const { return m_path; }
    // For the engine: stores the result and finishes (failed when nothing was found).
    void complete(std::shared_ptr<T> asset) {
        m_asset = std::move(asset);
        finish(m_asset != nullptr);
    }

private:
    std::string m_path;
    std::shared_ptr<T> m_asset;
};

class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    // The asset of type T at the path (cached, or loaded now), or nullptr.
    template <class T>
    static std::shared_ptr<T> load(std::string_view path);
    // Starts an asynchronous load; the request is done one frame later.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> loadAsync(std::string_view path);
    // Installs the loader of a type, replacing an earlier one. cached false: every load asks it.
    template <class T>
    static void registerLoader(Loader<T> loader, bool cached = true);
    template <class T>
    static bool hasLoader() {
        return hasLoaderFor(typeid(T));
    }

    // Drops the cached assets nobody else holds; done in phase 1 of the next frame.
    static std::shared_ptr<AsyncOperation> unloadUnusedAssets();
    // Asks for a garbage collection; the engine only counts the calls.
    static void gcCollect();
    static int64_t gcCollectCount();

    // Sets the resource folder (empty: the default next to the executable); clears the cache.
    static void setRoot(std::string folder);
    // The resource folder in use.
    static std::string root();

    // For loaders: the bytes of "<root>/<path><suffix>" ("Settings/A", ".json"); nothing when
    // missing or the path is unsafe (logged).
    static std::optional<std::string> readFile(std::string_view path, std::string_view suffix);
    // The bytes of a file outside the resource folder (a folder of a caller's own), read whole
    // the same way; nothing when it is missing or not a regular file, a failed read logged.
    static std::optional<std::string> readFileAt(const std::filesystem::path& file);
    // The parsed JSON of that file; nothing when missing, or malformed (logged with the file).
    static std::optional<Json> readJson(std::string_view path, std::string_view suffix);
    // The last part of a path ("UI/Window/UIShopWindow" gives "UIShopWindow").
    static std::string fileName(std::string_view path);
    // True for a relative path of non-empty parts, none "." or "..", without "\" or NUL.
    static bool isSafePath(std::string_view path);

    // Number of assets in the cache.
    static std::size_t cachedAssetCount();
    // Engine: completes the asynchronous work due this frame (phase 1).
    static void beginFrame();
    // Empties the cache and the pending work, resets the counter and the folder; loaders stay.
    static void reset();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view path)>;
    static std::shared_ptr<void> loadErased(std::type_index type, std::string_view path);
    static void registerErased(std::type_index type, ErasedLoader loader, bool cached);
    static bool hasLoaderFor(std::type_index type);
    static void queue(std::function<void()> completion);
};

template <class T>
std::shared_ptr<T> Resources::load(std::string_view path) {
    return std::static_pointer_cast<T>(loadErased(typeid(T), path));
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::loadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest<T>>(std::string(path));
    queue([request] { request->complete(load<T>(request->path())); });
    return request;
}

template <class T>
void Resources::registerLoader(Loader<T> loader, bool cached) {
    ErasedLoader erased;
    if (loader)
        erased = [loader = std::move(loader)](std::string_view path) -> std::shared_ptr<void> {
            return loader(path);
        };
    registerErased(typeid(T), std::move(erased), cached);
}

}  // namespace engine
