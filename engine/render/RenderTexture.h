#pragma once
// A render target: an image of a size and format that cameras and full-screen copies write to.
// Headless there are no pixels; a render texture carries its size, format and a count of the
// copies written into it. Temporary targets come from a pool and go back to it.

#include <cstdint>
#include <string>

namespace engine {

enum class RenderTextureFormat : int32_t {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Default = 7,
};

class RenderTexture {
public:
    // Sizes below 1 are raised to 1 (with an error). depth: bits of the depth buffer (0, 16, 24).
    RenderTexture(int32_t width, int32_t height, int32_t depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    int32_t depth() const { return m_depth; }
    RenderTextureFormat format() const { return m_format; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // A number unique among render textures since the last reset (never 0, which stands for
    // the screen).
    uint32_t id() const { return m_id; }
    bool isTemporary() const { return m_temporary; }
    // Full-screen copies written into this target so far.
    uint64_t writeCount() const { return m_writes; }

    // A pooled target of that size and format, reused when a released one matches. Release it
    // with releaseTemporary when done.
    static RenderTexture* getTemporary(int32_t width, int32_t height, int32_t depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Hands a temporary target back to the pool; nullptr is ignored; a target that is not a
    // temporary one in use logs an error.
    static void releaseTemporary(RenderTexture* texture);
    // Temporary targets handed out and not released.
    static int32_t temporaryInUseCount();
    // Temporary targets held by the pool (in use or free).
    static int32_t temporaryPoolSize();
    // Frees the pool (pointers to temporaries become invalid) and restarts the ids.
    static void resetPool();

private:
    friend class Graphics;
    std::string m_name;
    int32_t m_width;
    int32_t m_height;
    int32_t m_depth;
    RenderTextureFormat m_format;
    uint32_t m_id;
    bool m_temporary = false;
    bool m_inUse = false;
    uint64_t m_writes = 0;
};

}  // namespace engine
