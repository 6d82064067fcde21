#pragma once
// What the tables need from the framework core until its DuplicateKey and PlainSingleton are
// merged; the names below then become aliases of those.

#include <memory>
#include <stdexcept>
#include <string>

namespace Zelkor {

// A second row id in one table, or a second table under one key.
class TableDuplicateKey : public std::runtime_error {
public:
    explicit TableDuplicateKey(const std::string& keyText)
        : std::runtime_error("An item with the same key has already been added. Key: " + keyText) {}
};

// The one T, made with its parameterless constructor on the first read and kept for the run.
template <class T>
class TablePlainSingleton {
public:
    TablePlainSingleton(const TablePlainSingleton&) = delete;
    TablePlainSingleton& operator=(const TablePlainSingleton&) = delete;
    static T& instance() {
        if (!m_owner) m_owner.reset(new T());
        return *m_owner;
    }

protected:
    TablePlainSingleton() = default;
    ~TablePlainSingleton() = default;

private:
    static inline std::unique_ptr<T> m_owner;
};

}  // namespace Zelkor
