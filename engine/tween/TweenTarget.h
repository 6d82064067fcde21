#pragma once
// Who a tween animates: an identity (any object's address, compared by kill and isTweening) and
// a liveness check. A tween whose target is no longer alive dies silently at its next advance.
// For engine objects the identity is the component itself (a transform, a canvas group, an
// audio source: not its scene object) and liveness is that of its Ref.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class TweenTarget {
public:
    // No target: never matched by kill(target), always alive.
    TweenTarget() = default;

    // An engine object (component or scene object): alive while a Ref to it would be.
    template <class T>
    requires std::is_base_of_v<Object, T>
    static TweenTarget of(const T& object) {
        TweenTarget t;
        t.m_identity = identityOf(&object);
        t.m_object = static_cast<const Object&>(object).objectId();
        return t;
    }
    // A shared asset (a material, a clip): alive while the weak pointer can be locked.
    template <class T>
    static TweenTarget of(const std::shared_ptr<T>& owner) {
        TweenTarget t;
        t.m_identity = owner.get();
        t.m_owner = owner;
        t.m_hasOwner = true;
        return t;
    }
    // Any address with a liveness check of the caller's (empty: always alive).
    static TweenTarget custom(const void* identity, std::function<bool()> alive = {}) {
        TweenTarget t;
        t.m_identity = identity;
        t.m_alive = std::move(alive);
        return t;
    }

    // The identity kill(target) compares with.
    const void* identity() const { return m_identity; }
    // False once the target has died.
    bool alive() const;

    // The identity of an engine object as the tween engine compares it (its Object base, so a
    // RectTransform* and a Transform* to one object match).
    template <class T>
    requires std::is_base_of_v<Object, T>
    static const void* identityOf(const T* object) {
        return static_cast<const void*>(static_cast<const Object*>(object));
    }

private:
    const void* m_identity = nullptr;
    ObjectId m_object;
    std::weak_ptr<const void> m_owner;
    bool m_hasOwner = false;
    std::function<bool()> m_alive;
};

}  // namespace engine
