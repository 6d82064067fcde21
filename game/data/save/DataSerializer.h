#pragma once
// The generic save store: one record holder per preference key. Each record is stored as the AES
// text (save cipher, GameConstants) of its compact JSON, and every write commits the store at once.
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

    // Loads the key's stored record into its holder and writes it straight back in the current
    // record shape. An absent key, the stored text null, or an entry that does not decipher or
    // parse (logged at error level, left untouched) give an empty holder: getData gives none.
    template <RecordHolder T, SavedRecord R>
    void readData(std::string_view key) {
        if (!engine::Preferences::hasKey(key)) {
            checkData<T>(key);
            return;
        }
        const std::optional<std::string> json = readStoredJson(key);
        if (!json) {
            checkData<T>(key);
            return;
        }
        R record{};
        const engine::JsonReadResult result = engine::fromJson(*json, record);
        if (result.failed()) {
            logUnparsable(key, result.error);
            checkData<T>(key);
            return;
        }
        setData<T, R>(key, result.isNull() ? std::shared_ptr<R>{} : std::make_shared<R>(std::move(record)));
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
    // The deciphered JSON stored under key; nullopt (logged) when it does not decipher.
    static std::optional<std::string> readStoredJson(std::string_view key);
    // Logs a stored record that deciphers but does not read as its record type.
    static void logUnparsable(std::string_view key, const std::string& why);
    // Enciphers the JSON, stores it under key and commits; false (logged) on failure.
    static bool storeJson(std::string_view key, const std::string& json);

    std::map<std::string, std::shared_ptr<DataSerializerData>, std::less<>> m_serializeDatas;
};

}  // namespace tidewake
