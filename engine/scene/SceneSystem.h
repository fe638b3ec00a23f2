#pragma once
// The scene manager's part of the frame: pending loads and unloads, run at the end of the
// frame. One per engine, added by the first SceneManager call.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/UnityEvent.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// After the frame's destroys and before the preferences commit.
constexpr int kOrderScenes = 800;

class SceneSystem : public EngineSystem {
  public:
    struct Request {
        enum class Kind { Load, Unload } kind = Kind::Load;
        std::string name;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        int unloadHandle = 0;
        bool async = false;
        int stage = 0;  // how far an asynchronous load has come
        std::optional<nlohmann::json> file;
        std::shared_ptr<AsyncOperation> op;
    };

    static SceneSystem& Get();

    void Queue(Request r);
    void EndOfFrame() override;

    Action<Scene*, LoadSceneMode> sceneLoaded;
    Action<Scene*, Scene*> activeSceneChanged;

    void SetActive(Scene* scene, Scene* before);
    static void FinishOperation(AsyncOperation& op, bool ok, float progress);

  private:
    void Complete(Request& r, bool ok, float progress);
    // Reads and parses the scene's file; false after logging.
    bool ReadFile(Request& r);
    void Activate(Request& r);
    void Unload(Request& r);

    std::deque<Request> sync_;
    std::deque<Request> async_;
};

}  // namespace engine
