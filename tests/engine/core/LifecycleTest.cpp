// The order in which the engine calls a behaviour's lifecycle hooks.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/TestEngine.h"

namespace {

using coretest::Journal;
using coretest::Recorder;
using engine::GameObject;
using Lines = std::vector<std::string>;

// One row of the table test. The journal is not cleared between the two checks, so afterFrame
// repeats the lines of afterArrange and adds what the frame brought.
struct LifecycleCase {
    const char* name;
    // Sets the scene up; returns the recorder under test.
    Recorder* (*arrange)();
    // Lines expected right after arranging, and after one frame.
    Lines afterArrange;
    Lines afterFrame;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of LifecycleCase.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

Recorder* ActiveObject() {
    auto* go = GameObject::Create("A");
    // On an active object Awake and OnEnable run inside AddComponent; Start waits for the next
    // frame.
    return go->AddComponent<Recorder>();
}

Recorder* InactiveObject() {
    auto* go = GameObject::Create("A");
    // Has to come before AddComponent, or the recorder would already have been awakened.
    go->SetActive(false);
    return go->AddComponent<Recorder>();
}

Recorder* DisabledComponentActivatedLater() {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Disabled while the object is still inactive, so activation meets a disabled component: it is
    // awakened, but neither enabled nor started.
    r->set_enabled(false);
    go->SetActive(true);
    return r;
}

Recorder* InactiveTemplateInstantiated() {
    auto* original = GameObject::Create("T");
    original->SetActive(false);
    original->AddComponent<Recorder>()->label = "t";
    // The clone takes over the inactive state of its original, so neither of the two writes a
    // line.
    GameObject* clone = engine::Object::Instantiate(original);
    return clone->GetComponent<Recorder>();
}

Recorder* ActiveTemplateInstantiated() {
    // Objects of the template scene never run; their clones do.
    engine::Engine& e = engine::Engine::Get();
    auto* original = e.NewGameObject("T", e.templateScene(), nullptr);
    // The label shows who ran. Hooks of the original would fire during AddComponent under the
    // default label "r", while the clone already carries the copied "t" when it awakes.
    original->AddComponent<Recorder>()->label = "t";
    GameObject* clone = engine::Object::Instantiate(original);
    return clone->GetComponent<Recorder>();
}

Recorder* DestroyedInAwake() {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // The flag must be set before Awake runs, which is why the object is activated only
    // afterwards. The destruction is queued, so OnEnable still follows, but the object is gone
    // before it would get a Start.
    r->destroyInAwake = true;
    go->SetActive(true);
    return r;
}

Recorder* DestroyedInStart() {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Start runs in the first frame and the queued destruction at the end of that same frame, so
    // one frame is enough to see all five hooks.
    r->destroyInStart = true;
    go->SetActive(true);
    return r;
}

Recorder* ChildOfInactiveParent() {
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C");
    // The child's own active flag stays on; being under an inactive parent is what keeps its hooks
    // from running. The parent is set before the recorder is added, since Awake would otherwise
    // fire at once.
    child->transform()->SetParent(parent->transform());
    return child->AddComponent<Recorder>();
}

const LifecycleCase kCases[] = {
    {"active object", ActiveObject, {"r:Awake", "r:OnEnable"}, {"r:Awake", "r:OnEnable", "r:Start"}},
    {"inactive object", InactiveObject, {}, {}},
    {"disabled component", DisabledComponentActivatedLater, {"r:Awake"}, {"r:Awake"}},
    {"inactive template clone", InactiveTemplateInstantiated, {}, {}},
    {"active template clone", ActiveTemplateInstantiated, {"t:Awake", "t:OnEnable"},
     {"t:Awake", "t:OnEnable", "t:Start"}},
    {"destroy in Awake", DestroyedInAwake, {"r:Awake", "r:OnEnable"},
     {"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}},
    {"destroy in Start", DestroyedInStart, {"r:Awake", "r:OnEnable"},
     {"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable", "r:OnDestroy"}},
    {"child of inactive parent", ChildOfInactiveParent, {}, {}},
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallsHooksInTheOriginalOrder) {
    testsupport::TestEngine env;
    coretest::RegisterTestTypes();
    // The journal is shared by the tests of the process, so lines left by an earlier one have to
    // go.
    Journal().clear();
    const LifecycleCase& c = GetParam();
    // The returned recorder is not kept, because in the destroy cases it does not outlive the
    // frame below.
    c.arrange();
    EXPECT_EQ(Journal(), c.afterArrange) << c.name;
    env.Frames(1);
    EXPECT_EQ(Journal(), c.afterFrame) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "destroy in Awake" becomes "destroy_in_Awake". Case names
                             // must still differ after the replacement.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(LifecycleOrder, LaterActivationAwakesOnceAndEnablesEachTime) {
    testsupport::TestEngine env;
    Journal().clear();
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    go->SetActive(true);
    env.Frames(1);
    go->SetActive(false);
    go->SetActive(true);
    // Awake and Start happen once in a component's life, while OnDisable and OnEnable follow each
    // change of state.
    EXPECT_EQ(Journal(), (Lines{"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable", "r:OnEnable"}));
    // Setting the same state again fires nothing.
    go->SetActive(true);
    r->set_enabled(true);
    EXPECT_EQ(Journal().size(), 5u);
}

TEST(LifecycleOrder, DisabledComponentStartsOnlyWhenEnabledAndThenUpdates) {
    testsupport::TestEngine env;
    Journal().clear();
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->set_enabled(false);
    go->SetActive(true);
    env.Frames(3);
    // Three frames without an update or a Start: an awakened but disabled component is left out of
    // the frame.
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(Journal(), (Lines{"r:Awake"}));
    r->set_enabled(true);
    env.Frames(2);
    EXPECT_EQ(Journal(), (Lines{"r:Awake", "r:OnEnable", "r:Start"}));
    // Two frames give two updates, so the first Update comes in the same frame as Start.
    EXPECT_EQ(r->updates, 2);
}

// Writes its id to a shared list on each update. Update uses the pointer unchecked, so out must
// point to a live vector before the first frame runs.
struct Order : engine::MonoBehaviour {
    ENGINE_OBJECT(Order, engine::MonoBehaviour)
public:
    static std::vector<int>* out;
    int id = 0;

protected:
    void Update() override { out->push_back(id); }
};
std::vector<int>* Order::out = nullptr;

TEST(LifecycleOrder, UpdatesRunInCreationOrderAndStopWhileInactive) {
    testsupport::TestEngine env;
    std::vector<int> seen;
    Order::out = &seen;
    auto* b = GameObject::Create("B");
    auto* a = GameObject::Create("A");
    b->AddComponent<Order>()->id = 1;
    a->AddComponent<Order>()->id = 2;
    // The third component goes back to the first object, so the expected 1, 2, 3 proves that
    // components run in the order they were created. Going object by object would give 1, 3, 2.
    b->AddComponent<Order>()->id = 3;
    env.Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    seen.clear();
    // Takes both components of this object out of the update, leaving only id 2.
    b->SetActive(false);
    env.Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST(LifecycleOrder, DestroyingAnObjectDestroysItsChildrenAndNullsHandlesAtFrameEnd) {
    testsupport::TestEngine env;
    Journal().clear();
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>()->label = "p";
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    // A Ref turns false when its object is destroyed, so the test can ask about dead objects
    // without touching their raw pointers.
    engine::Ref<GameObject> parentRef = parent;
    engine::Ref<GameObject> childRef = child;
    engine::Ref<engine::Transform> childTransform = child->transform();
    // This frame gets Start out of the way, so that after the clear the journal holds only the
    // teardown.
    env.Frames(1);
    Journal().clear();
    engine::Object::Destroy(parent);
    EXPECT_TRUE(parentRef) << "Destroy takes effect at the end of the frame";
    EXPECT_TRUE(parentRef->IsDestroyQueued());
    env.Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTransform);
    // The whole tree is disabled before the first OnDestroy, and in both passes the parent comes
    // before the child.
    EXPECT_EQ(Journal(), (Lines{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST(LifecycleOrder, DelayedDestroyWaitsScaledSeconds) {
    testsupport::TestEngine env;
    auto* go = GameObject::Create("A");
    engine::Ref<GameObject> ref = go;
    engine::Object::Destroy(go, 1.0f);
    env.RunSeconds(0.9);
    EXPECT_TRUE(ref);
    // 0.9 s is short of the delay of 1 s; with this the total is 1.1 s.
    env.RunSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST(LifecycleOrder, DestroyImmediateOfAComponentRunsItsHooksAtOnce) {
    testsupport::TestEngine env;
    Journal().clear();
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    engine::Ref<Recorder> ref = r;
    engine::Object::DestroyImmediate(r);
    EXPECT_FALSE(ref);
    // Only the component is destroyed; its object lives on and no longer finds it. No frame has
    // run, so the journal has no Start.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Journal(), (Lines{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

struct Thrower : engine::MonoBehaviour {
    ENGINE_OBJECT(Thrower, engine::MonoBehaviour)
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST(LifecycleOrder, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    testsupport::TestEngine env;
    // The throwing component is created first and so updates first. The recorder's two updates
    // therefore prove that the rest of the frame still ran.
    GameObject::Create("T")->AddComponent<Thrower>();
    auto* r = GameObject::Create("R")->AddComponent<Recorder>();
    env.Frames(2);
    EXPECT_EQ(r->updates, 2);
    // One entry per frame: a component that threw is called again in the next frame.
    EXPECT_EQ(env.log().Count("boom", engine::LogType::Exception), 2);
}

}  // namespace
