#pragma once
// Registers a template for the life of the object (tests register their own small templates).

#include <string>

#include "engine/resources/Templates.h"

namespace testing_support {

class ScopedTemplate {
public:
    ScopedTemplate(std::string path, engine::TemplateFactory factory) : m_path(std::move(path)) {
        engine::Templates::add(m_path, std::move(factory));
    }
    ~ScopedTemplate() { engine::Templates::remove(m_path); }
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace testing_support
