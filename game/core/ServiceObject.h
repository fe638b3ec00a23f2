#pragma once
// The run-wide services (the facade, the ad and promotion managers, the more-games page) are
// found in the loaded scenes or made once: from the packaged template named after the class,
// else as a plain object holding only the component, so a caller always gets one.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

// The first instance in the loaded scenes that is not on its way out, or null.
template <class T>
T* FindLiveService() {
    for (T* s : engine::FindObjectsOfType<T>())
        if (!s->IsDestroyQueued() && !s->gameObject()->IsDestroyQueued()) return s;
    return nullptr;
}

// A new instance on an object called `name`. A template without the component is logged and
// dropped; with `needsTemplate` a missing one is logged too.
template <class T>
T* MakeService(const std::string& name, bool needsTemplate = false) {
    engine::GameObject* go = nullptr;
    if (auto* tpl = engine::Resources::Load<engine::GameObject>(name)) {
        go = engine::Object::Instantiate(tpl);
        if (go && !go->GetComponent<T>()) {
            engine::Debug::LogError("The template " + name + " has no " + name);
            engine::Object::DestroyImmediate(go);
            go = nullptr;
        }
    } else if (needsTemplate) {
        engine::Debug::LogError(name + ": the template " + name + " is missing");
    }
    if (!go) {
        go = engine::GameObject::Create(name);
        go->AddComponent<T>();
    }
    go->set_name(name);
    return go->GetComponent<T>();
}

}  // namespace game
