#pragma once
// Packaged materials: ".mat.json" files under Resources/,
//
//     {"shader": "Legacy Shaders/Diffuse", "renderQueue": 2000,
//      "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Exposure": 1.2},
//      "vectors": {"_Wind": [1, 0, 0, 0]},
//      "textures": {"_MainTex": {"path": "Textures/Road", "offset": [0, 0], "scale": [4, 1]}}}
//
// Every part is optional; a part that does not fit is logged with the file's name and the
// material is not made.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Material;

class MaterialLoader {
  public:
    static void Register();
    // Null with a logged error naming `source`.
    static Material* FromJson(const nlohmann::json& j, const std::string& source);
};

}  // namespace engine
