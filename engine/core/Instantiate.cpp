// Cloning object trees: Object::Instantiate.
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

// Gives the clone the same transform type as its model and copies the model's own active flag, tag
// and layer. The object counts as inactive in the hierarchy whatever that flag says, until
// FinishConstruction works out the real state.
GameObject* Engine::NewConstructionObject(const GameObject* like, Scene* scene) {
    GameObject* go = NewGameObject(like->GetName(), scene, &like->transform()->GetType());
    go->constructing_ = true;
    go->activeInHierarchy_ = false;
    go->activeSelf_ = like->activeSelf();
    go->tag_ = like->tag();
    go->layer_ = like->layer();
    return go;
}

GameObject* Engine::NewConstructionObject(std::string name, const TypeInfo* transformType,
                                          Scene* scene, Transform* parent) {
    GameObject* go = NewGameObject(std::move(name), scene, transformType);
    go->constructing_ = true;
    go->activeInHierarchy_ = false;
    if (parent) {
        // Only the root of a tree being built carries the flag, as in CloneTree.
        go->transform()->SetParent(parent, false);
        go->constructing_ = false;
    }
    return go;
}

// Builds the clone with every object inactive in the hierarchy, then copies the designer
// fields with references into the tree remapped to the clone.
GameObject* Engine::CloneTree(const GameObject* original, Scene* scene, CloneContext& ctx) {
    struct Pair {
        const Component* original;
        Component* clone;
    };
    struct Job {
        const GameObject* original;
        GameObject* clone;
    };
    // Each object adds its transform first and then its other components, so this order also
    // decides the order of field copying and of OnComponentAdded.
    std::vector<Pair> pairs;
    GameObject* root = NewConstructionObject(original, scene);
    ctx.map[original] = root;
    std::vector<Job> jobs{{original, root}};
    // Walks by index because the body appends to jobs. Parents come before children, level by
    // level: for a root with children A and B, both are handled before any child of A.
    for (size_t j = 0; j < jobs.size(); ++j) {
        // Taken by value, since the push_back below may reallocate jobs and leave a reference
        // dangling.
        Job job = jobs[j];
        ctx.map[job.original->transform()] = job.clone->transform();
        pairs.push_back({job.original->transform(), job.clone->transform()});
        for (auto& c : job.original->components()) {
            // NewConstructionObject has already made the clone's transform, and it was paired
            // above.
            if (c.get() == job.original->transform()) continue;
            std::unique_ptr<Object> made = c->GetType().Create();
            auto* comp = dynamic_cast<Component*>(made.get());
            if (!comp) {
                Debug::LogError("Instantiate: the component " + c->GetType().name() + " of '" +
                                    job.original->GetName() + "' cannot be cloned",
                                job.original);
                continue;
            }
            // Ownership moves to the clone's component list. Until here a failed cast leaves the
            // object with made, which deletes it.
            made.release();
            comp->gameObject_ = job.clone;
            job.clone->components_.push_back(std::unique_ptr<Component>(comp));
            ctx.map[c.get()] = comp;
            pairs.push_back({c.get(), comp});
        }
        for (Transform* t : job.original->transform()->children()) {
            GameObject* child = NewConstructionObject(t->gameObject(), scene);
            ctx.map[t->gameObject()] = child;
            child->transform()->SetParent(job.clone->transform(), false);
            child->constructing_ = false;
            jobs.push_back({t->gameObject(), child});
        }
    }
    // Runs only once the whole tree exists, because a field on the root may refer to a component
    // several levels down, and that target must already be in ctx.map to be redirected.
    for (auto& p : pairs) {
        for (const FieldInfo* f : p.original->GetType().AllFields()) {
            // A field may come from a base class, so both pointers are converted to the declaring
            // type before its copy function sees them.
            const TypeInfo* owner = f->declaringType;
            f->copy(owner->Upcast(p.clone), owner->Upcast(p.original), ctx);
        }
        p.clone->CloneFrom(*p.original, ctx);
    }
    // The behaviours join the update lists in tree order; the tree is still inactive, so no
    // callbacks run yet.
    for (auto& p : pairs)
        if (p.clone != p.clone->gameObject()->transform()) OnComponentAdded(p.clone);
    // The root still has constructing_ set; the caller has to pass it to FinishConstruction.
    return root;
}

// The flag is cleared before SyncActivation, which then brings the finished tree to its real
// active state.
void Engine::FinishConstruction(GameObject* root) {
    root->constructing_ = false;
    root->SyncActivation();
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                                const Vector3* position, const Quaternion* rotation) {
    if (!original) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Scene* scene = parent ? parent->gameObject()->scene() : activeScene_;
    // A clone never starts out in a template scene, even when its parent lives in one.
    if (!scene || scene->isTemplateScene()) scene = activeScene_;
    CloneContext ctx;
    GameObject* root = CloneTree(original, scene, ctx);
    root->SetName(original->GetName() + "(Clone)");
    Transform* t = root->transform();
    const Transform* ot = original->transform();
    if (parent && worldPositionStays) {
        // The world pose is set before parenting so that SetParent can preserve it. With an
        // original at world x = 5 and a plain parent at x = 2, the clone stays at 5.
        t->SetPositionAndRotation(ot->position(), ot->rotation());
        t->SetParent(parent, true);
    } else if (parent) {
        t->SetParent(parent, false);
    } else if (ot->parent()) {
        // The clone has no parent although the original has one, so the original's world pose
        // replaces the copied local one. A child at local x = 1 under a plain parent at x = 10
        // gives a clone at 11.
        t->SetPositionAndRotation(ot->position(), ot->rotation());
    }
    // Applied after parenting, so an explicit pose overrides whatever the branches above left.
    if (position) t->set_position(*position);
    if (rotation) t->set_rotation(*rotation);
    // Comes last so that Awake and OnEnable see the final name, parent and pose.
    FinishConstruction(root);
    return root;
}

GameObject* Object::Instantiate(const GameObject* original) {
    return Engine::Get().Instantiate(original, nullptr, false, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return Engine::Get().Instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    return Engine::Get().Instantiate(original, parent, false, &position, &rotation);
}

}  // namespace engine
