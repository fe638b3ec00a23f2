#include "game/core/Dontde.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace game {

void Dontde::Reflect(engine::TypeBuilder<Dontde>& t) {
    t.Method("sas", &Dontde::sas);
}

void Dontde::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void Dontde::sas() {
    while (engine::GameObject* tree = engine::GameObject::Find("Tree")) {
        if (transform()->IsChildOf(tree->transform())) {
            // Our own object, or one above it, is running this call: it goes at the end of
            // the frame, and hiding it keeps the search from finding it again.
            tree->SetActive(false);
            engine::Object::Destroy(tree);
        } else {
            engine::Object::DestroyImmediate(tree);
        }
    }
}

}  // namespace game
