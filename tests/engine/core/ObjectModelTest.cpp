// Scene objects, hierarchy, component lookup, finding, cloning and handles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/TestEngine.h"

namespace {

using coretest::Holder;
using coretest::Recorder;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Checks each axis on its own, so a failure names the component that is off. The tolerance is
// absolute and does not grow with the size of the values.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// gtest builds a new fixture for each test, and with it a new engine and log, so the tests can
// compare exact error counts and root counts. The members are constructed before SetUp runs, so
// the types are registered while env already exists.
class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override { coretest::RegisterTestTypes(); }
    testsupport::TestEngine env;
};

TEST_F(ObjectModel, ChildrenKeepOrderAndSiblingIndexCanMove) {
    auto* p = GameObject::Create("P")->transform();
    std::vector<Transform*> kids;
    for (const char* n : {"a", "b", "c"}) {
        auto* t = GameObject::Create(n)->transform();
        t->SetParent(p);
        kids.push_back(t);
    }
    EXPECT_EQ(p->childCount(), 3);
    EXPECT_EQ(p->GetChild(1)->name(), "b");
    // Moving c to the front gives c, a, b, which pushes a from index 0 to 1. Moving it to the back
    // restores a, b, c.
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0)->name(), "c");
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
    kids[2]->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2)->name(), "c");
    EXPECT_EQ(p->Find("b"), kids[1]);
    EXPECT_EQ(p->Find("zzz"), nullptr);
    // With three children the valid indices are 0 to 2. Index 7 yields null and a log message, not
    // a crash.
    EXPECT_EQ(p->GetChild(7), nullptr);
    EXPECT_TRUE(env.log().Contains("out of bounds"));
    EXPECT_EQ(kids[1]->root(), p);
}

TEST_F(ObjectModel, ReparentingIntoOwnSubtreeIsRefused) {
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b")->transform();
    b->SetParent(a);
    // b already hangs below a, so this would close a loop. The call changes nothing and a stays a
    // root. Making a its own parent is refused the same way, which accounts for the two logged
    // errors.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(env.log().Count("cycle", engine::LogType::Error), 2);
}

TEST_F(ObjectModel, ReparentingKeepsTheWorldPoseWithScale) {
    auto* parent = GameObject::Create("p")->transform();
    parent->set_position({10, 0, 0});
    parent->set_rotation(Quaternion::Euler(0, 90, 0));
    // The scale is the same on all axes, so the rotated child is not skewed and its world scale
    // can be compared exactly.
    parent->set_localScale({2, 2, 2});
    auto* child = GameObject::Create("c")->transform();
    child->set_position({1, 2, 3});
    child->set_rotation(Quaternion::Euler(10, 20, 30));
    child->set_localScale({1, 3, 1});

    // With true the local values are recomputed against the parent and the world pose stays. The
    // child's world scale (1, 3, 1) under a parent scale of 2 means a local scale of (0.5, 1.5,
    // 0.5).
    child->SetParent(parent, true);
    ExpectNear(child->position(), {1, 2, 3});
    EXPECT_LT(Quaternion::Angle(child->rotation(), Quaternion::Euler(10, 20, 30)), 0.01f);
    ExpectNear(child->lossyScale(), {1, 3, 1});

    // Detaching must undo that conversion: without a parent the local scale is the world scale
    // again, so (1, 3, 1) returns.
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {1, 2, 3});
    ExpectNear(child->localScale(), {1, 3, 1});

    // Without keeping the world pose the local values stay.
    child->set_localPosition({1, 0, 0});
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {1, 0, 0});
    // The parent's scale turns (1, 0, 0) into (2, 0, 0), its 90 degree yaw turns +x into -z,
    // giving (0, 0, -2), and its position adds (10, 0, 0).
    ExpectNear(child->position(), {10, 0, -2});
}

TEST_F(ObjectModel, TransformPointsAndDirections) {
    auto* t = GameObject::Create("t")->transform();
    t->set_position({0, 1, 0});
    // A 90 degree yaw takes +z to +x and +x to -z, which fixes the expected values below.
    t->set_rotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->right(), {0, 0, -1});
    // Points get rotation and position: (0, 0, 2) turns into (2, 0, 0) and moves up by 1. The
    // direction test further down must ignore the position, so its y stays 0.
    ExpectNear(t->TransformPoint({0, 0, 2}), {2, 1, 0});
    ExpectNear(t->InverseTransformPoint({2, 1, 0}), {0, 0, 2});
    ExpectNear(t->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    // The target lies at the object's own height, so the view direction is level and exactly -z.
    // The world yaw that follows takes -z to -x.
    t->LookAt(Vector3{0, 1, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    t->Rotate({0, 90, 0}, engine::Space::World);
    ExpectNear(t->forward(), {-1, 0, 0});
    t->set_forward({0, 0, 1});
    ExpectNear(t->eulerAngles(), {0, 0, 0});
}

TEST_F(ObjectModel, GetComponentFindsSubclassesAndKeepsOrder) {
    auto* root = GameObject::Create("root");
    auto* r1 = root->AddComponent<Recorder>();
    auto* h = root->AddComponent<Holder>();
    auto* r2 = root->AddComponent<Recorder>();
    // A lookup by base class returns the first match in the order of adding. The lookup by type
    // name follows the same rule, so "MonoBehaviour" also gives r1.
    EXPECT_EQ(root->GetComponent<engine::MonoBehaviour>(), r1);
    EXPECT_EQ(root->GetComponents<Recorder>(), (std::vector<Recorder*>{r1, r2}));
    EXPECT_EQ(root->GetComponent("Holder"), h);
    EXPECT_EQ(root->GetComponent("MonoBehaviour"), r1);
    EXPECT_EQ(root->GetComponent("Nope"), nullptr);

    // Depth first, object before children; inactive subtrees only when asked.
    auto* a = GameObject::Create("a");
    a->transform()->SetParent(root->transform());
    auto* a1 = GameObject::Create("a1");
    a1->transform()->SetParent(a->transform());
    auto* b = GameObject::Create("b");
    b->transform()->SetParent(root->transform());
    auto* ra = a->AddComponent<Recorder>();
    auto* ra1 = a1->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(),
              (std::vector<Recorder*>{r1, r2, ra, ra1, rb}));
    // Only a is switched off, but a1 below it drops out too, which leaves r1, r2 and rb. Passing
    // true brings back all five.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{r1, r2, rb}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 5u);
    // b has no Holder, so the search climbs to root. It starts at the object itself, which is why
    // the next check gives rb and not r1.
    EXPECT_EQ(b->GetComponentInParent<Holder>(), h);
    EXPECT_EQ(rb->GetComponentInParent<Recorder>(), rb);
}

TEST_F(ObjectModel, FindingSkipsInactiveObjectsAndFollowsPaths) {
    auto* car = GameObject::Create("Car");
    car->set_tag("Player");
    auto* wheel = GameObject::Create("Wheel");
    wheel->transform()->SetParent(car->transform());
    auto* hidden = GameObject::Create("Hidden");
    // This is the only Recorder in the scene, so the type search can return null only by skipping
    // the inactive object.
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Wheel"), wheel);
    EXPECT_EQ(GameObject::Find("Car/Wheel"), wheel);
    EXPECT_EQ(GameObject::Find("/Car"), car);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), car);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(ObjectModel, SetLayerRefusesValuesOutsideTheRange) {
    auto* go = GameObject::Create("g");
    // 31 is the highest layer accepted. Each refused value logs one error and leaves the earlier
    // layer in place.
    go->set_layer(31);
    go->set_layer(32);
    go->set_layer(-1);
    EXPECT_EQ(go->layer(), 31);
    EXPECT_EQ(env.log().Errors(), 2);
}

TEST_F(ObjectModel, InstantiateRedirectsReferencesIntoTheCloneAndKeepsOthers) {
    auto* outside = GameObject::Create("Outside");
    auto* original = GameObject::Create("Crane");
    auto* hook = GameObject::Create("Hook");
    hook->transform()->SetParent(original->transform());
    hook->transform()->set_localPosition({0, 5, 0});
    auto* rec = hook->AddComponent<Recorder>();
    rec->label = "hook";
    auto* holder = original->AddComponent<Holder>();
    holder->target = outside;
    holder->child = hook->transform();
    holder->recorder = rec;
    // The list mixes a reference into the copied hierarchy with one outside it, so redirection has
    // to be decided for each element.
    holder->list = {hook, outside};
    holder->number = 42;
    // Deactivated before the copy is made, so the clone's hook must come out inactive as well.
    hook->SetActive(false);

    GameObject* clone = engine::Object::Instantiate(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Crane(Clone)");
    auto* h2 = clone->GetComponent<Holder>();
    ASSERT_NE(h2, nullptr);
    // Transform::Find also reaches inactive children. GameObject::Find, in contrast, skips them.
    Transform* hook2 = clone->transform()->Find("Hook");
    ASSERT_NE(hook2, nullptr);
    EXPECT_NE(hook2, hook->transform());
    EXPECT_EQ(h2->child.get(), hook2);
    EXPECT_EQ(h2->recorder.get(), hook2->GetComponent<Recorder>());
    EXPECT_EQ(h2->target.get(), outside);
    EXPECT_EQ(h2->list[0].get(), hook2->gameObject());
    EXPECT_EQ(h2->list[1].get(), outside);
    EXPECT_EQ(h2->number, 42);
    EXPECT_EQ(hook2->GetComponent<Recorder>()->label, "hook");
    EXPECT_FALSE(hook2->gameObject()->activeSelf());
    ExpectNear(hook2->localPosition(), {0, 5, 0});

    auto* parent = GameObject::Create("Parent")->transform();
    parent->set_position({100, 0, 0});
    // The position is in world space even with a parent. Under a parent at x = 100 the clone's
    // local x has to be -99.
    GameObject* placed = engine::Object::Instantiate(original, Vector3{1, 2, 3}, Quaternion::identity(), parent);
    ExpectNear(placed->transform()->position(), {1, 2, 3});
    EXPECT_EQ(placed->transform()->parent(), parent);
}

TEST_F(ObjectModel, InstantiateOfAComponentGivesTheCloneComponent) {
    auto* original = GameObject::Create("o");
    original->AddComponent<Recorder>()->label = "first";
    auto* second = original->AddComponent<Recorder>();
    second->label = "second";
    // The whole object is copied, and the result is the counterpart of the component passed in.
    // Returning the clone's first Recorder would give "first".
    Recorder* clone = engine::Object::Instantiate(second);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->label, "second");
    EXPECT_NE(clone->gameObject(), original);
}

TEST_F(ObjectModel, KeptObjectsMoveToTheKeptScene) {
    auto* root = GameObject::Create("Keep");
    auto* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    // Called on the child, yet the root moves with it, because a hierarchy stays in one scene.
    // Find still sees the kept scene, while the active scene is left without roots.
    engine::Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(root->scene()->isKeptScene());
    EXPECT_TRUE(child->scene()->isKeptScene());
    EXPECT_EQ(GameObject::Find("Keep"), root);
    EXPECT_EQ(env.engine().activeScene()->rootCount(), 0);
}

TEST_F(ObjectModel, HandlesReadNullOnceTheTargetIsGoneAndAreNotReused) {
    engine::Ref<GameObject> a = GameObject::Create("a");
    engine::Object::DestroyImmediate(a.get());
    EXPECT_FALSE(a);
    EXPECT_EQ(a.get(), nullptr);
    // WasSet tells a handle whose target is gone from one that never had a target. Both read as
    // null.
    EXPECT_TRUE(a.WasSet());
    // A new object in the same slot does not revive the old handle.
    engine::Ref<GameObject> b = GameObject::Create("b");
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_NE(a, b);
}

// ENGINE_OBJECT gives the class its own type with Transform as base, which lets AddComponent treat
// it as a transform.
struct Special : Transform {
    ENGINE_OBJECT(Special, Transform)
};

TEST_F(ObjectModel, AnInterfaceTransformReplacesThePlainOne) {
    auto* p = GameObject::Create("p");
    auto* go = GameObject::Create("g");
    go->transform()->SetParent(p->transform());
    auto* kid = GameObject::Create("k");
    kid->transform()->SetParent(go->transform());
    // The plain transform does not survive the AddComponent call below, so a handle is kept here
    // and not a raw pointer. Fetch transform() again after such a call.
    engine::Ref<Transform> old = go->transform();
    go->transform()->set_localPosition({1, 2, 3});
    // The new component takes over the parent, the children and the local values of the transform
    // it replaces. The checks look from both sides: the parent's child list and the kid's parent
    // must both name s.
    Special* s = go->AddComponent<Special>();
    EXPECT_EQ(go->transform(), s);
    EXPECT_FALSE(old);
    EXPECT_EQ(s->parent(), p->transform());
    EXPECT_EQ(p->transform()->GetChild(0), s);
    EXPECT_EQ(kid->transform()->parent(), s);
    ExpectNear(s->localPosition(), {1, 2, 3});
}

}  // namespace
