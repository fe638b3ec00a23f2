#pragma once
// Run-time type information of engine classes: name, base, factory, designer fields and the
// table of methods callable by name (messages, Invoke, routines, stored event listeners).
// TypeOf<T>() gives the record of a class that uses ENGINE_OBJECT; Register<T>() (Reflect.h)
// fills its fields and methods from the class's static Reflect function and makes the name
// known to the loaders.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;
class Routine;
class TypeInfo;

template <class T>
class TypeBuilder;
template <class T>
const TypeInfo& TypeOf();

// What a field holds, for tools and file formats.
enum class FieldKind {
    Bool, Int, Float, Double, String, Enum,
    Vector2, Vector3, Vector4, Quaternion, Color, Color32, Rect,
    ObjectRef, Record, List, Event, Curve, Gradient, Other
};

// Maps objects of an original tree to their clones while Instantiate copies fields.
class CloneContext {
public:
    std::map<const Object*, Object*> map;
    Object* Remap(Object* original) const {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

// Implemented by the scene and template loader.
class DeserializeContext {
public:
    virtual ~DeserializeContext() = default;
    // An object or component of the same file by its local id; null when unknown.
    virtual Object* ResolveLocal(int64_t id) = 0;
    // A packaged resource by path (templates, sprites, textures, ...); null when missing.
    virtual Object* LoadAsset(const std::string& path, const TypeInfo& wanted) = 0;
    // A value that does not fit its field.
    virtual void FieldError(const std::string& message) = 0;
};

// Implemented by the scene and template writer.
class SerializeContext {
public:
    virtual ~SerializeContext() = default;
    // The local id of an object or component inside the tree being written, or -1.
    virtual int64_t LocalIdOf(const Object* object) = 0;
    // The resource path of an asset, or empty when it has none.
    virtual std::string AssetPathOf(const Object* object) = 0;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    std::string typeName;  // the value's type as written in level data ("MissionNode+JumpType")
    const TypeInfo* declaringType = nullptr;
    const TypeInfo* valueType = nullptr;  // the record or referenced class, when there is one
    // The owner pointer points at an instance of the declaring type.
    std::function<void(const void* owner, nlohmann::json& out, SerializeContext&)> write;
    std::function<void(void* owner, const nlohmann::json& in, DeserializeContext&)> read;
    std::function<void(void* dst, const void* src, CloneContext&)> copy;
    // Reads as the default value would: false when the value equals a default instance's.
    std::function<bool(const void* a, const void* b)> equals;
};

struct MethodInfo {
    std::string name;
    int arity = 0;                 // 0 or 1
    bool isRoutine = false;
    std::string parameterType;     // for tools; empty without a parameter
    // Calls the method. The argument is converted to the parameter's type; a method without a
    // parameter ignores it. Returns false when the argument could not be converted.
    std::function<bool(Object* target, const std::any& arg)> call;
    // For routine methods: makes the routine (not yet started).
    std::function<Routine(Object* target, const std::any& arg)> makeRoutine;
};

class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base_)
            if (t == &other) return true;
        return false;
    }
    bool IsA(std::string_view otherName) const {
        for (const TypeInfo* t = this; t; t = t->base_)
            if (t->name_ == otherName) return true;
        return false;
    }

    // Fields of this class and its bases, base fields first.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    // A method of this class or the nearest base that has one of that name.
    const MethodInfo* FindMethod(std::string_view name) const;

    bool CanCreate() const { return factory_ != nullptr; }
    std::unique_ptr<Object> Create() const;
    bool isRecord() const { return isRecord_; }
    bool isRegistered() const { return registered_; }

    // Pointer to the part of an object that is an instance of this class (null for records).
    void* Upcast(Object* o) const { return upcast_ ? upcast_(o) : nullptr; }
    const void* Upcast(const Object* o) const {
        return upcast_ ? upcast_(const_cast<Object*>(o)) : nullptr;
    }

    // The name registry of classes that files may name.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> AllRegistered();

private:
    template <class T>
    friend class TypeBuilder;
    template <class T>
    friend const TypeInfo& TypeOf();
    template <class T>
    friend void Register();

    std::string name_;
    const TypeInfo* base_;
    std::unique_ptr<Object> (*factory_)() = nullptr;
    void* (*upcast_)(Object*) = nullptr;
    bool isRecord_ = false;
    bool registered_ = false;
    std::vector<FieldInfo> fields_;
    std::map<std::string, MethodInfo, std::less<>> methods_;
};

namespace detail {
void AddToRegistry(TypeInfo* info);

template <class T>
TypeInfo* MakeTypeInfo() {
    const TypeInfo* base = nullptr;
    if constexpr (requires { typename T::Base; }) {
        if constexpr (!std::is_same_v<typename T::Base, void>) base = &TypeOf<typename T::Base>();
    }
    auto* info = new TypeInfo(T::StaticTypeName(), base);
    return info;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo* info = [] {
        TypeInfo* i = detail::MakeTypeInfo<T>();
        if constexpr (std::is_base_of_v<Object, T>) {
            i->upcast_ = [](Object* o) -> void* { return static_cast<T*>(o); };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                i->factory_ = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        } else {
            i->isRecord_ = true;
        }
        return i;
    }();
    return *info;
}

// Declares the type name of a plain record class (nested designer data such as a tween leg).
#define ENGINE_RECORD(Class) \
public:                      \
    using Base = void;       \
    static const char* StaticTypeName() { return #Class; }

}  // namespace engine
