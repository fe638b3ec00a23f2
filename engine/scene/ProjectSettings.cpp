/*
 * Reads the project's JSON settings into name lists while keeping the whole parsed document for
 * other readers and for writing back. Read never gives up on a bad file: it logs and returns what
 * defaults it has. Current keeps one parsed copy for the present asset root, and Reload drops it.
 */
#include "engine/scene/ProjectSettings.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/File.h"

namespace engine {

namespace {

// The root is stored beside the settings so that Current can tell when they belong to another
// asset root.
struct Cached {
    std::filesystem::path root;
    std::unique_ptr<ProjectSettings> settings;
};
Cached& Cache() {
    static Cached cache;
    return cache;
}

// A section that is a list of names: entries that are not non-empty texts are logged and left out.
std::vector<std::string> ReadNames(const nlohmann::json& data, const char* section,
                                   const char* what) {
    // Dropped entries close the gap: ["A", 5, "B"] yields A at 0 and B at 1, so build indices
    // count the accepted names only.
    std::vector<std::string> names;
    auto it = data.find(section);
    if (it == data.end()) return names;
    if (!it->is_array()) {
        Debug::LogError(std::string("Project settings: \"") + section + "\" is not a list");
        return names;
    }
    for (const auto& name : *it) {
        if (name.is_string() && !name.get<std::string>().empty())
            names.push_back(name.get<std::string>());
        else
            Debug::LogError(std::string("Project settings: the ") + what + " entry " + name.dump() +
                            " is not a " + what + " name");
    }
    return names;
}

const std::vector<std::string>& BuiltInTags() {
    static const std::vector<std::string> tags = {
        "Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    return tags;
}

}  // namespace

ProjectSettings ProjectSettings::Read(const std::filesystem::path& file) {
    ProjectSettings s;
    // Set before the first early return, so a file that cannot be read still leaves the built-in
    // tags defined.
    s.tags_ = BuiltInTags();
    auto text = File::ReadAllText(file);
    if (!text) {
        Debug::LogError("Project settings: cannot read " + file.filename().string());
        return s;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is tested next.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Project settings: " + file.filename().string() + " is not a JSON object");
        return s;
    }
    s.data_ = std::move(j);
    s.scenes_ = ReadNames(s.data_, "scenes", "scene");
    // A section that is present replaces the built-in tags entirely, even when it yields no names.
    if (s.data_.contains("tags")) s.tags_ = ReadNames(s.data_, "tags", "tag");
    s.axes_ = ReadNames(s.data_, "axes", "axis");
    return s;
}

const ProjectSettings& ProjectSettings::Current() {
    Cached& c = Cache();
    auto root = Resources::assetRoot();
    // Replacing the settings destroys the old object, so references taken from an earlier call do
    // not survive a change of root or a Reload.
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
    // When a name is listed twice, the lower index wins.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == sceneName) return static_cast<int>(i);
    return -1;
}

bool ProjectSettings::IsTag(std::string_view tag) const {
    if (tag == "Untagged") return true;
    for (const auto& t : tags_)
        if (t == tag) return true;
    return false;
}

const nlohmann::json& ProjectSettings::section(std::string_view name) const {
    // A lasting null value, so that a missing section can still be returned by reference.
    static const nlohmann::json none;
    auto it = data_.find(name);
    return it == data_.end() ? none : *it;
}

std::string ProjectSettings::Write() const {
    // Works on a copy: the scene list is put into the text, but data() keeps showing the list that
    // was read.
    nlohmann::json j = data_;
    j["scenes"] = scenes_;
    return j.dump(2) + "\n";
}

}  // namespace engine
