/*
 * Walks object hierarchies by recursion to find components or set layers, and compares names byte
 * by byte. Both component searches share Collect, which appends to the caller's vector and tells
 * by its return value whether to stop. Nothing here keeps state between calls, so they can come in
 * any order.
 */
#include "game/core/MorvelMethod.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Bytes outside A to Z come back unchanged: 'B' (66) gives 98, while the bytes of a non-ASCII
// letter keep their values.
int Fold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// True means stop: it is returned only with `firstOnly`, once a match is in `out`, and each level
// passes it up so that no further sibling is visited. A full search returns false even when it
// found components.
bool Collect(engine::GameObject* go, std::string_view typeName, bool includeInactive,
             bool firstOnly, std::vector<engine::Component*>& out) {
    if (!includeInactive && !go->activeInHierarchy()) return false;
    for (const auto& c : go->components()) {
        // The names must be equal, so a component of a derived class with another name does not
        // match.
        if (c->GetType().name() == typeName) {
            out.push_back(c.get());
            if (firstOnly) return true;
        }
    }
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Collect(t->GetChild(i)->gameObject(), typeName, includeInactive, firstOnly, out))
            return true;
    return false;
}

}  // namespace

// For "ab" and "AB" the folded bytes and the sizes are equal, so the last loop compares 'a' (97)
// with 'A' (65) and returns -1. "ab" against "ABc" is settled before that, by length.
int MorvelMethod::CompareNames(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Without the cast, a byte above 127 would be negative where char is signed, and would
        // sort before the ASCII letters.
        const int fa = Fold(static_cast<unsigned char>(a[i]));
        const int fb = Fold(static_cast<unsigned char>(b[i]));
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Equal without case: the first difference in case decides, lower case first.
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    return 0;
}

std::vector<engine::Component*> MorvelMethod::GetComponentsInChildren(engine::GameObject* root,
                                                                      std::string_view typeName,
                                                                      bool includeInactive) {
    std::vector<engine::Component*> out;
    if (typeName.empty()) {
        engine::Debug::LogError(std::string(typeName) + "is NUll");
        return out;
    }
    // Collect dereferences its object at once, so a null root has to be stopped here; the result
    // is then empty.
    if (root) Collect(root, typeName, includeInactive, false, out);
    return out;
}

engine::Component* MorvelMethod::GetComponentInChildren(engine::GameObject* root,
                                                        std::string_view targetTypeName,
                                                        bool includeInactive) {
    if (targetTypeName.empty()) {
        engine::Debug::LogError(std::string(targetTypeName) + "is NUll");
        return nullptr;
    }
    if (!root || (!includeInactive && !root->activeInHierarchy())) return nullptr;
    std::vector<engine::Component*> out;
    Collect(root, targetTypeName, includeInactive, true, out);
    return out.empty() ? nullptr : out.front();
}

bool MorvelMethod::IsInLayerMask(const engine::GameObject* obj, int layerMask) {
    if (!obj) return false;
    const unsigned layer = static_cast<unsigned>(obj->layer()) & 31u;
    // The mask is shifted as unsigned so that bit 31 is an ordinary bit. Layer 8 with mask 256
    // gives 256 >> 8 = 1, so true.
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

void MorvelMethod::DestroyObject(engine::Object* targetObject) {
    if (!targetObject) {
        engine::Debug::LogError("Destroy Target Object is NULL");
        return;
    }
    engine::Object::Destroy(targetObject);
}

void MorvelMethod::SetGameObjectLayer(engine::GameObject* obj, int layer, bool includeChild) {
    if (!obj) return;
    obj->set_layer(layer);
    if (!includeChild) return;
    engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i)
        SetGameObjectLayer(t->GetChild(i)->gameObject(), layer, true);
}

}  // namespace game
