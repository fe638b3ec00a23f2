#pragma once
// Lets designer fields hold a LayerMask (written as its number; {"m_Bits": n} is read too).
// Include it in the .cpp that reflects such a field.
#include "engine/core/Reflect.h"
#include "engine/physics/LayerMask.h"

namespace engine {

template <>
struct FieldTraits<LayerMask> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string TypeName() { return "UnityEngine.LayerMask"; }
    static void Write(const LayerMask& v, Json& out, SerializeContext&) { out = v.value; }
    static bool Read(LayerMask& v, const Json& in, DeserializeContext&) {
        const Json* n = &in;
        if (in.is_object()) {
            auto it = in.find("m_Bits");
            if (it == in.end()) return false;
            n = &*it;
        }
        if (!n->is_number_integer()) return false;
        v.value = static_cast<int>(n->get<long long>());
        return true;
    }
    static void Copy(LayerMask& d, const LayerMask& s, CloneContext&) { d = s; }
    static bool Equal(const LayerMask& a, const LayerMask& b) { return a.value == b.value; }
};

}  // namespace engine
