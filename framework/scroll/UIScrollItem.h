#pragma once
// Base of the items of a UIScrollView, on the item's root object. Disposing destroys that
// object, once.

#include "engine/core/Ref.h"
#include "framework/scroll/UIScrollItemCreateData.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace Zelkor {

class UIScrollView;

class UIScrollItem : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Stores the owning view when the record is given.
    virtual void initialize(const UIScrollItemCreateData* createData) {
        if (createData) m_parent = createData->parent;
    }
    virtual void onClick() {}
    virtual void refresh() {}
    // The base's, then (disposing) destroys the item's own object unless already asked.
    void Dispose(bool disposing) override;

    engine::Ref<UIScrollView> parent() const { return m_parent; }
    // True once the item's object has been asked to go.
    bool isDestroyed() const { return m_isDestroyed; }

protected:
    engine::Ref<UIScrollView> m_parent;

private:
    bool m_isDestroyed = false;
};

}  // namespace Zelkor
