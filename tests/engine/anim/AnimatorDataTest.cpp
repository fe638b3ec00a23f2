/*
 * Loads one object with an Animator and an AudioSource from JSON text and checks that the fields
 * arrive with their values. It then runs frames, so the loaded curve and transition are shown to
 * work and not just to be stored. The text goes through the parser first, and the loader then
 * builds the objects in the active scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {

// Figures and sounds come from template files: every designer field of the animator and the
// audio source must read from them.
TEST(AnimatorData, AnimatorAndAudioSourceReadFromTemplateFiles) {
    testsupport::TestEngine env;
    // Strict mode is a static setting that outlives this test, so it is switched off right after
    // the load, before the result is asserted: a failing ASSERT returns at once.
    engine::SceneFile::set_strict(true);
    auto file =
        engine::SceneFile::Parse(R"({"objects": [{"id": 1, "name": "Operator", "components": [
        {"type": "Animator", "fields": {
            "parameters": [{"name": "Walk", "type": "Trigger"}, {"name": "Speed", "type": "Float", "defaultFloat": 0.5}],
            "states": [{"name": "stand", "length": 2, "curves": [{"path": "", "property": "localScale.y",
                        "curve": {"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3}]}}]},
                       {"name": "walk", "length": 1, "events": [{"time": 0.5, "functionName": "Footstep",
                                                                  "parameter": "String", "stringParameter": "left"}]}],
            "transitions": [{"to": "walk", "conditions": [{"parameter": "Walk", "mode": "If"}], "duration": 0}],
            "defaultState": "stand",
            "ikBones": [{"goal": "RightHand", "path": "Hand"}]}},
        {"type": "AudioSource", "fields": {"clip": {"asset": "Sounds/Buy"}, "volume": 0.5, "loop": true,
                                           "spatialBlend": 1, "minDistance": 5, "playOnAwake": false}}]}]})",
                                 "operator");
    ASSERT_TRUE(file);
    auto roots = engine::SceneFile::Load(*file, env.engine().activeScene(), "operator");
    engine::SceneFile::set_strict(false);
    ASSERT_TRUE(roots) << env.log().Dump();
    auto* a = (*roots)[0]->GetComponent<engine::Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->states.size(), 2u);
    EXPECT_EQ(a->states[1].events[0].stringParameter, "left");
    EXPECT_EQ(a->ikBones[0].goal, engine::AvatarIKGoal::RightHand);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
    env.Frames(60);
    // Sixty frames are 1 s, half of the 2 s state, so the scale is half way from 1 to 3.
    EXPECT_NEAR((*roots)[0]->transform()->localScale().y, 2.0f, 0.05f);
    a->SetTrigger("Walk");
    // The transition has a duration of 0, so one frame is enough to finish it.
    env.Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("walk"));

    auto* s = (*roots)[0]->GetComponent<engine::AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_EQ(s->clip()->name(), "Buy");
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    EXPECT_TRUE(s->loop());
    EXPECT_FLOAT_EQ(s->minDistance(), 5.0f);
    // The clip is loaded but silent, because the template turns playOnAwake off.
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
