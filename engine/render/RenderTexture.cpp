/*
 * Creates render targets and recycles temporary ones through a process-wide pool. The pool owns
 * each temporary for its whole life; callers borrow a raw pointer, and releasing it only clears
 * the in-use flag so that a later matching request can take it. The pool shrinks only in
 * resetPool().
 */
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Pool {
    std::vector<std::unique_ptr<RenderTexture>> textures;
    // Shared by pooled and directly constructed textures, so ids do not clash between the two
    // kinds.
    uint32_t nextId = 1;
};
Pool& pool() {
    static Pool p;
    return p;
}

int32_t atLeastOne(int32_t v, const char* what) {
    if (v >= 1) return v;
    Log::error(std::string("RenderTexture: ") + what + " must be at least 1 (was " + std::to_string(v) + ")");
    return 1;
}
}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : m_width(atLeastOne(width, "width")),
      m_height(atLeastOne(height, "height")),
      m_depth(depth < 0 ? 0 : depth),
      m_format(format),
      m_id(pool().nextId++) {}

RenderTexture* RenderTexture::getTemporary(int32_t width, int32_t height, int32_t depth,
                                           RenderTextureFormat format) {
    // Sizes are corrected before the search, so a request for width 0 can match a pooled texture
    // of width 1, and the constructor does not log the same error again.
    const int32_t w = atLeastOne(width, "width");
    const int32_t h = atLeastOne(height, "height");
    const int32_t d = depth < 0 ? 0 : depth;
    for (auto& t : pool().textures)
        if (!t->m_inUse && t->m_width == w && t->m_height == h && t->m_depth == d && t->m_format == format) {
            // A reused target keeps its id and name; only the write count starts again. Size,
            // depth and format must all be equal, so a free 512 x 512 target does not serve a 256
            // x 256 request.
            t->m_inUse = true;
            t->m_writes = 0;
            return t.get();
        }
    auto t = std::make_unique<RenderTexture>(w, h, d, format);
    t->m_temporary = true;
    t->m_inUse = true;
    t->m_name = "TempBuffer " + std::to_string(t->m_id) + " " + std::to_string(w) + "x" + std::to_string(h);
    pool().textures.push_back(std::move(t));
    // The textures sit behind unique_ptr, so pointers already handed out stay valid when the
    // vector grows.
    return pool().textures.back().get();
}

void RenderTexture::releaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    for (auto& t : pool().textures)
        if (t.get() == texture) {
            if (!t->m_inUse)
                Log::error("RenderTexture::releaseTemporary: " + t->m_name + " was already released");
            t->m_inUse = false;
            return;
        }
    // Reads the texture's name, so the pointer must still refer to a live object even when it is
    // not from the pool.
    Log::error("RenderTexture::releaseTemporary: " + texture->m_name + " is not a temporary render texture");
}

int32_t RenderTexture::temporaryInUseCount() {
    int32_t n = 0;
    for (auto& t : pool().textures) n += t->m_inUse ? 1 : 0;
    return n;
}

int32_t RenderTexture::temporaryPoolSize() { return static_cast<int32_t>(pool().textures.size()); }

void RenderTexture::resetPool() {
    pool().textures.clear();
    pool().nextId = 1;
}

}  // namespace engine
