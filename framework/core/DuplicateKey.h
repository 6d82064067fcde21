#pragma once
// Thrown when a second entry is added under a key that a table, pool list, window table or tab
// bar already uses; insertUnique is the one way those maps take new entries.

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Zelkor {

class DuplicateKey : public std::runtime_error {
public:
    // keyText: the key as text, quoted in the message.
    explicit DuplicateKey(std::string keyText)
        : std::runtime_error("An item with the same key has already been added. Key: " + keyText),
          m_key(std::move(keyText)) {}

    // The key as text.
    const std::string& key() const { return m_key; }

private:
    std::string m_key;
};

namespace detail {
template <class K>
std::string keyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_arithmetic_v<K>) {
        return std::to_string(key);
    } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else {
        return "?";
    }
}
}  // namespace detail

// Adds (key, value) to a map-like container; throws DuplicateKey when the key is already used
// (the container is then unchanged). Returns the stored value.
template <class Map, class K, class V>
auto& insertUnique(Map& map, K&& key, V&& value) {
    auto [it, inserted] = map.try_emplace(std::forward<K>(key), std::forward<V>(value));
    if (!inserted) throw DuplicateKey(detail::keyText(it->first));
    return it->second;
}

}  // namespace Zelkor
