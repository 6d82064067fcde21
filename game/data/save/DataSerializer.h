#pragma once
// The generic save store: one record holder per preference key. Each record is stored as the AES
// text (save cipher, GameConstants) of its compact JSON, and every write commits the store at once
// (writes made inside inOneCommit are committed together when it ends).
// A store is short-lived: one per save, one per load. Main thread only.
//
// T is a key's holder class (a DataSerializerData), R its record class (a SerializeData with
// jsonFields()).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "framework/serialize/SerializeData.h"
#include "game/data/records/DataSerializerData.h"

namespace tidewake {

template <class R>
concept SavedRecord = std::is_base_of_v<Zelkor::SerializeData, R> && engine::JsonRecord<R>;

template <class T>
concept RecordHolder = std::is_base_of_v<DataSerializerData, T> && std::is_default_constructible_v<T>;

class DataSerializer {
public:
    DataSerializer() = default;
    virtual ~DataSerializer();
    DataSerializer(const DataSerializer&) = delete;
    DataSerializer& operator=(const DataSerializer&) = delete;

    // Empties the store (Dispose(true)).
    void Dispose();

    // A stored entry that does not read back as its record.
    struct DamagedEntry {
        std::string key;
        std::string storedText;  // the entry as it is stored, byte for byte
        std::string reason;      // why it does not read
    };

    // Loads the key's stored record into its holder and writes it straight back in the current
    // record shape. An absent key, the stored text null, or an entry that does not decipher or
    // parse (logged at error level, left untouched) give an empty holder: getData gives none.
    template <RecordHolder T, SavedRecord R>
    void readData(std::string_view key) {
        if (!engine::Preferences::hasKey(key)) {
            checkData<T>(key);
            return;
        }
        std::optional<DamagedEntry> damaged;
        std::optional<R> record = readStored<R>(key, damaged);
        if (damaged) {
            logDamaged(*damaged);
            checkData<T>(key);
            return;
        }
        setData<T, R>(key, record ? std::make_shared<R>(std::move(*record)) : std::shared_ptr<R>{});
    }

    // What readData would find wrong with the key's stored entry, without writing anything:
    // nullopt when it is absent or reads as a record (or as null).
    template <SavedRecord R>
    static std::optional<DamagedEntry> checkStored(std::string_view key) {
        std::optional<DamagedEntry> damaged;
        if (engine::Preferences::hasKey(key)) readStored<R>(key, damaged);
        return damaged;
    }

    // Puts a record (nullptr: none, stored as null) into the key's holder and writes it at once.
    // True when the entry was written and committed.
    template <RecordHolder T, SavedRecord R>
    bool setData(std::string_view key, std::shared_ptr<R> data) {
        checkData<T>(key);
        findHolder(key)->setData(std::move(data));
        return writeData<T, R>(key);
    }
    // The same with a copy of the record.
    template <RecordHolder T, SavedRecord R>
    bool setData(std::string_view key, const R& data) {
        return setData<T, R>(key, std::make_shared<R>(data));
    }

    // Stores the key's record (null when it has none) and commits the store. An empty cipher text
    // (bad key or vector) is refused and a failed commit reported, both at error level; false then.
    template <RecordHolder T, SavedRecord R>
    bool writeData(std::string_view key) {
        const std::shared_ptr<R> data = getData<T, R>(key);
        return storeJson(key, data ? engine::toJson(*data) : std::string("null"));
    }

    // The key's record, or nullptr: no holder, no record, or a holder or record of another type.
    template <RecordHolder T, SavedRecord R>
    std::shared_ptr<R> getData(std::string_view key) const {
        const auto* holder = dynamic_cast<const T*>(findHolder(key));
        if (holder == nullptr) return nullptr;
        return std::dynamic_pointer_cast<R>(holder->getData());
    }

    // Runs writes (returning true when each succeeded) and commits what they stored in one
    // transaction at the end; false when a write or the commit failed.
    template <class Fn>
    bool inOneCommit(Fn&& writes) {
        ++m_openCommits;
        bool ok = false;
        try {
            ok = writes();
        } catch (...) {
            --m_openCommits;
            throw;
        }
        --m_openCommits;
        return commitIfOutermost() && ok;
    }

    // Creates the key's holder when it has none.
    template <RecordHolder T>
    void checkData(std::string_view key) {
        if (findHolder(key) == nullptr) createData<T>(key);
    }

    // Puts a new, initialised holder under the key.
    template <RecordHolder T>
    void createData(std::string_view key) {
        auto holder = std::make_shared<T>();
        holder->initialize();
        m_serializeDatas.insert_or_assign(std::string(key), std::move(holder));
    }

protected:
    // Empties the holder map; overrides release their own resources first.
    virtual void Dispose(bool disposing);

    // The key's holder, or nullptr.
    DataSerializerData* findHolder(std::string_view key) const;
    // The record stored under key (nullopt for a stored null); sets damaged instead when the
    // entry does not decipher or does not parse as R.
    template <SavedRecord R>
    static std::optional<R> readStored(std::string_view key, std::optional<DamagedEntry>& damaged) {
        const std::string stored = storedText(key);
        const std::optional<std::string> json = decipher(stored);
        if (!json) {
            damaged = DamagedEntry{std::string(key), stored, "does not decipher"};
            return std::nullopt;
        }
        R record{};
        const engine::JsonReadResult result = engine::fromJson(*json, record);
        if (result.failed()) {
            damaged = DamagedEntry{std::string(key), stored, "is not a readable record (" + result.error + ")"};
            return std::nullopt;
        }
        if (result.isNull()) return std::nullopt;
        return record;
    }
    // The entry under key as stored (an int as its decimal text).
    static std::string storedText(std::string_view key);
    // The JSON of a stored text; nullopt when it does not decipher.
    static std::optional<std::string> decipher(const std::string& stored);
    // Logs a damaged entry at error level; the entry itself is left as it is.
    static void logDamaged(const DamagedEntry& damaged);
    // Enciphers the JSON, stores it under key and commits (unless inside inOneCommit); false
    // (logged) on failure.
    bool storeJson(std::string_view key, const std::string& json);

    std::map<std::string, std::shared_ptr<DataSerializerData>, std::less<>> m_serializeDatas;

private:
    bool commitIfOutermost();
    int m_openCommits = 0;
    bool m_deferredWrites = false;  // stored inside inOneCommit, not committed yet
};

}  // namespace tidewake
