#pragma once
// A part of a scene object. Engine components (Transform, Rigidbody, Camera, ...) and the
// game's behaviours derive from it. Lifecycle hooks are virtual and called by the engine only;
// MonoBehaviour.h states the contract and FrameLoop.h the order.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Component : public Object {
    ENGINE_OBJECT(Component, Object)
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    std::string GetName() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    void set_tag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    Component* GetComponent(std::string_view typeName) const;

    // Calls the method `name` on every component of this object that has one (see
    // GameObject::SendMessage).
    void SendMessage(std::string_view name, SendMessageOptions o = SendMessageOptions::RequireReceiver) const;
    template <class V>
    void SendMessage(std::string_view name, V&& value,
                     SendMessageOptions o = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view name, SendMessageOptions o = SendMessageOptions::RequireReceiver) const;
    template <class V>
    void SendMessageUpwards(std::string_view name, V&& value,
                            SendMessageOptions o = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view name, SendMessageOptions o = SendMessageOptions::RequireReceiver) const;
    template <class V>
    void BroadcastMessage(std::string_view name, V&& value,
                          SendMessageOptions o = SendMessageOptions::RequireReceiver) const;

    // Whether the component counts as enabled by itself (Behaviours answer their flag).
    virtual bool IsEnabledSelf() const { return true; }
    bool hasAwoken() const { return awoken_; }

protected:
    // Added to an object that is active in the hierarchy (or on its first activation). Other
    // components of the object may not be set up yet.
    virtual void Awake() {}
    // Each time the component becomes enabled and active.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Before the component goes; only for components that have awoken.
    virtual void OnDestroy() {}
    // After Instantiate copied the designer fields from `original`, before Awake: engine
    // components copy state that is not a designer field.
    virtual void CloneFrom(const Component& original, class CloneContext& ctx) {
        (void)original;
        (void)ctx;
    }
    // The object's place in the hierarchy changed (new parent or none).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class Transform;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
};

}  // namespace engine
