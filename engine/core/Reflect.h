/*
 * Links C++ classes to run-time type records, so that fields can be written to JSON, read back,
 * cloned and compared, and methods called, by name. Register<T>() finds the class's TypeInfo,
 * registers the base first, then passes a TypeBuilder to the class's Reflect. The builder picks a
 * FieldTraits specialisation from the member's C++ type and stores type-erased functions that call
 * it. Lists and records recurse into their elements and fields, passing the same context down. A
 * read reports a misfit by returning false, which the stored field function turns into an error on
 * the context.
 */
#pragma once
// Describing classes to the type registry. A class that designers or files set up declares
//
//     static void Reflect(engine::TypeBuilder<MyComponent>& t);
//
// and its .cpp fills it: t.Field("speed", &MyComponent::speed).Method("ParkOK", &MyComponent::ParkOK);
// Each folder's Register...Types() list calls engine::Register<T>() for its classes.
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/UnityEvent.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

using Json = nlohmann::json;

// Declared ahead because the record traits below call it, while its body needs the complete
// TypeBuilder that comes later.
template <class T>
void Register();

// How one C++ type of designer field is written, read, copied and compared.
template <class T, class Enable = void>
struct FieldTraits;

namespace detail {

// The type of the first parameter with reference and const removed, so a method taking const
// std::string& gets a std::string local to convert into. An empty parameter list has no first
// element and would not compile here, which is why the uses sit in if constexpr branches for one
// parameter.
template <class... A>
using FirstArg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;

// A class that has a type name but is not an Object is handled by value, field by field. Objects
// are excluded because fields refer to them through Ref, which has its own traits.
template <class T>
concept IsRecord = requires { T::StaticTypeName(); } && !std::is_base_of_v<Object, T>;

// A Reflect inherited from a base that takes the base's TypeBuilder does not satisfy this, since
// TypeBuilder<T> does not convert to it. The base's members are then added only when Register
// reaches the base itself.
template <class T>
concept HasReflect = requires(TypeBuilder<T>& b) { T::Reflect(b); };

// Shared by the bool, integer and floating-point traits, so true reads as 1 into a number field.
// Strings and null are refused and out is then left unset, so callers must test the result before
// using it.
inline bool ReadNumber(const Json& j, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_boolean()) {
        out = j.get<bool>() ? 1 : 0;
        return true;
    }
    return false;
}

}  // namespace detail

// Numbers are accepted as well as true and false: 0 gives false, and another number, such as 2 or
// -0.5, gives true.
template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string TypeName() { return "System.Boolean"; }
    static void Write(const bool& v, Json& out, SerializeContext&) { out = v; }
    static bool Read(bool& v, const Json& in, DeserializeContext&) {
        double d;
        if (!detail::ReadNumber(in, d)) return false;
        v = d != 0;
        return true;
    }
    static void Copy(bool& d, const bool& s, CloneContext&) { d = s; }
    static bool Equal(const bool& a, const bool& b) { return a == b; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr FieldKind kind = FieldKind::Int;
    // Only the width decides the name, so short and unsigned types of up to four bytes report
    // System.Int32 too.
    static std::string TypeName() { return sizeof(T) > 4 ? "System.Int64" : "System.Int32"; }
    static void Write(const T& v, Json& out, SerializeContext&) { out = v; }
    static bool Read(T& v, const Json& in, DeserializeContext&) {
        double d;
        if (!detail::ReadNumber(in, d)) return false;
        // The number arrives as a double and the cast drops the fraction: 2.9 becomes 2 and -2.9
        // becomes -2.
        v = static_cast<T>(d);
        return true;
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
    static bool Equal(const T& a, const T& b) { return a == b; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr FieldKind kind = sizeof(T) > 4 ? FieldKind::Double : FieldKind::Float;
    static std::string TypeName() { return sizeof(T) > 4 ? "System.Double" : "System.Single"; }
    static void Write(const T& v, Json& out, SerializeContext&) { out = v; }
    static bool Read(T& v, const Json& in, DeserializeContext&) {
        double d;
        if (!detail::ReadNumber(in, d)) return false;
        v = static_cast<T>(d);
        return true;
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
    // Exact comparison with no tolerance, so neighbouring values differ and a NaN does not equal
    // itself.
    static bool Equal(const T& a, const T& b) { return a == b; }
};

template <>
struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string TypeName() { return "System.String"; }
    static void Write(const std::string& v, Json& out, SerializeContext&) { out = v; }
    static bool Read(std::string& v, const Json& in, DeserializeContext&) {
        // Null stands for an empty string, while numbers and booleans are refused rather than
        // turned into text.
        if (in.is_null()) {
            v.clear();
            return true;
        }
        if (!in.is_string()) return false;
        v = in.get<std::string>();
        return true;
    }
    static void Copy(std::string& d, const std::string& s, CloneContext&) { d = s; }
    static bool Equal(const std::string& a, const std::string& b) { return a == b; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static std::string TypeName() { return EnumOf<E>().typeName; }
    static void Write(const E& v, Json& out, SerializeContext&) {
        // A value with a listed name is written as that name, so renumbering the enum does not
        // disturb it. A value without one, such as a combination of flags, goes out as its number.
        if (const std::string* n = EnumOf<E>().NameOf(static_cast<long long>(v)))
            out = *n;
        else
            out = static_cast<long long>(v);
    }
    static bool Read(E& v, const Json& in, DeserializeContext&) {
        long long value = 0;
        if (in.is_string()) {
            // An unknown name fails before v is touched.
            if (!EnumOf<E>().ValueOf(in.get<std::string>(), value)) return false;
        } else if (in.is_number_integer()) {
            // The integer is not compared with the listed values, so what Write put out as a
            // number is accepted again. A form such as 2.0 is not an integer to the JSON library
            // and is refused below.
            value = in.get<long long>();
        } else {
            return false;
        }
        v = static_cast<E>(value);
        return true;
    }
    static void Copy(E& d, const E& s, CloneContext&) { d = s; }
    static bool Equal(const E& a, const E& b) { return a == b; }
};

namespace detail {
// Base for value types made of N floats. V must consist of exactly N adjacent floats, since Get
// and Set index its memory as a float array; reordering its members would change the meaning of
// stored data. K is a parameter because four of the types share N = 4 yet need distinct kinds.
template <class V, int N, FieldKind K>
struct FloatVectorTraits {
    static constexpr FieldKind kind = K;
    static void Write(const V& v, Json& out, SerializeContext&) {
        out = Json::array();
        for (int i = 0; i < N; ++i) out.push_back(Get(v, i));
    }
    static bool Read(V& v, const Json& in, DeserializeContext&) {
        // The count must match exactly: a Color given as [1, 0, 0] is refused, with no default for
        // the fourth number.
        if (!in.is_array() || static_cast<int>(in.size()) != N) return false;
        for (int i = 0; i < N; ++i) {
            if (!in[i].is_number()) return false;
            Set(v, i, in[i].get<float>());
        }
        return true;
    }
    static void Copy(V& d, const V& s, CloneContext&) { d = s; }
    static bool Equal(const V& a, const V& b) {
        for (int i = 0; i < N; ++i)
            if (Get(a, i) != Get(b, i)) return false;
        return true;
    }
    static float Get(const V& v, int i) { return reinterpret_cast<const float*>(&v)[i]; }
    static void Set(V& v, int i, float f) { reinterpret_cast<float*>(&v)[i] = f; }
};
}  // namespace detail

template <>
struct FieldTraits<Vector2> : detail::FloatVectorTraits<Vector2, 2, FieldKind::Vector2> {
    static std::string TypeName() { return "UnityEngine.Vector2"; }
};
template <>
struct FieldTraits<Vector3> : detail::FloatVectorTraits<Vector3, 3, FieldKind::Vector3> {
    static std::string TypeName() { return "UnityEngine.Vector3"; }
};
template <>
struct FieldTraits<Vector4> : detail::FloatVectorTraits<Vector4, 4, FieldKind::Vector4> {
    static std::string TypeName() { return "UnityEngine.Vector4"; }
};
template <>
struct FieldTraits<Quaternion> : detail::FloatVectorTraits<Quaternion, 4, FieldKind::Quaternion> {
    static std::string TypeName() { return "UnityEngine.Quaternion"; }
};
template <>
struct FieldTraits<Color> : detail::FloatVectorTraits<Color, 4, FieldKind::Color> {
    static std::string TypeName() { return "UnityEngine.Color"; }
};
template <>
struct FieldTraits<Rect> : detail::FloatVectorTraits<Rect, 4, FieldKind::Rect> {
    static std::string TypeName() { return "UnityEngine.Rect"; }
};

// References to scene objects, components, transforms and assets.
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string TypeName() { return T::StaticTypeName(); }
    // Gives null for no target, {"ref": id} for an object the context has a local id for, and
    // {"asset": path} for one it has a path for. The local id is tried first, and 0 counts as a
    // valid id, hence the test id >= 0.
    static void Write(const Ref<T>& v, Json& out, SerializeContext& ctx) {
        T* p = v.get();
        if (!p) {
            out = nullptr;
            return;
        }
        int64_t id = ctx.LocalIdOf(p);
        if (id >= 0) {
            out = Json{{"ref", id}};
            return;
        }
        std::string path = ctx.AssetPathOf(p);
        if (!path.empty())
            out = Json{{"asset", path}};
        else
            out = nullptr;  // points outside what is written: lost, as the original engine does
    }
    // Defined after RefCast, which it needs to turn the object it finds into a T.
    static bool Read(Ref<T>& v, const Json& in, DeserializeContext& ctx);
    static void Copy(Ref<T>& d, const Ref<T>& s, CloneContext& ctx) {
        T* p = s.get();
        if (!p) {
            d = nullptr;
            return;
        }
        // The context chooses which object the copy points at. The cast back is unchecked, so for
        // a T the result of Remap must be a T or null.
        Object* mapped = ctx.Remap(p);
        d = static_cast<T*>(mapped);
    }
    // Identity, not content: two references are equal when they hold the same object or both hold
    // none.
    static bool Equal(const Ref<T>& a, const Ref<T>& b) { return a.get() == b.get(); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    // Built from the element's name, so a list of int is System.Int32[] and a list of such lists
    // is System.Int32[][].
    static std::string TypeName() { return FieldTraits<T>::TypeName() + "[]"; }
    static void Write(const std::vector<T>& v, Json& out, SerializeContext& ctx) {
        out = Json::array();
        for (const T& e : v) {
            Json j;
            FieldTraits<T>::Write(e, j, ctx);
            out.push_back(std::move(j));
        }
    }
    static bool Read(std::vector<T>& v, const Json& in, DeserializeContext& ctx) {
        // Null empties the list; another value that is not an array leaves it as it was.
        if (in.is_null()) {
            v.clear();
            return true;
        }
        if (!in.is_array()) return false;
        std::vector<T> result;
        result.reserve(in.size());
        bool ok = true;
        for (const Json& j : in) {
            // A bad element still takes its place, so later ones keep their index: for ints, [1,
            // "x", 3] stores 1, 0, 3 and the result is false.
            T e{};
            if (!FieldTraits<T>::Read(e, j, ctx)) ok = false;
            result.push_back(std::move(e));
        }
        v = std::move(result);
        return ok;
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, CloneContext& ctx) {
        // Elements are copied one by one, not by vector assignment, because references inside them
        // have to pass through Remap. The result is sized first since Copy assigns to an existing
        // element, so T must be default constructible.
        std::vector<T> result(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(result[i], s[i], ctx);
        d = std::move(result);
    }
    static bool Equal(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!FieldTraits<T>::Equal(a[i], b[i])) return false;
        return true;
    }
};

// Plain records with their own Reflect: written as an object of their fields.
template <class T>
struct FieldTraits<T, std::enable_if_t<detail::IsRecord<T>>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string TypeName() { return T::StaticTypeName(); }
    static void Write(const T& v, Json& out, SerializeContext& ctx) {
        // Fills the field table on first use, since a record can be reached through a field before
        // anything has registered it. Read, Copy and Equal begin the same way; once the type is
        // registered the call returns at once.
        Register<T>();
        out = Json::object();
        for (const FieldInfo* f : TypeOf<T>().AllFields()) {
            Json j;
            f->write(&v, j, ctx);
            out[f->name] = std::move(j);
        }
    }
    static bool Read(T& v, const Json& in, DeserializeContext& ctx) {
        Register<T>();
        if (!in.is_object()) return false;
        const TypeInfo& info = TypeOf<T>();
        // Driven by the keys in the data, not by the field list: a field the data omits keeps the
        // value v already has.
        for (auto it = in.begin(); it != in.end(); ++it) {
            const FieldInfo* f = info.FindField(it.key());
            if (!f) {
                // An unknown key is reported and skipped, so the remaining keys still load.
                ctx.FieldError("unknown field '" + it.key() + "' of " + info.name());
                continue;
            }
            f->read(&v, it.value(), ctx);
        }
        // True even if a field was refused: the field's read function has already reported it, so
        // the error names the inner field and not the whole record.
        return true;
    }
    static void Copy(T& d, const T& s, CloneContext& ctx) {
        Register<T>();
        for (const FieldInfo* f : TypeOf<T>().AllFields()) f->copy(&d, &s, ctx);
    }
    static bool Equal(const T& a, const T& b) {
        Register<T>();
        for (const FieldInfo* f : TypeOf<T>().AllFields())
            if (!f->equals(&a, &b)) return false;
        return true;
    }
};

// Stored listeners of an event: [{"target": {"ref": 4}, "method": "OnPlay", "mode": "Void",
// "arg": ...}, ...].
template <class... A>
struct FieldTraits<UnityEvent<A...>> {
    static constexpr FieldKind kind = FieldKind::Event;
    static std::string TypeName() { return "UnityEngine.Events.UnityEvent"; }
    // The names must match the table in Read, or a written call would come back with its mode not
    // recognised. The last return serves values outside the enum.
    static const char* ModeName(PersistentArgMode m) {
        switch (m) {
            case PersistentArgMode::EventDefined: return "EventDefined";
            case PersistentArgMode::Void: return "Void";
            case PersistentArgMode::Object: return "Object";
            case PersistentArgMode::Int: return "Int";
            case PersistentArgMode::Float: return "Float";
            case PersistentArgMode::String: return "String";
            case PersistentArgMode::Bool: return "Bool";
        }
        return "EventDefined";
    }
    static void Write(const UnityEvent<A...>& v, Json& out, SerializeContext& ctx) {
        out = Json::array();
        for (const PersistentCall& c : v.persistentCalls()) {
            Json j;
            FieldTraits<Ref<Object>>::Write(c.target, j["target"], ctx);
            j["method"] = c.method;
            j["mode"] = ModeName(c.mode);
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // the chain can try one stored type after another. The match is exact, and an argument
            // that is empty or of another type writes no arg key.
            if (auto p = std::any_cast<int>(&c.argument)) j["arg"] = *p;
            else if (auto p = std::any_cast<float>(&c.argument)) j["arg"] = *p;
            else if (auto p = std::any_cast<bool>(&c.argument)) j["arg"] = *p;
            else if (auto p = std::any_cast<std::string>(&c.argument)) j["arg"] = *p;
            else if (auto p = std::any_cast<Object*>(&c.argument))
                FieldTraits<Ref<Object>>::Write(Ref<Object>(*p), j["arg"], ctx);
            out.push_back(std::move(j));
        }
    }
    static bool Read(UnityEvent<A...>& v, const Json& in, DeserializeContext& ctx) {
        // Null keeps the calls already there, unlike an empty array, which clears them.
        if (in.is_null()) return true;
        if (!in.is_array()) return false;
        auto& calls = v.persistentCalls();
        calls.clear();
        bool ok = true;
        for (const Json& j : in) {
            // An entry that is not an object is skipped, while one with an unknown mode is still
            // added. Either makes the result false, and the entries after it are read as usual.
            if (!j.is_object()) {
                ok = false;
                continue;
            }
            PersistentCall c;
            if (j.contains("target")) FieldTraits<Ref<Object>>::Read(c.target, j["target"], ctx);
            c.method = j.value("method", "");
            // The mode is settled before the argument because it decides which C++ type goes into
            // the any. A missing mode counts as EventDefined, and for that mode and Void an arg is
            // ignored.
            std::string mode = j.value("mode", "EventDefined");
            static const std::pair<const char*, PersistentArgMode> modes[] = {
                {"EventDefined", PersistentArgMode::EventDefined}, {"Void", PersistentArgMode::Void},
                {"Object", PersistentArgMode::Object},             {"Int", PersistentArgMode::Int},
                {"Float", PersistentArgMode::Float},               {"String", PersistentArgMode::String},
                {"Bool", PersistentArgMode::Bool}};
            bool known = false;
            for (auto& [n, m] : modes)
                if (mode == n) c.mode = m, known = true;
            if (!known) ok = false;
            if (auto a = j.find("arg"); a != j.end()) {
                switch (c.mode) {
                    case PersistentArgMode::Int: c.argument = a->is_number() ? a->get<int>() : 0; break;
                    // A value of the wrong JSON type becomes zero, false or an empty string of the
                    // mode's own type. The f suffix matters: with 0.0 the expression would be a
                    // double, and the any_cast<float> in Write would not find it.
                    case PersistentArgMode::Float: c.argument = a->is_number() ? a->get<float>() : 0.0f; break;
                    case PersistentArgMode::Bool: c.argument = a->is_boolean() ? a->get<bool>() : false; break;
                    case PersistentArgMode::String:
                        c.argument = a->is_string() ? a->get<std::string>() : std::string();
                        break;
                    case PersistentArgMode::Object: {
                        Ref<Object> r;
                        FieldTraits<Ref<Object>>::Read(r, *a, ctx);
                        // Stored as a plain Object*, the exact type that Write and Copy look for.
                        c.argument = r.get();
                        break;
                    }
                    default: break;
                }
            }
            calls.push_back(std::move(c));
        }
        return ok;
    }
    static void Copy(UnityEvent<A...>& d, const UnityEvent<A...>& s, CloneContext& ctx) {
        auto& out = d.persistentCalls();
        out.clear();
        for (const PersistentCall& c : s.persistentCalls()) {
            // Starts as a full copy, then sends only the parts that refer to objects, the target
            // and an Object* argument, through Remap. Without that step the copy would keep the
            // source's own pointers.
            PersistentCall n = c;
            if (Object* t = c.target.get()) n.target = ctx.Remap(t);
            if (auto p = std::any_cast<Object*>(&c.argument)) n.argument = ctx.Remap(*p);
            out.push_back(std::move(n));
        }
    }
    // Two events are equal only when neither has stored listeners. With even one listener the
    // answer is false, also for an event compared with itself, and a record holding such an event
    // is then unequal too.
    static bool Equal(const UnityEvent<A...>& a, const UnityEvent<A...>& b) {
        return a.persistentCalls().empty() && b.persistentCalls().empty();
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A designer field. The type name is what level data writes for the value's type.
    template <class F, class C>
    TypeBuilder& Field(const char* name, F C::*member, std::string typeName = {}) {
        // Members that T inherits are accepted as well as its own; a member of an unrelated class
        // is refused at compile time.
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.kind = FieldTraits<F>::kind;
        f.typeName = typeName.empty() ? FieldTraits<F>::TypeName() : std::move(typeName);
        f.declaringType = &info_;
        // Set for records and Object types held directly as the member. Numbers, strings, lists
        // and Ref fields leave it at FieldInfo's default.
        if constexpr (requires { TypeOf<F>(); } && (detail::IsRecord<F> || std::is_base_of_v<Object, F>))
            f.valueType = &TypeOf<F>();
        // The owner arrives as void* and is cast straight to T, with no adjustment for base
        // classes, so callers must pass the address of a T. The member pointer is captured by
        // value and so outlives the builder.
        f.write = [member](const void* owner, Json& out, SerializeContext& ctx) {
            FieldTraits<F>::Write(static_cast<const T*>(owner)->*member, out, ctx);
        };
        // Turns a refused value into a message such as: field 'speed' cannot hold "fast". The name
        // is copied into the lambda, so it does not depend on the pointer given to Field.
        f.read = [member, n = std::string(name)](void* owner, const Json& in,
                                                  DeserializeContext& ctx) {
            if (!FieldTraits<F>::Read(static_cast<T*>(owner)->*member, in, ctx))
                ctx.FieldError("field '" + n + "' cannot hold " + in.dump());
        };
        f.copy = [member](void* dst, const void* src, CloneContext& ctx) {
            FieldTraits<F>::Copy(static_cast<T*>(dst)->*member,
                                 static_cast<const T*>(src)->*member, ctx);
        };
        f.equals = [member](const void* a, const void* b) {
            return FieldTraits<F>::Equal(static_cast<const T*>(a)->*member,
                                         static_cast<const T*>(b)->*member);
        };
        // Appended in call order, so the order of Field calls in Reflect is the order of the
        // stored fields.
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    // A method callable by name, with no parameter or one.
    template <class R, class C, class... A>
    TypeBuilder& Method(const char* name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        // Wrapping the member pointer in a lambda lets const and non-const methods share
        // AddMethod.
        return AddMethod<R, A...>(name, [fn](T* t, A... a) -> R { return (t->*fn)(a...); });
    }
    template <class R, class C, class... A>
    TypeBuilder& Method(const char* name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        return AddMethod<R, A...>(name, [fn](T* t, A... a) -> R { return (t->*fn)(a...); });
    }

private:
    // Calls `invoke(T*, A...)` with the argument converted to the parameter's type.
    template <class R, class... A, class F>
    TypeBuilder& AddMethod(const char* name, F invoke) {
        static_assert(sizeof...(A) <= 1, "methods called by name take at most one parameter");
        MethodInfo m;
        m.name = name;
        m.arity = sizeof...(A);
        // A method returning Routine gets a second entry point that returns the coroutine for
        // starting. The plain call below drops the Routine it receives, and since a routine begins
        // suspended, none of its body runs that way.
        if constexpr (std::is_same_v<R, Routine>) {
            m.isRoutine = true;
            m.makeRoutine = [invoke](Object* o, const std::any& a) -> Routine {
                T* t = static_cast<T*>(o);
                if constexpr (sizeof...(A) == 0) {
                    (void)a;
                    return invoke(t);
                } else {
                    // Receives the converted argument, so the parameter's plain type must be
                    // default constructible.
                    detail::FirstArg<A...> p{};
                    detail::ArgAs(a, p);
                    return invoke(t, p);
                }
            };
        }
        m.call = [invoke](Object* o, const std::any& a) -> bool {
            T* t = static_cast<T*>(o);
            if constexpr (sizeof...(A) == 0) {
                (void)a;
                invoke(t);
            } else {
                detail::FirstArg<A...> p{};
                // If the argument does not convert, the method is not called and false goes back.
                // A method without a parameter ignores the argument and returns true.
                if (!detail::ArgAs(a, p)) return false;
                invoke(t, p);
            }
            return true;
        };
        // Uses the plain type, so const std::string& and std::string give the same text. What
        // typeid's name returns depends on the compiler, so it suits comparison inside the running
        // program, not stored data.
        if constexpr (sizeof...(A) == 1) m.parameterType = typeid(detail::FirstArg<A...>).name();
        // Keyed by name, so overloads cannot sit side by side: adding the same name again replaces
        // the earlier method.
        info_.methods_[m.name] = std::move(m);
        return *this;
    }

    // Not owned. Each field keeps its address as declaringType, so the TypeInfo must stay in place
    // after the builder is gone.
    TypeInfo& info_;
};

// Fills the class's fields and methods once and makes its name known to the loaders.
template <class T>
void Register() {
    TypeInfo& info = const_cast<TypeInfo&>(TypeOf<T>());
    if (info.registered_) return;
    // Set before the rest runs, so a Reflect that leads back to Register<T>() stops at the check
    // above instead of recursing without end.
    info.registered_ = true;
    // The base is registered first, and its own base before that; a class whose Base is void or
    // absent ends the chain.
    if constexpr (requires { typename T::Base; }) {
        if constexpr (!std::is_same_v<typename T::Base, void>) Register<typename T::Base>();
    }
    if constexpr (detail::HasReflect<T>) {
        TypeBuilder<T> builder(info);
        T::Reflect(builder);
    }
    // Comes last, so the members are already filled in when the type is added. A type without a
    // Reflect is added too.
    detail::AddToRegistry(&info);
}

namespace detail {
// A reference read from a file may name an object where the field wants one of its
// components (transforms are referenced through their object).
template <class T>
T* RefCast(Object* o) {
    if (!o) return nullptr;
    // A direct match wins before any step between object and component. A component of another
    // type gives null for a component field: its siblings are not searched.
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
    }
    // The reverse step: a field that wants the GameObject accepts one of its components.
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    }
    return nullptr;
}
}  // namespace detail

template <class T>
bool FieldTraits<Ref<T>>::Read(Ref<T>& v, const Json& in, DeserializeContext& ctx) {
    if (in.is_null()) {
        v = nullptr;
        return true;
    }
    if (!in.is_object()) return false;
    Object* found = nullptr;
    // A ref that is present but not an integer is passed over, and asset gets its turn.
    if (auto it = in.find("ref"); it != in.end() && it->is_number_integer()) {
        found = ctx.ResolveLocal(it->get<int64_t>());
        // False makes the field function report the value, and v keeps its old target.
        if (!found) return false;
    } else if (auto a = in.find("asset"); a != in.end() && a->is_string()) {
        found = ctx.LoadAsset(a->get<std::string>(), TypeOf<T>());
        if (!found) {
            v = nullptr;  // a missing resource reads as none, as the original engine does
            ctx.FieldError("missing resource '" + a->get<std::string>() + "'");
            // True although nothing was loaded, because the error is already reported here; false
            // would make the field function add a second one.
            return true;
        }
    } else {
        return false;
    }
    T* typed = detail::RefCast<T>(found);
    // An object that exists but cannot serve as a T is refused, and v is left unchanged.
    if (!typed) return false;
    v = typed;
    return true;
}

}  // namespace engine
