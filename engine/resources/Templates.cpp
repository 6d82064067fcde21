/*
 * Keeps the registry of templates by path and builds scene objects from them. The overload taking
 * an object passes its template path to the path overload, which finds the template and hands it
 * to the one that does the building. There the tree is made and parented while waking is held
 * back.
 */
#include "engine/resources/Templates.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Created on first use, so a registration made during static initialization finds it ready.
// std::less<> allows lookup by string_view without building a string.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> r;
    return r;
}
}  // namespace

bool Templates::add(std::string path, TemplateFactory factory) {
    auto& r = registry();
    if (r.find(path) != r.end()) {
        Log::error("A template is already registered under '" + path + "'");
        return false;
    }
    auto t = std::make_shared<const Template>(Template{path, std::move(factory)});
    r.emplace(std::move(path), std::move(t));
    return true;
}

bool Templates::remove(std::string_view path) {
    auto& r = registry();
    auto it = r.find(path);
    if (it == r.end()) return false;
    r.erase(it);
    return true;
}

std::shared_ptr<const Template> Templates::find(std::string_view path) {
    auto& r = registry();
    auto it = r.find(path);
    return it == r.end() ? nullptr : it->second;
}

void Templates::clear() { registry().clear(); }

Ref<SceneObject> instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    // The factory runs before the parent is used, so the parent is kept as a Ref and asked for
    // again afterwards.
    Ref<Transform> parentRef(parent);
    Ref<SceneObject> root;
    {
        World::WakeHold hold;
        try {
            // An empty factory counts as one that built nothing; calling it would throw.
            root = original.factory ? original.factory() : Ref<SceneObject>();
        } catch (...) {
            Log::exception(std::current_exception());
            hold.discard();
            return {};
        }
        if (!root) {
            Log::error("The template '" + original.path + "' built nothing");
            hold.discard();
            return {};
        }
        // Set after the factory has run, so a root that came from another template gets this path
        // instead, and copying it rebuilds the whole tree.
        root->m_templatePath = original.path;
        if (Transform* p = parentRef.get()) root->transform().setParent(p, worldPositionStays);
        hold.setRoot(root);
    }  // the hold ends here: the copy wakes
    return root;
}

Ref<SceneObject> instantiate(std::string_view path, Transform* parent, bool worldPositionStays) {
    // Shared ownership keeps the template alive while its factory runs, even if that removes the
    // registration.
    std::shared_ptr<const Template> t = Templates::find(path);
    if (!t) {
        Log::error("No template is registered under '" + std::string(path) + "'");
        return {};
    }
    return instantiate(*t, parent, worldPositionStays);
}

Ref<SceneObject> instantiate(Ref<SceneObject> original, Transform* parent, bool worldPositionStays) {
    SceneObject* o = original.get();
    if (!o) {
        Log::error("The object to instantiate is null");
        return {};
    }
    if (o->templatePath().empty()) {
        Log::error("Only the root of a template instance can be copied; '" + o->name() + "' is not one");
        return {};
    }
    // Looks the path up again, so copying fails once the template has been removed.
    return instantiate(o->templatePath(), parent, worldPositionStays);
}

}  // namespace engine
