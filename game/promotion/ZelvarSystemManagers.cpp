/*
 * Keeps a single promotion manager across scene changes, whether it was found live or made on
 * demand; opening the more-games window only logs a warning.
 */
#include "game/promotion/ZelvarSystemManagers.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/core/ServiceObject.h"

namespace game {

engine::Ref<ZelvarSystemManagers> ZelvarSystemManagers::instance;

void ZelvarSystemManagers::Reflect(engine::TypeBuilder<ZelvarSystemManagers>& t) {
    t.Field("enableZelvar", &ZelvarSystemManagers::enableZelvar);
}

ZelvarSystemManagers* ZelvarSystemManagers::Instance() {
    // Searching before making avoids creating a second manager beside one that is live but has not
    // yet claimed the slot in Awake.
    if (!instance) instance = FindLiveService<ZelvarSystemManagers>();
    if (!instance) instance = MakeService<ZelvarSystemManagers>("ZelvarSystemManagers");
    return instance.get();
}

void ZelvarSystemManagers::Awake() {
    // A duplicate destroys its own object and leaves the slot alone. The identity test lets a
    // manager that is already in the slot go on to be made persistent.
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
