#pragma once
// The file format of scenes (assets/Scenes/<name>.json) and templates
// (assets/Resources/<path>.prefab.json):
//
//     {"objects": [
//       {"id": 1, "name": "Car", "active": true, "tag": "Player", "layer": 8,
//        "transform": {"type": "Transform", "localPosition": [0, 0, 5],
//                      "localEulerAngles": [0, 90, 0], "localScale": [1, 1, 1]},
//        "components": [
//          {"id": 2, "type": "CarCtrl", "fields": {"speed": 30, "wheel": {"ref": 3},
//                                                  "skin": {"asset": "CarTex/red"}}}],
//        "children": [{"id": 3, "name": "Wheel"}]}]}
//
// Every key but "type" of a component is optional; an object needs nothing. Components list
// only the fields that differ from their class's defaults. "ref" names an object or component
// of the same file by its id (an object's id also stands for its transform); "asset" a packaged
// resource by path. The transform block may name another transform class ("RectTransform")
// and set its registered fields beside the three local values.
//
// Loading builds everything first without callbacks, sets the fields (references resolve
// then, every id being known), and only then runs Awake and OnEnable in file order. A file
// that cannot be used (bad JSON, a wrong shape, an unknown component type, a repeated id) is
// reported with its name and leaves nothing behind. Unknown fields and values that do not fit
// their field are warnings, or errors that fail the load in strict mode (tests).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Scene;
class Transform;

class SceneFile {
  public:
    static bool strict();
    static void set_strict(bool strict);

    // `label` names the file in log lines ("Scenes/Cover.json"). Null after logging.
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& label);

    // Builds the file's root objects into the scene, under construction: nothing runs yet.
    // None after logging when the file cannot be used; then nothing it built is left.
    static std::optional<std::vector<GameObject*>> Build(const nlohmann::json& file, Scene* scene,
                                                         const std::string& label);
    // Awake and OnEnable for the built roots that are active, in order.
    static void Finish(const std::vector<GameObject*>& roots);
    // Build, then Finish.
    static std::optional<std::vector<GameObject*>> Load(const nlohmann::json& file, Scene* scene,
                                                        const std::string& label);

    // The trees in the same format. References that leave the trees are written as none,
    // packaged resources by their path.
    static nlohmann::json Write(const std::vector<const GameObject*>& roots);
};

}  // namespace engine
