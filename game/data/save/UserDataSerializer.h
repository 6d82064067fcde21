#pragma once
// The game's save store: the generic store keyed by eUserDataKey, plus the whole-state forms
// (all 17 records, the cloud blob, the restore record). Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/crypto/Bytes.h"
#include "game/data/save/CloudData.h"
#include "game/data/save/DataSerializer.h"
#include "game/data/save/RestoreData.h"
#include "game/data/save/eUserDataKey.h"

namespace tidewake {

class UserDataSerializer : public DataSerializer {
public:
    // An empty store.
    UserDataSerializer() = default;

    using DataSerializer::getData;
    using DataSerializer::readData;
    using DataSerializer::setData;
    using DataSerializer::writeData;

    // The base operations under the key's name.
    template <RecordHolder T, SavedRecord R>
    void readData(eUserDataKey key) {
        DataSerializer::readData<T, R>(toName(key));
    }
    template <RecordHolder T, SavedRecord R>
    bool setData(eUserDataKey key, std::shared_ptr<R> data) {
        return DataSerializer::setData<T, R>(toName(key), std::move(data));
    }
    template <RecordHolder T, SavedRecord R>
    bool setData(eUserDataKey key, const R& data) {
        return DataSerializer::setData<T, R>(toName(key), data);
    }
    template <RecordHolder T, SavedRecord R>
    bool writeData(eUserDataKey key) {
        return DataSerializer::writeData<T, R>(toName(key));
    }
    template <RecordHolder T, SavedRecord R>
    std::shared_ptr<R> getData(eUserDataKey key) const {
        return DataSerializer::getData<T, R>(toName(key));
    }

    // readData of all 17 keys in key order (each stored record is written straight back).
    void readAllData();
    // writeData of all 17 keys in key order, committed in one transaction; true when every entry
    // was written and committed.
    bool writeAllData();
    // True when the preference store holds none of the 17 keys.
    static bool isDataEmpty();
    // The stored entries of the 17 keys that readAllData would find damaged (not deciphering or
    // not parsing), in key order; reads only, so a caller can keep them before a load writes.
    static std::vector<DamagedEntry> findDamagedEntries();

    // This store's 17 records (null where absent) as one JSON text.
    std::string serializeCloudData() const;
    // The cloud blob: UTF-8 bytes of the AES text of serializeCloudData(); empty (logged) when the
    // cipher fails.
    Zelkor::Bytes getParseCloudDataToByte() const;
    // serializeCloudData() unenciphered.
    std::string getParseCloudDataToString() const;
    // Reads a cloud blob and writes all 17 entries; false (logged, nothing written) when it does
    // not decipher or parse.
    bool setParseCloudData(const Zelkor::Bytes& bytes);
    // deserializeCloudData of a plain JSON text.
    bool setParseCloudData(std::string_view text);
    // Parses a CloudData and calls setData for its 17 records in key order (a null member is
    // stored as null); false (logged, nothing written) when the text does not read as one.
    bool deserializeCloudData(std::string_view json);

    // Parses a restore record and applies it; false (logged, nothing written) when it does not read.
    bool setRestoreData(std::string_view text);
    // setData of its records under Crew, Boat, Info, Map and Aquarium, in that order.
    bool setRestoreData(const RestoreData& restoreData);
    // This store's five restore records merged with a loaded restore record (owned crew, boats and
    // maps extended, aquarium slots raised, no-ads kept only when both have it).
    RestoreData getCompareRestoreData(const std::optional<RestoreData>& loadData) const;
    // JSON of getCompareRestoreData of the parsed text; nullopt for an empty or unreadable text.
    std::optional<std::string> getRestoreData(std::string_view json) const;

private:
    bool writeRestoreData(const RestoreData& restoreData);
};

}  // namespace tidewake
