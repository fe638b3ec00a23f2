// Trigger enter, stay and exit, as the game's triggers rely on them.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Vector3;

struct Scene {
    std::map<std::string, ContactLog*> logs;
    // Logs are filed by object name, so names within a case must be unique or the later log
    // replaces the earlier one. The qualified call is needed because this member hides the
    // function of the same name.
    ContactLog* Listen(GameObject* go) { return logs[go->name()] = physicstest::Listen(go); }
};

// One scripted scene: `run` builds and steps it, and `expected` maps an object's name to its full
// list of events in order. An object that is left out of `expected` is not checked, even if it was
// listened to.
struct TriggerCase {
    const char* name;
    std::function<void(testsupport::TestEngine&, Scene&)> run;
    std::map<std::string, Lines> expected;
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

engine::Rigidbody* Floating(GameObject* go) {
    auto* rb = go->GetComponent<engine::Rigidbody>();
    rb->set_useGravity(false);
    return rb;
}

// Makes a trigger that scripts can move by its transform. The body is what lets it report against
// another trigger without one; being kinematic, it does not fall.
GameObject* KinematicTrigger(const std::string& name, Vector3 at) {
    auto* go = GameObject::Create(name);
    go->transform()->set_position(at);
    auto* c = go->AddComponent<engine::SphereCollider>();
    c->set_isTrigger(true);
    go->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    return go;
}

// Moves an object along x by `step` each frame for `frames` frames.
void Slide(testsupport::TestEngine& env, GameObject* go, float step, int frames) {
    // A frame runs after each small move so that a step sees every position on the way. One big
    // jump could pass over a trigger without ever overlapping it.
    for (int i = 0; i < frames; ++i) {
        go->transform()->Translate({step, 0, 0}, engine::Space::World);
        env.Frames(1);
    }
}

const TriggerCase kCases[] = {
    {"BodyFallingThroughStaticTrigger",
     [](testsupport::TestEngine& env, Scene& s) {
         // The zone spans y from 4.5 to 5.5. A ball of radius 0.25 dropped from 8 touches it at
         // 5.75, after about 0.68 s, and leaves it at 4.25, after about 0.87 s, well within the 70
         // frames or 1.4 s.
         s.Listen(TriggerBox("Zone", {0, 5, 0}, {4, 1, 4}));
         auto* ball = GameObject::Create("Ball");
         ball->transform()->set_position({0, 8, 0});
         ball->AddComponent<engine::SphereCollider>()->set_radius(0.25f);
         ball->AddComponent<engine::Rigidbody>();
         s.Listen(ball);
         env.Frames(70);
     },
     {{"Zone", {"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"}},
      {"Ball", {"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"}}}},
    {"TriggerMovedThroughTrigger",
     [](testsupport::TestEngine& env, Scene& s) {
         s.Listen(TriggerBox("Slot", {0, 0, 0}));
         auto* hook = KinematicTrigger("Hook", {-3, 0, 0});
         s.Listen(hook);
         env.Frames(2);
         // 24 moves of 0.25 carry the hook from x = -3 to x = 3, clear of the slot at both ends,
         // so enter and exit both fall inside the run.
         Slide(env, hook, 0.25f, 24);
     },
     {{"Slot", {"TriggerEnter:Hook", "TriggerStay:Hook", "TriggerExit:Hook"}},
      {"Hook", {"TriggerEnter:Slot", "TriggerStay:Slot", "TriggerExit:Slot"}}}},
    {"KinematicSolidMovedThroughTrigger",
     [](testsupport::TestEngine& env, Scene& s) {
         s.Listen(TriggerBox("Gate", {0, 0, 0}));
         auto* mover = Box("Mover", {-3, 0, 0});
         // A solid kinematic body is moved by its transform just as the hook above, which shows
         // that the mover need not be a trigger itself.
         mover->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
         s.Listen(mover);
         env.Frames(2);
         Slide(env, mover, 0.25f, 24);
     },
     {{"Gate", {"TriggerEnter:Mover", "TriggerStay:Mover", "TriggerExit:Mover"}},
      {"Mover", {"TriggerEnter:Gate", "TriggerStay:Gate", "TriggerExit:Gate"}}}},
    {"StaticColliderInStaticTriggerReportsNothing",
     [](testsupport::TestEngine& env, Scene& s) {
         s.Listen(TriggerBox("Zone", {0, 0, 0}, {3, 3, 3}));
         // The post has no body and neither does the zone, so their full overlap yields no events.
         // Empty lists are expected for both, which still requires both to be listened to.
         s.Listen(Box("Post", {0, 0, 0}, Vector3::one(), false));
         env.Frames(10);
     },
     {{"Zone", {}}, {"Post", {}}}},
    {"DisablingTheTriggerSendsNoExitAndReenablingEnters",
     [](testsupport::TestEngine& env, Scene& s) {
         auto* zone = TriggerBox("Zone", {0, 0, 0}, {3, 3, 3});
         s.Listen(zone);
         auto* box = Box("Box", {0, 0, 0});
         Floating(box);
         s.Listen(box);
         env.Frames(5);
         // Disabling drops the pair without an Exit. Because the pair is forgotten, enabling the
         // collider again counts as a new overlap and starts with another Enter.
         zone->GetComponent<engine::BoxCollider>()->set_enabled(false);
         env.Frames(5);
         zone->GetComponent<engine::BoxCollider>()->set_enabled(true);
         env.Frames(5);
     },
     {{"Zone", {"TriggerEnter:Box", "TriggerStay:Box", "TriggerEnter:Box", "TriggerStay:Box"}},
      {"Box", {"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerEnter:Zone", "TriggerStay:Zone"}}}},
    {"DeactivatingTheOtherObjectSendsNoExit",
     [](testsupport::TestEngine& env, Scene& s) {
         s.Listen(TriggerBox("Zone", {0, 0, 0}, {3, 3, 3}));
         auto* box = Box("Box", {0, 0, 0});
         Floating(box);
         env.Frames(5);
         // The box never moves, so the second Enter comes purely from switching it off and on.
         box->SetActive(false);
         env.Frames(5);
         box->SetActive(true);
         env.Frames(5);
     },
     {{"Zone", {"TriggerEnter:Box", "TriggerStay:Box", "TriggerEnter:Box", "TriggerStay:Box"}}}},
    {"DestroyingTheOtherObjectSendsNoExit",
     [](testsupport::TestEngine& env, Scene& s) {
         s.Listen(TriggerBox("Zone", {0, 0, 0}, {3, 3, 3}));
         auto* box = Box("Box", {0, 0, 0});
         Floating(box);
         env.Frames(5);
         // After this the zone has no partner left. Its list ends with the Stay, so code that
         // counts objects by enters and exits cannot rely on an Exit here.
         engine::Object::Destroy(box);
         env.Frames(5);
     },
     {{"Zone", {"TriggerEnter:Box", "TriggerStay:Box"}}}},
    {"BodyRemovedAndAddedAgainInsideAnAreaKeepsItsPair",
     [](testsupport::TestEngine& env, Scene& s) {
         // The forklift's boxes: frozen into the area's carrier, later released.
         auto* plate = Box("Plate", {0, 0, 0}, {4, 0.2f, 4});
         // The plate's body matters for the pair: the area becomes its child, so the area's
         // collider belongs to a body even while the box has none.
         plate->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
         auto* area = TriggerBox("Area", {0, 1, 0}, {3, 1.5f, 3});
         area->transform()->SetParent(plate->transform());
         s.Listen(area);
         auto* box = Box("Box", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
         Floating(box);
         env.Frames(5);
         // The box's collider stays in place throughout, and the area still has the plate's body
         // behind it. The overlap is therefore continuous, and a second Enter would mean that
         // changing the box's body had broken the pair.
         engine::Object::DestroyImmediate(box->GetComponent<engine::Rigidbody>());
         box->transform()->SetParent(area->transform());
         env.Frames(5);
         box->transform()->SetParent(nullptr);
         // Without gravity the released box stays inside the area, so no Exit can come from it
         // falling.
         box->AddComponent<engine::Rigidbody>()->set_useGravity(false);
         env.Frames(5);
     },
     {{"Area", {"TriggerEnter:Box", "TriggerStay:Box"}}}},
};

class TriggerCases : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerCases, ReportInOrder) {
    const TriggerCase& c = GetParam();
    testsupport::TestEngine env(OneStepPerFrame());
    Scene scene;
    c.run(env, scene);
    for (const auto& [name, lines] : c.expected) {
        // The check must stop the test before the lookup below, because operator[] on a missing
        // name would insert a null log and then read through it.
        ASSERT_TRUE(scene.logs.count(name)) << name;
        EXPECT_EQ(scene.logs[name]->lines, lines) << name;
    }
    // A case with the right events still fails if the engine logged an error on the way.
    EXPECT_EQ(env.log().Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, EnterAndExitArriveAfterTheStepBeforeUpdate) {
    // A behaviour's Update sees the enter of the step that ran in the same frame.
    testsupport::TestEngine env(OneStepPerFrame());
    auto* zone = TriggerBox("Zone", {0, 0, 0}, {3, 3, 3});
    auto* log = Listen(zone);
    // At x = 5 the box is well outside the zone, which ends at 1.5, so the log must still be empty
    // after two frames.
    auto* box = Box("Box", {5, 0, 0});
    Floating(box);
    env.Frames(2);
    EXPECT_TRUE(log->lines.empty());
    box->transform()->set_position({0, 0, 0});
    // Exactly one frame: the Enter is there already, while the first Stay belongs to a later step.
    env.Frames(1);
    EXPECT_EQ(log->lines, (Lines{"TriggerEnter:Box"}));
}

TEST(Triggers, ABehaviourOnTheBodysObjectHearsItsChildsTrigger) {
    testsupport::TestEngine env(OneStepPerFrame());
    TriggerBox("Zone", {0, 0, 0}, {3, 3, 3});
    auto* car = GameObject::Create("Car");
    car->transform()->set_position({0, 0, 0});
    auto* rb = car->AddComponent<engine::Rigidbody>();
    rb->set_useGravity(false);
    // The marker has a collider but no body of its own, so it acts as part of the car's body. The
    // same events must reach both objects: the one with the collider and the one with the body.
    auto* marker = Box("ParkCube", {0, 0, 0}, Vector3::one(), false);
    marker->transform()->SetParent(car->transform());
    auto* onCar = Listen(car);
    auto* onMarker = Listen(marker);
    env.Frames(2);
    EXPECT_EQ(onCar->lines, (Lines{"TriggerEnter:Zone", "TriggerStay:Zone"}));
    EXPECT_EQ(onMarker->lines, (Lines{"TriggerEnter:Zone", "TriggerStay:Zone"}));
}

}  // namespace
