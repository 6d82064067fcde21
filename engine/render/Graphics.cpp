/*
 * Turns each blit into a record appended to one static State, which also holds the running counts.
 * Clearing the records leaves the counts alone; only reset() drops both.
 */
#include "engine/render/Graphics.h"

#include "engine/ui/Screen.h"

namespace engine {

namespace {
struct State {
    std::vector<BlitRecord> records;
    uint64_t screenWrites = 0;
    uint64_t total = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Graphics::blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                    int32_t pass) {
    // Holds copies of ids, sizes and names, not pointers, so a record stays readable after its
    // textures or material are gone.
    BlitRecord r;
    if (source) {
        r.sourceId = source->id();
        r.sourceWidth = source->width();
        r.sourceHeight = source->height();
    }
    if (destination) {
        r.destinationId = destination->id();
        r.destinationWidth = destination->width();
        r.destinationHeight = destination->height();
        // This count lives in the texture, so reset() does not touch it.
        ++destination->m_writes;
    } else {
        // destinationId keeps its 0, which marks the screen; the size is the screen's at the time
        // of the copy.
        r.destinationWidth = Screen::width();
        r.destinationHeight = Screen::height();
        ++state().screenWrites;
    }
    if (material) {
        r.materialName = material->name();
        r.shaderName = material->shaderName();
    }
    r.pass = pass;
    ++state().total;
    state().records.push_back(std::move(r));
}

const std::vector<BlitRecord>& Graphics::blits() { return state().records; }
void Graphics::clearBlits() { state().records.clear(); }
uint64_t Graphics::screenWriteCount() { return state().screenWrites; }
uint64_t Graphics::totalBlitCount() { return state().total; }
void Graphics::reset() { state() = State{}; }

}  // namespace engine
