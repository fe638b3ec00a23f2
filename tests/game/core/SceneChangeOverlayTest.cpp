// The two scene-change overlays: the changer (covers in real time, loads, uncovers, removes
// itself) and the fade canvas (black around a message or a scene change), also at time scale 0
// and with targets that cannot be reached.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/ChangeScene.h"
#include "game/core/FadeEffect.h"
#include "game/core/TimeManager.h"
#include "kits/tween/Shortcuts.h"
#include "tests/game/core/SceneFlowFixture.h"

namespace {

using sceneflowtest::ActiveScene;

// Counts the messages the fade canvas sends it.
class FadeReceiver : public engine::MonoBehaviour {
    ENGINE_OBJECT(FadeReceiver, engine::MonoBehaviour)
  public:
    int changes = 0;
    // Alpha lies between 0 and 1, so -1 means that no message arrived while a fader existed.
    float alphaWhenCalled = -1;
    void FadeChange() {
        ++changes;
        // Both references are tested because the canvas may be gone when the message arrives; the
        // call is counted either way.
        if (game::FadeEffect::single && game::FadeEffect::single->fader)
            alphaWhenCalled = game::FadeEffect::single->fader->color().a;
    }
    static void Reflect(engine::TypeBuilder<FadeReceiver>& t) {
        t.Method("FadeChange", &FadeReceiver::FadeChange);
    }
};

class Overlays : public sceneflowtest::SceneFlowTest {
  protected:
    // The receiver type must be known to the engine before a test adds it. The base constructor
    // has run by then, so the engine in env already exists.
    Overlays() { engine::Register<FadeReceiver>(); }
    // Finds the running changer by its object name and gives null once it has removed itself.
    // Tests look it up afresh instead of holding a pointer across the frames in which it may
    // disappear.
    game::ChangeScene* Changer() {
        engine::GameObject* go = engine::GameObject::Find("changer");
        return go ? go->GetComponent<game::ChangeScene>() : nullptr;
    }
};

TEST_F(Overlays, ChangerCoversAndUncoversInHalfASecondEachOfRealTimeAtTimeScaleZero) {
    Open("Cover");
    // With game time stopped, a cover timed by scaled time would not advance at all.
    game::TimeManager::set_scale(0.0f);
    env.Frames(1);
    game::ChangeScene::StartChange("ModeSelect", 2.0f);
    env.Frames(1);  // the changer starts
    ASSERT_NE(Changer(), nullptr);
    // Read after the frame that starts the changer, so the durations below do not include the
    // start-up frame.
    const double start = env.clock().Now();

    env.RunRealSeconds(0.4);
    EXPECT_EQ(ActiveScene(), "Cover");
    EXPECT_TRUE(Changer()->isOut);
    // The speed 2.0 is alpha per second: 0.4 s x 2.0 = 0.8. Full cover is therefore reached after
    // 1 / 2.0 = 0.5 s, which is when the scene is expected to change.
    EXPECT_NEAR(Changer()->nowalpha, 0.8f, 0.05f);
    EXPECT_NEAR(Changer()->screen->color().a, Changer()->nowalpha, 1e-6f);

    ASSERT_TRUE(env.RunUntil([&] { return ActiveScene() == "ModeSelect"; }, 30));
    EXPECT_NEAR(env.clock().Now() - start, 0.5, 0.05);
    EXPECT_EQ(game::ChangeScene::lastSceneName, "Cover");
    EXPECT_FALSE(Changer()->isOut);

    ASSERT_TRUE(env.RunUntil([&] { return !ChangerShown(); }, 60));
    // Half a second to cover and half a second to uncover make one second from the same start.
    EXPECT_NEAR(env.clock().Now() - start, 1.0, 0.05);
    // The overlay must leave the time scale as it found it and not set it back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(Overlays, ASecondMoveWhileTheChangerRunsIsIgnored) {
    Open("Cover");
    game::ChangeScene::StartChange("ModeSelect", 2.0f);
    // Refused in the same frame, before the first changer has started. The call after five frames
    // covers the other case, a changer that is already at work.
    game::ChangeScene::StartChange("Loading", 2.0f);
    env.Frames(5);
    game::ChangeScene::StartChange("Loading", 2.0f);
    EXPECT_EQ(CountNamed("changer"), 1);
    EXPECT_EQ(Changer()->loadName, "ModeSelect");
    // Longer than the one second a full change takes, so a second move that had been queued would
    // show up as another changer or another scene.
    env.RunRealSeconds(1.2);
    EXPECT_EQ(ActiveScene(), "ModeSelect");
    EXPECT_FALSE(ChangerShown());
}

TEST_F(Overlays, AMoveToASceneOutsideTheBuildUncoversTheCurrentScreen) {
    for (const char* target : {"Help", "LevelSelect", "Shop"}) {
        SCOPED_TRACE(target);
        Open("Cover");
        // Each target needs its own failed load in the log; without the clear, the error of the
        // previous target would satisfy the check.
        env.log().Clear();
        // A tween of the screen that runs through the move goes on to its end.
        auto* play = engine::GameObject::Find("Canvas/CoverPanel/Play")->transform();
        // The tween lasts 1.5 s and the two waits add up to 1.2 + 0.4 = 1.6 s. It is still running
        // when the changer has gone, and reaches scale 2 only if the failed move did not stop it.
        kits::tween::ScaleLocal(play, 2.0f, 1.5f).SetUpdate(true);
        game::ChangeScene::StartChange(target, 2.0f);
        env.RunRealSeconds(1.2);
        EXPECT_EQ(ActiveScene(), "Cover");
        EXPECT_FALSE(ChangerShown());
        env.RunRealSeconds(0.4);
        EXPECT_FLOAT_EQ(play->localScale().x, 2.0f);
        EXPECT_NE(engine::GameObject::Find("Canvas/CoverPanel/Play"), nullptr);
        EXPECT_GE(env.log().Errors(), 1) << "the failed load is logged";
        // The next move works again.
        game::ChangeScene::StartChange("ModeSelect", 2.0f);
        env.RunRealSeconds(1.2);
        EXPECT_EQ(ActiveScene(), "ModeSelect");
    }
}

TEST_F(Overlays, FadeSendsItsMessageOnceTheScreenIsClearAgainInUnscaledTime) {
    Open("Cover");
    auto* receiver = engine::GameObject::Create("Camera")->AddComponent<FadeReceiver>();
    game::TimeManager::set_scale(0.0f);
    // Half a second to black, half a second held and then the way back to clear. The checks fall
    // at about 0.5 s, when black is reached, and 0.75 s, in the middle of the hold.
    game::FadeEffect::DoFade(0.5f, receiver->gameObject(), "FadeChange", 0.5f);
    // Refused while one runs.
    game::FadeEffect::DoFade(0.1f, receiver->gameObject(), "FadeChange", 0.0f);
    env.Frames(1);
    EXPECT_EQ(CountNamed("FadeCanvas"), 1);
    // This raw pointer is valid only while the canvas lives, so it is not used after the message
    // has arrived; the end of the canvas is checked through single.
    game::FadeEffect* fade = game::FadeEffect::single.get();
    ASSERT_NE(fade, nullptr);

    env.RunRealSeconds(0.5);
    EXPECT_NEAR(fade->fader->color().a, 1.0f, 0.05f);
    env.RunRealSeconds(0.25);
    EXPECT_EQ(fade->fader->color().a, 1.0f) << "black while held";
    EXPECT_EQ(receiver->changes, 0);
    ASSERT_TRUE(env.RunUntil([&] { return receiver->changes > 0; }, 60));
    EXPECT_EQ(receiver->alphaWhenCalled, 0.0f);
    // Two more frames let the canvas remove itself and would reveal a message sent twice.
    env.Frames(2);
    EXPECT_FALSE(game::FadeEffect::single);
    EXPECT_EQ(receiver->changes, 1);
}

TEST_F(Overlays, FadeWhoseReceiverIsGoneStillClearsTheScreenAndAcceptsTheNextFade) {
    Open("Cover");
    auto* receiver = engine::GameObject::Create("Camera")->AddComponent<FadeReceiver>();
    game::FadeEffect::DoFade(0.5f, receiver->gameObject(), "FadeChange", 0.2f);
    // At 0.2 s of a 0.5 s fade the screen is still darkening, so the receiver dies well before its
    // message is due.
    env.RunRealSeconds(0.2);
    engine::Object::Destroy(receiver->gameObject());
    ASSERT_TRUE(env.RunUntil([] { return !game::FadeEffect::single; }, 120));
    EXPECT_EQ(CountNamed("FadeCanvas"), 0);
    EXPECT_TRUE(env.log().Contains("receiver of \"FadeChange\" is gone"));

    // A fade is refused while another runs, so this one reaching its receiver proves that the
    // first left nothing behind that blocks it.
    auto* other = engine::GameObject::Create("Bus")->AddComponent<FadeReceiver>();
    game::FadeEffect::DoFade(0.1f, other->gameObject(), "FadeChange", 0.0f);
    ASSERT_TRUE(env.RunUntil([&] { return other->changes == 1; }, 60));
}

TEST_F(Overlays, FadeSceneChangeLoadsWhileBlackAndRemembersTheScene) {
    Open("Cover");
    game::FadeEffect::DoChangeScene("ModeSelect", 0.5f, 0.2f);
    // The scene being left is recorded at the call itself, before the screen is black and before
    // anything has loaded.
    EXPECT_EQ(game::FadeEffect::LastSceneName, "Cover");
    // 0.4 s is short of the 0.5 s needed for black, so the old scene must still be active.
    env.RunRealSeconds(0.4);
    EXPECT_EQ(ActiveScene(), "Cover");
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "ModeSelect"; }, 20));
    ASSERT_TRUE(game::FadeEffect::single) << "the canvas lives across the change it makes";
    EXPECT_EQ(game::FadeEffect::single->fader->color().a, 1.0f);
    ASSERT_TRUE(env.RunUntil([] { return !game::FadeEffect::single; }, 60));

    // The target comes from LastSceneName, here Cover. The move then records ModeSelect in its
    // place, so a further step back would return there.
    game::FadeEffect::BackLastScene(0.2f, 0.0f);
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 60));
    EXPECT_EQ(game::FadeEffect::LastSceneName, "ModeSelect");
}

}  // namespace
