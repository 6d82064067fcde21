#pragma once
// A joint from the body on its object to a connected body (or to a fixed world point when none).
// Only the linear limit is modelled: after integration, a body whose anchor lies farther from
// the connected anchor than the limit (measured over the Limited world axes) is projected back
// onto the limit and loses its outward velocity (scaled by bounciness, 0 by default: it stops).
// Locked axes keep the anchors level on that axis; Free axes are ignored. The connected body is
// not moved.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Limited, Free };

struct SoftJointLimit {
    // Largest anchor distance in units.
    float limit = 0.0f;
    // Share of the outward velocity reflected at the limit, 0..1.
    float bounciness = 0.0f;
    // Kept for authoring; no effect here.
    float contactDistance = 0.0f;
};

class ConfigurableJoint final : public Component {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    // The body this joint holds on to; settable at run time (empty: the world point
    // connectedAnchor).
    Ref<Rigidbody> connectedBody() const { return m_connectedBody; }
    void setConnectedBody(Ref<Rigidbody> body) { m_connectedBody = body; }
    // Anchor in this object's local space; zero by default.
    Vector3 anchor() const { return m_anchor; }
    void setAnchor(Vector3 a) { m_anchor = a; }
    // Anchor in the connected body's local space, or a world point without a connected body.
    Vector3 connectedAnchor() const { return m_connectedAnchor; }
    void setConnectedAnchor(Vector3 a) { m_connectedAnchor = a; }
    // The linear limit (0 by default: held at the anchor).
    SoftJointLimit linearLimit() const { return m_linearLimit; }
    void setLinearLimit(SoftJointLimit limit) { m_linearLimit = limit; }
    // Per world axis: Limited by default.
    ConfigurableJointMotion xMotion() const { return m_motion[0]; }
    ConfigurableJointMotion yMotion() const { return m_motion[1]; }
    ConfigurableJointMotion zMotion() const { return m_motion[2]; }
    void setXMotion(ConfigurableJointMotion m) { m_motion[0] = m; }
    void setYMotion(ConfigurableJointMotion m) { m_motion[1] = m; }
    void setZMotion(ConfigurableJointMotion m) { m_motion[2] = m; }

    // World positions of the two anchors.
    Vector3 worldAnchor() const;
    Vector3 worldConnectedAnchor() const;

    // Engine side: projects the body on this object back inside the limit (a dynamic, active
    // body only). Without a body on the object it logs an error once.
    void project();

private:
    Ref<Rigidbody> m_connectedBody;
    Ref<Rigidbody> m_body;
    Vector3 m_anchor;
    Vector3 m_connectedAnchor;
    SoftJointLimit m_linearLimit;
    ConfigurableJointMotion m_motion[3] = {ConfigurableJointMotion::Limited, ConfigurableJointMotion::Limited,
                                           ConfigurableJointMotion::Limited};
    bool m_reportedNoBody = false;
};

}  // namespace engine
