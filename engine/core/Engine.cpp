/*
 * Owns the scenes, game objects and systems, and drives them through one frame after another. New
 * components go through Wake, which delivers Awake and OnEnable and queues Start; RunFrame then
 * starts, updates and renders, and carries out queued destruction near the end. Callbacks may
 * create, move or destroy objects at almost any point, so loops work on Ref handles, copies or
 * indexes instead of iterators into live lists. Behaviours sit in one flat list whose slots are
 * emptied on destruction and closed up only between passes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine& Engine::Get() {
    if (!current_) {
        // Nothing sensible can run without an engine; this is a programming error.
        Debug::LogError("No engine is running");
        std::abort();
    }
    return *current_;
}

// Without a clock in the options, time comes from a FixedStepClock and advances by a fixed amount
// per frame, whatever the real time. The kept and template scenes are stored apart from scenes_,
// so unloading ordinary scenes does not reach them.
Engine::Engine(EngineOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<FixedStepClock>()),
      headless_(options.headless),
      routines_(std::make_unique<RoutineScheduler>()) {
    if (current_) Debug::LogError("A second engine was made while one runs; the new one takes over");
    current_ = this;
    keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, nextSceneHandle_++, Scene::Kind::Kept);
    templateScene_ = std::make_unique<Scene>("Templates", -1, nextSceneHandle_++, Scene::Kind::Templates);
    activeScene_ = CreateScene(options.firstSceneName, -1);
}

Engine::~Engine() {
    // Objects first, while the systems they talk to in OnDestroy still exist.
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    // UnloadScene refuses these two scenes, so their objects are destroyed directly.
    for (Scene* s : {keptScene_.get(), templateScene_.get()}) {
        auto roots = s->roots();
        for (GameObject* g : roots) DestroyTree(g);
    }
    routines_.reset();
    // Systems go in reverse order, so one with a low order outlives those placed after it.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->system.reset();
    systems_.clear();
    systemsByType_.clear();
    adopted_.clear();
    objects_.clear();
    if (current_ == this) current_ = nullptr;
}

// ---------------------------------------------------------------- systems

EngineSystem* Engine::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
    EngineSystem* raw = system.get();
    auto& ref = *raw;
    // Taking typeid of a reference to the object gives its concrete class, so the lookup key is
    // the derived system and not EngineSystem.
    systemsByType_[std::type_index(typeid(ref))] = raw;
    // Keeps the list sorted, with equal orders in the sequence they were added: into 10, 20, 30 a
    // new 20 goes after the existing 20.
    auto it = std::upper_bound(systems_.begin(), systems_.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    systems_.insert(it, SystemEntry{order, std::move(system)});
    return raw;
}

template <class F>
void Engine::ForEachSystem(F f) {
    // A system added during the pass (lazily, by a component a callback made) joins from the
    // next pass; walking the live list would shift the others and run one of them twice.
    std::vector<EngineSystem*> systems;
    systems.reserve(systems_.size());
    for (auto& e : systems_) systems.push_back(e.system.get());
    for (EngineSystem* s : systems) SafeCall(nullptr, "engine system", [&] { f(s); });
}

// ---------------------------------------------------------------- scenes

Scene* Engine::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, nextSceneHandle_++));
    return scenes_.back().get();
}

// Systems hear of the unloading while the scene's objects still exist. The Scene itself is deleted
// here, so the caller's pointer is invalid afterwards. If it was the active scene, the first
// remaining one takes over; with none left, NewGameObject makes a scene called "Main" on demand.
void Engine::UnloadScene(Scene* scene) {
    if (!scene || scene->isKeptScene() || scene->isTemplateScene()) return;
    ForEachSystem([&](EngineSystem* s) { s->OnSceneUnloading(scene); });
    auto roots = scene->roots();
    for (GameObject* g : roots) {
        if (g->dying_) continue;
        DestroyTree(g);
    }
    scene->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (activeScene_ == scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// Finds ordinary scenes and the kept scene; the handle of the template scene gives null.
Scene* Engine::FindSceneByHandle(int handle) const {
    for (auto& s : scenes_)
        if (s->handle() == handle) return s.get();
    if (keptScene_->handle() == handle) return keptScene_.get();
    return nullptr;
}

// Takes ownership of an object that is neither a GameObject nor a component. The raw pointer is
// the key by which DestroyNow finds and frees it.
Object* Engine::AdoptObject(std::unique_ptr<Object> o) {
    Object* raw = o.get();
    adopted_[raw] = std::move(o);
    return raw;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::NewGameObject(std::string name, Scene* scene, const TypeInfo* transformType) {
    if (!scene) scene = activeScene_;
    if (!scene) scene = CreateScene("Main", -1), activeScene_ = scene;
    auto owned = std::make_unique<GameObject>();
    GameObject* go = owned.get();
    go->name_ = std::move(name);
    go->scene_ = scene;
    // The object's own slot in objects_, which lets DeleteGameObject find it without a search. It
    // must be updated whenever the object moves in the list.
    go->registryIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    std::unique_ptr<Transform> t;
    // A type that is not a Transform, or whose Create gives none, falls through to a plain
    // Transform, so every object made here has one.
    if (transformType && transformType->IsA(Transform::StaticType())) {
        std::unique_ptr<Object> o = transformType->Create();
        if (auto* tt = dynamic_cast<Transform*>(o.get())) {
            // Ownership passes from the Object pointer to the Transform pointer; without the
            // release both would delete it.
            o.release();
            t.reset(tt);
        }
    }
    if (!t) t = std::make_unique<Transform>();
    go->ReplaceTransform(std::move(t));
    scene->roots_.push_back(go);
    // Objects in the template scene start inactive, so components added to them get no Awake or
    // OnEnable.
    go->activeInHierarchy_ = !scene->isTemplateScene();
    return go;
}

// Gives a behaviour its slot in the update list, then wakes the component at once if its object is
// active. Otherwise Awake waits until Activate reaches the object.
void Engine::OnComponentAdded(Component* c) {
    if (auto* b = dynamic_cast<MonoBehaviour*>(c)) {
        b->behaviourIndex_ = behaviours_.size();
        behaviours_.push_back(b);
    }
    if (c->gameObject()->activeInHierarchy_) Wake(c);
}

// Brings a component to life: Awake once in its lifetime, then OnEnable if it is enabled. Returns
// false when the object is no longer active after Awake, which tells Activate to stop. A component
// destroyed by its own Awake returns true, so its siblings still get their turn.
bool Engine::Wake(Component* c) {
    GameObject* go = c->gameObject();
    Ref<Component> ref = c;
    if (!c->awoken_) {
        // Set before the call, so a nested Wake during Awake does not run it again.
        c->awoken_ = true;
        SafeCall(c, "Awake", [&] { c->Awake(); });
        if (!ref) return true;
    }
    if (!go->activeInHierarchy_) return false;
    if (c->IsEnabledSelf() && !c->enableDelivered_) {
        c->enableDelivered_ = true;
        SafeCall(c, "OnEnable", [&] { c->OnEnable(); });
        // OnEnable may have destroyed the component, so the handle is asked again; null then casts
        // to null and nothing is queued.
        if (auto* b = dynamic_cast<MonoBehaviour*>(ref.get())) QueueStart(b);
    }
    return true;
}

// Delivers OnDisable if an OnEnable is outstanding, and stops the behaviour's routines in either
// case. Behaviour::set_enabled does not come through here, so switching off only the component
// does not stop them at this point.
void Engine::Disable(Component* c) {
    Ref<Component> ref = c;
    if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        SafeCall(c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (auto* b = dynamic_cast<MonoBehaviour*>(ref.get())) routines_->StopAll(b);
}

// A behaviour toggled before its first Start can be queued twice; StartPass checks started_ and
// runs it once.
void Engine::QueueStart(MonoBehaviour* b) {
    if (!b->started_) pendingStart_.emplace_back(b);
}

// Wakes the object's own components first and then its children, skipping a child whose own
// activeSelf_ is off together with everything below it. The flag is set before any callback
// because Wake tests it.
void Engine::Activate(GameObject* go) {
    if (go->activeInHierarchy_ || go->dying_) return;
    go->activeInHierarchy_ = true;
    for (auto& ref : go->ComponentHandles())
        if (Component* c = ref.get(); c && !Wake(c)) return;
    std::vector<Ref<Transform>> kids = go->ChildHandles();
    for (auto& k : kids) {
        Transform* t = k.get();
        // A callback may have destroyed the child, switched this object off, or moved the child to
        // another parent, in which case it is no longer this call's concern.
        if (!t || !go->activeInHierarchy_) continue;
        if (t->parent_ != go->transform_) continue;
        GameObject* child = t->gameObject();
        if (child->activeSelf_) Activate(child);
    }
}

// Needs no activeSelf_ test on the way down: a descendant that was already off has
// activeInHierarchy_ false and is skipped, so it gets no second OnDisable.
void Engine::Deactivate(GameObject* go) {
    if (!go->activeInHierarchy_) return;
    go->activeInHierarchy_ = false;
    for (auto& ref : go->ComponentHandles())
        if (Component* c = ref.get()) Disable(c);
    std::vector<Ref<Transform>> kids = go->ChildHandles();
    for (auto& k : kids) {
        Transform* t = k.get();
        if (t && t->gameObject()->activeInHierarchy_) Deactivate(t->gameObject());
    }
}

// A positive delay counts in scaled game time, so it stretches with a low time scale. Otherwise
// the object joins the queue for this frame's RunDestroys, and destroyQueued_ keeps it from being
// queued twice.
void Engine::QueueDestroy(Object* o, float delay) {
    if (delay > 0.0f) {
        delayedDestroys_.push_back({Ref<Object>(o), time_.time + delay});
        return;
    }
    if (o->destroyQueued_) return;
    o->destroyQueued_ = true;
    destroyQueue_.emplace_back(o);
}

// Chooses by concrete type: a game object goes with its whole tree, a component alone, anything
// else through adopted_. An object not found there is left untouched.
void Engine::DestroyNow(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (!go->dying_) DestroyTree(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
        return;
    }
    auto it = adopted_.find(o);
    if (it != adopted_.end()) {
        // Moved out first, so the map entry is already gone when the destructor runs.
        auto owned = std::move(it->second);
        adopted_.erase(it);
    }
}

// Lists a parent before its descendants. DestroyTree relies on this: the root is at the front, and
// walking backwards deletes children before parents.
void Engine::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform_->children_) CollectTree(c->gameObject(), out);
}

// For a root A with child B and grandchild C, OnDisable runs for A, B, C, then OnDestroy for A, B,
// C, and the objects are deleted as C, B, A. In both callback rounds the whole tree can still be
// reached.
void Engine::DestroyTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Marked before any callback, so Activate refuses these objects and DestroyNow does not enter
    // the same tree again.
    for (GameObject* g : tree) g->dying_ = true;
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    // OnDisable for everything first, then OnDestroy, as the original engine does.
    for (auto& r : refs) {
        GameObject* g = r.get();
        if (!g) continue;
        // Only an object active in the hierarchy has components whose OnEnable ran.
        g->activeInHierarchy_ = false;
        // Goes by index and rereads the size, since a callback may add components and make the
        // vector reallocate.
        for (size_t i = 0; i < g->components_.size(); ++i) Disable(g->components_[i].get());
    }
    for (auto& r : refs) {
        GameObject* g = r.get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awoken_) SafeCall(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    // Unhooks the root from a surviving parent, which would otherwise keep a pointer to a deleted
    // transform.
    if (GameObject* r = refs.front().get()) r->transform_->Detach();
    for (auto it = refs.rbegin(); it != refs.rend(); ++it)
        if (GameObject* g = it->get()) DeleteGameObject(g);
}

// Empties the slot without erasing it, because UpdatePass may be walking the list by index.
// CompactBehaviours closes the gap later.
void Engine::ForgetBehaviour(Component* c) {
    auto* b = dynamic_cast<MonoBehaviour*>(c);
    if (b && b->behaviourIndex_ < behaviours_.size() && behaviours_[b->behaviourIndex_] == b) {
        behaviours_[b->behaviourIndex_] = nullptr;
        ++behaviourHoles_;
    }
}

// Removes by swapping with the last entry, so no search or shifting is needed: deleting B from A,
// B, C, D leaves A, D, C, and D takes index 1. The object is destroyed only after the list is
// consistent again.
void Engine::DeleteGameObject(GameObject* go) {
    for (auto& c : go->components_) ForgetBehaviour(c.get());
    // Children still listed belong to the same dying tree and are deleted on their own.
    go->transform_->children_.clear();
    size_t index = go->registryIndex_;
    if (index < objects_.size() && objects_[index].get() == go) {
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->registryIndex_ = index;
        }
        objects_.pop_back();
        owned.reset();
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (!go) return;
    if (c == go->transform_) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the game "
                        "object instead.",
                        c);
        return;
    }
    // OnDisable and OnDestroy may both end up destroying this component, so the handle is checked
    // after each before c is used again.
    Ref<Component> ref = c;
    Disable(c);
    if (ref && c->awoken_) SafeCall(c, "OnDestroy", [&] { c->OnDestroy(); });
    if (!ref) return;
    ForgetBehaviour(c);
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Taken out of the list before it is destroyed, so the destructor runs with the
            // component already gone from its object.
            std::unique_ptr<Component> owned = std::move(*it);
            comps.erase(it);
            owned.reset();
            break;
        }
    }
}

// Slides live behaviours down over empty slots and keeps their order, so the update order does not
// change: A, null, B, null, C becomes A, B, C with indexes 0, 1, 2. It must not run inside
// UpdatePass, whose index would then skip entries.
void Engine::CompactBehaviours() {
    if (behaviourHoles_ == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r) {
        if (!behaviours_[r]) continue;
        behaviours_[w] = behaviours_[r];
        behaviours_[w]->behaviourIndex_ = w;
        ++w;
    }
    behaviours_.resize(w);
    behaviourHoles_ = 0;
}

// ---------------------------------------------------------------- invocations

void Engine::AddInvoke(MonoBehaviour* b, std::string method, double delay, double period) {
    // A negative delay counts as zero, and a period of zero or less means a single call. The
    // growing order number identifies the entry and settles ties between equal due times.
    invokes_.push_back({Ref<MonoBehaviour>(b), std::move(method), time_.time + std::max(0.0, delay),
                        period, ++invokeOrder_});
}

void Engine::CancelInvokes(const MonoBehaviour* b, std::string_view method, bool all) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const InvokeEntry& e) {
                                      return e.target.get() == b && (all || e.method == method);
                                  }),
                   invokes_.end());
}

bool Engine::HasInvoke(const MonoBehaviour* b, std::string_view method, bool all) const {
    for (auto& e : invokes_)
        if (e.target.get() == b && (all || e.method == method)) return true;
    return false;
}

// Collects the due entries first and looks each one up again by its order number, because a called
// method may add or cancel invokes. Calls run by due time, then by order of creation. An invoke
// added during the pass waits for the next frame, even with no delay.
void Engine::RunInvokes() {
    if (invokes_.empty()) return;
    const double now = time_.time;
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& e : invokes_)
        if (e.due <= now) due.emplace_back(e.due, e.order);
    std::sort(due.begin(), due.end());
    for (auto& [when, order] : due) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [o = order](const InvokeEntry& e) { return e.order == o; });
        if (it == invokes_.end()) continue;  // cancelled by an earlier call
        MonoBehaviour* target = it->target.get();
        std::string method = it->method;
        if (!target) {
            invokes_.erase(it);
            continue;
        }
        // Updated before the call, which may invalidate the iterator. The next time counts from
        // the scheduled one, so there is no drift: due 1.0, period 0.5, run at 1.2 gives 1.5. An
        // entry that is several periods late runs once per frame until it has caught up.
        if (it->period > 0)
            it->due += it->period;
        else
            invokes_.erase(it);
        const MethodInfo* m = target->GetType().FindMethod(method);
        if (!m) {
            Debug::LogError("Trying to Invoke method: " + target->GetType().name() + "." + method +
                                " couldn't be called.",
                            target);
            continue;
        }
        SafeCall(target, "Invoke", [&] { m->call(target, {}); });
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const InvokeEntry& e) { return !e.target; }),
                   invokes_.end());
}

// ---------------------------------------------------------------- the frame

namespace {
// A behaviour whose component or object is on its way out does not start.
bool Leaving(const MonoBehaviour* b) {
    if (b->IsDestroyQueued()) return true;
    // Only the object passed to Destroy carries the queued mark, so the parents are checked for
    // one that will take this behaviour with it.
    for (Transform* t = b->transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyQueued()) return true;
    return false;
}
}  // namespace

// Goes by index because Start may create behaviours that append to the list; those start in this
// same pass. A behaviour that is disabled at this moment is dropped, and gets queued again when it
// is next enabled.
void Engine::StartPass() {
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        MonoBehaviour* b = pendingStart_[i].get();
        if (!b || b->started_ || !b->enableDelivered_ || Leaving(b)) continue;
        b->started_ = true;
        SafeCall(b, "Start", [&] { b->Start(); });
    }
    pendingStart_.clear();
}

// Here 0 means Update, 1 LateUpdate and anything else FixedUpdate. The count is taken once, so
// behaviours added during the pass wait for a later one, and a set bit in unused_ skips the call.
void Engine::UpdatePass(int which) {
    const size_t n = behaviours_.size();
    const unsigned flag = which == 0 ? MonoBehaviour::kNoUpdate
                          : which == 1 ? MonoBehaviour::kNoLateUpdate
                                       : MonoBehaviour::kNoFixedUpdate;
    const char* name = which == 0 ? "Update" : which == 1 ? "LateUpdate" : "FixedUpdate";
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enableDelivered_ || (b->unused_ & flag)) continue;
        SafeCall(b, name, [&] {
            if (which == 0)
                b->Update();
            else if (which == 1)
                b->LateUpdate();
            else
                b->FixedUpdate();
        });
    }
}

// Turns frame time into whole steps and carries the rest over: with a step of 0.25 and a deltaTime
// of 0.6, two steps run and 0.1 stays. A step of zero or less turns fixed updates off, which also
// avoids a division by zero.
void Engine::FixedSteps() {
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    time_.fixedAccumulator += time_.deltaTime;
    // Limits the steps per frame, so slow steps cannot pile up ever more work. A maximum of 1.0
    // and a step of 0.25 allow 4.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / step)));
    int steps = 0;
    // The small tolerance keeps rounding errors from postponing a step that is due.
    while (time_.fixedAccumulator + 1e-9 >= step && steps < maxSteps) {
        time_.fixedAccumulator -= step;
        ++steps;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        StartPass();
        UpdatePass(2);
        ForEachSystem([](EngineSystem* s) { s->FixedStep(); });
        ForEachSystem([](EngineSystem* s) { s->AfterFixedStep(); });
        routines_->Resume(RoutineScheduler::Pass::FixedUpdate);
        time_.inFixedStep = false;
    }
    // Backlog left at the limit is thrown away, so the simulation falls behind instead of catching
    // up in later frames.
    if (steps == maxSteps && time_.fixedAccumulator > step) time_.fixedAccumulator = 0;
}

// Moves delayed entries whose time has come into the queue, then empties the queue batch by batch.
// Objects that an OnDestroy queues are therefore destroyed in this same call.
void Engine::RunDestroys() {
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> keep;
        auto due = std::move(delayedDestroys_);
        delayedDestroys_.clear();
        for (auto& d : due) {
            Object* o = d.target.get();
            if (!o) continue;
            if (d.due <= time_.time)
                QueueDestroy(o, 0);
            else
                keep.push_back(d);
        }
        for (auto& k : keep) delayedDestroys_.push_back(k);
    }
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : batch)
            if (Object* o = r.get()) DestroyNow(o);
    }
}

// The order here is what game code depends on: fixed steps, input, Update, routines, invokes,
// LateUpdate, rendering, destruction. Objects queued for destruction thus stay alive through the
// rendering of their last frame.
void Engine::RunFrame() {
    const double before = clock_->Now();
    const double now = clock_->NextFrame();
    const float real = static_cast<float>(std::max(0.0, now - before));
    time_.realtime = now;
    // The cap comes before the scale: a real 0.5 s with a maximum of 0.1 and a time scale of 2
    // gives 0.1 unscaled and 0.2 scaled. At scale 0 game time stands still while unscaled time
    // goes on.
    time_.unscaledDeltaTime = std::min(real, time_.maximumDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.smoothDeltaTime = time_.smoothDeltaTime * 0.8f + time_.deltaTime * 0.2f;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    StartPass();
    FixedSteps();
    ForEachSystem([](EngineSystem* s) { s->PollInput(); });
    // Catches behaviours created during the fixed steps or input polling, so their Start still
    // precedes their first Update.
    StartPass();
    UpdatePass(0);
    routines_->Resume(RoutineScheduler::Pass::Frame);
    RunInvokes();
    UpdatePass(1);
    ForEachSystem([](EngineSystem* s) { s->AfterLateUpdate(); });
    ForEachSystem([](EngineSystem* s) { s->Render(); });
    routines_->Resume(RoutineScheduler::Pass::EndOfFrame);
    RunDestroys();
    CompactBehaviours();
    ForEachSystem([](EngineSystem* s) { s->EndOfFrame(); });
}

// ---------------------------------------------------------------- application

namespace {
// Handles are gathered before the first call, so callbacks may change the list. Whether a
// behaviour is active and enabled is tested at its turn, so one switched off by an earlier
// callback is skipped.
template <class F>
void ForEachBehaviour(const std::vector<MonoBehaviour*>& list, F f) {
    std::vector<Ref<MonoBehaviour>> snapshot;
    for (MonoBehaviour* b : list)
        if (b) snapshot.emplace_back(b);
    for (auto& r : snapshot)
        if (MonoBehaviour* b = r.get())
            if (b->gameObject()->activeInHierarchy() && b->enabled()) f(b);
}
}  // namespace

void Engine::SendApplicationPause(bool paused) {
    ForEachBehaviour(behaviours_, [&](MonoBehaviour* b) {
        SafeCall(b, "OnApplicationPause", [&] { EngineCallbacks::ApplicationPause(*b, paused); });
    });
    ForEachSystem([&](EngineSystem* s) { s->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachBehaviour(behaviours_, [&](MonoBehaviour* b) {
        SafeCall(b, "OnApplicationFocus", [&] { EngineCallbacks::ApplicationFocus(*b, focused); });
    });
}

void Engine::SendApplicationQuit() {
    if (quitSent_) return;
    // Set before the callbacks, so a quit requested from inside one does not start a second round.
    quitSent_ = true;
    ForEachBehaviour(behaviours_, [&](MonoBehaviour* b) {
        SafeCall(b, "OnApplicationQuit", [&] { EngineCallbacks::ApplicationQuit(*b); });
    });
    ForEachSystem([](EngineSystem* s) { s->OnApplicationQuit(); });
}

}  // namespace engine
