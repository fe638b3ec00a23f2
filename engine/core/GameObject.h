#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
    ENGINE_OBJECT(GameObject, Object)
public:
    // A new object at the root of the active scene, active, with a plain transform.
    static GameObject* Create(std::string name = "New Game Object");
    // The same, with an interface transform (RectTransform) or another Transform class.
    static GameObject* Create(std::string name, const TypeInfo& transformType);
    GameObject();  // for the type registry only; use Create
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    std::string GetName() const override { return name_; }
    const std::string& tag() const { return tag_; }
    // A tag the project settings do not define is kept, with a warning once per tag (the
    // original engine refuses it; a typo in scene data should show, not break the scene).
    void set_tag(std::string t);
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    // Layers are 0..31; other values are refused with a logged error.
    void set_layer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Awake/OnEnable or OnDisable run for the objects whose state in the hierarchy changes.
    void SetActive(bool value);
    // True for the held copies of packaged templates, which never run.
    bool isTemplate() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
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
    // By the class name, bases included ("MissionNode" finds a SuccessNode).
    Component* GetComponent(std::string_view typeName) const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int i) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method `name` on every component of this object that has it in its method
    // table, at once, in component order. Disabled components receive it; an inactive object
    // receives nothing. With a receiver required and none found, an error is logged.
    void SendMessage(std::string_view name, SendMessageOptions o = SendMessageOptions::RequireReceiver);
    template <class V>
    void SendMessage(std::string_view name, V&& value,
                     SendMessageOptions o = SendMessageOptions::RequireReceiver) {
        SendMessageArg(name, MakeArg(std::forward<V>(value)), o);
    }
    // This object, then each ancestor.
    void SendMessageUpwards(std::string_view name, SendMessageOptions o = SendMessageOptions::RequireReceiver);
    template <class V>
    void SendMessageUpwards(std::string_view name, V&& value,
                            SendMessageOptions o = SendMessageOptions::RequireReceiver) {
        SendMessageUpwardsArg(name, MakeArg(std::forward<V>(value)), o);
    }
    // This object, then its active descendants depth first.
    void BroadcastMessage(std::string_view name, SendMessageOptions o = SendMessageOptions::RequireReceiver);
    template <class V>
    void BroadcastMessage(std::string_view name, V&& value,
                          SendMessageOptions o = SendMessageOptions::RequireReceiver) {
        BroadcastMessageArg(name, MakeArg(std::forward<V>(value)), o);
    }
    // Argument already boxed; returns the number of receivers.
    int SendMessageArg(std::string_view name, const std::any& arg, SendMessageOptions o);
    int SendMessageUpwardsArg(std::string_view name, const std::any& arg, SendMessageOptions o);
    int BroadcastMessageArg(std::string_view name, const std::any& arg, SendMessageOptions o);

    // Finding objects. Only active objects of the loaded scenes are found. A name with "/" is a
    // path from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Object;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    int RunMessage(std::string_view name, const std::any& arg);
    // RunMessage on this object and its active descendants, depth first.
    int RunMessageInTree(std::string_view name, const std::any& arg);
    // Runs Awake/OnEnable or OnDisable when the own flag and the parent's state no longer
    // agree with activeInHierarchy.
    void SyncActivation();
    // Moves the object and everything below it to the scene.
    void SetSceneOfTree(Scene* s);
    // Handles to walk while callbacks may add, remove or destroy what is walked.
    std::vector<Ref<Component>> ComponentHandles() const;
    std::vector<Ref<Transform>> ChildHandles() const;

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;  // being built by Instantiate or a loader: no callbacks yet
    bool dying_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t registryIndex_ = 0;
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    } else {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

namespace detail {
template <class T>
void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out,
                       bool firstOnly) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    Transform* tr = go->transform();
    for (int i = 0; i < tr->childCount(); ++i) {
        CollectInChildren<T>(tr->GetChild(i)->gameObject(), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}
template <class V>
void Component::SendMessage(std::string_view name, V&& value, SendMessageOptions o) const {
    gameObject_->SendMessageArg(name, MakeArg(std::forward<V>(value)), o);
}
template <class V>
void Component::SendMessageUpwards(std::string_view name, V&& value, SendMessageOptions o) const {
    gameObject_->SendMessageUpwardsArg(name, MakeArg(std::forward<V>(value)), o);
}
template <class V>
void Component::BroadcastMessage(std::string_view name, V&& value, SendMessageOptions o) const {
    gameObject_->BroadcastMessageArg(name, MakeArg(std::forward<V>(value)), o);
}

template <class T>
T* Object::Instantiate(const T* originalComponent, Transform* parent, bool worldPositionStays) {
    if (!originalComponent) return nullptr;
    const GameObject* go = originalComponent->gameObject();
    int index = 0;
    for (auto& c : go->components()) {
        if (c.get() == originalComponent) break;
        ++index;
    }
    GameObject* clone = Instantiate(go, parent, worldPositionStays);
    if (!clone) return nullptr;
    return dynamic_cast<T*>(clone->GetComponentAtIndex(index));
}

// Finding components over the loaded scenes, in a stable order (scenes in load order, then the
// kept objects; each hierarchy depth first, components in order). Inactive objects are left
// out unless asked for.
std::vector<Component*> FindComponents(bool (*match)(Component*), bool includeInactive, bool firstOnly);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto found = FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                                includeInactive, true);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    auto found = FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                                includeInactive, false);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace engine
