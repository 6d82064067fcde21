/*
 * Adds a template factory under its path; the first factory registered for a path stays.
 */
#include "content/TemplateRegistration.h"

#include <utility>

namespace tidewake::content {

void addTemplate(const std::string& path, engine::TemplateFactory factory) {
    if (!engine::Templates::contains(path)) engine::Templates::add(path, std::move(factory));
}

}  // namespace tidewake::content
