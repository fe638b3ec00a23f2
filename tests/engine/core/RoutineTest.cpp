// Routines across frames, time scales, deactivation and nesting.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;

class Runner : public engine::MonoBehaviour {
    ENGINE_OBJECT(Runner, engine::MonoBehaviour)
public:
    std::vector<std::string> steps;

    // Each pass waits one frame. After k frames, with k below n, steps holds k + 1 entries; "end"
    // is added in the same resume as the last frame entry.
    engine::Routine Frames(int n) {
        steps.push_back("begin");
        for (int i = 0; i < n; ++i) {
            co_await nullptr;
            steps.push_back("frame " + std::to_string(engine::Time::frameCount()));
        }
        steps.push_back("end");
    }
    engine::Routine Scaled(float s) {
        co_await engine::WaitForSeconds(s);
        steps.push_back("scaled");
    }
    engine::Routine Real(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        steps.push_back("real");
    }
    engine::Routine Child() {
        steps.push_back("child begin");
        co_await engine::WaitForSeconds(0.1f);
        steps.push_back("child end");
    }
    engine::Routine Parent() {
        steps.push_back("parent begin");
        co_await Child();
        steps.push_back("parent end");
    }
    // The routine keeps only the pointer, so the flag must outlive it.
    engine::Routine Until(bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        steps.push_back("until");
    }
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        steps.push_back("end of frame");
    }
    engine::Routine Throws() {
        // The wait comes first so that the exception is thrown while a frame runs and not inside
        // StartCoroutine.
        co_await nullptr;
        throw std::runtime_error("routine broke");
    }
    engine::Routine ByName() {
        steps.push_back("by name");
        co_await nullptr;
        steps.push_back("by name again");
    }

    // Only ByName is listed, so it is the one routine that can be started or stopped by a string.
    // The others are passed as routine objects.
    static void Reflect(engine::TypeBuilder<Runner>& t) { t.Method("ByName", &Runner::ByName); }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Register<Runner>();
        // The engine owns both objects. go and r are plain pointers and must not be used once the
        // object has been destroyed.
        go = GameObject::Create("runner");
        r = go->AddComponent<Runner>();
    }
    testsupport::TestEngine env;
    GameObject* go = nullptr;
    Runner* r = nullptr;
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenOnceAFrame) {
    // The body runs inside this call up to its first wait, so "begin" is there before any frame.
    // Two waits need two frames; the third shows that nothing more is added.
    r->StartCoroutine(r->Frames(2));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
    env.Frames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin", "frame 1", "frame 2", "end"}));
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroAndRealtimeWaitsGoOn) {
    r->StartCoroutine(r->Scaled(0.5f));
    r->StartCoroutine(r->Real(0.5f));
    engine::Time::set_timeScale(0);
    // One real second is enough for the realtime wait of 0.5. The scaled wait makes no progress
    // meanwhile and still needs its full 0.5 afterwards, which the 0.6 seconds below cover.
    env.RunRealSeconds(1.0);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real"}));
    engine::Time::set_timeScale(1);
    env.RunSeconds(0.6);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Routines, StopWhenTheObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    auto c = r->StartCoroutine(r->Frames(100));
    r->set_enabled(false);
    env.Frames(2);
    EXPECT_TRUE(c.IsRunning());
    // "begin" plus two frame entries: the disabled component's routine kept running. Deactivating
    // the object ends it for good, so the count is still 3 after reactivation and five more
    // frames.
    EXPECT_EQ(r->steps.size(), 3u);
    go->SetActive(false);
    EXPECT_FALSE(c.IsRunning());
    go->SetActive(true);
    env.Frames(5);
    EXPECT_EQ(r->steps.size(), 3u) << "a stopped routine never comes back";
}

TEST_F(Routines, StopWhenTheObjectIsDestroyed) {
    auto c = r->StartCoroutine(r->Frames(100));
    engine::Object::Destroy(go);
    env.Frames(1);
    // Only the handle is checked, because r went away with the object. The extra frames would
    // expose a routine that is still being resumed.
    EXPECT_FALSE(c.IsRunning());
    env.Frames(2);
}

TEST_F(Routines, AwaitingARoutineWaitsForItsEnd) {
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent begin", "child begin"}));
    env.RunSeconds(0.2);
    // The child's wait of 0.1 is over by now. One more frame lets the test hold even if the parent
    // resumes a frame after its child.
    env.Frames(1);
    EXPECT_EQ(r->steps,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(Routines, StopAllCoroutinesStopsNestedOnes) {
    r->StartCoroutine(r->Parent());
    // Only the parent was started directly, but the child it awaits must stop too. Half a second
    // is well past the child's wait, so "child end" would have shown up.
    r->StopAllCoroutines();
    env.RunSeconds(0.5);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent begin", "child begin"}));
}

TEST_F(Routines, WaitUntilEndOfFrameAndByName) {
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    r->StartCoroutine(r->EndOfFrame());
    r->StartCoroutine("ByName");
    env.Frames(2);
    // EndOfFrame was started before ByName, yet its entry comes last, because it resumes after the
    // ordinary waits of that frame. Until adds nothing while the flag is false.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"by name", "by name again", "end of frame"}));
    flag = true;
    env.Frames(1);
    EXPECT_EQ(r->steps.back(), "until");
    // An unknown name is reported in the log and does not throw.
    r->StartCoroutine("Missing");
    EXPECT_TRUE(env.log().Contains("Coroutine 'Missing' couldn't be started"));
}

TEST_F(Routines, StopByNameAndRefusalOnAnInactiveObject) {
    r->StartCoroutine("ByName");
    r->StopCoroutine("ByName");
    env.Frames(2);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"by name"}));
    go->SetActive(false);
    // A refused start returns an empty handle, so callers can test the result.
    auto c = r->StartCoroutine(r->Frames(1));
    EXPECT_FALSE(c);
    EXPECT_TRUE(env.log().Contains("is inactive"));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    auto c = r->StartCoroutine(r->Throws());
    env.Frames(2);
    EXPECT_FALSE(c.IsRunning());
    // The exception ends only this routine and the frames go on. The second frame shows that it is
    // logged once and not repeated.
    EXPECT_EQ(env.log().Count("routine broke", engine::LogType::Exception), 1);
}

}  // namespace
