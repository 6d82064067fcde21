/*
 * Decides liveness by object id alone if set, else by owner expiry, then the custom check.
 */
#include "engine/tween/TweenTarget.h"

namespace engine {

bool TweenTarget::alive() const {
    if (!m_object.isNone()) return Object::resolve(m_object) != nullptr;
    if (m_hasOwner && m_owner.expired()) return false;
    return m_alive ? m_alive() : true;
}

}  // namespace engine
