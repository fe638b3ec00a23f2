// Named interface tweens: the registry walk by name (also while the walk switches instances
// on and off), the legs with their delays and sound messages, the instant setters, the
// chains, the debug line, and the button trigger driven through the pointer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/TimeManager.h"
#include "game/core/UITBtnTrigger.h"
#include "game/core/UITween.h"
#include "kits/tween/Tweens.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using game::UITween;
using Strings = std::vector<std::string>;

// Stands in for an interface-sound component: notes each message with the real time it came.
class SoundEar : public engine::MonoBehaviour {
    // Sits beside a tween on the same object, so a test can tell from heard which leg sent its
    // message, when, and in what order.
    ENGINE_OBJECT(SoundEar, engine::MonoBehaviour)
  public:
    std::vector<std::pair<std::string, float>> heard;
    // Unscaled time keeps running at time scale zero, so delays can be measured even in the frozen
    // tests.
    void VESKUIShow() { heard.emplace_back("VESKUIShow", engine::Time::unscaledTime()); }
    void VESKUIHide() { heard.emplace_back("VESKUIHide", engine::Time::unscaledTime()); }
    static void Reflect(engine::TypeBuilder<SoundEar>& t) {
        // The messages arrive by name, so the methods have to be registered under exactly these
        // names to be reached.
        t.Method("VESKUIShow", &SoundEar::VESKUIShow).Method("VESKUIHide", &SoundEar::VESKUIHide);
    }
};

// The tests read a tween's behaviour from three places: the debug lines in the log (Actions), the
// static list of enabled tweens (Registry), and the properties and flags of the element itself.
// Log order is call order, which makes it possible to check how a walk by name behaves while the
// list changes under it.
class UITweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Done before any test adds the component, so that its methods can be found by name.
        engine::Register<SoundEar>();
        GameObject* go = GameObject::Create("Canvas", RectTransform::StaticType());
        go->AddComponent<engine::Canvas>();
        canvas = go->transform();
    }

    // An interface element under `parent` (the canvas by default) with a tween that logs its
    // operations, so the log tells which instance got what, in which order.
    UITween* MakeTween(const std::string& objectName, const std::string& tweenName,
                       UITween::UITweenType type = UITween::uiScale,
                       engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(objectName, RectTransform::StaticType());
        go->transform()->SetParent(parent ? parent : canvas, false);
        // The object is active, so the tween joins the registry at this point, before it has its
        // name. Creation order is therefore registry order, and names are compared only when a
        // walk runs.
        auto* t = go->AddComponent<UITween>();
        t->tweenName = tweenName;
        t->tweenType = type;
        // Actions() depends on this: without the debug lines it would return an empty list.
        t->showDebug = true;
        // With these values a show leg grows the element from 0 to 1 and a hide leg shrinks it
        // back to 0.
        t->showStartScale = Vector3(0, 0, 0);
        t->showTargetScale = Vector3(1, 1, 1);
        t->hideScale = Vector3(0, 0, 0);
        return t;
    }
    // Self-hiding: the setters and the hidden state switch the element's own object off.
    UITween* MakeSelfHiding(const std::string& objectName, const std::string& tweenName) {
        UITween* t = MakeTween(objectName, tweenName);
        // The hidden state sets rootTarget's active flag to hideActive. With the element as its
        // own root, hiding disables the tween as well and takes it out of the registry in the
        // middle of a walk.
        t->rootTarget = t->gameObject();
        t->hideActive = false;
        return t;
    }

    // "Name ->Operation" of each debug line, in order.
    Strings Actions() {
        Strings out;
        for (const engine::LogEntry& e : env.log().entries()) {
            // "A ->Show --> 12.5" is cut at " --> " to give "A ->Show". Debug lines are logged as
            // errors, so the extra search for " ->" before the cut keeps out real errors that
            // happen to contain the longer arrow.
            const size_t cut = e.message.find(" --> ");
            if (e.type == engine::LogType::Error && cut != std::string::npos &&
                e.message.find(" ->") < cut)
                out.push_back(e.message.substr(0, cut));
        }
        return out;
    }
    Strings Registry() const {
        Strings out;
        // A stale entry shows up as "(dead)" and so fails a comparison instead of being passed
        // over.
        for (auto& r : UITween::totalTweenList)
            out.push_back(r ? r->GetName() : "(dead)");
        return out;
    }
    static Vector3 Scale(const UITween* t) { return t->transform()->localScale(); }
    // Frames until the condition holds; -1 when it did not within `limit`.
    template <class F>
    int FramesUntil(F condition, int limit = 1000) {
        for (int i = 0; i <= limit; ++i) {
            if (condition()) return i;
            env.Frames(1);
        }
        return -1;
    }

    testsupport::TestEngine env;
    engine::Transform* canvas = nullptr;
};

// ---------------------------------------------------------------- finding by name

TEST_F(UITweenTest, ShowTweenReachesEveryEnabledInstanceOfTheNameInTheOrderTheyWereEnabled) {
    UITween* a = MakeTween("A", "Pause");
    UITween* b = MakeTween("B", "Pause");
    UITween* off = MakeTween("Off", "Pause");
    MakeTween("Other", "Fail");
    MakeTween("Pause", "pause");  // names compare exactly, case included
    // The list starts as A, B, Off, Other, Pause. Off leaves for good; A leaves and joins again at
    // the end, giving B, Other, Pause, A.
    off->set_enabled(false);
    a->set_enabled(false);
    a->set_enabled(true);  // enabled again: now after B
    EXPECT_EQ(Registry(), (Strings{"B", "Other", "Pause", "A"}));

    UITween::ShowTween("Pause");
    EXPECT_EQ(Actions(), (Strings{"B ->Show", "A ->Show"}));
    EXPECT_TRUE(a->isShow && b->isShow);
    EXPECT_FALSE(off->isShow || off->isHide);
    EXPECT_TRUE(UITween::GetIsTweening("Pause"));
    // "Fail" belongs to an enabled tween, but that one was never started, so the answer depends on
    // a running leg and not on the name being known.
    EXPECT_FALSE(UITween::GetIsTweening("Fail"));
}

TEST_F(UITweenTest, AnEmptyIdDoesNothingEvenWhereNamesAreEmpty) {
    UITween* unnamed = MakeTween("Unnamed", "");
    UITween::ShowTween("");
    UITween::SetTweenHide("");
    EXPECT_FALSE(unnamed->isShow || unnamed->isHide);
    EXPECT_FALSE(UITween::GetIsTweening(""));
    EXPECT_TRUE(Actions().empty());
    UITween::ShowTween("NoSuchName");  // no match reports nothing either
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(UITweenTest, SetTweenHideOnThreeSelfHidingInstancesHidesAllThreeThoughEachLeavesTheList) {
    // Each setter switches its own object off, so the entries behind it move up under the walk.
    UITween* a = MakeSelfHiding("A", "Pause");
    UITween* b = MakeSelfHiding("B", "Pause");
    UITween* c = MakeSelfHiding("C", "Pause");
    // After A hides, the list is B, C. A walk that simply stepped on to index 1 would reach C and
    // miss B.
    UITween::SetTweenHide("Pause");
    EXPECT_EQ(Actions(), (Strings{"A ->SetHide", "B ->SetHide", "C ->SetHide"}));
    for (UITween* t : {a, b, c}) {
        EXPECT_TRUE(t->isHide) << t->GetName();
        EXPECT_FALSE(t->gameObject()->activeSelf()) << t->GetName();
        EXPECT_EQ(Scale(t), Vector3(0, 0, 0)) << t->GetName();
    }
    // All three have left the list, yet the checks above could still read them: being switched off
    // does not destroy them.
    EXPECT_TRUE(Registry().empty());
}

TEST_F(UITweenTest, TheWalkReachesInstancesThatAShowSwitchesOn) {
    // The panel's backdrop shows first and switches on the window that holds more "Pause".
    GameObject* window = GameObject::Create("Window", RectTransform::StaticType());
    window->transform()->SetParent(canvas, false);
    UITween* backdrop = MakeTween("Backdrop", "Pause");
    UITween* inside = MakeTween("Inside", "Pause", UITween::uiScale, window->transform());
    // Inside was enabled when it was made, so it joined the list. Switching off its parent takes
    // it out again, which the next registry check confirms.
    window->SetActive(false);
    backdrop->rootTarget = window;
    EXPECT_EQ(Registry(), Strings{"Backdrop"});

    // Showing Backdrop activates the window, and Inside joins the list behind it while the walk is
    // under way. The walk must therefore read the current end of the list, not a length or copy
    // taken at the start.
    UITween::ShowTween("Pause");
    EXPECT_EQ(Actions(), (Strings{"Backdrop ->Show", "Inside ->Show"}));
    EXPECT_TRUE(inside->isShow);
}

TEST_F(UITweenTest, TheWalkKeepsItsPlaceWhenEntriesBeforeItLeaveAndSkipsThoseSwitchedOffAhead) {
    // C's hidden state switches A off (an entry already passed); B's switches D off (ahead).
    UITween* a = MakeTween("A", "X");
    UITween* b = MakeTween("B", "X");
    UITween* c = MakeTween("C", "X");
    UITween* d = MakeTween("D", "X");
    UITween* e = MakeTween("E", "X");
    c->rootTarget = a->gameObject();
    c->hideActive = false;
    b->rootTarget = d->gameObject();
    b->hideActive = false;

    // B's turn removes D and leaves A, B, C, E. C's turn then removes A, so C itself slides from
    // index 2 to 1 and E from 3 to 2. The walk has to step back with them, or it would run past
    // the end and miss E.
    UITween::SetTweenHide("X");
    EXPECT_EQ(Actions(), (Strings{"A ->SetHide", "B ->SetHide", "C ->SetHide", "E ->SetHide"}));
    EXPECT_FALSE(d->isHide);  // disabled before its turn: not in the registry any more
    EXPECT_TRUE(e->isHide);
    EXPECT_EQ(Registry(), (Strings{"B", "C", "E"}));
}

TEST_F(UITweenTest, InstancesGoneFromTheRegistryAreNeverReached) {
    UITween* a = MakeTween("A", "Menu");
    engine::Object::Destroy(a->gameObject());
    // Lets the deferred destruction happen, which also takes the tween off the list.
    env.Frames(1);
    EXPECT_TRUE(Registry().empty());
    UITween::ShowTween("Menu");
    EXPECT_TRUE(Actions().empty());
}

// ---------------------------------------------------------------- legs

TEST_F(UITweenTest, AShowLegRestsAtItsStartThroughTheDelayAndSoundsWhenItEndsAlsoAtTimeScaleZero) {
    UITween* t = MakeTween("Panel", "Pause");
    auto* ear = t->gameObject()->AddComponent<SoundEar>();
    t->showDelayTime = 0.5f;
    t->showTargetScale = Vector3(2, 2, 2);
    // Differs from both the start and the target value, so the check right after the call proves
    // that the start value is written at once and not when the delay ends.
    t->transform()->set_localScale(Vector3(5, 5, 5));
    // The leg, its delay and its message must all run on real time here; ignoreTimeScale is left
    // at its default.
    game::TimeManager::set_scale(0);
    env.Frames(1);

    const float calledAt = engine::Time::unscaledTime();
    UITween::ShowTween("Pause");
    EXPECT_EQ(Scale(t), Vector3(0, 0, 0));  // at the call
    // Still 0.05 s short of the delay: the element rests at its start and no message has come.
    env.RunRealSeconds(0.45);
    EXPECT_EQ(Scale(t), Vector3(0, 0, 0));
    EXPECT_TRUE(ear->heard.empty());
    env.RunRealSeconds(0.1);
    ASSERT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(ear->heard[0].first, "VESKUIShow");
    // The message belongs to the end of the delay, not to the call or the end of the leg. One
    // frame at 60 frames a second is the allowance for where the delay falls between frames.
    EXPECT_NEAR(ear->heard[0].second - calledAt, 0.5f, 1.0f / 60);
    EXPECT_GT(Scale(t).x, 0.0f);
    // 0.55 s after the call the leg is about 0.05 s old, so the scale lies strictly between start
    // and target.
    EXPECT_LT(Scale(t).x, 2.0f);
    env.RunRealSeconds(0.5);
    EXPECT_EQ(Scale(t), Vector3(2, 2, 2));
    EXPECT_FALSE(t->isTweening);

    t->hideDelayTime = 0.25f;
    t->Hide();
    // Past the 0.25 s delay but not necessarily past the leg; the hide message too is due when the
    // delay ends.
    env.RunRealSeconds(0.3);
    ASSERT_EQ(ear->heard.size(), 2u);
    EXPECT_EQ(ear->heard[1].first, "VESKUIHide");
}

TEST_F(UITweenTest, OnScaledTimeALegAndItsMessageWaitWhileTimeStands) {
    UITween* t = MakeTween("Panel", "Pause");
    auto* ear = t->gameObject()->AddComponent<SoundEar>();
    t->ignoreTimeScale = false;
    t->showDelayTime = 0.2f;
    game::TimeManager::set_scale(0);
    t->Show();
    // A whole second of real time would cover the 0.2 s delay and the leg, so any progress here
    // would mean one of them ignores the time scale.
    env.RunRealSeconds(1);
    EXPECT_TRUE(ear->heard.empty());
    EXPECT_EQ(Scale(t), Vector3(0, 0, 0));
    game::TimeManager::set_scale(1);
    // Long enough for the delay and the leg together, counted from the moment time moves again:
    // none of the frozen second was used up.
    env.RunSeconds(0.8);
    EXPECT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(Scale(t), Vector3(1, 1, 1));
}

TEST_F(UITweenTest, ARelativeLegMovesOnFromWhereverTheElementStands) {
    UITween* t = MakeTween("Arrow", "Up", UITween::uiPosition);
    auto* rect = static_cast<RectTransform*>(t->transform());
    t->isRelated = true;
    t->showStartPosition = Vector3(-500, -500, 0);  // never applied
    t->showTargetPosition = Vector3(0, 100, 0);
    rect->set_anchoredPosition3D(Vector3(10, 20, 0));
    t->Show();
    // The call itself must not move the element, as a relative leg has no start value to jump to.
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(10, 20, 0));
    env.RunSeconds(0.6);
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(10, 120, 0));
    // The second leg adds its 100 to where the first one ended: 20, then 120, then 220.
    t->Show();
    env.RunSeconds(0.6);
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(10, 220, 0));
}

TEST_F(UITweenTest, EachKindMovesItsOwnProperty) {
    struct Case {
        UITween::UITweenType type;
        bool transformPosition;
        bool sprite;
    };
    // uiPosition and uiColor appear twice because a flag selects what they drive: the anchored or
    // the local position, and an interface graphic or a sprite renderer.
    for (const Case& c :
         {Case{UITween::uiPosition, false, false}, Case{UITween::uiPosition, true, false},
          Case{UITween::uiScale, false, false}, Case{UITween::uiRotate, false, false},
          Case{UITween::uiRectTransfrom, false, false}, Case{UITween::uiColor, false, false},
          Case{UITween::uiColor, false, true}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.type << (c.sprite ? " sprite" : "")
                                        << (c.transformPosition ? " transform" : ""));
        UITween* t = MakeTween("Element", "K", c.type);
        t->isTransfromPosition = c.transformPosition;
        t->isSprite = c.sprite;
        // Every case gets all the targets, and tweenType alone decides which of them is used.
        t->showTargetPosition = Vector3(30, 40, 5);
        t->showTargetAngle = Vector3(0, 0, 90);
        t->showTargetSize = Vector2(300, 60);
        t->showTargetColor = engine::Color(1, 0.5f, 0, 1);
        engine::Graphic* image = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        // The coloured component is added after the tween, so the tween cannot rely on having
        // found it when it woke.
        if (c.type == UITween::uiColor) {
            if (c.sprite)
                sprite = t->gameObject()->AddComponent<engine::SpriteRenderer>();
            else
                image = t->gameObject()->AddComponent<engine::Image>();
        }
        auto* rect = static_cast<RectTransform*>(t->transform());
        // With both anchors at one point, sizeDelta is the size of the rectangle itself. With
        // anchors apart it would be a difference from the parent's size.
        rect->set_anchorMin(Vector2(0.5f, 0.5f));
        rect->set_anchorMax(Vector2(0.5f, 0.5f));
        t->Show();
        env.RunSeconds(0.6);
        switch (c.type) {
            case UITween::uiPosition:
                if (c.transformPosition)
                    EXPECT_EQ(rect->localPosition(), Vector3(30, 40, 5));
                else
                    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(30, 40, 5));
                break;
            case UITween::uiScale:
                EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1));
                break;
            case UITween::uiRotate:
                EXPECT_NEAR(rect->localEulerAngles().z, 90, 1e-3f);
                break;
            case UITween::uiRectTransfrom:
                EXPECT_EQ(rect->sizeDelta(), Vector2(300, 60));
                break;
            case UITween::uiColor:
                EXPECT_EQ(c.sprite ? sprite->color() : image->color(),
                          engine::Color(1, 0.5f, 0, 1));
                break;
        }
        // Removed at once, so that no element named "K" and no tween of it is left for the next
        // case.
        engine::Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(UITweenTest, AHideDuringTheShowLegWinsAndTheShowLegsEndSettlesTheHiddenStateEarly) {
    UITween* t = MakeTween("Panel", "Pause");
    GameObject* content = GameObject::Create("Content", RectTransform::StaticType());
    t->rootTarget = content;
    t->hideActive = false;
    t->showTime = 0.5f;
    // The timeline is: show leg from 0 to 0.5 s, hide called at 0.25 s, hide leg running until
    // about 1.25 s. From 0.25 to 0.5 s both legs write the scale.
    t->hideTime = 1.0f;
    t->Show();
    env.RunSeconds(0.25);
    t->Hide();
    env.Frames(1);
    // Both legs drive the scale; the later one's value is the one that shows: it shrinks.
    const float early = Scale(t).x;
    env.Frames(5);
    EXPECT_LT(Scale(t).x, early);
    EXPECT_TRUE(t->isTweening);
    EXPECT_TRUE(content->activeSelf());

    env.RunSeconds(0.2);  // the show leg has ended, the hide leg runs on
    // Both legs share the one isTweening flag, so the end of the show leg clears it while the hide
    // leg is still moving. That same end applies the current state, which is hidden by now, and so
    // the content goes off early.
    EXPECT_FALSE(t->isTweening);
    EXPECT_FALSE(UITween::GetIsTweening("Pause"));
    EXPECT_FALSE(content->activeSelf());  // hideActive applied before the hide leg is over
    EXPECT_GT(Scale(t).x, 0.0f);
    // The tween library still knows the running leg. Code that needs to know whether the element
    // is really at rest cannot go by isTweening alone here.
    EXPECT_TRUE(kits::tween::IsTweening(t->transform()));
    env.RunSeconds(0.8);
    EXPECT_EQ(Scale(t), Vector3(0, 0, 0));
}

// ---------------------------------------------------------------- instant setters

TEST_F(UITweenTest, SetTargetStopsTheRunningLegWithoutItsChainAndWritesTheTargetValue) {
    // Two kinds with different properties, to show that SetTarget writes the value belonging to
    // tweenType.
    for (UITween::UITweenType type : {UITween::uiRectTransfrom, UITween::uiScale}) {
        SCOPED_TRACE(testing::Message() << "kind " << type);
        UITween* t = MakeTween("Bar", "Bar", type);
        UITween* next = MakeTween("Next", "Next");
        t->showTargetSize = Vector2(300, 40);
        t->showTargetScale = Vector3(2, 2, 2);
        // The chain is set up only to prove that it does not run: stopping a leg must not count as
        // completing it.
        t->useTweenOverCall = true;
        t->ShowOverNextIDToPlayer = "Next";
        t->Show();
        env.Frames(3);
        t->SetTarget();
        auto* rect = static_cast<RectTransform*>(t->transform());
        if (type == UITween::uiRectTransfrom)
            EXPECT_EQ(rect->sizeDelta(), Vector2(300, 40));
        else
            EXPECT_EQ(rect->localScale(), Vector3(2, 2, 2));
        EXPECT_TRUE(t->isShow);
        EXPECT_FALSE(t->isTweening);
        // Longer than what was left of the stopped leg, so a leg that had secretly kept running
        // would have ended and shown Next by now.
        env.RunSeconds(1);
        EXPECT_FALSE(next->isShow);  // the stopped leg never completed
        engine::Object::DestroyImmediate(t->gameObject());
        // Both names are used again in the next round, where leftovers would answer to them too.
        engine::Object::DestroyImmediate(next->gameObject());
    }
}

TEST_F(UITweenTest, SetHideDuringTheShowLegStopsItAndSwitchesTheElementOff) {
    UITween* t = MakeSelfHiding("Popup", "Popup");
    // Neither the start (0) nor the target (1) of the show leg, so the check can tell SetHide's
    // value from one the leg left behind.
    t->hideScale = Vector3(0.5f, 0.5f, 0.5f);
    t->Show();
    env.Frames(5);
    t->SetHide();
    EXPECT_EQ(Scale(t), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_TRUE(Registry().empty());
    EXPECT_FALSE(kits::tween::IsTweening(t->transform()));
    // Relative legs are set absolutely too.
    t->gameObject()->SetActive(true);
    t->isRelated = true;
    // The element stands at 0.5 here. Adding the start value of 0 would leave it at 0.5; the
    // expected 0 shows that the setter writes the value as it is.
    t->SetShow();
    EXPECT_EQ(Scale(t), Vector3(0, 0, 0));
}

// ---------------------------------------------------------------- chains

TEST_F(UITweenTest, ASelfChainedElementBlinksOnEveryLegEndWithoutPilingUpLegs) {
    UITween* t = MakeTween("Blink", "Blink");
    auto* ear = t->gameObject()->AddComponent<SoundEar>();
    t->showTime = t->hideTime = 0.2f;
    t->useTweenOverCall = true;
    // The tween names itself as its successor at both ends: the end of a show leg hides it and the
    // end of a hide leg shows it, so it starts its next leg from within the completion of the
    // last.
    t->ShowOverNextIDToPlayer = "Blink";
    t->showOverIsUseShow = false;  // shown: hide
    t->HideOverNextIDToPlayer = "Blink";
    t->HideOverIsUseShow = true;  // hidden: show
    t->Show();

    int mostTweens = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        env.Frames(1);
        // Counts every active tween in the library, so legs that were left behind would add up
        // over the roughly 25 rounds instead of staying within the small limit below.
        mostTweens = std::max(mostTweens, kits::tween::TotalActiveTweens());
    }
    // 0.2 s legs for 5 s: about 25 legs, each one sounding, alternating, one at a time.
    ASSERT_GE(ear->heard.size(), 20u);
    // Show was called first, so even entries are shows. Two equal neighbours would mean that a leg
    // had been started twice or had skipped its message.
    for (size_t i = 0; i < ear->heard.size(); ++i)
        EXPECT_EQ(ear->heard[i].first, i % 2 == 0 ? "VESKUIShow" : "VESKUIHide") << i;
    EXPECT_LE(mostTweens, 3);
    EXPECT_TRUE(t->isTweening);
    const size_t before = ear->heard.size();
    env.RunSeconds(1);
    EXPECT_GT(ear->heard.size(), before);  // still going
}

TEST_F(UITweenTest, AChainDrivesAnotherNameAfterItsDelayOnUnscaledTime) {
    UITween* panel = MakeTween("Panel", "Fail");
    UITween* title = MakeTween("Title", "FailTitle");
    UITween* backdrop = MakeTween("Backdrop", "FailBack");
    panel->useTweenOverCall = true;
    panel->ShowOverNextIDToPlayer = "FailTitle";
    panel->ShowOverNextIDToPlayerDelay = 0.3f;
    panel->HideOverNextIDToPlayer = "FailBack";
    panel->HideOverIsUseShow = false;
    // With scaled time standing still, the leg, the chain's delay and the leg it starts can only
    // advance on unscaled time.
    game::TimeManager::set_scale(0);

    UITween::ShowTween("Fail");
    // The show leg is over, but the 0.3 s chain delay that starts at its end is not, so Title must
    // still be waiting.
    env.RunRealSeconds(0.55);
    EXPECT_FALSE(title->isShow);
    EXPECT_FALSE(backdrop->isHide);  // only the chain of the state the leg ended in
    // 0.85 s after the call, which covers the leg and its chain delay.
    env.RunRealSeconds(0.3);
    EXPECT_TRUE(title->isShow);

    // The same panel now ends a leg in the hidden state and follows its other chain, which hides
    // its successor because HideOverIsUseShow is false.
    UITween::HideTween("Fail");
    env.RunRealSeconds(0.55);
    EXPECT_TRUE(backdrop->isHide);  // no delay: at the end of the leg
}

TEST_F(UITweenTest, AnEndlessLegNeverEndsSoNoChainRuns) {
    UITween* t = MakeTween("Glow", "Glow");
    UITween* next = MakeTween("Next", "Next");
    // A count of -1 repeats the leg without end. The chain hangs on the completion of the leg,
    // which then never comes.
    t->showLoopTime = -1;
    t->showLoopType = kits::tween::LoopType::Yoyo;
    t->useTweenOverCall = true;
    t->ShowOverNextIDToPlayer = "Next";
    t->Show();
    env.RunSeconds(3);
    EXPECT_TRUE(t->isTweening);
    EXPECT_FALSE(next->isShow);
}

// ---------------------------------------------------------------- debug line, set-up errors

TEST_F(UITweenTest, TheDebugLineNamesTheObjectTheOperationAndTheRealTime) {
    // Half seconds are exact in binary floating point, so the clock lands on 12.5 without
    // rounding. The equality check and the text "12.5" in the message both need that.
    env.clock().set_frameSeconds(0.5);
    while (engine::Time::realtimeSinceStartup() < 12.5f)
        env.Frames(1);
    ASSERT_EQ(engine::Time::realtimeSinceStartup(), 12.5f);
    UITween* t = MakeTween("PausePanel", "Pause");
    // Makes the first entry in the log the one written by Show.
    env.log().Clear();
    t->Show();
    ASSERT_FALSE(env.log().entries().empty());
    const engine::LogEntry& line = env.log().entries().front();
    EXPECT_EQ(line.message, "PausePanel ->Show --> 12.5");
    EXPECT_EQ(line.type, engine::LogType::Error);
    EXPECT_EQ(line.contextName, "PausePanel");

    t->Hide();
    t->SetShow();
    t->SetTarget();
    t->SetHide();
    EXPECT_EQ(Actions(), (Strings{"PausePanel ->Show", "PausePanel ->Hide", "PausePanel ->SetShow",
                                  "PausePanel ->SetTarget", "PausePanel ->SetHide"}));
    t->showDebug = false;
    env.log().Clear();
    // With showDebug off the operations still run but must log nothing at all, since a debug line
    // would appear as an error.
    t->Show();
    t->SetTarget();
    EXPECT_EQ(env.log().entries().size(), 0u);
}

TEST_F(UITweenTest, AKindWithoutItsTargetOnTheObjectIsLoggedAndDoesNothing) {
    struct Case {
        const char* label;
        UITween::UITweenType type;
        bool plainObject;  // no interface rectangle
        bool sprite;
    };
    for (const Case& c :
         {Case{"size on a plain object", UITween::uiRectTransfrom, true, false},
          Case{"anchored position on a plain object", UITween::uiPosition, true, false},
          Case{"colour without a graphic", UITween::uiColor, false, false},
          Case{"sprite colour without a renderer", UITween::uiColor, false, true}}) {
        SCOPED_TRACE(c.label);
        GameObject* go = c.plainObject ? GameObject::Create("Thing")
                                       : GameObject::Create("Thing", RectTransform::StaticType());
        GameObject* content = GameObject::Create("Content");
        // Starts switched off because a show would activate it. Staying off proves that the
        // missing target is noticed before the root or the state flags are touched.
        content->SetActive(false);
        auto* t = go->AddComponent<UITween>();
        t->tweenName = "Broken";
        t->tweenType = c.type;
        t->isSprite = c.sprite;
        t->rootTarget = content;
        env.log().Clear();
        UITween::ShowTween("Broken");
        UITween::SetTweenTarget("Broken");
        // One error for each of the two calls. This tween is made without MakeTween and does not
        // turn on showDebug, whose lines are errors too and would spoil the count.
        EXPECT_EQ(env.log().Errors(), 2) << env.log().Dump();
        EXPECT_TRUE(env.log().Contains("Thing UITween(Broken)"));
        EXPECT_FALSE(t->isShow || t->isTweening);
        EXPECT_FALSE(content->activeSelf());
        env.Frames(2);
        // Neither call may leave a tween behind that would later write to a target that is not
        // there.
        EXPECT_EQ(kits::tween::TotalActiveTweens(), 0);
        engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(content);
    }
}

// ---------------------------------------------------------------- lifecycle and scene data

TEST_F(UITweenTest, CreationTakesTheStoredStateAndAutoPlayRunsBeforeTheFirstFrame) {
    // Enum fields are stored by name and object references by id. Shop refers to id 5, which comes
    // after it in the file, so references have to be resolved once all the objects exist.
    const char* kPanel = R"({"objects": [
      {"id": 1, "name": "Canvas", "transform": {"type": "RectTransform"},
       "components": [{"id": 2, "type": "Canvas"}],
       "children": [
         {"id": 3, "name": "Shop", "transform": {"type": "RectTransform"},
          "components": [{"id": 4, "type": "UITween", "fields": {
             "tweenType": "uiRectTransfrom", "tweenName": "Shop", "showEase": "OutBack",
             "hideEase": "InQuad", "showLoopType": "Yoyo", "showTargetSize": [400, 300],
             "isHide": true, "rootTarget": {"ref": 5}, "autoPlay": true}}]},
         {"id": 5, "name": "ShopContent", "transform": {"type": "RectTransform"}},
         {"id": 8, "name": "Popup", "transform": {"type": "RectTransform"},
          "components": [{"id": 9, "type": "UITween", "fields": {
             "tweenName": "Popup", "isHide": true, "rootTarget": {"ref": 8}}}]},
         {"id": 6, "name": "Badge", "transform": {"type": "RectTransform"},
          "components": [{"id": 7, "type": "UITween", "fields": {
             "tweenType": "uiScale", "tweenName": "Badge", "showTargetScale": [1, 1, 1],
             "autoPlayThisID": true}}]}]}]})";
    auto roots = engine::SceneFile::Load(nlohmann::json::parse(kPanel), env.engine().activeScene(),
                                         "shop.json");
    ASSERT_TRUE(roots.has_value()) << env.log().Dump();
    GameObject* shop = GameObject::Find("Canvas/Shop");
    auto* tween = shop->GetComponent<UITween>();
    EXPECT_EQ(tween->tweenType, UITween::uiRectTransfrom);
    EXPECT_EQ(tween->showEase, kits::tween::Ease::OutBack);
    EXPECT_EQ(tween->showLoopType, kits::tween::LoopType::Yoyo);
    // The stored fields do not mention rectTransform; the tween filled it in from its own object
    // as it was created.
    EXPECT_EQ(tween->rectTransform.get(), shop->transform());
    // The stored hidden state switched the content off on creation.
    EXPECT_FALSE(GameObject::Find("Canvas/ShopContent"));
    // One that is its own root switched itself off as it woke, so it never joined the list.
    EXPECT_FALSE(GameObject::Find("Canvas/Popup"));
    // No frame has run yet, so the stored hidden states were applied and the list was built during
    // the load itself.
    EXPECT_EQ(Registry(), (Strings{"Shop", "Badge"}));

    env.Frames(1);
    // Shop was stored as hidden, so this and the content coming back on show that auto play ran
    // and replaced the stored state.
    EXPECT_TRUE(tween->isShow);
    EXPECT_TRUE(GameObject::Find("Canvas/ShopContent"));
    auto* badge = GameObject::Find("Canvas/Badge")->GetComponent<UITween>();
    EXPECT_TRUE(badge->isShow && badge->isTweening);
    env.RunSeconds(0.6);
    EXPECT_EQ(static_cast<RectTransform*>(shop->transform())->sizeDelta(), Vector2(400, 300));
}

TEST_F(UITweenTest, ShowAndHideAllThisNameSkipWhatIsAlreadyInThatState) {
    UITween* a = MakeTween("A", "Menu");
    MakeTween("B", "Menu");
    // Called on A alone, yet B follows, because the call goes by A's tweenName.
    a->ShowAllThisName();
    a->ShowAllThisName();  // already shown
    a->HideAllThisName();
    a->HideAllThisName();
    // Four lines for four calls on two tweens: the repeated calls added nothing, where
    // unconditional ones would have made eight.
    EXPECT_EQ(Actions(), (Strings{"A ->Show", "B ->Show", "A ->Hide", "B ->Hide"}));
}

// ---------------------------------------------------------------- button trigger

class UITBtnTriggerTest : public UITweenTest {
  protected:
    game::UITBtnTrigger* MakeButton(game::UITBtnTrigger::UITweenButtonEventType type) {
        GameObject* go = GameObject::Create("Close", RectTransform::StaticType());
        go->transform()->SetParent(canvas, false);
        static_cast<RectTransform*>(go->transform())->set_anchoredPosition(Vector2(400, 200));
        // Gives the pointer something to hit; the trigger itself draws nothing.
        go->AddComponent<engine::Image>();
        auto* trigger = go->AddComponent<game::UITBtnTrigger>();
        trigger->type = type;
        // Two names, so that a test can see the order in which they are handled. A name without a
        // tween is passed over silently.
        trigger->ids = {"Menu", "Top"};
        return trigger;
    }
    // Members of the base class are built first, so env already exists when the driver is tied to
    // it.
    testsupport::UiDriver ui{env};
};

TEST_F(UITBtnTriggerTest, AnOnDownTriggerHidesEveryNameInOrderOnPressAndNothingMoreOnTheClick) {
    MakeTween("Menu1", "Menu");
    MakeTween("Top1", "Top");
    MakeTween("Menu2", "Menu");
    auto* trigger = MakeButton(game::UITBtnTrigger::OnDown);
    trigger->useShow = false;
    ui.Press("Canvas/Close");
    // The ids set the outer order and the registry the inner one: both "Menu" tweens come before
    // Top1, although Top1 was enabled before Menu2.
    EXPECT_EQ(Actions(), (Strings{"Menu1 ->Hide", "Menu2 ->Hide", "Top1 ->Hide"}));
    ui.Release();
    // The release also completes a click. The count staying at three shows that an OnDown trigger
    // reacts to neither.
    EXPECT_EQ(Actions().size(), 3u);
}

TEST_F(UITBtnTriggerTest, EachTriggerTypeAnswersItsOwnPointerEvent) {
    MakeTween("Menu1", "Menu");
    for (auto type : {game::UITBtnTrigger::OnClick, game::UITBtnTrigger::OnUp}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        auto* trigger = MakeButton(type);
        env.log().Clear();
        ui.Press("Canvas/Close");
        // Both types must wait: a click is only complete once the pointer is released, just as the
        // up event is.
        EXPECT_TRUE(Actions().empty());
        ui.Release();
        EXPECT_EQ(Actions(), Strings{"Menu1 ->Show"});
        // The next round makes another "Canvas/Close", and the driver finds its button by that
        // path.
        engine::Object::DestroyImmediate(trigger->gameObject());
    }
}

}  // namespace
