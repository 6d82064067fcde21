#pragma once
// How every area of content registers its templates. The engine's reset keeps templates (they
// are registered once per process) while registerAll() runs again after each reset, so each
// registration must tolerate its path being there already.

#include <string>

#include "engine/resources/Templates.h"

namespace tidewake::content {

// Registers a template unless its path already is.
void addTemplate(const std::string& path, engine::TemplateFactory factory);

}  // namespace tidewake::content
