#pragma once
// A server answered locally, for development without one: protocol handlers read and write
// JSON records in the preference store. A subclass creates its records and adds its protocols.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "framework/server/IVirtualDB.h"
#include "framework/server/Protocol.h"
#include "framework/server/Server.h"

namespace Zelkor {

class VirtualServer : public Server {
public:
    struct Data {
        std::string dbName;
        std::string dbData;
        static constexpr auto jsonFields() {
            return std::tuple{engine::jsonField("dbName", &Data::dbName), engine::jsonField("dbData", &Data::dbData)};
        }
    };
    struct Datas {
        std::vector<Data> datas;
        static constexpr auto jsonFields() { return std::tuple{engine::jsonField("datas", &Datas::datas)}; }
    };

    // The base's, then createDBs(), then addProtocols().
    void initialize(const std::optional<Crypt>& crypt) override;
    virtual void createDBs() = 0;
    virtual void addProtocols() = 0;
    void process(int32_t protocolType, const std::string& packet, engine::Ref<engine::Behaviour> runner,
                 Callback callback) override;
    void Dispose(bool disposing) override;

    // A protocol number already present logs "Failed addProtocol(), {0} protocol exist" and keeps the first.
    void addProtocol(int32_t protocolType, std::unique_ptr<Protocol> protocol);
    // Marks a record for write-back after the request succeeds, once per name.
    void addUpdateDB(std::shared_ptr<IVirtualDB> db);
    void updateDB();
    void clearUpdateDB() { m_updateDbs.clear(); }

    // The stored record (mended by checkMembers), or a new initialised one that is stored. A stored
    // text that is not a T is logged and replaced by a new record.
    template <class T>
    std::shared_ptr<T> createDB(const std::string& dbName) {
        auto db = std::make_shared<T>();
        if (engine::Preferences::hasKey(dbName)) {
            engine::JsonReadResult result = engine::fromJson(engine::Preferences::getString(dbName), *db);
            if (result.ok()) {
                db->checkMembers();
                return db;
            }
            Console::error("Failed read {0}, initialized again : {1}", dbName,
                           result.isNull() ? std::string("null") : result.error);
            db = std::make_shared<T>();
        }
        db->initialize();
        setPlayerPrefs(*db);
        return db;
    }
    // The record stored under dbName; null (logged) when absent or not a T.
    template <class T>
    std::shared_ptr<T> getDB(const std::string& dbName) {
        if (!engine::Preferences::hasKey(dbName)) return nullptr;
        auto db = std::make_shared<T>();
        engine::JsonReadResult result = engine::fromJson(engine::Preferences::getString(dbName), *db);
        if (!result.ok()) {
            Console::error("Failed getDB(), {0} : {1}", dbName, result.isNull() ? std::string("null") : result.error);
            return nullptr;
        }
        return db;
    }
    // Stores the record's indented JSON under its name and flushes the store.
    void setPlayerPrefs(const IVirtualDB& db);
    std::string getPlayerPrefs(const std::string& dbName);
    void setPlayerPrefs(const std::string& dbName, const std::string& value);
    void outputDB(const std::string& dbName);
    void deleteDB(const std::string& dbName);

    // The records under dbNames (in order) as the AES text of the Datas JSON.
    std::string getAllDbData(const std::vector<std::string>& dbNames, const std::string& cryptIv,
                             const std::string& cryptKey);
    // The reverse; only entries named in dbNames are written (others are logged and skipped).
    // Nothing is written unless the whole text deciphers and reads. No flush.
    bool setAllDbData(const std::string& cryptData, const std::string& cryptIv, const std::string& cryptKey,
                      const std::vector<std::string>& dbNames);

protected:
    std::map<int32_t, std::unique_ptr<Protocol>> m_protocols;
    std::map<std::string, std::shared_ptr<IVirtualDB>> m_updateDbs;
};

}  // namespace Zelkor
