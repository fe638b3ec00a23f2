/*
 * Keeps a scene object's components, transform and active state in step with the engine, delivers
 * messages by method name, and searches the loaded scenes. Components live in one owning list
 * whose slot 0 is the transform, and new ones are attached there before the engine hears of them.
 * Activation changes go through one comparison of the wanted and the current state, which hands
 * any difference to the engine. Message delivery can run callbacks that change the hierarchy, so
 * it walks lists of handles. The searches walk raw pointers, so what they call must leave the
 * hierarchy alone.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SafeCall.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject* GameObject::Create(std::string name) {
    return Engine::Get().NewGameObject(std::move(name), nullptr, nullptr);
}

GameObject* GameObject::Create(std::string name, const TypeInfo& transformType) {
    return Engine::Get().NewGameObject(std::move(name), nullptr, &transformType);
}

GameObject::GameObject() = default;

GameObject::~GameObject() {
    // Components go before the object, last added first, the transform last.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::set_tag(std::string t) {
    if (t != tag_ && !ProjectSettings::Current().IsTag(t)) {
        // Shared by all objects, so a tag misspelt on a hundred objects is reported once, against
        // the first of them.
        static std::vector<std::string> warned;
        if (std::find(warned.begin(), warned.end(), t) == warned.end()) {
            warned.push_back(t);
            Debug::LogWarning("Tag: " + t + " is not defined.", this);
        }
    }
    tag_ = std::move(t);
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the "
                        "range [0...31]",
                        this);
        return;
    }
    layer_ = layer;
}

bool GameObject::isTemplate() const { return scene_ && scene_->isTemplateScene(); }

// Only the object's own flag is set here. Under an inactive parent the flag is remembered, and no
// callback runs until the parent becomes active.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    SyncActivation();
}

void GameObject::SyncActivation() {
    Engine* e = Engine::Current();
    if (!e) return;
    Transform* p = transform_->parent();
    // A child takes its parent's state in the hierarchy. A root has no parent to ask, so it counts
    // as having an active one unless it belongs to the template scene or is still being built.
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : (!isTemplate() && !constructing_);
    bool shouldBe = parentActive && activeSelf_;
    // Acting only on a difference makes repeated calls harmless. For example, with the own flag
    // true, an inactive parent and activeInHierarchy_ false, shouldBe is false and neither branch
    // runs.
    if (shouldBe && !activeInHierarchy_)
        e->Activate(this);
    else if (!shouldBe && activeInHierarchy_)
        e->Deactivate(this);
}

void GameObject::SetSceneOfTree(Scene* s) {
    // An explicit stack replaces recursion, so a deep hierarchy does not use up the call stack.
    // Inactive objects are moved too, and activation is not touched.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = s;
        for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject());
    }
}

std::vector<Ref<Component>> GameObject::ComponentHandles() const {
    std::vector<Ref<Component>> out;
    out.reserve(components_.size());
    for (auto& c : components_) out.emplace_back(c.get());
    return out;
}

std::vector<Ref<Transform>> GameObject::ChildHandles() const {
    const auto& children = transform_->children();
    return std::vector<Ref<Transform>>(children.begin(), children.end());
}

// The back pointer and the ownership are both in place before the engine is told, so whatever it
// runs for the component can already reach this object and find the component in its list.
void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (Engine* e = Engine::Current()) e->OnComponentAdded(raw);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (type.IsA(Transform::StaticType())) {
        // An object has exactly one transform, so asking for a class the current one already
        // satisfies returns it. Any other transform class replaces it instead of being added
        // beside it.
        if (transform_ && transform_->GetType().IsA(type)) return transform_;
        std::unique_ptr<Object> o = type.Create();
        auto* t = dynamic_cast<Transform*>(o.get());
        if (!t) return nullptr;
        // Ownership is given up only after the cast succeeded; on the failing path above, the
        // unique_ptr still deletes the new object.
        o.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return t;
    }
    if (!type.IsA(Component::StaticType()) || !type.CanCreate()) {
        Debug::LogError("AddComponent: '" + type.name() + "' is not a component class that can be added",
                        this);
        return nullptr;
    }
    std::unique_ptr<Object> o = type.Create();
    auto* c = dynamic_cast<Component*>(o.get());
    if (!c) return nullptr;
    o.release();
    AttachComponent(std::unique_ptr<Component>(c));
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* t = TypeInfo::Find(typeName);
    if (!t) {
        Debug::LogError("AddComponent: unknown component type '" + std::string(typeName) + "'", this);
        return nullptr;
    }
    return AddComponent(*t);
}

// Swaps in a transform of another class while keeping the local pose, the parent and the children.
// With no old transform, as on a new object, it just installs the first one.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    if (old) {
        t->localPosition_ = old->localPosition_;
        t->localRotation_ = old->localRotation_;
        t->localScale_ = old->localScale_;
        t->parent_ = old->parent_;
        t->children_ = old->children_;
        for (Transform* c : t->children_) c->parent_ = t.get();
        if (old->parent_) {
            // The pointer is exchanged in place in the parent's list, so the object keeps its
            // position among its siblings.
            for (Transform*& s : old->parent_->children_)
                if (s == old) s = t.get();
        }
    }
    transform_ = t.get();
    t->MarkDirty();
    // The transform must stay in slot 0, and assigning there leaves the indices of the other
    // components unchanged. transform_ already points at the new one when the old one is deleted.
    if (components_.empty())
        components_.push_back(std::move(t));
    else
        components_[0] = std::move(t);  // the old transform goes; handles to it read null
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->GetType().IsA(typeName)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponentAtIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(components_.size())) return nullptr;
    return components_[i].get();
}

// Works on a snapshot of handles: a component destroyed by an earlier receiver reads null and is
// skipped, and one added meanwhile does not get this message.
int GameObject::RunMessage(std::string_view name, const std::any& arg) {
    int received = 0;
    for (auto& ref : ComponentHandles()) {
        Component* c = ref.get();
        if (!c) continue;
        const MethodInfo* m = c->GetType().FindMethod(name);
        if (!m) continue;
        // Counted before the call, so a receiver whose argument does not fit logs that error but
        // does not also cause the "no receiver" one.
        ++received;
        SafeCall(c, "SendMessage", [&] {
            if (!m->call(c, arg))
                Debug::LogError("SendMessage " + std::string(name) + ": the argument does not fit " +
                                    c->GetType().name() + "." + std::string(name),
                                c);
        });
    }
    return received;
}

// The overloads without a value pass an empty std::any as the argument.
void GameObject::SendMessage(std::string_view name, SendMessageOptions o) { SendMessageArg(name, {}, o); }
void GameObject::SendMessageUpwards(std::string_view name, SendMessageOptions o) {
    SendMessageUpwardsArg(name, {}, o);
}
void GameObject::BroadcastMessage(std::string_view name, SendMessageOptions o) {
    BroadcastMessageArg(name, {}, o);
}

int GameObject::SendMessageArg(std::string_view name, const std::any& arg, SendMessageOptions o) {
    int n = activeInHierarchy_ ? RunMessage(name, arg) : 0;
    if (n == 0 && o == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(name) + " has no receiver!", this);
    return n;
}

int GameObject::SendMessageUpwardsArg(std::string_view name, const std::any& arg, SendMessageOptions o) {
    int n = 0;
    Ref<Transform> t = transform_;
    while (Transform* cur = t.get()) {
        GameObject* go = cur->gameObject();
        // The parent is taken before the callbacks run, because they may destroy or move this
        // object. If the parent itself is destroyed meanwhile, its handle reads null and the walk
        // ends.
        Ref<Transform> next = cur->parent();
        if (go->activeInHierarchy_) n += go->RunMessage(name, arg);
        t = next;
    }
    if (n == 0 && o == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(name) + " has no receiver!", this);
    return n;
}

int GameObject::RunMessageInTree(std::string_view name, const std::any& arg) {
    // Tested again at each level, so a child that an earlier receiver switched off is skipped with
    // everything below it.
    if (!activeInHierarchy_) return 0;
    int n = RunMessage(name, arg);
    // The child list is taken after this object's own receivers ran, so children they created are
    // included.
    for (auto& c : ChildHandles())
        if (Transform* t = c.get()) n += t->gameObject()->RunMessageInTree(name, arg);
    return n;
}

int GameObject::BroadcastMessageArg(std::string_view name, const std::any& arg, SendMessageOptions o) {
    int n = RunMessageInTree(name, arg);
    if (n == 0 && o == SendMessageOptions::RequireReceiver)
        Debug::LogError("BroadcastMessage " + std::string(name) + " has no receiver!", this);
    return n;
}

namespace {

template <class F>
bool Walk(GameObject* go, bool includeInactive, F& f) {
    // An inactive object cuts off its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !go->activeInHierarchy()) return false;
    if (f(go)) return true;
    for (Transform* c : go->transform()->children())
        if (Walk(c->gameObject(), includeInactive, f)) return true;
    return false;
}

// Visits the loaded scenes, then the kept objects' scene, until f says stop.
template <class F>
bool VisitScenes(F f) {
    Engine* e = Engine::Current();
    if (!e) return false;
    for (auto& s : e->scenes())
        if (f(s.get())) return true;
    return f(e->keptScene());
}

// Visits the objects of the loaded scenes, then the kept ones, until f says stop.
template <class F>
void WalkAll(bool includeInactive, F f) {
    VisitScenes([&](Scene* s) {
        for (GameObject* root : s->roots())
            if (Walk(root, includeInactive, f)) return true;
        return false;
    });
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // A slash switches from a search by name at any depth to a path that starts at a root.
    // "/Level/Door/Knob" gives first "Level" and rest "Door/Knob"; "/Level" leaves rest empty and
    // matches roots only.
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        GameObject* found = nullptr;
        auto tryScene = [&](Scene* s) {
            for (GameObject* root : s->roots()) {
                // Roots may share a name, so a root that is inactive or lacks an active match for
                // the rest does not end the search; the next one is tried.
                if (root->name_ != first || !root->activeInHierarchy_) continue;
                if (rest.empty()) {
                    found = root;
                    return true;
                }
                if (Transform* t = root->transform()->Find(rest)) {
                    if (t->gameObject()->activeInHierarchy_) {
                        found = t->gameObject();
                        return true;
                    }
                }
            }
            return false;
        };
        VisitScenes(tryScene);
        return found;
    }
    // With duplicate names the first in walk order wins: scenes in list order, parents before
    // their children.
    GameObject* found = nullptr;
    WalkAll(false, [&](GameObject* g) {
        if (g->name_ == name) {
            found = g;
            return true;
        }
        return false;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    WalkAll(false, [&](GameObject* g) {
        if (g->tag_ == tag) {
            found = g;
            return true;
        }
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    WalkAll(false, [&](GameObject* g) {
        if (g->tag_ == tag) out.push_back(g);
        // Never asks to stop, so every active object is visited.
        return false;
    });
    return out;
}

// Backs the FindObjectOfType templates, whose lambdas capture nothing and so convert to this plain
// function pointer. With firstOnly the walk stops at the first match, and the result holds at most
// one entry.
std::vector<Component*> FindComponents(bool (*match)(Component*), bool includeInactive, bool firstOnly) {
    std::vector<Component*> out;
    WalkAll(includeInactive, [&](GameObject* g) {
        for (auto& c : g->components()) {
            if (match(c.get())) {
                out.push_back(c.get());
                if (firstOnly) return true;
            }
        }
        return false;
    });
    return out;
}

}  // namespace engine
