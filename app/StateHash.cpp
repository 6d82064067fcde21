/*
 * Folds the run's state into one 64-bit number, feeding it byte by byte through one running value.
 * Order is part of the result, so moving, adding or dropping a step in compute changes the hash of
 * an unchanged state.
 */
#include "app/StateHash.h"

#include <cstdio>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/data/save/eUserDataKey.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

// Each byte is xored in before the multiplication, and unsigned overflow wraps modulo 2^64, which
// the algorithm relies on.
struct Fnv {
    uint64_t value = 14695981039346656037ull;
    void add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value ^= c;
            value *= 1099511628211ull;
        }
        // A separator keeps ("ab","c") apart from ("a","bc").
        value ^= 0xFF;
        value *= 1099511628211ull;
    }
    // Hashed as decimal text, so -1 goes in as the two bytes "-1" whatever the machine's byte
    // order.
    void add(int64_t number) { add(std::to_string(number)); }
};

}  // namespace

int32_t StateHash::fishingState() {
    engine::Ref<FishingManager> manager = currentFishingManager();
    return manager ? manager->getCurStateCase() : -1;
}

bool StateHash::hasSavedGame() {
    for (std::string_view name : kUserDataKeyNames)
        if (engine::Preferences::hasKey(name)) return true;
    return false;
}

uint64_t StateHash::compute() {
    Fnv fnv;
    for (std::string_view name : kUserDataKeyNames) {
        fnv.add(name);
        fnv.add(engine::Preferences::getString(name));
    }
    fnv.add(engine::SceneManager::activeScene().name);
    fnv.add(static_cast<int64_t>(engine::Time::frameCount()));
    fnv.add(static_cast<int64_t>(fishingState()));
    return fnv.value;
}

std::string StateHash::text(uint64_t hash) {
    // Sixteen digits and the terminating null; short values are zero-padded, so 255 gives
    // 00000000000000ff.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

}  // namespace tidewake
