#pragma once
// A first-in first-out queue of copies of a component already in the scene (the original is
// the first item). Copies sit inactive beside the original, at its local placement; an empty
// queue makes two more copies.

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/resources/Templates.h"
#include "framework/console/Console.h"

namespace Zelkor {

template <class T>
class InstantiatePool {
public:
    // Deactivates t and queues it, then makes poolCount (> 0) copies: poolCount + 1 items.
    void initialize(engine::Ref<T> t, int32_t poolCount) {
        Console::assert_(t.isValid(), "t is null");
        Console::assert_(poolCount > 0, "Invalid count {0}", poolCount);
        T* source = t.get();
        if (!source) return;
        m_original = t;
        m_originalLocalPosition = source->transform().localPosition();
        m_originalLocalScale = source->transform().localScale();
        m_originalLocalRot = source->transform().localRotation();
        source->sceneObject().setActive(false);
        m_queues.push_back(t);
        for (int32_t i = 0; i < poolCount; ++i) instantiate();
    }

    // The oldest item, activated; makes two copies first when none is left. Empty (logged)
    // when nothing could be made.
    engine::Ref<T> pop() {
        if (m_queues.empty()) {
            for (int32_t i = 0; i < m_reinstantiateCount; ++i) instantiate();
            Console::warning("reinstantiate {0}, total count {1}", sourceName(), m_instatiatedCount);
        }
        engine::Ref<T> item;
        while (!m_queues.empty() && !item) {
            item = m_queues.front();  // an item destroyed from outside is dropped
            m_queues.pop_front();
        }
        if (!item) {
            Console::error("failed pop {0}", sourceName());
            return {};
        }
        item->sceneObject().setActive(true);
        return item;
    }

    // Deactivates t, puts it back at the original's local placement and queues it.
    void push(engine::Ref<T> t) {
        Console::assert_(t.isValid(), "t is null");
        T* item = t.get();
        if (!item) return;
        item->sceneObject().setActive(false);
        place(*item);
        m_queues.push_back(t);
    }

    std::size_t count() const { return m_queues.size(); }
    int32_t instatiatedCount() const { return m_instatiatedCount; }

private:
    void instantiate() {
        T* source = m_original.get();
        if (!source) return;
        engine::Ref<engine::Transform> parent = source->transform().parent();
        engine::Ref<engine::SceneObject> copy =
            engine::instantiate(engine::Ref<engine::SceneObject>(&source->sceneObject()), parent.get());
        if (!copy) return;  // the engine logged why
        engine::Ref<T> component = copy->template getComponent<T>();
        if (!component) {
            engine::World::destroy(copy);
            return;
        }
        // A copy of the inactive original is inactive too.
        copy->setActive(false);
        place(*component);
        m_queues.push_back(component);
        ++m_instatiatedCount;
    }

    void place(T& item) const {
        item.transform().setLocalPosition(m_originalLocalPosition);
        item.transform().setLocalScale(m_originalLocalScale);
        item.transform().setLocalRotation(m_originalLocalRot);
    }

    std::string sourceName() const {
        const T* source = m_original.get();
        return source ? source->sceneObject().name() : std::string("null");
    }

    std::deque<engine::Ref<T>> m_queues;
    engine::Ref<T> m_original;
    int32_t m_reinstantiateCount = 2;
    int32_t m_instatiatedCount = 0;
    engine::Vector3 m_originalLocalPosition;
    engine::Vector3 m_originalLocalScale = engine::Vector3::one();
    engine::Quaternion m_originalLocalRot = engine::Quaternion::identity();
};

}  // namespace Zelkor
