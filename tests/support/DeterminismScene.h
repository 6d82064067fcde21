#pragma once
// A small scene that exercises every deterministic facility at once, shared by the determinism
// test and the session benchmark: dynamic bodies falling through a trigger zone onto a static
// ground on the "3DGroundObject" layer, a pendulum held by a joint, a routine spawning bodies at
// random positions, a yoyo tween, a looping skeleton animation with events, and scripted key
// taps and clicks that kick the bodies and change the animation. hash() digests the whole state
// (64-bit FNV-1a over the exact float bits) so that any change of behaviour changes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/ScriptedInput.h"
#include "tests/support/EngineReset.h"

namespace testing_support {

// What the scene's callbacks saw, in order ("frame label.event"), plus counters.
struct DeterminismTally {
    std::vector<std::string> events;
    int32_t triggerEnters = 0;
    int32_t triggerExits = 0;
    int32_t collisionEnters = 0;
    int32_t collisionExits = 0;
    int32_t spawned = 0;
    int32_t kicks = 0;
    int32_t clicks = 0;
    int32_t tweenCycles = 0;
    int32_t animationEvents = 0;
    int32_t animationCompletions = 0;
    // Sum of the layers reported by collisions (the ground's layer per collision).
    int64_t collisionLayerSum = 0;
};

// 64-bit FNV-1a; floats go in by their exact bits.
class Fnv1a {
public:
    void addBytes(const void* data, std::size_t size);
    void addU32(uint32_t v) { addBytes(&v, sizeof v); }
    void addU64(uint64_t v) { addBytes(&v, sizeof v); }
    void addI64(int64_t v) { addU64(static_cast<uint64_t>(v)); }
    void addFloat(float v);
    void addDouble(double v);
    // Length first, so that "ab"+"c" and "a"+"bc" differ.
    void addString(const std::string& s);
    uint64_t value() const { return m_hash; }

private:
    uint64_t m_hash = 14695981039346656037ull;
};

class DeterminismScene {
public:
    static constexpr int32_t kSessionFrames = 600;
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // Builds the scene in the world, binding facilities to the current player; input is the
    // scripted source installed with Input::setSource.
    explicit DeterminismScene(engine::ScriptedInput& input);

    // Runs frames of kFrameTime on the player, scripting each frame's input before it.
    void run(engine::Player& player, int32_t frames);
    // Digest of time, every root object (name, placement, body velocities), the tally and the
    // engine's counts.
    uint64_t hash() const;
    const DeterminismTally& tally() const { return *m_tally; }
    // Frames run so far by run().
    int32_t framesRun() const { return m_frame; }

private:
    // The taps and clicks asked for before frame i (0-based) runs.
    void scriptInput(int32_t frame);

    engine::ScriptedInput* m_input;
    std::shared_ptr<DeterminismTally> m_tally;
    int32_t m_frame = 0;
};

// A whole session from resetEngine(seed): a fresh player and scripted input, the scene, then
// `frames` frames. Returns the hash and leaves the engine reset.
uint64_t runDeterminismSession(int32_t frames = DeterminismScene::kSessionFrames, uint32_t seed = kDefaultSeed,
                               DeterminismTally* tallyOut = nullptr);

}  // namespace testing_support
