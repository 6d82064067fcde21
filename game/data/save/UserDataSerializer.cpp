/*
 * Moves the player's whole state between the preference store, an enciphered or plain cloud JSON
 * text and a smaller restore record. A compile-time table ties each key to its holder, record type
 * and cloud member, and one loop over that table drives loading, saving, the damage check and both
 * cloud directions. Incoming text is parsed completely into a local object before a write starts,
 * and the writes then run inside a single inOneCommit call. The restore path handles five records
 * by name and can merge them with a loaded copy, which yields a new record and leaves the store as
 * it was.
 */
#include "game/data/save/UserDataSerializer.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/console/Console.h"
#include "framework/crypto/AES.h"
#include "game/data/save/GameConstants.h"

namespace tidewake {

namespace {

// The holder class and cloud member of each key.
template <eUserDataKey K>
struct KeyTypes;

// For the Crew row this gives Holder = UserCrewData, Record = UserCrewData::Data and cloudMember =
// &CloudData::userCrewData. The primary template is only declared, so a key without a row stops
// the build as soon as forEachKey reaches it.
#define TIDEWAKE_KEY_TYPES(key, holder, member)                 \
    template <>                                                 \
    struct KeyTypes<eUserDataKey::key> {                        \
        using Holder = holder;                                  \
        using Record = holder::Data;                            \
        static constexpr auto cloudMember = &CloudData::member; \
    };
TIDEWAKE_KEY_TYPES(Info, UserInfoData, userInfoData)
TIDEWAKE_KEY_TYPES(Currency, UserCurrencyData, userCurrencyData)
TIDEWAKE_KEY_TYPES(OptionItem, UserOptionItemData, userOptionItemData)
TIDEWAKE_KEY_TYPES(Chest, UserChestData, userChestData)
TIDEWAKE_KEY_TYPES(Crew, UserCrewData, userCrewData)
TIDEWAKE_KEY_TYPES(Boat, UserBoatData, userBoatData)
TIDEWAKE_KEY_TYPES(Carry, UserCarryData, userCarryData)
TIDEWAKE_KEY_TYPES(Quest, UserQuestData, userQuestData)
TIDEWAKE_KEY_TYPES(Rod, UserRodData, userRodData)
TIDEWAKE_KEY_TYPES(Reel, UserReelData, userReelData)
TIDEWAKE_KEY_TYPES(FishLine, UserFishLineData, userFishLineData)
TIDEWAKE_KEY_TYPES(Aquarium, UserAquariumData, userAquariumData)
TIDEWAKE_KEY_TYPES(Catalog, UserCatalogData, userCatalogData)
TIDEWAKE_KEY_TYPES(Map, UserMapData, userMapData)
TIDEWAKE_KEY_TYPES(DailyReserve, UserDailyReserveData, userDailyReserveData)
TIDEWAKE_KEY_TYPES(Tutorial, UserTutorialData, userTutorialData)
TIDEWAKE_KEY_TYPES(ShopFreeGold, UserShopFreeGoldData, userShopFreeGold)
#undef TIDEWAKE_KEY_TYPES

// Calls fn(KeyTypes<K>{}, K) for every key in key order; true when every call returned true.
template <class Fn>
bool forEachKey(Fn&& fn) {
    // The index pack is cast straight to eUserDataKey, so the enumeration must stay gapless from 0
    // to kUserDataKeyCount - 1. fn is instantiated once per key because the type of its first
    // argument differs each time.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        // fn stands to the left of && so that it runs even after an earlier key has failed. With
        // "ok && fn(...)" a failure at Chest (3) would skip Crew (4) and all later keys.
        bool ok = true;
        ((ok = fn(KeyTypes<static_cast<eUserDataKey>(I)>{}, static_cast<eUserDataKey>(I)) && ok), ...);
        return ok;
    }
    (std::make_index_sequence<kUserDataKeyCount>{});
}

// Gives a new, separately owned copy, so the store never shares an object with the parsed input.
// An absent record becomes a null pointer, not an empty record.
template <class R>
std::shared_ptr<R> toShared(const std::optional<R>& record) {
    return record ? std::make_shared<R>(*record) : nullptr;
}

// The reverse of toShared: copies the record out of the pointer, so later changes to the stored
// object do not reach the result.
template <class R>
std::optional<R> toOptional(const std::shared_ptr<R>& record) {
    return record ? std::optional<R>(*record) : std::nullopt;
}

// Crew, boats and maps: loaded entries of unknown table ids are appended as new entries.
template <class Record, class Entry>
std::optional<Record> mergeOwned(const std::shared_ptr<Record>& mine, const std::optional<Record>& loaded,
                                 std::vector<Entry> Record::*list) {
    // Covers two cases: without a record of our own the loaded one is taken whole, and without a
    // loaded one the result is absent even if this store has a record.
    if (!mine || !loaded) return loaded;
    Record result = *mine;
    std::vector<Entry>& entries = result.*list;
    for (const Entry& entry : (*loaded).*list) {
        // The search runs over the growing result, so an id repeated in the loaded list is
        // appended once. Own ids {1, 2} with loaded {2, 3, 3} give {1, 2, 3}.
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [&](const Entry& own) { return own.tableId == entry.tableId; });
        if (known) continue;
        // Only the id is carried over; the other fields keep their initial values, and entries
        // already owned are not changed by the loaded ones.
        Entry added{};
        added.tableId = entry.tableId;
        entries.push_back(added);
    }
    return result;
}

// Aquariums: known ones take the larger slot count, unknown ones are appended with theirs.
std::optional<UserAquariumData::Data> mergeAquariums(const std::shared_ptr<UserAquariumData::Data>& mine,
                                                     const std::optional<UserAquariumData::Data>& loaded) {
    if (!mine || !loaded) return loaded;
    UserAquariumData::Data result = *mine;
    for (const auto& aquarium : loaded->aquariumDatas) {
        // Searches the result, including what this loop has appended, so a second loaded entry
        // with the same id raises the first instead of adding another.
        auto own = std::find_if(result.aquariumDatas.begin(), result.aquariumDatas.end(),
                                [&](const auto& entry) { return entry.tableId == aquarium.tableId; });
        if (own != result.aquariumDatas.end()) {
            // Slots never shrink: own 4 and loaded 6 give 6, own 6 and loaded 4 stay 6. The rest
            // of the own entry is kept.
            own->slotCount = std::max(own->slotCount, aquarium.slotCount);
            continue;
        }
        UserAquariumData::AquariumData added{};
        added.tableId = aquarium.tableId;
        added.slotCount = aquarium.slotCount;
        result.aquariumDatas.push_back(std::move(added));
    }
    return result;
}

// Info: this store's record, with no-ads kept only when the loaded record has it too.
std::optional<UserInfoData::Data> mergeInfo(const std::shared_ptr<UserInfoData::Data>& mine,
                                            const std::optional<UserInfoData::Data>& loaded) {
    if (!mine || !loaded) return loaded;
    UserInfoData::Data result = *mine;
    // Acts as a logical AND: own true with loaded false gives false, and own false stays false
    // even when the loaded flag is true.
    if (!loaded->isNoAds) result.isNoAds = false;
    return result;
}

}  // namespace

void UserDataSerializer::readAllData() {
    // The records written back in their current shape are committed together.
    inOneCommit([this] {
        // readData returns nothing, so the callback reports true for each key and a record that
        // fails to read does not turn the whole pass into a failure.
        return forEachKey([this](auto types, eUserDataKey key) {
            using Types = decltype(types);
            readData<typename Types::Holder, typename Types::Record>(key);
            return true;
        });
    });
}

bool UserDataSerializer::writeAllData() {
    // One transaction for the whole state: a crash keeps the old save or the new one, whole.
    return inOneCommit([this] {
        // A key that fails to write does not stop the later ones; it only makes the combined
        // result false.
        return forEachKey([this](auto types, eUserDataKey key) {
            using Types = decltype(types);
            return writeData<typename Types::Holder, typename Types::Record>(key);
        });
    });
}

bool UserDataSerializer::isDataEmpty() {
    // Looks at the presence of keys alone, without reading the values, so a single entry that is
    // present but damaged already makes this false.
    return std::none_of(kUserDataKeyNames.begin(), kUserDataKeyNames.end(),
                        [](std::string_view name) { return engine::Preferences::hasKey(name); });
}

std::vector<DataSerializer::DamagedEntry> UserDataSerializer::findDamagedEntries() {
    std::vector<DamagedEntry> damaged;
    forEachKey([&](auto types, eUserDataKey key) {
        using Types = decltype(types);
        // Checks against the same record type that readAllData uses for the key, since both take
        // it from KeyTypes.
        if (auto entry = checkStored<typename Types::Record>(toName(key))) damaged.push_back(std::move(*entry));
        return true;
    });
    return damaged;
}

std::string UserDataSerializer::serializeCloudData() const {
    CloudData cloud;
    forEachKey([&](auto types, eUserDataKey key) {
        using Types = decltype(types);
        // Assigned for absent records too, so a null pointer overwrites whatever the member of a
        // fresh CloudData starts with.
        cloud.*Types::cloudMember = toOptional(getData<typename Types::Holder, typename Types::Record>(key));
        return true;
    });
    return engine::toJson(cloud);
}

Zelkor::Bytes UserDataSerializer::getParseCloudDataToByte() const {
    // The initialisation vector comes before the key. Both are strings, so swapping them would
    // still compile; Decode in setParseCloudData takes the same order.
    const std::string text =
        Zelkor::AES::Encode(serializeCloudData(), GameConstants::AESIv(), GameConstants::AESKey());
    if (text.empty()) {
        Zelkor::Console::error("Failed getParseCloudDataToByte(), the cloud data enciphers to an empty text");
        return {};
    }
    return Zelkor::Bytes(text.begin(), text.end());
}

std::string UserDataSerializer::getParseCloudDataToString() const { return serializeCloudData(); }

// The argument type selects the format: Bytes are deciphered first, while the string_view overload
// takes its text as plain JSON.
bool UserDataSerializer::setParseCloudData(const Zelkor::Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    const std::string json = Zelkor::AES::Decode(text, GameConstants::AESIv(), GameConstants::AESKey());
    // An empty result is the sign of a failed decipher, so it is reported here and not passed on
    // as a parse error.
    if (json.empty()) {
        Zelkor::Console::error("Failed setParseCloudData(), the cloud data does not decipher");
        return false;
    }
    return deserializeCloudData(json);
}

bool UserDataSerializer::setParseCloudData(std::string_view text) { return deserializeCloudData(text); }

bool UserDataSerializer::deserializeCloudData(std::string_view json) {
    CloudData cloud;
    const engine::JsonReadResult result = engine::fromJson(json, cloud);
    // ok() also turns down a JSON null, which is why the message distinguishes null from a parse
    // error.
    if (!result.ok()) {
        // Nothing is written: a blob that does not read must not replace any part of the state.
        Zelkor::Console::error("Failed deserializeCloudData(), the cloud data is not readable ({0})",
                               result.isNull() ? std::string("null") : result.error);
        return false;
    }
    return inOneCommit([&] {
        return forEachKey([&](auto types, eUserDataKey key) {
            using Types = decltype(types);
            // A null member is passed on as a null pointer and not skipped, so it replaces the
            // record this store holds.
            return setData<typename Types::Holder, typename Types::Record>(key,
                                                                           toShared(cloud.*Types::cloudMember));
        });
    });
}

bool UserDataSerializer::setRestoreData(std::string_view text) {
    RestoreData restore;
    const engine::JsonReadResult result = engine::fromJson(text, restore);
    // A JSON null is refused here, whereas getRestoreData accepts it as "no loaded record".
    if (!result.ok()) {
        Zelkor::Console::error("Failed setRestoreData(), the restore record is not readable ({0})",
                               result.isNull() ? std::string("null") : result.error);
        return false;
    }
    return setRestoreData(restore);
}

bool UserDataSerializer::setRestoreData(const RestoreData& restoreData) {
    return inOneCommit([&] { return writeRestoreData(restoreData); });
}

// Expects to run inside inOneCommit, as setRestoreData calls it. Each setData stands left of "&&
// ok", so a failed Boat still lets Info, Map and Aquarium be stored while the result stays false.
bool UserDataSerializer::writeRestoreData(const RestoreData& restoreData) {
    bool ok =
        setData<UserCrewData, UserCrewData::Data>(eUserDataKey::Crew, toShared(restoreData.userCrewData));
    ok = setData<UserBoatData, UserBoatData::Data>(eUserDataKey::Boat, toShared(restoreData.userBoatData)) &&
         ok;
    ok = setData<UserInfoData, UserInfoData::Data>(eUserDataKey::Info, toShared(restoreData.userInfoData)) &&
         ok;
    ok = setData<UserMapData, UserMapData::Data>(eUserDataKey::Map, toShared(restoreData.userMapData)) && ok;
    ok = setData<UserAquariumData, UserAquariumData::Data>(eUserDataKey::Aquarium,
                                                           toShared(restoreData.userAquariumData)) &&
         ok;
    return ok;
}

RestoreData UserDataSerializer::getCompareRestoreData(const std::optional<RestoreData>& loadData) const {
    const auto crew = getData<UserCrewData, UserCrewData::Data>(eUserDataKey::Crew);
    const auto boat = getData<UserBoatData, UserBoatData::Data>(eUserDataKey::Boat);
    const auto map = getData<UserMapData, UserMapData::Data>(eUserDataKey::Map);
    const auto aquarium = getData<UserAquariumData, UserAquariumData::Data>(eUserDataKey::Aquarium);
    const auto info = getData<UserInfoData, UserInfoData::Data>(eUserDataKey::Info);

    // Starts with five empty records, but both paths below assign all five, so an absent record
    // comes out as null and not as an empty one.
    RestoreData result;
    if (!loadData) {
        result.userCrewData = toOptional(crew);
        result.userBoatData = toOptional(boat);
        result.userMapData = toOptional(map);
        result.userAquariumData = toOptional(aquarium);
        result.userInfoData = toOptional(info);
        return result;
    }
    // The member pointer tells mergeOwned which list to extend, letting crew, boats and maps share
    // one routine; their entries need only a tableId.
    result.userCrewData = mergeOwned(crew, loadData->userCrewData, &UserCrewData::Data::crewDatas);
    result.userBoatData = mergeOwned(boat, loadData->userBoatData, &UserBoatData::Data::boatDatas);
    result.userMapData = mergeOwned(map, loadData->userMapData, &UserMapData::Data::mapDatas);
    result.userAquariumData = mergeAquariums(aquarium, loadData->userAquariumData);
    result.userInfoData = mergeInfo(info, loadData->userInfoData);
    return result;
}

std::optional<std::string> UserDataSerializer::getRestoreData(std::string_view json) const {
    if (json.empty()) return std::nullopt;
    RestoreData loaded;
    const engine::JsonReadResult result = engine::fromJson(json, loaded);
    // Tests failed() and not !ok(), because a null text is valid here and is handled below.
    if (result.failed()) {
        Zelkor::Console::error("Failed getRestoreData(), the restore record is not readable ({0})",
                               result.error);
        return std::nullopt;
    }
    // The text "null" leads to the branch without loaded data, giving this store's own records
    // unmerged. The result is only returned; storing it takes a separate setRestoreData call.
    return engine::toJson(getCompareRestoreData(result.isNull() ? std::nullopt : std::optional(loaded)));
}

}  // namespace tidewake
