#pragma once
// The registration function of each area of content, called in order by registerAll().

namespace tidewake::content {

// Shell: service objects (resource and sound managers) and the pooled templates with the pool list.
void registerShellManagerTemplates();
void registerShellPoolTemplates();

}  // namespace tidewake::content
