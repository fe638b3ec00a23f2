/*
 * Provides two components through which tests observe the engine. Recorder appends its lifecycle
 * callbacks and reflected calls to one shared journal, so the order across several objects can be
 * read from a single list. Holder carries references and plain values for cloning. Call
 * RegisterTestTypes before looking the classes up by name. The journal lives as long as the
 * process and nothing here empties it, so clear it before comparing its whole content.
 */
#pragma once
// Small behaviours that record what the engine calls on them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

namespace coretest {

// The shared journal of calls, as "name:Callback" lines.
std::vector<std::string>& Journal();

class Recorder : public engine::MonoBehaviour {
    ENGINE_OBJECT(Recorder, engine::MonoBehaviour)
public:
    std::string label = "r";
    // These flags are read inside Awake and Start, so set them before the callback runs.
    bool destroyInAwake = false;
    bool destroyInStart = false;
    bool disableInAwake = false;
    // Callbacks that repeat are counted and kept out of the journal, which would otherwise depend
    // on the number of frames.
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;

    void Ping() { Journal().push_back(label + ":Ping"); }
    void PingWith(std::string s) { Journal().push_back(label + ":PingWith " + s); }
    void Count(int n) { Journal().push_back(label + ":Count " + std::to_string(n)); }
    void Tick() { Journal().push_back(label + ":Tick"); }

    // Only what is listed here can be reached by name. The flags and counters are left out.
    static void Reflect(engine::TypeBuilder<Recorder>& t) {
        t.Field("label", &Recorder::label)
            .Method("Ping", &Recorder::Ping)
            .Method("PingWith", &Recorder::PingWith)
            .Method("Count", &Recorder::Count)
            .Method("Tick", &Recorder::Tick);
    }

protected:
    void Awake() override {
        // Written before the object is destroyed or disabled, so the journal shows Awake ahead of
        // its consequences.
        Journal().push_back(label + ":Awake");
        if (destroyInAwake) engine::Object::Destroy(gameObject());
        if (disableInAwake) set_enabled(false);
    }
    void OnEnable() override { Journal().push_back(label + ":OnEnable"); }
    void Start() override {
        Journal().push_back(label + ":Start");
        if (destroyInStart) engine::Object::Destroy(gameObject());
    }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Journal().push_back(label + ":OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ":OnDestroy"); }
};

// Holds references, for cloning and handle tests.
class Holder : public engine::MonoBehaviour {
    ENGINE_OBJECT(Holder, engine::MonoBehaviour)
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> child;
    engine::Ref<Recorder> recorder;
    std::vector<engine::Ref<engine::GameObject>> list;
    // The cloning test sets 42, so a clone that was not copied would show up by this default.
    int number = 7;
    float speed = 2.5f;

    static void Reflect(engine::TypeBuilder<Holder>& t) {
        t.Field("target", &Holder::target)
            .Field("child", &Holder::child)
            .Field("recorder", &Holder::recorder)
            .Field("list", &Holder::list)
            .Field("number", &Holder::number)
            .Field("speed", &Holder::speed);
    }
};

// Registers the classes above once.
void RegisterTestTypes();

}  // namespace coretest
