#include "engine/scene/ProjectSettings.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/File.h"

namespace engine {

namespace {
struct Cached {
    std::filesystem::path root;
    std::unique_ptr<ProjectSettings> settings;
};
Cached& Cache() {
    static Cached cache;
    return cache;
}
}  // namespace

ProjectSettings ProjectSettings::Read(const std::filesystem::path& file) {
    ProjectSettings s;
    auto text = File::ReadAllText(file);
    if (!text) {
        Debug::LogError("Project settings: cannot read " + file.filename().string());
        return s;
    }
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Project settings: " + file.filename().string() + " is not a JSON object");
        return s;
    }
    s.data_ = std::move(j);
    if (auto it = s.data_.find("scenes"); it != s.data_.end()) {
        if (!it->is_array()) {
            Debug::LogError("Project settings: \"scenes\" is not a list");
        } else {
            for (const auto& name : *it) {
                if (name.is_string() && !name.get<std::string>().empty())
                    s.scenes_.push_back(name.get<std::string>());
                else
                    Debug::LogError("Project settings: the scene entry " + name.dump() +
                                    " is not a scene name");
            }
        }
    }
    return s;
}

const ProjectSettings& ProjectSettings::Current() {
    Cached& c = Cache();
    auto root = Resources::assetRoot();
    if (!c.settings || c.root != root) {
        c.root = root;
        c.settings = std::make_unique<ProjectSettings>(Read(root / "ProjectSettings.json"));
    }
    return *c.settings;
}

void ProjectSettings::Reload() {
    Cache().settings.reset();
}

int ProjectSettings::BuildIndexOf(std::string_view sceneName) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == sceneName) return static_cast<int>(i);
    return -1;
}

const nlohmann::json& ProjectSettings::section(std::string_view name) const {
    static const nlohmann::json none;
    auto it = data_.find(name);
    return it == data_.end() ? none : *it;
}

std::string ProjectSettings::Write() const {
    nlohmann::json j = data_;
    j["scenes"] = scenes_;
    return j.dump(2) + "\n";
}

}  // namespace engine
