#pragma once
// Templates (prefabs): factories registered under resource paths that build a scene-object tree
// with every authored field set, and instantiate(), which builds a copy with wake hooks held
// back and wakes its active components in hierarchy order before returning — so authored
// references are set when onAwake runs.
//
// Copying a live object (instantiate(object, parent), used by pools) re-runs the factory of the
// template the object's root was made from: the copy has the authored state, not the live one,
// and an object not made from a template (or a non-root part of one) cannot be copied.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Builds the tree and returns its root (made with World::createObject).
using TemplateFactory = std::function<Ref<SceneObject>()>;

struct Template {
    std::string path;
    TemplateFactory factory;
};

class Templates {
public:
    // Registers a factory under an extensionless resource path ("UI/Window/UIShopWindow").
    // A path already registered is refused with an error (the first stays).
    static bool add(std::string path, TemplateFactory factory);
    // Removes a registration; false when there was none.
    static bool remove(std::string_view path);
    // The template under a path, or nullptr.
    static std::shared_ptr<const Template> find(std::string_view path);
    static bool contains(std::string_view path) { return find(path) != nullptr; }
    // Drops every registration.
    static void clear();
};

// Builds a copy of the template under parent (nullptr: a root). worldPositionStays false keeps
// the authored local placement under the parent. A factory that throws or returns nothing
// gives empty (logged), and what it had made is removed.
Ref<SceneObject> instantiate(const Template& original, Transform* parent = nullptr,
                             bool worldPositionStays = false);
// The same by resource path; an unknown path logs an error and gives empty.
Ref<SceneObject> instantiate(std::string_view path, Transform* parent = nullptr,
                             bool worldPositionStays = false);
// Copies a live template instance (see the limitation above); else logs an error, gives empty.
Ref<SceneObject> instantiate(Ref<SceneObject> original, Transform* parent = nullptr,
                             bool worldPositionStays = false);

}  // namespace engine
