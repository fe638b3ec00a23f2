// The scene and template file format: what it sets, in which order, what it refuses, and
// writing a tree back.
#include "engine/assets/SceneFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Scene.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Json;
using engine::SceneFile;
using testsupport::Probe;
using testsupport::ProbeJournal;

// A transform class of its own, as the interface's RectTransform is.
class PanelTransform : public engine::Transform {
    ENGINE_OBJECT(PanelTransform, engine::Transform)
  public:
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 sizeDelta{100, 100};
    // These names are the keys that the transform block of a file uses. The tests also set
    // localScale on a PanelTransform, which needs no entry here because it belongs to the base
    // class.
    static void Reflect(engine::TypeBuilder<PanelTransform>& t) {
        t.Field("pivot", &PanelTransform::pivot).Field("sizeDelta", &PanelTransform::sizeDelta);
    }
};

class SceneFileTest : public ::testing::Test {
  protected:
    // Types are registered first because files name them by text. The journal is shared by the
    // tests and outlives the fixture, so entries from an earlier test would spoil the comparisons
    // if it were not cleared.
    void SetUp() override {
        testsupport::RegisterProbeTypes();
        engine::Register<PanelTransform>();
        ProbeJournal().clear();
    }
    engine::Scene* scene() { return engine::Engine::Get().activeScene(); }
    // Runs both steps of loading, text to JSON and JSON to objects in the active scene. A failure
    // in either gives nullopt, so the caller can't tell which step failed except through the log,
    // where the label stands for the file name.
    std::optional<std::vector<GameObject*>> LoadText(const std::string& text,
                                                     const std::string& label = "test.json") {
        auto j = SceneFile::Parse(text, label);
        if (!j) return std::nullopt;
        return SceneFile::Load(*j, scene(), label);
    }

    testsupport::AssetRootScope assets;
    testsupport::TestEngine env;
};

TEST_F(SceneFileTest, TemplateFieldsOfEveryKindAreSetAndReferencesResolvedBeforeAwake) {
    auto* car = engine::Resources::Load<GameObject>("Templates/Car");
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->isTemplate());
    EXPECT_TRUE(ProbeJournal().empty()) << "templates never run";

    // Only the copy runs: the journal was empty after the template was loaded, and the entries
    // compared at the end of this test come from this call.
    GameObject* clone = engine::Object::Instantiate(car);
    auto* p = clone->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->number, 42);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "car");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->offset, engine::Vector3(1, 0, -1));
    EXPECT_EQ(p->tint, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(p->mode, testsupport::ProbeMode::Drive);
    EXPECT_EQ(p->list, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(p->legs.size(), 2u);
    EXPECT_EQ(p->legs[1].name, "out");
    EXPECT_FLOAT_EQ(p->legs[0].time, 0.5f);
    EXPECT_EQ(p->speed, 2.5f);

    // Find reaches the wheel although it is inactive, and the file's inactive state has carried
    // over to the copy.
    GameObject* wheel = clone->transform()->Find("Wheel")->gameObject();
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_EQ(wheel->transform()->localPosition(), engine::Vector3(0.8f, -0.3f, 1.2f));
    // Defaults stay where the file is silent.
    auto* body = clone->transform()->Find("Body")->GetComponent<Probe>();
    EXPECT_EQ(body->number, 7);
    EXPECT_EQ(body->label, "body");

    // Awake saw its reference already set, and ran in file order.
    EXPECT_EQ(ProbeJournal(),
              (std::vector<std::string>{"Car(Clone):Awake target=Wheel", "Car(Clone):OnEnable",
                                        "Body:Awake target=none", "Body:OnEnable"}));
}

TEST_F(SceneFileTest, InnerReferencesOfAnInstantiatedTemplatePointAtTheClone) {
    auto* car = engine::Resources::Load<GameObject>("Templates/Car");
    ASSERT_NE(car, nullptr);
    // Two copies are made so that a reference shared between them would show. With a single copy,
    // only a reference left on the template could be noticed.
    GameObject* a = engine::Object::Instantiate(car);
    GameObject* b = engine::Object::Instantiate(car);
    for (GameObject* clone : {a, b}) {
        auto* p = clone->GetComponent<Probe>();
        GameObject* wheel = clone->transform()->Find("Wheel")->gameObject();
        auto* body = clone->transform()->Find("Body")->GetComponent<Probe>();
        EXPECT_EQ(p->target.get(), wheel);
        EXPECT_EQ(p->targetTransform.get(), wheel->transform());
        EXPECT_EQ(p->peer.get(), body);
        // Each body must count exactly 1. If both copies fired at the same body, the second pass
        // would find 2 on one of them or 0 on the other.
        p->onFire.Invoke();
        EXPECT_EQ(body->fired, 1) << "the stored listener reaches the clone's own body";
    }
    // Copying must leave the template's own references in place, and its body must not have heard
    // either copy fire.
    auto* original = car->GetComponent<Probe>();
    EXPECT_EQ(original->target.get(), car->transform()->Find("Wheel")->gameObject());
    EXPECT_EQ(car->transform()->Find("Body")->GetComponent<Probe>()->fired, 0);
}

TEST_F(SceneFileTest, FilesThatCannotBeUsedAreReportedAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    // In the unknown component case, object A with a valid Probe comes before the bad object B/C.
    // A loader that built objects as it read would leave A in the scene and an Awake in the
    // journal. Transform and Probe are real types used in the wrong place: a transform can't be
    // listed as a component, nor a component serve as the transform. The cases marked strict
    // depend on strict mode being on, which is how these tests run unless they switch it off.
    const Case cases[] = {
        {"malformed JSON", R"({"objects": [{"name": "A",)", "malformed JSON"},
        {"not an object", R"([1, 2])", "not a JSON object"},
        {"objects not a list", R"({"objects": {"name": "A"}})", "'objects' is not a list"},
        {"unknown component type",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
                         {"name": "B", "children": [{"name": "C",
                          "components": [{"type": "Nope"}]}]}]})",
         "unknown component type 'Nope' on object 'B/C'"},
        {"a transform as a component", R"({"objects": [{"components": [{"type": "Transform"}]}]})",
         "unknown component type 'Transform'"},
        {"unknown transform type", R"({"objects": [{"transform": {"type": "Probe"}}]})",
         "unknown transform type"},
        {"a component without a type", R"({"objects": [{"components": [{"fields": {}}]}]})",
         "has no type"},
        {"a repeated id", R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
         "the id 1 is used twice"},
        {"a reference to no id",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe",
             "fields": {"target": {"ref": 9}}}]}]})",
         "field 'target' cannot hold"},
        {"an unknown field (strict)",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe",
             "fields": {"numbr": 3}}]}]})",
         "unknown field 'numbr' of Probe"},
        {"a value that does not fit (strict)",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe",
             "fields": {"mode": "Fly"}}]}]})",
         "field 'mode' cannot hold"},
        {"a layer out of range (strict)", R"({"objects": [{"name": "A", "layer": 40}]})",
         "the layer 40 is not 0 to 31"},
    };
    // The scene is shared by all the cases, so the count is compared after each one to pin a
    // leftover object on the file that caused it.
    const int rootsBefore = scene()->rootCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case logs the same "Cannot load" line, so the log has to be emptied or an earlier
        // case would satisfy the check.
        env.log().Clear();
        EXPECT_FALSE(LoadText(c.text, "Scenes/Bad.json"));
        EXPECT_TRUE(env.log().Contains("Cannot load 'Scenes/Bad.json'")) << env.log().Dump();
        EXPECT_TRUE(env.log().Contains(c.logged)) << env.log().Dump();
        EXPECT_EQ(scene()->rootCount(), rootsBefore);
        EXPECT_TRUE(ProbeJournal().empty());
    }
    // Work that was put off would only run in a later frame. A journal still empty after two
    // frames shows that no Probe from a refused file woke up late.
    env.Frames(2);
    EXPECT_TRUE(ProbeJournal().empty());
}

TEST_F(SceneFileTest, OutsideStrictModeUnknownFieldsAreWarningsAndTheRestLoads) {
    // Strict mode is a static setting that outlives this test. It goes back on before the first
    // ASSERT, since a failing ASSERT leaves the function at once and would let later tests run
    // without it.
    SceneFile::set_strict(false);
    auto roots = LoadText(R"({"objects": [{"name": "A", "colour": 3, "components": [
        {"type": "Probe", "fields": {"numbr": 3, "number": 5, "icon": {"asset": "Icon/None"}}}]}]})");
    SceneFile::set_strict(true);
    ASSERT_TRUE(roots);
    // The unknown "numbr" comes before "number" in the file, so the value 5 shows that reading
    // went on past the warning.
    EXPECT_EQ((*roots)[0]->GetComponent<Probe>()->number, 5);
    EXPECT_EQ(env.log().Errors(), 0);
    EXPECT_TRUE(env.log().Contains("unknown field 'numbr' of Probe"));
    EXPECT_TRUE(env.log().Contains("unknown key 'colour'"));
    EXPECT_TRUE(env.log().Contains("missing resource 'Icon/None'"));
}

TEST_F(SceneFileTest, AMissingResourceReadsAsNoneWithAWarningEvenInStrictMode) {
    // Strict mode is on here, where an unknown field would refuse the whole file. A resource that
    // can't be found is treated more mildly: the reference stays empty and the object loads.
    auto roots = LoadText(R"({"objects": [{"components": [
        {"type": "Probe", "fields": {"icon": {"asset": "Icon/None"}, "number": 2}}]}]})");
    ASSERT_TRUE(roots);
    EXPECT_FALSE((*roots)[0]->GetComponent<Probe>()->icon);
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(SceneFileTest, TheTransformBlockNamesItsClassAndSetsItsFields) {
    auto roots = LoadText(R"({"objects": [{"name": "Panel",
        "transform": {"type": "PanelTransform", "pivot": [0, 1], "localScale": [2, 2, 2]},
        "children": [{"name": "Label", "transform": {"type": "PanelTransform"}}]}]})");
    ASSERT_TRUE(roots);
    // transform() is typed as the base class, so the cast is what proves that the class named in
    // the file was really created. The child is checked the same way below.
    auto* t = dynamic_cast<PanelTransform*>((*roots)[0]->transform());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pivot, engine::Vector2(0, 1));
    EXPECT_EQ(t->sizeDelta, engine::Vector2(100, 100));
    EXPECT_EQ(t->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_NE(dynamic_cast<PanelTransform*>(t->GetChild(0)), nullptr);

    // Only values that differ from the defaults are written. The pivot and localScale were changed
    // by the file, while sizeDelta is still (100, 100) and so is missing from the expected block.
    Json written = SceneFile::Write({(*roots)[0]});
    EXPECT_EQ(written["objects"][0]["transform"],
              Json::parse(R"({"type": "PanelTransform", "pivot": [0.0, 1.0],
                              "localScale": [2.0, 2.0, 2.0]})"));
}

TEST_F(SceneFileTest, WritingATreeAndReadingItBackGivesTheSameTree) {
    engine::Resources::Load<GameObject>("Templates/Car");
    GameObject* root = GameObject::Create("Root");
    root->set_tag("Player");
    root->set_layer(3);
    root->transform()->set_localPosition({1, 2, 3});
    root->transform()->set_localEulerAngles({10, 90, 0});
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->SetActive(false);
    auto* p = root->AddComponent<Probe>();
    auto* q = child->AddComponent<Probe>();
    p->number = 11;
    p->mode = testsupport::ProbeMode::Park;
    p->legs = {{2.0f, "leg"}};
    // The next three lines cover each kind of reference within the tree: a game object, a
    // transform and a component. All of them must lead to the copy's own objects after reading
    // back.
    p->target = child;
    p->targetTransform = child->transform();
    p->peer = q;
    p->prefab = engine::Resources::Load<GameObject>("Templates/Car");
    // A stored listener is kept as a target, a method name and an argument mode, so it can be
    // written to a file, which a plain callback could not.
    p->onFire.persistentCalls().push_back(
        {engine::Ref<engine::Object>(q), "Fire", engine::PersistentArgMode::Void, {}});
    q->set_enabled(false);
    q->label = "child";
    GameObject* outside = GameObject::Create("Outside");
    q->target = outside;  // leaves the tree: written as none

    Json first = SceneFile::Write({root});
    const Json& fields = first["objects"][0]["components"][0]["fields"];
    EXPECT_FALSE(fields.contains("speed")) << "defaults are left out";
    // A template is written as its resource path and not as a nested tree.
    EXPECT_EQ(fields["prefab"], Json::parse(R"({"asset": "Templates/Car"})"));
    EXPECT_FALSE(first["objects"][0]["children"][0]["components"][0]["fields"].contains("target"))
        << "a reference out of the tree is lost, as none is the default";

    // The written JSON goes straight into Load without passing through Parse, while the first tree
    // is still in the scene.
    auto roots = SceneFile::Load(first, scene(), "written.json");
    ASSERT_TRUE(roots);
    // Equal output catches anything lost or changed in reading. Something that Write left out both
    // times would not show, so the copy's objects are also checked directly below.
    Json second = SceneFile::Write({(*roots)[0]});
    EXPECT_EQ(first, second) << first.dump(2) << "\n" << second.dump(2);

    GameObject* copy = (*roots)[0];
    auto* cp = copy->GetComponent<Probe>();
    GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
    // The original child still exists, so a reference that wrongly kept pointing at it would look
    // valid. Comparing with the copy's own child tells the two apart.
    EXPECT_EQ(cp->target.get(), copyChild);
    EXPECT_EQ(cp->peer.get(), copyChild->GetComponent<Probe>());
    // The path leads to the template that is already loaded, so both trees share one prefab
    // object.
    EXPECT_EQ(cp->prefab.get(), p->prefab.get());
    EXPECT_FALSE(copyChild->activeSelf());
    EXPECT_FALSE(copyChild->GetComponent<Probe>()->enabled());
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 3);
    // The angles are allowed a small error, unlike the other values, which must match exactly.
    EXPECT_TRUE(engine::Vector3::Distance(copy->transform()->localEulerAngles(), {10, 90, 0}) <
                1e-3f);
    // The listener was found again by its method name and calls the copy's child, whose count
    // starts at 0.
    cp->onFire.Invoke();
    EXPECT_EQ(copyChild->GetComponent<Probe>()->fired, 1);
}

}  // namespace
