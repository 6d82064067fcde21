/*
 * Routes static preference calls to one current backend, which starts as an in-memory store and
 * can be swapped for an SQLite one. Reads and writes reach it through store(), which also makes
 * sure the pause and quit hooks are bound. Writes stay pending in the backend until a save, a
 * backend swap, a pause or a quit commits them.
 */
#include "engine/prefs/Preferences.h"

#include <chrono>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/PhaseBinding.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {
namespace {

// Counts change calls, not differences: setting an equal value or deleting an absent key still
// adds one, and so does swapping the backend.
uint64_t& changes() {
    static uint64_t count = 0;
    return count;
}

// Never null: it starts with a memory store and use() refuses an empty pointer, so store() can
// dereference it unchecked.
std::unique_ptr<PreferenceStore>& current() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

// Pending changes are committed, and made durable, when the application goes to the background
// and at quit, after the behaviours' own pause and quit calls. Never destroyed: behaviours may set values at exit.
PhaseBinding& binding() {
    static PhaseBinding* b = new PhaseBinding{{},
                                              {[](bool paused) {
                                                   if (paused) Preferences::commitDurably();
                                               },
                                               [] { Preferences::commitDurably(); }}};
    return *b;
}

}  // namespace

bool Preferences::open(const std::filesystem::path& dataFolder, StoreOpenFailure* failure) {
    if (failure != nullptr) *failure = StoreOpenFailure::None;
    std::error_code error;
    // The error_code overload reports failure without throwing; a folder that already exists is
    // not an error.
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        Log::error("Preferences: cannot create the data folder " + dataFolder.string() + ": " +
                   error.message());
        if (failure != nullptr) *failure = StoreOpenFailure::Unavailable;
        return false;
    }
    return useSqlite(dataFolder / kFileName, failure);
}

bool Preferences::useSqlite(const std::filesystem::path& file, StoreOpenFailure* failure) {
    std::unique_ptr<SqlitePreferenceStore> store =
        SqlitePreferenceStore::open(file, std::chrono::seconds(2), failure);
    // On failure the current backend stays in place with its pending changes.
    if (!store) return false;
    use(std::move(store));
    return true;
}

MemoryPreferenceStore& Preferences::useMemory() {
    auto store = std::make_unique<MemoryPreferenceStore>();
    // Moving the unique_ptr does not move the store itself, so this reference holds until the next
    // swap.
    MemoryPreferenceStore& memory = *store;
    use(std::move(store));
    return memory;
}

void Preferences::use(std::unique_ptr<PreferenceStore> store) {
    if (!store) return;
    // Must run before the swap, since it commits to the outgoing backend, which the assignment
    // below destroys.
    flushPending();
    current() = std::move(store);
    ++changes();
}

PreferenceStore& Preferences::store() {
    binding().ensure();
    return *current();
}

bool Preferences::hasKey(std::string_view key) { return store().hasKey(key); }

int32_t Preferences::getInt(std::string_view key, int32_t defaultValue) {
    const std::optional<PreferenceValue> value = store().get(key);
    // A key holding a text yields the default, just like an absent key; nothing is converted.
    const auto* number = value ? std::get_if<int32_t>(&*value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) {
    std::optional<PreferenceValue> value = store().get(key);
    auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text != nullptr ? std::move(*text) : std::string(defaultValue);
}

void Preferences::setInt(std::string_view key, int32_t value) {
    ++changes();
    store().setInt(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    ++changes();
    store().setString(key, value);
}

void Preferences::deleteKey(std::string_view key) {
    ++changes();
    store().deleteKey(key);
}

void Preferences::deleteAll() {
    ++changes();
    store().deleteAll();
}

uint64_t Preferences::changeCount() { return changes(); }

bool Preferences::save() { return store().save(); }

bool Preferences::flushPending() { return !store().hasPending() || store().save(); }

bool Preferences::commitDurably() {
    // Committed first so that makeDurable() covers these changes. It is called even when the
    // commit failed, for the sake of earlier commits, and the result is true only if both succeed.
    const bool committed = flushPending();
    return store().makeDurable() && committed;
}

}  // namespace engine
