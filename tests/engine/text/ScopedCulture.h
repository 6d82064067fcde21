#pragma once
// Makes a culture current for the life of the object, then restores the previous one.

#include <string_view>

#include "engine/text/Culture.h"

namespace text_tests {

class ScopedCulture {
public:
    explicit ScopedCulture(std::string_view name)
        : m_previous(engine::Culture::setCurrent(*engine::Culture::find(name))) {}
    ~ScopedCulture() { engine::Culture::setCurrent(m_previous); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    const engine::Culture& m_previous;
};

inline const engine::Culture& culture(std::string_view name) { return *engine::Culture::find(name); }

}  // namespace text_tests
