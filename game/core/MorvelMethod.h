#pragma once
// Class-wide helpers over scene objects: component search by type name, layer masks,
// destroying, layers, and clean-up and sorting of lists of objects.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class MorvelMethod {
  public:
    MorvelMethod() = delete;

    // Removes absent and destroyed elements in place; the others keep their order.
    template <class T>
    static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }),
                   list.end());
    }

    // Sorts by the objects' names with one fixed collation, whatever the machine's locale:
    // letters compare without case (ASCII), a lower-case letter before its capital on a tie,
    // other bytes by value. Descending when `decrease`. Absent elements sort as empty names.
    template <class T>
    static void SortByName(std::vector<engine::Ref<T>>& list, bool decrease) {
        auto nameOf = [](const engine::Ref<T>& r) { return r ? r->name() : std::string(); };
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
            const int c = CompareNames(nameOf(a), nameOf(b));
            return decrease ? c > 0 : c < 0;
        });
    }
    // <0, 0 or >0, by the collation of SortByName.
    static int CompareNames(std::string_view a, std::string_view b);

    // Components of `root` and its descendants whose class is named `typeName`, depth first
    // in child order, each object before its children. Inactive subtrees are skipped unless
    // `includeInactive`.
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* root,
                                                                   std::string_view typeName,
                                                                   bool includeInactive);
    static engine::Component* GetComponentInChildren(engine::GameObject* root,
                                                     std::string_view targetTypeName,
                                                     bool includeInactive);

    // Whether the mask has the bit of the object's layer, layer 31 included.
    static bool IsInLayerMask(const engine::GameObject* obj, int layerMask);

    static void DestroyObject(engine::Object* targetObject);
    static void SetGameObjectLayer(engine::GameObject* obj, int layer, bool includeChild);
};

}  // namespace game
