/*
 * Builds small animators in code and steps them frame by frame to check states, transitions,
 * events, the IK pass and keyed curves. Most tests share one figure, whose states and transitions
 * are set up by a helper; the curve tests build their own states. A frame lasts 1/60 s, so frame
 * counts stand for times, and checks are usually made a frame before and a frame after the
 * expected moment to absorb rounding. A listener component records what the animator calls on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AvatarIKGoal;
using engine::GameObject;
using engine::Vector3;
using PT = engine::AnimatorControllerParameterType;

engine::AnimatorState State(const char* name, float length, bool loop = true) {
    engine::AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    return s;
}
engine::AnimatorControllerParameter Param(const char* name, PT type) {
    engine::AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    return p;
}
// The threshold matters to comparing modes such as Less; a condition on a trigger or bool leaves
// it at 0.
engine::AnimatorCondition Cond(const char* param, AnimatorConditionMode mode, float threshold = 0) {
    engine::AnimatorCondition c;
    c.parameter = param;
    c.mode = mode;
    c.threshold = threshold;
    return c;
}

// A walking figure: stand and walk loop; "Walk" and "Stand" triggers; a one-shot "Wave" that
// returns to stand when it has played; a footstep event in the walk.
Animator* Figure(GameObject* go) {
    auto* a = go->AddComponent<Animator>();
    a->parameters = {Param("Walk", PT::Trigger), Param("Stand", PT::Trigger),
                     Param("Happy", PT::Bool), Param("Speed", PT::Float)};
    engine::AnimatorState stand = State("stand", 2.0f);
    engine::AnimatorState walk = State("walk", 1.0f);
    engine::AnimationEvent step;
    // Half way through the one-second walk, so the step is due at frame 30 of each pass.
    step.time = 0.5f;
    step.functionName = "Footstep";
    step.parameter = engine::AnimationEventParameter::String;
    step.stringParameter = "left";
    walk.events = {step};
    engine::AnimatorState wave = State("wave", 0.5f, false);
    a->states = {stand, walk, wave};
    engine::AnimatorTransition toWalk;
    toWalk.to = "walk";
    toWalk.conditions = {Cond("Walk", AnimatorConditionMode::If)};
    // With no blend time the switch is complete in the frame that takes it, so tests can check the
    // new state after a single frame.
    toWalk.duration = 0;
    engine::AnimatorTransition toStand;
    toStand.to = "stand";
    toStand.conditions = {Cond("Stand", AnimatorConditionMode::If)};
    toStand.duration = 0;
    engine::AnimatorTransition toWave;
    toWave.from = "stand";
    toWave.to = "wave";
    // Both conditions must hold: Happy with a speed of 0.5 stays in stand, and Happy with a speed
    // of 0 waves.
    toWave.conditions = {Cond("Happy", AnimatorConditionMode::If),
                         Cond("Speed", AnimatorConditionMode::Less, 0.1f)};
    toWave.duration = 0;
    engine::AnimatorTransition waveBack;
    waveBack.from = "wave";
    waveBack.to = "stand";
    waveBack.hasExitTime = true;
    // Exit time is a share of the state's length, so 1.0 means the whole 0.5 s of the wave, or 30
    // frames. There are no conditions; time alone takes the figure back.
    waveBack.exitTime = 1.0f;
    waveBack.duration = 0;
    a->transitions = {toWalk, toStand, toWave, waveBack};
    return a;
}

struct Listener : engine::MonoBehaviour {
    ENGINE_OBJECT(Listener, engine::MonoBehaviour)
  public:
    std::vector<std::string> steps;
    void Footstep(std::string foot) { steps.push_back(foot); }
    engine::Ref<engine::Transform> target;
    float weight = 1.0f;
    int ikCalls = 0;
    static void Reflect(engine::TypeBuilder<Listener>& t) {
        // Animation events name their method as text, so the method has to be registered under the
        // same name as the event's functionName.
        t.Method("Footstep", &Listener::Footstep);
    }

  protected:
    void OnAnimatorIK(int layer) override {
        // Counted before the target is looked at, so the count shows each call even when no goal
        // is set.
        ++ikCalls;
        EXPECT_EQ(layer, 0);
        auto* a = GetComponent<Animator>();
        if (!target) return;
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        a->SetIKPosition(AvatarIKGoal::RightHand, target->position());
        // Deliberately above the range of 0 to 1, so that the IK test can see the weight come back
        // as 1.
        a->SetIKHintPositionWeight(engine::AvatarIKHint::RightElbow, 2.0f);
    }
};

struct AnimatorFixture : ::testing::Test {
    testsupport::TestEngine env;
    // Listener must be registered before a test adds it to an object; the engine, being a member,
    // already exists when this runs.
    void SetUp() override { engine::Register<Listener>(); }
};

TEST_F(AnimatorFixture, StartsInTheFirstStateAndItsTimeRunsOnScaledTime) {
    auto* a = Figure(GameObject::Create("Figure"));
    env.Frames(60);
    // Sixty frames are 1 s of a 2 s state: 0.5. At time scale 0 the next ten frames add nothing.
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("stand"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("stand"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3f);
    engine::Time::set_timeScale(0.0f);
    env.Frames(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
    engine::Time::set_timeScale(1.0f);
    // At double speed 30 frames advance the state by 1 s, which is another 0.5 of its length.
    // Normalised time counts on past the end of a loop instead of going back to 0.
    a->set_speed(2.0f);
    env.Frames(30);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-3f);  // loops past 1
    // Play acts at once: the state and its start offset can be read without running a frame.
    a->Play("walk", -1, 0.25f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("walk"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    a->Play("fly");
    EXPECT_TRUE(env.log().Contains("Animator.Play: state 'fly' could not be found"));
}

TEST_F(AnimatorFixture, TriggersBoolsAndFloatsDriveTransitionsAndTriggersAreUsedUp) {
    auto* a = Figure(GameObject::Create("Figure"));
    a->SetTrigger("Walk");
    env.Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("walk"));
    // If the trigger were still set, the figure would walk off again within the next two frames.
    a->Play("stand");
    env.Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("stand"));  // the trigger was spent

    a->SetBool("Happy", true);
    a->SetFloat("Speed", 0.5f);
    env.Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("stand"));  // too fast to wave
    a->SetFloat("Speed", 0.0f);
    a->SetBool("Happy", false);
    a->SetBool("Happy", true);
    env.Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("wave"));
    // Cleared while the wave plays, because the speed is still 0 and the figure would otherwise
    // start waving again as soon as it is back in stand.
    a->SetBool("Happy", false);
    env.Frames(29);  // the wave has played out: back to stand by exit time
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("wave"));
    env.Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("stand"));

    // Setting an unknown parameter, or one of another type, logs an error with its name.
    a->SetTrigger("Jump");
    a->SetFloat("Walk", 1.0f);  // a trigger is not a float
    EXPECT_EQ(env.log().Count("Parameter 'Jump' does not exist."), 1);
    EXPECT_EQ(env.log().Count("Parameter 'Walk' does not exist."), 1);
    EXPECT_TRUE(a->GetBool("Happy") == false);
}

TEST_F(AnimatorFixture, CrossFadeBlendsIntoTheNextStateOverItsDuration) {
    auto* a = Figure(GameObject::Create("Figure"));
    a->CrossFadeInFixedTime("walk", 0.5f);
    // Fifteen frames are 0.25 s, half of the fade. Until it ends the old state counts as the
    // current one and the new one as the next.
    env.Frames(15);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo().IsName("walk"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("stand"));
    env.Frames(16);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("walk"));
    // The walk's own time starts with the fade and not at its end, so after 15 + 16 frames it
    // stands at 31/60.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 31 / 60.0f, 1e-3f);
    // Normalised: a share of the current state's length (walk is 1 s: 0.25 is 15 frames).
    a->CrossFade("stand", 0.25f);
    env.Frames(14);
    EXPECT_TRUE(a->IsInTransition(0));
    env.Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("stand"));
    // An unknown state is reported and leaves the animator where it is.
    a->CrossFadeInFixedTime("fly", 0.5f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("stand"));
    EXPECT_TRUE(env.log().Contains("Animator.CrossFade: state 'fly' could not be found"));
}

TEST_F(AnimatorFixture, EventsCallTheirMethodOncePerPassOfTheirTime) {
    auto* go = GameObject::Create("Figure");
    auto* a = Figure(go);
    auto* l = go->AddComponent<Listener>();
    a->Play("walk");
    // The event is due at 0.5 s, which is frame 30: 29 frames stay short of it and 31 are past it.
    // Sixty more make 91 frames, past the second pass at 1.5 s.
    env.Frames(29);
    EXPECT_TRUE(l->steps.empty());
    env.Frames(2);
    EXPECT_EQ(l->steps, (std::vector<std::string>{"left"}));
    env.Frames(60);  // one more loop of the walk
    EXPECT_EQ(l->steps.size(), 2u);
}

TEST_F(AnimatorFixture, TheIKPassAsksTheBehavioursForGoalsAndMovesTheBones) {
    auto* go = GameObject::Create("Operator");
    auto* hand = GameObject::Create("Hand");
    hand->transform()->SetParent(go->transform());
    hand->transform()->set_localPosition(Vector3(1, 0, 0));
    auto* lever = GameObject::Create("Lever");
    lever->transform()->set_position(Vector3(3, 0, 0));
    auto* a = Figure(go);
    engine::AnimatorIKBone bone;
    bone.goal = AvatarIKGoal::RightHand;
    // The path is looked up from the animator's own object, so the hand has to be its child.
    bone.path = "Hand";
    a->ikBones = {bone};
    auto* l = go->AddComponent<Listener>();
    l->target = lever->transform();
    l->weight = 0.5f;
    env.Frames(1);
    EXPECT_EQ(l->ikCalls, 1);
    EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::RightHand), Vector3(3, 0, 0));
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.5f);
    EXPECT_EQ(a->GetIKHintPositionWeight(engine::AvatarIKHint::RightElbow), 1.0f);  // clamped
    // The hand starts at x = 1 and the goal is at 3; a weight of 0.5 moves it half way, to 2.
    EXPECT_EQ(hand->transform()->position(), Vector3(2, 0, 0));
    // A disabled behaviour is no longer asked for goals, so the count stays at 1.
    l->set_enabled(false);
    env.Frames(1);
    EXPECT_EQ(l->ikCalls, 1);
}

// An empty path stands for the animator's own object; any other path names a child below it.
engine::AnimationCurveBinding Key(const char* path, const char* property,
                                  engine::AnimationCurve curve) {
    engine::AnimationCurveBinding b;
    b.path = path;
    b.property = property;
    b.curve = std::move(curve);
    return b;
}

TEST_F(AnimatorFixture, KeyedCurvesMoveTurnAndScaleChildrenByPath) {
    auto* go = GameObject::Create("Truck");
    auto* door = GameObject::Create("Door");
    door->transform()->SetParent(go->transform());
    door->transform()->set_localPosition(Vector3(1, 2, 3));
    auto* a = go->AddComponent<Animator>();
    engine::AnimatorState open = State("open", 1.0f, false);
    // The last curve names a property that does not exist. It must not keep the other three from
    // being applied.
    open.curves = {Key("Door", "localEulerAngles.y", engine::AnimationCurve::Linear(0, 0, 1, 90)),
                   Key("Door", "localPosition.z", engine::AnimationCurve::Linear(0, 3, 1, 5)),
                   Key("", "localScale.y", engine::AnimationCurve::Constant(0, 1, 2)),
                   Key("Door", "localWobble.x", engine::AnimationCurve::Constant(0, 1, 1))};
    a->states = {open};
    env.Frames(30);
    // Half way through the state the angle is half of 90, and z is half way from 3 to 5.
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 45.0f, 0.01f);
    EXPECT_NEAR(door->transform()->localPosition().z, 4.0f, 1e-4f);
    EXPECT_EQ(door->transform()->localPosition().x, 1.0f);  // keys only what it names
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 2, 1));
    env.Frames(60);  // a state that does not loop holds its last pose
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 90.0f, 0.01f);
    // The state has been running for 90 frames by now, so a count of 1 shows that the unknown
    // property is reported once and not on each frame.
    EXPECT_EQ(env.log().Count("Animator: state 'open' keys an unknown property 'localWobble.x'"),
              1);
}

TEST_F(AnimatorFixture, ACrossFadeBlendsTheKeyedValuesOfBothStates) {
    auto* go = GameObject::Create("Crane");
    auto* a = go->AddComponent<Animator>();
    engine::AnimatorState left = State("left", 1.0f);
    // Constant curves take the states' own timing out of the picture: the position depends on
    // nothing but the blend weights.
    left.curves = {Key("", "localPosition.x", engine::AnimationCurve::Constant(0, 1, 0))};
    engine::AnimatorState right = State("right", 1.0f);
    right.curves = {Key("", "localPosition.x", engine::AnimationCurve::Constant(0, 1, 10))};
    a->states = {left, right};
    // One frame puts the animator into its first state, so the fade has something to start from.
    env.Frames(1);
    a->CrossFadeInFixedTime("right", 1.0f);
    env.Frames(30);
    // After 30 of 60 frames both states weigh half: 0.5 × 0 + 0.5 × 10 = 5.
    EXPECT_NEAR(go->transform()->localPosition().x, 5.0f, 0.01f);
    env.Frames(31);
    // Compared exactly, because after the fade the old state no longer contributes and the value
    // is the curve's own 10.
    EXPECT_EQ(go->transform()->localPosition().x, 10.0f);
}

}  // namespace
