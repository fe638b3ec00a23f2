#pragma once
// The project's settings file, assets/ProjectSettings.json: the scenes of the build in build
// order, and sections other parts of the project read (layers, tags, input axes). Sections
// this class does not know are kept as they are, so a tool that writes the file back loses
// nothing.
//
//     {"scenes": ["Spalsh_TVG", "Cover", ...], "layers": ..., "tags": ..., "axes": ...}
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
    // The whole file; a section that is not there reads as null.
    const nlohmann::json& data() const { return data_; }
    const nlohmann::json& section(std::string_view name) const;

    // The file's text with the scene list as it stands now and every other section unchanged.
    std::string Write() const;
    void set_scenes(std::vector<std::string> scenes) { scenes_ = std::move(scenes); }

  private:
    nlohmann::json data_ = nlohmann::json::object();
    std::vector<std::string> scenes_;
};

}  // namespace engine
