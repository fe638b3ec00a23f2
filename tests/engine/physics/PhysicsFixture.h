/*
 * Builds the scene pieces the physics tests share and records the contact events an object
 * receives. Box is the base for solid, static and trigger boxes, while Ground makes a static slab
 * whose top is at y = 0. Listen attaches a ContactLog, whose handlers all go through Add to be
 * written as lines. The helpers create objects in the running engine, so a test makes its
 * TestEngine first.
 */
#pragma once
// Small scenes for the physics tests: ground, boxes, spheres, and a behaviour that writes down
// the contacts it hears.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

namespace physicstest {

// One physics step per frame, so a test counts steps by frames.
inline testsupport::TestEngineOptions OneStepPerFrame() {
    testsupport::TestEngineOptions o;
    // Fifty frames therefore make one simulated second.
    o.frameSeconds = 0.02;
    return o;
}

// What one object heard, as "Event:other" lines; a run of equal stays is one line.
class ContactLog : public engine::MonoBehaviour {
    ENGINE_OBJECT(ContactLog, engine::MonoBehaviour)
  public:
    std::vector<std::string> lines;
    // Filled on enter only; stays and exits leave just their line.
    std::vector<engine::Collision> collisions;
    // Counts every stay, including those folded into one line.
    int stays = 0;

  protected:
    void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other.name()); }
    void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other.name()); }
    void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other.name()); }
    void OnCollisionEnter(engine::Collision& c) override {
        collisions.push_back(c);
        Add("CollisionEnter", c.collider()->name());
    }
    void OnCollisionStay(engine::Collision& c) override {
        Add("CollisionStay", c.collider()->name());
    }
    void OnCollisionExit(engine::Collision& c) override {
        Add("CollisionExit", c.collider()->name());
    }

  private:
    void Add(const char* what, const std::string& other) {
        std::string line = std::string(what) + ":" + other;
        if (line.find("Stay") != std::string::npos) {
            ++stays;
            // Only the last line is compared. Stays with A, A give one line and a count of 2, but
            // A, B, A give three lines.
            if (!lines.empty() && lines.back() == line) return;
        }
        lines.push_back(line);
    }
};

inline engine::GameObject* Ground(float size = 50.0f) {
    auto* go = engine::GameObject::Create("Ground");
    go->transform()->set_position({0, -0.5f, 0});
    go->AddComponent<engine::BoxCollider>()->set_size({size, 1, size});
    return go;
}

// The size goes to the collider and the transform's scale stays 1, so children and joint anchors
// are placed in metres. Without a body the box is fixed scenery.
inline engine::GameObject* Box(const std::string& name, engine::Vector3 position,
                               engine::Vector3 size = engine::Vector3::one(), bool body = true) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->set_position(position);
    go->AddComponent<engine::BoxCollider>()->set_size(size);
    if (body) go->AddComponent<engine::Rigidbody>();
    return go;
}

inline engine::GameObject* TriggerBox(const std::string& name, engine::Vector3 position,
                                      engine::Vector3 size = engine::Vector3::one()) {
    auto* go = Box(name, position, size, false);
    go->GetComponent<engine::BoxCollider>()->set_isTrigger(true);
    return go;
}

inline ContactLog* Listen(engine::GameObject* go) {
    return go->AddComponent<ContactLog>();
}

using Lines = std::vector<std::string>;

}  // namespace physicstest
