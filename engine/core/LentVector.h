#pragma once
// A vector lent out of a reused home for the length of one use: it comes empty and keeps the
// capacity of earlier loans, so code that walks a copy of a list every frame allocates nothing
// once the copy has reached its size. A nested use (the home is out on loan) gets a vector of its
// own; whichever loan ends last leaves its storage at home.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class LentVector {
public:
    explicit LentVector(std::vector<T>& home) : m_home(&home), m_items(std::move(home)) { m_items.clear(); }
    LentVector(LentVector&& other) noexcept : m_home(std::exchange(other.m_home, nullptr)), m_items(std::move(other.m_items)) {}
    LentVector& operator=(LentVector&&) = delete;
    LentVector(const LentVector&) = delete;
    LentVector& operator=(const LentVector&) = delete;
    ~LentVector() {
        if (!m_home) return;
        m_items.clear();
        *m_home = std::move(m_items);
    }

    std::vector<T>& operator*() { return m_items; }
    std::vector<T>* operator->() { return &m_items; }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    T& operator[](std::size_t i) { return m_items[i]; }

private:
    std::vector<T>* m_home;
    std::vector<T> m_items;
};

}  // namespace engine
