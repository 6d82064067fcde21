/*
 * Answers requests in process by handing the packet text to the handler registered for its
 * protocol number. Records queued with addUpdateDB() wait while the handler runs: a successful
 * response writes them to the preference store, a failed one drops them, and the callback comes
 * after either. The remaining methods read, write, list or delete stored records by name, or carry
 * a chosen set of them out and back as one encrypted text.
 */
#include "framework/server/VirtualServer.h"

#include <algorithm>
#include <exception>

#include "framework/crypto/AES.h"

namespace Zelkor {

void VirtualServer::initialize(const std::optional<Crypt>& crypt) {
    Server::initialize(crypt);
    createDBs();
    addProtocols();
}

void VirtualServer::addProtocol(int32_t protocolType, std::unique_ptr<Protocol> protocol) {
    // Tested before the insert so that the first handler stays; a rejected one is destroyed with
    // the parameter on return.
    if (m_protocols.contains(protocolType)) {
        Console::error("Failed addProtocol(), {0} protocol exist", protocolType);
        return;
    }
    m_protocols.emplace(protocolType, std::move(protocol));
}

void VirtualServer::process(int32_t protocolType, const std::string& packet, engine::Ref<engine::Behaviour> runner,
                            Callback callback) {
    Server::process(protocolType, packet, runner, callback);
    auto it = m_protocols.find(protocolType);
    if (it == m_protocols.end() || !it->second) {
        Console::error("Failed VirtualServer.update(), {0} protocol don't exist", protocolType);
        return;
    }
    std::shared_ptr<S2C> response;
    try {
        response = it->second->process(packet);
    } catch (const std::exception& e) {
        Console::exception(e);
    }
    // A handler that answered nothing or threw is a failed request, not a crash.
    if (!response) response = S2C::createError(-1);
    // Both branches leave the queue empty, so records marked by this request can't be written by a
    // later one.
    if (response->isSuccess()) {
        updateDB();
    } else {
        clearUpdateDB();
        outputError(response->error);
    }
    Console::debug("Response protocol {0}, error {1}", protocolType, response->error);
    // Called after the write-back, so a callback that reads the store finds the records this
    // request changed.
    if (callback) callback(response);
}

void VirtualServer::Dispose(bool disposing) {
    if (disposing) m_protocols.clear();
}

void VirtualServer::addUpdateDB(std::shared_ptr<IVirtualDB> db) {
    if (!db) return;
    // The first record queued under a name stays. std::move is only a cast here, so getName()
    // still reads a live record.
    m_updateDbs.try_emplace(db->getName(), std::move(db));
}

void VirtualServer::updateDB() {
    for (const auto& [name, db] : m_updateDbs)
        if (db) setPlayerPrefs(*db);
    clearUpdateDB();
}

void VirtualServer::setPlayerPrefs(const IVirtualDB& db) {
    engine::Preferences::setString(db.getName(), db.toJson(4));
    engine::Preferences::save();
}

std::string VirtualServer::getPlayerPrefs(const std::string& dbName) { return engine::Preferences::getString(dbName); }

// Unlike the record overload, this one does not save, so a caller that needs the flush asks for
// it.
void VirtualServer::setPlayerPrefs(const std::string& dbName, const std::string& value) {
    engine::Preferences::setString(dbName, value);
}

void VirtualServer::outputDB(const std::string& dbName) {
    if (engine::Preferences::hasKey(dbName))
        Console::debug("{0} : {1}", dbName, engine::Preferences::getString(dbName));
    else
        Console::warning("{0} is empty", dbName);
}

void VirtualServer::deleteDB(const std::string& dbName) {
    if (engine::Preferences::hasKey(dbName))
        engine::Preferences::deleteKey(dbName);
    else
        Console::warning("{0} is empty", dbName);
}

std::string VirtualServer::getAllDbData(const std::vector<std::string>& dbNames, const std::string& cryptIv,
                                        const std::string& cryptKey) {
    Datas datas;
    // There is no hasKey test: a name with nothing stored still gets an entry.
    for (const std::string& name : dbNames) datas.datas.push_back({name, engine::Preferences::getString(name)});
    return AES::Encode(engine::toJson(datas), cryptIv, cryptKey);
}

bool VirtualServer::setAllDbData(const std::string& cryptData, const std::string& cryptIv,
                                 const std::string& cryptKey, const std::vector<std::string>& dbNames) {
    const std::string text = AES::Decode(cryptData, cryptIv, cryptKey);
    if (text.empty()) {
        Console::error("Failed setAllDbData(), the data does not decipher");
        return false;
    }
    Datas datas;
    engine::JsonReadResult result = engine::fromJson(text, datas);
    if (!result.ok()) {
        Console::error("Failed setAllDbData(), {0}", result.isNull() ? std::string("null") : result.error);
        return false;
    }
    // With dbNames {A, B} and entries A and C, A is written, C is logged and the result is still
    // true. Of two entries with one name, the later wins.
    for (const Data& data : datas.datas) {
        if (std::find(dbNames.begin(), dbNames.end(), data.dbName) == dbNames.end()) {
            Console::warning("setAllDbData() skips unknown {0}", data.dbName);
            continue;
        }
        engine::Preferences::setString(data.dbName, data.dbData);
    }
    return true;
}

}  // namespace Zelkor
