#pragma once
// Base of everything the engine hands out by handle: scene objects, components and assets.
#include <cstdint>
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class Scene;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole run, never reused.
    int64_t GetInstanceID() const { return instanceId_; }
    virtual std::string GetName() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    std::string name() const { return GetName(); }
    void set_name(std::string n) { SetName(std::move(n)); }

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    static const char* StaticTypeName() { return "Object"; }

    // Queued for the end of the frame (or after a delay in scaled seconds). Destroying a
    // scene object destroys its children; its components get OnDisable, then OnDestroy.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // At once. Not to be used on an object whose callbacks are running.
    static void DestroyImmediate(Object* object);
    // Marks the root of the object's hierarchy as kept across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Clones an object tree with its components and designer fields; references that point
    // into the cloned tree are redirected to the clone. Awake and OnEnable run before the call
    // returns for the parts that are active.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, const struct Vector3& position,
                                   const struct Quaternion& rotation, Transform* parent = nullptr);
    // Clones the object of the component and gives back the clone's component of the same
    // place in its object.
    template <class T>
    static T* Instantiate(const T* originalComponent, Transform* parent = nullptr,
                          bool worldPositionStays = false);

    // True once Destroy has been asked for (the object lives until the end of the frame).
    bool IsDestroyQueued() const { return destroyQueued_; }

protected:
    std::string name_;

private:
    template <class T>
    friend class Ref;
    friend class Engine;
    friend class GameObject;
    friend class Component;

    int64_t instanceId_ = 0;
    uint32_t handleIndex_ = 0;
    uint32_t handleGeneration_ = 0;
    bool destroyQueued_ = false;
};

// Declares the type information of an engine class: its name and its base for the type
// registry. Every component and asset class uses it once in its public section.
#define ENGINE_OBJECT(Class, BaseClass)                                        \
public:                                                                        \
    using Base = BaseClass;                                                    \
    static const char* StaticTypeName() { return #Class; }                     \
    static const ::engine::TypeInfo& StaticType() {                            \
        return ::engine::TypeOf<Class>();                                      \
    }                                                                          \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
                                                                               \
private:

}  // namespace engine
