#pragma once
// A loaded scene: its name, build index and root objects in order. Scenes are owned by the
// engine; code holds Scene* only while the scene is loaded (compare handles across frames).
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    enum class Kind { Normal, Kept, Templates };

    Scene(std::string name, int buildIndex, int handle, Kind kind = Kind::Normal)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle), kind_(kind) {}

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    void set_path(std::string p) { path_ = std::move(p); }
    int buildIndex() const { return buildIndex_; }
    // Unique per load; a scene loaded twice has two handles.
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_ && handle_ != 0; }
    bool IsValid() const { return handle_ != 0; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const { return roots_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    Kind kind() const { return kind_; }
    // The scene of objects kept across loads ("DontDestroyOnLoad").
    bool isKeptScene() const { return kind_ == Kind::Kept; }
    // The hidden scene holding packaged templates, whose objects never run.
    bool isTemplateScene() const { return kind_ == Kind::Templates; }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class Object;
    std::string name_;
    std::string path_;
    int buildIndex_;
    int handle_;
    Kind kind_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
