#include "game/promotion/ZelvarSystemManagers.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

engine::Ref<ZelvarSystemManagers> ZelvarSystemManagers::instance;

void ZelvarSystemManagers::Reflect(engine::TypeBuilder<ZelvarSystemManagers>& t) {
    t.Field("enableZelvar", &ZelvarSystemManagers::enableZelvar);
}

ZelvarSystemManagers* ZelvarSystemManagers::Instance() {
    if (instance) return instance.get();
    for (ZelvarSystemManagers* m : engine::FindObjectsOfType<ZelvarSystemManagers>()) {
        if (m->IsDestroyQueued() || m->gameObject()->IsDestroyQueued()) continue;
        instance = m;
        return m;
    }
    engine::GameObject* go = nullptr;
    if (auto* tpl = engine::Resources::Load<engine::GameObject>("ZelvarSystemManagers"))
        go = engine::Object::Instantiate(tpl);
    if (go && !go->GetComponent<ZelvarSystemManagers>()) {
        engine::Debug::LogError("The template ZelvarSystemManagers has no ZelvarSystemManagers");
        engine::Object::DestroyImmediate(go);
        go = nullptr;
    }
    if (!go) {
        go = engine::GameObject::Create("ZelvarSystemManagers");
        go->AddComponent<ZelvarSystemManagers>();
    }
    go->set_name("ZelvarSystemManagers");
    instance = go->GetComponent<ZelvarSystemManagers>();
    return instance.get();
}

void ZelvarSystemManagers::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void ZelvarSystemManagers::OpenZelvarMoreGames(bool publisherPage) {
    if (!enableZelvar) return;
    engine::Debug::LogWarning(std::string("OpenZelvarMoreGames: no promotion client yet to open ") +
                              (publisherPage ? "the publisher page" : "the more-games window"));
}

}  // namespace game
