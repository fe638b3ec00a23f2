/*
 * Gives each object its instance id and its slot in the handle table behind Ref, and passes
 * destruction requests to the running engine. The constructor acquires a slot and the destructor
 * releases it, which is what turns outstanding Refs null. Freed slots form a linked list and are
 * reused before the table grows.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace detail {

HandleSlot* HandleTable::slots_ = nullptr;
uint32_t HandleTable::size_ = 0;

namespace {
std::vector<HandleSlot>& Slots() {
    // Starts with one filler slot, because index 0 means null in a Ref and an empty list in
    // freeHead.
    static std::vector<HandleSlot> slots(1);
    return slots;
}
uint32_t freeHead = 0;
}  // namespace

uint32_t HandleTable::Acquire(Object* object, uint32_t& generation) {
    auto& slots = Slots();
    uint32_t index;
    if (freeHead != 0) {
        index = freeHead;
        freeHead = slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
        // Growth may move the storage, so the copies that Resolve reads must be refreshed here.
        // Reusing a slot moves nothing.
        slots_ = slots.data();
        size_ = static_cast<uint32_t>(slots.size());
    }
    slots[index].object = object;
    generation = slots[index].generation;
    return index;
}

void HandleTable::Release(uint32_t index) {
    if (index == 0) return;
    auto& slots = Slots();
    slots[index].object = nullptr;
    // Makes old handles stale even after reuse: a Ref holding slot 3, generation 1 no longer
    // matches once the slot is at generation 2.
    ++slots[index].generation;
    slots[index].nextFree = freeHead;
    freeHead = index;
}

}  // namespace detail

namespace {
int64_t nextInstanceId = 0;
}

Object::Object() {
    instanceId_ = ++nextInstanceId;
    handleIndex_ = detail::HandleTable::Acquire(this, handleGeneration_);
}

// The base destructor runs last, so Refs to the object still resolve while derived destructors
// run.
Object::~Object() { detail::HandleTable::Release(handleIndex_); }

const TypeInfo& Object::StaticType() { return TypeOf<Object>(); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    Engine* e = Engine::Current();
    if (!e) return;
    e->QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (Engine* e = Engine::Current()) e->DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    Engine* e = Engine::Current();
    if (!go || !e) return;
    GameObject* root = go->transform()->root()->gameObject();
    Scene* from = root->scene();
    Scene* to = e->keptScene();
    // Stopping when the tree is already kept also prevents needless removal and re-adding on
    // repeated calls.
    if (from == to || from->isTemplateScene()) return;
    std::erase(from->roots_, root);
    to->roots_.push_back(root);
    // The root lists hold only the root, so the scene of the objects below it has to be changed as
    // well.
    root->SetSceneOfTree(to);
}

}  // namespace engine
