#pragma once
// A list of live UI components of one kind in the order they woke (creation order for a tree
// built at once). Entries read empty once their component is gone and are pruned on the way.

#include <algorithm>
#include <vector>

#include "engine/core/LentVector.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class UiRegistry {
public:
    static void add(T& item) {
        auto& list = items();
        Ref<T> ref(&item);
        if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
    }
    static void remove(T& item) {
        const Object* target = &item;
        std::erase_if(items(), [target](const Ref<T>& r) {
            const T* t = r.get();
            return !t || static_cast<const Object*>(t) == target;
        });
    }
    // The live entries, in order (a copy: callers may add and remove meanwhile). The copy is
    // lent: walking it every frame allocates nothing once it has reached its size.
    static LentVector<Ref<T>> live() {
        auto& list = items();
        std::erase_if(list, [](const Ref<T>& r) { return !r.isValid(); });
        LentVector<Ref<T>> copy(copyHome());
        copy->assign(list.begin(), list.end());
        return copy;
    }
    static void clear() { items().clear(); }

private:
    static std::vector<Ref<T>>& items() {
        static std::vector<Ref<T>> list;
        return list;
    }
    static std::vector<Ref<T>>& copyHome() {
        static std::vector<Ref<T>> home;
        return home;
    }
};

}  // namespace engine
