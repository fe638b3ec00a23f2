#pragma once
// A headless engine on the real assets with the scene flow's run-wide state cleared, and small
// helpers to open a scene and to find the overlays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ChangeScene.h"
#include "game/core/FadeEffect.h"
#include "game/core/Loading.h"
#include "tests/support/TestEngine.h"

namespace sceneflowtest {

inline void ResetFlowState() {
    game::ChangeScene::lastSceneName.clear();
    game::FadeEffect::LastSceneName.clear();
    game::Loading::loadName.clear();
}

// Errors other than the analytics notice that an event sent in the first seconds waits.
inline int FlowErrors(const testsupport::LogRecorder& log) {
    int n = 0;
    for (const auto& e : log.entries())
        if (e.type == engine::LogType::Error &&
            e.message.find("action bacause too early") == std::string::npos)
            ++n;
    return n;
}

inline std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene()->name();
}

class SceneFlowTest : public ::testing::Test {
  protected:
    SceneFlowTest() { ResetFlowState(); }
    ~SceneFlowTest() override { ResetFlowState(); }

    // Loads the scene at once and runs a frame so that it has started.
    void Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        env.Frames(2);
        ASSERT_EQ(ActiveScene(), scene);
    }
    bool ChangerShown() const { return engine::GameObject::Find("changer") != nullptr; }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (engine::Scene* s : {engine::SceneManager::GetActiveScene(), env.engine().keptScene()})
            for (engine::GameObject* g : s->roots())
                if (g->name() == name && !g->IsDestroyQueued()) ++n;
        return n;
    }

    testsupport::TestEngine env;
};

}  // namespace sceneflowtest
