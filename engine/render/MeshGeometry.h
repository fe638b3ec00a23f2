#pragma once
// Plain vertex data as the renderer uploads it: meshes, lines and particles all end up here.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct MeshGeometry {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // empty: the lit shader treats the faces as facing the light
    std::vector<Vector2> uvs;
    std::vector<Color> colors;                     // empty: white
    std::vector<std::vector<uint32_t>> submeshes;  // triangle lists

    void Clear() {
        positions.clear(), normals.clear(), uvs.clear(), colors.clear(), submeshes.clear();
    }
};

}  // namespace engine
