#pragma once
// Ref<T>: a weak, checked handle to a scene object or component (index + generation). It reads
// as empty once its target is destroyed; `->` and `*` on an empty or dead Ref throw
// NullReference. Hold Refs across frames; raw pointers and references only within a call.

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/NullReference.h"
#include "engine/core/Object.h"

namespace engine {

namespace detail {
// Readable name of a type for messages.
std::string typeName(const std::type_info& type);
[[noreturn]] void throwNullReference(const std::type_info& type, bool wasSet);
}  // namespace detail

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like assigning null
    Ref(T* target) {        // NOLINT: implicit from a live object
        if (target) m_id = static_cast<const Object*>(target)->objectId();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    // A Ref to a derived type converts to a Ref to its base.
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other)
        : m_id(other.id()) {}  // NOLINT

    // The target, or nullptr when empty or dead.
    T* get() const { return static_cast<T*>(Object::resolve(m_id)); }
    bool isValid() const { return get() != nullptr; }
    explicit operator bool() const { return isValid(); }
    // True when the Ref was never set (as opposed to set and now dead).
    bool isUnset() const { return m_id.isNone(); }

    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    // Checked cast: a Ref to the same target as D, or empty when it is not a D.
    template <class D>
    Ref<D> as() const {
        return Ref<D>(dynamic_cast<D*>(get()));
    }

    ObjectId id() const { return m_id; }
    void reset() { m_id = {}; }

    // Two Refs are equal when they reach the same live target, or both read as empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return !isValid(); }

private:
    T* checked() const {
        T* target = get();
        if (!target) detail::throwNullReference(typeid(T), !m_id.isNone());
        return target;
    }

    ObjectId m_id;
};

}  // namespace engine
