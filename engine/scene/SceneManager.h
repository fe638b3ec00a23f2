#pragma once
// Loading and unloading scenes by build-list name or index (ProjectSettings.json; files in
// assets/Scenes/<name>.json).
//
// A load takes effect at the end of the frame it was asked in (asynchronous ones a few frames
// later), never inside the caller's callback. A Single load first builds the new scene; only
// if its file is usable are the objects of every other scene destroyed (those kept with
// DontDestroyOnLoad stay), then the new objects get Awake and OnEnable, then
// activeSceneChanged, sceneLoaded and the "OnLevelWasLoaded" message (with the build index)
// to every active object. An Additive load adds the scene beside the others. A scene that is
// not in the build, or whose file is missing or unusable, is logged and nothing changes.
//
// Scene pointers are valid while their scene is loaded; lookups that find nothing give an
// invalid scene (IsValid() false), never null.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/UnityEvent.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
  public:
    static void LoadScene(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Never null: a scene that cannot be loaded gives an operation that is already done and
    // failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The last loaded scene cannot be unloaded (load another one instead).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view sceneName);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    // New objects go to the active scene. False (logged) for a scene that is not loaded.
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int sceneCountInBuildSettings();

    static Action<Scene*, LoadSceneMode>& sceneLoaded();
    // (the scene active before, or an invalid one when it was unloaded; the new one)
    static Action<Scene*, Scene*>& activeSceneChanged();

    // The scene handed out by lookups that find nothing.
    static Scene* InvalidScene();
};

}  // namespace engine
