/*
 * Turns scene requests into queued work that runs at the end of a frame. The public calls check a
 * name or index against the build list, then queue a request; EndOfFrame runs the synchronous ones
 * as a batch and moves the first asynchronous one a step further. Both kinds of load end in
 * Activate, which builds the scene, removes the others in Single mode, and notifies listeners.
 * Requests refer to scenes by handle, since a scene may vanish before its turn.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

namespace {

std::string SceneFilePath(const std::string& name) {
    return "Scenes/" + name + ".json";
}

// The operation is finished before the caller gets it, so waiting on it ends at once; failed() is
// true, and its completed handlers are not invoked.
std::shared_ptr<AsyncOperation> FailedOperation() {
    auto op = std::make_shared<AsyncOperation>();
    SceneSystem::FinishOperation(*op, false, 0.0f);
    return op;
}

// The build-list entry of a name or an index, or false after logging.
bool ResolveByName(std::string_view name, SceneSystem::Request& r) {
    int index = ProjectSettings::Current().BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError(
            "Scene '" + std::string(name) +
            "' couldn't be loaded because it has not been added to the build settings.");
        return false;
    }
    r.name = std::string(name);
    r.buildIndex = index;
    return true;
}

bool ResolveByIndex(int index, SceneSystem::Request& r) {
    const auto& scenes = ProjectSettings::Current().scenes();
    // With three scenes in the build, indices 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        Debug::LogError("Scene with build index: " + std::to_string(index) +
                        " couldn't be loaded because it has not been added to the build settings.");
        return false;
    }
    r.name = scenes[static_cast<size_t>(index)];
    r.buildIndex = index;
    return true;
}

// Hands the request to the system with a fresh operation to follow it by.
std::shared_ptr<AsyncOperation> Enqueue(SceneSystem::Request r) {
    // Synchronous loads get an operation too, though LoadScene ignores it, so both kinds finish
    // through the same code.
    r.op = std::make_shared<AsyncOperation>();
    // Copied out before the request is moved away, so the caller and the queue share the
    // operation.
    auto op = r.op;
    SceneSystem::Get().Queue(std::move(r));
    return op;
}

std::shared_ptr<AsyncOperation> QueueLoad(SceneSystem::Request r, LoadSceneMode mode, bool async) {
    r.kind = SceneSystem::Request::Kind::Load;
    r.mode = mode;
    r.async = async;
    return Enqueue(std::move(r));
}

int LoadedSceneCount() {
    int n = 0;
    for (auto& s : Engine::Get().scenes())
        if (s->isLoaded()) ++n;
    return n;
}

// Checked when asked and again when the unload runs, as scenes may come and go in between.
// False after logging.
bool CanUnload(const Scene* scene) {
    if (!scene || !scene->isLoaded() || scene->isKeptScene() || scene->isTemplateScene()) {
        Debug::LogError("Scene to unload is invalid");
        return false;
    }
    // At least one loaded scene must remain, so a count of 1 refuses the unload.
    if (LoadedSceneCount() <= 1) {
        Debug::LogError("Unloading the last loaded scene " + scene->path() + "(" + scene->name() +
                        ") is not supported. Load another scene instead.");
        return false;
    }
    return true;
}

std::shared_ptr<AsyncOperation> QueueUnload(Scene* scene) {
    if (!CanUnload(scene)) return FailedOperation();
    SceneSystem::Request r;
    r.kind = SceneSystem::Request::Kind::Unload;
    // The handle is kept instead of the pointer, which could dangle by the time the unload runs.
    r.unloadHandle = scene->handle();
    r.async = true;
    return Enqueue(std::move(r));
}

}  // namespace

// ---------------------------------------------------------------- the system

SceneSystem& SceneSystem::Get() {
    // The system is created on first use and belongs to the engine.
    return *Engine::Get().GetOrAddSystem<SceneSystem>(kOrderScenes);
}

// Sets the state without telling anyone; Complete is the step that also invokes the handlers. The
// helpers above use it because only SceneSystem may write an operation's private fields.
void SceneSystem::FinishOperation(AsyncOperation& op, bool ok, float progress) {
    op.isDone_ = true;
    op.failed_ = !ok;
    op.progress_ = progress;
}

void SceneSystem::Queue(Request r) {
    if (r.async)
        async_.push_back(std::move(r));
    else
        sync_.push_back(std::move(r));
}

void SceneSystem::EndOfFrame() {
    // What was asked during this frame; anything asked while these run waits for the next.
    auto batch = std::move(sync_);
    // A moved-from container has no guaranteed content, so it is emptied explicitly before
    // handlers can add to it.
    sync_.clear();
    for (Request& r : batch) {
        if (ReadFile(r))
            Activate(r);
        else
            Complete(r, false, 0.0f);
    }

    // One asynchronous operation at a time, in the order asked: a load held before
    // activation holds the ones behind it too.
    if (async_.empty()) return;
    Request& r = async_.front();
    if (r.kind == Request::Kind::Unload) {
        // The request leaves the queue before it runs, so handlers that queue more work find the
        // queue without it.
        Request done = std::move(r);
        async_.pop_front();
        Unload(done);
        return;
    }
    AsyncOperation& op = *r.op;
    switch (r.stage) {
        // One stage passes per frame: a load starting at stage 0 shows 0.3, then 0.6 once its file
        // is parsed, then 0.9, and can come in on the fourth pass at the earliest.
        case 0:
            op.progress_ = 0.3f;
            ++r.stage;
            return;
        case 1:
            if (!ReadFile(r)) {
                Request failed = std::move(r);
                async_.pop_front();
                // The operation is still alive here although r was moved from, because the moved
                // request now owns it; its progress stays at 0.3.
                Complete(failed, false, op.progress_);
                return;
            }
            op.progress_ = 0.6f;
            ++r.stage;
            return;
        case 2:
            op.progress_ = 0.9f;
            ++r.stage;
            return;
        default:
            // The flag is looked at only in this last stage, so holding a load back does not delay
            // reading its file.
            if (!op.allowSceneActivation_) return;
            Request ready = std::move(r);
            async_.pop_front();
            Activate(ready);
            return;
    }
}

bool SceneSystem::ReadFile(Request& r) {
    // A file parsed at an earlier stage is reused, so repeating the call does no work.
    if (r.file) return true;
    const std::string rel = SceneFilePath(r.name);
    auto path = Resources::ResolveAssetFile(rel, "SceneManager");
    if (path.empty()) {
        Debug::LogError("Scene '" + r.name + "' couldn't be loaded: its file " + rel +
                        " is missing");
        return false;
    }
    auto text = File::ReadAllText(path);
    if (!text) return false;
    r.file = SceneFile::Parse(*text, rel);
    return r.file.has_value();
}

void SceneSystem::Complete(Request& r, bool ok, float progress) {
    if (!r.op) return;
    // The state is written before the handlers run, so they see isDone and the final progress.
    // They are invoked for failures as well and must check failed().
    FinishOperation(*r.op, ok, progress);
    AsyncOperation* op = r.op.get();
    r.op->completed.Invoke(op);
}

void SceneSystem::SetActive(Scene* scene, Scene* before) {
    Engine& e = Engine::Get();
    // The engine is updated first, so handlers that ask for the active scene get the new one.
    e.SetActiveScene(scene);
    activeSceneChanged.Invoke(before, scene);
}

void SceneSystem::Activate(Request& r) {
    Engine& e = Engine::Get();
    const std::string rel = SceneFilePath(r.name);
    Scene* scene = e.CreateScene(r.name, r.buildIndex);
    scene->set_path(rel);
    // Building comes before any other scene is unloaded, so a failed build removes only the new
    // scene and leaves the rest in place.
    auto roots = SceneFile::Build(*r.file, scene, rel);
    r.file.reset();
    if (!roots) {
        e.UnloadScene(scene);
        // A failed asynchronous load keeps the progress it had reached, 0.9 at this point.
        Complete(r, false, r.op ? r.op->progress() : 0.0f);
        return;
    }
    if (r.mode == LoadSceneMode::Single) {
        // Unloading changes the engine's scene list, so the handles are gathered first and each is
        // looked up again; a scene that has gone meanwhile is skipped.
        std::vector<int> others;
        for (auto& s : e.scenes())
            if (s.get() != scene) others.push_back(s->handle());
        for (int h : others)
            if (Scene* s = e.FindSceneByHandle(h)) e.UnloadScene(s);
        // The scenes that were there before are already unloaded, so listeners are given the
        // invalid scene as the previous one.
        SetActive(scene, SceneManager::InvalidScene());
    }
    const int handle = scene->handle();
    // Runs after the old scenes are gone and the new one is active in Single mode, and before
    // completed and sceneLoaded are raised.
    SceneFile::Finish(*roots);
    Complete(r, true, 1.0f);
    // Handlers may unload what just came in; look the scene up again each time.
    if (Scene* s = e.FindSceneByHandle(handle)) sceneLoaded.Invoke(s, r.mode);
    if (r.mode == LoadSceneMode::Single) {
        // This list hides the outer roots and covers every scene plus the kept one. It is complete
        // before the first message goes out, since a receiver may create or destroy objects; a
        // reference that has become null is skipped.
        std::vector<Ref<GameObject>> roots;
        for (auto& s : e.scenes())
            for (GameObject* g : s->roots())
                roots.emplace_back(g);
        for (GameObject* g : e.keptScene()->roots())
            roots.emplace_back(g);
        for (auto& g : roots)
            if (GameObject* go = g.get())
                go->BroadcastMessage("OnLevelWasLoaded", r.buildIndex,
                                     SendMessageOptions::DontRequireReceiver);
    }
}

void SceneSystem::Unload(Request& r) {
    Engine& e = Engine::Get();
    // If the same scene was queued for unloading twice, the second request finds nothing under the
    // handle and completes as failed.
    Scene* s = e.FindSceneByHandle(r.unloadHandle);
    if (!CanUnload(s)) {
        Complete(r, false, 0.0f);
        return;
    }
    // Must be read before the unload, after which s no longer points to a scene.
    bool wasActive = e.activeScene() == s;
    e.UnloadScene(s);
    // The engine's own choice of the next active scene is confirmed here so that
    // activeSceneChanged is raised for it.
    if (wasActive) SetActive(e.activeScene(), SceneManager::InvalidScene());
    Complete(r, true, 1.0f);
}

// ---------------------------------------------------------------- the public face

void SceneManager::LoadScene(std::string_view sceneName, LoadSceneMode mode) {
    // Nothing is loaded during the call itself: the scene comes in at the end of the frame. An
    // unknown name is logged and nothing is queued.
    SceneSystem::Request r;
    if (ResolveByName(sceneName, r)) QueueLoad(std::move(r), mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneSystem::Request r;
    if (ResolveByIndex(buildIndex, r)) QueueLoad(std::move(r), mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName,
                                                             LoadSceneMode mode) {
    SceneSystem::Request r;
    // Callers get an operation even on failure, so the result can be waited on without a null
    // check.
    if (!ResolveByName(sceneName, r)) return FailedOperation();
    return QueueLoad(std::move(r), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneSystem::Request r;
    if (!ResolveByIndex(buildIndex, r)) return FailedOperation();
    return QueueLoad(std::move(r), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    return QueueUnload(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view sceneName) {
    // An unknown name yields the invalid scene, which CanUnload rejects, so the result is a failed
    // operation.
    return QueueUnload(GetSceneByName(sceneName));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return QueueUnload(GetSceneByBuildIndex(buildIndex));
}

Scene* SceneManager::GetActiveScene() {
    Scene* s = Engine::Get().activeScene();
    return s ? s : InvalidScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine& e = Engine::Get();
    bool loaded = false;
    // The pointer is only compared, never followed, until it matches a scene the engine holds, so
    // null or an outdated pointer is refused.
    for (auto& s : e.scenes())
        if (s.get() == scene && s->isLoaded()) loaded = true;
    if (!loaded) {
        Debug::LogError(
            "SceneManager.SetActiveScene failed; scene is not loaded and therefore "
            "cannot be set active");
        return false;
    }
    Scene* before = e.activeScene();
    // Choosing the scene that is already active succeeds without raising activeSceneChanged.
    if (before == scene) return true;
    SceneSystem::Get().SetActive(scene, before ? before : InvalidScene());
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(Engine::Get().scenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = Engine::Get().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        Debug::LogError("SceneManager.GetSceneAt: index " + std::to_string(index) +
                        " out of range");
        return InvalidScene();
    }
    return scenes[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    // If a scene is loaded twice, the first in the engine's list is returned.
    for (auto& s : Engine::Get().scenes())
        if (s->name() == name) return s.get();
    return InvalidScene();
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // Negative indices match nothing, so -1 does not find scenes that carry it as their index.
    for (auto& s : Engine::Get().scenes())
        if (buildIndex >= 0 && s->buildIndex() == buildIndex) return s.get();
    return InvalidScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(ProjectSettings::Current().scenes().size());
}

Action<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    // Returned by reference, so handlers are added to the system's own list.
    return SceneSystem::Get().sceneLoaded;
}

Action<Scene*, Scene*>& SceneManager::activeSceneChanged() {
    return SceneSystem::Get().activeSceneChanged;
}

Scene* SceneManager::InvalidScene() {
    static Scene invalid("", -1, 0);
    return &invalid;
}

}  // namespace engine
