#pragma once
// Base of a field map: the water the fish live in, with its authored area.

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace tidewake {

class FieldMap : public Zelkor::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Nothing here; subclasses set up their fish.
    virtual void initialize() {}
    // Nothing here; once a frame from the map manager.
    virtual void update() {}
    // Destroys the map's object when disposing.
    void Dispose(bool disposing) override;

    // A random point of the area: x in [left, right), y in [bottom, top), z 0.
    engine::Vector3 getRandPosition() const;
    const engine::Rect& fieldArea() const { return m_fieldArea; }

    // Authored.
    engine::Rect m_fieldArea;
};

}  // namespace tidewake
