#pragma once
// One item of a list: a copy of one of the list's templates, set up from its record.

#include "engine/core/Ref.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/windows/layout/UILayoutGroupCreateData.h"

namespace tidewake {

class UILayoutGroupItem : public Zelkor::DisposableBehaviour {
public:
    using Zelkor::DisposableBehaviour::Dispose;

    // Keeps the record's list (when a record is given); subclasses call it first.
    virtual void initialize(UILayoutGroupItemCreateDataPtr createData);
    // Bound to the item's button by subclasses; nothing in the base.
    virtual void onClick() {}
    // Shows the item's state again; nothing in the base.
    virtual void refresh() {}
    // When disposing, destroys the item's object.
    void Dispose(bool disposing) override;

    engine::Ref<UILayoutGroup> parent() const { return m_parent; }

protected:
    engine::Ref<UILayoutGroup> m_parent;
};

}  // namespace tidewake
