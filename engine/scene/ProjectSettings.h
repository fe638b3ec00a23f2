#pragma once
// The project's settings file, assets/ProjectSettings.json: the scenes of the build in build
// order, the object tags, the input axis names, and sections other parts of the project read
// (layers, sorting layers). Sections this class does not know are kept as they are, so a tool
// that writes the file back loses nothing. The game's typed catalogue (game/catalogue) is
// generated from this file.
//
//     {"scenes": ["Spalsh_TVG", "Cover", ...], "layers": [...32 names...],
//      "tags": ["Untagged", ...], "sortingLayers": [{"name": "Default", "uniqueID": 0}, ...],
//      "axes": ["Horizontal", ...]}
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ProjectSettings {
  public:
    ProjectSettings() = default;

    // A missing or unusable file is logged and gives settings with no scenes.
    static ProjectSettings Read(const std::filesystem::path& file);
    // The settings under the current asset root, read once (again after the root changes).
    static const ProjectSettings& Current();
    // Drops what Current read, so the next call reads the file again.
    static void Reload();

    const std::vector<std::string>& scenes() const { return scenes_; }
    // -1 when the scene is not in the build.
    int BuildIndexOf(std::string_view sceneName) const;
    // The defined object tags, in file order. Without a "tags" section the engine's own
    // (Untagged, Respawn, Finish, EditorOnly, MainCamera, Player, GameController).
    const std::vector<std::string>& tags() const { return tags_; }
    // "Untagged" always is, whatever the file says.
    bool IsTag(std::string_view tag) const;
    // The names of the input axes, in file order (empty without an "axes" section).
    const std::vector<std::string>& axes() const { return axes_; }

    // The whole file; a section that is not there reads as null.
    const nlohmann::json& data() const { return data_; }
    const nlohmann::json& section(std::string_view name) const;

    // The file's text with the scene list as it stands now and every other section unchanged.
    std::string Write() const;
    void set_scenes(std::vector<std::string> scenes) { scenes_ = std::move(scenes); }

  private:
    nlohmann::json data_ = nlohmann::json::object();
    std::vector<std::string> scenes_;
    std::vector<std::string> tags_;
    std::vector<std::string> axes_;
};

}  // namespace engine
