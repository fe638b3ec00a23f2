#pragma once
// The built-in meshes, sized as the original engine's: a unit cube, a sphere of radius 0.5, a
// cylinder and a capsule 2 high and 1 wide, a 10 x 10 plane facing up and a unit quad facing
// -z. Triangles wind clockwise seen from the front.
#include <string>

#include "engine/render/MeshGeometry.h"

namespace engine {

class GameObject;
class Mesh;

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class Primitives {
  public:
    static MeshGeometry Build(PrimitiveType type);
    // The shared mesh of a primitive for the running engine (made once per engine).
    static Mesh* GetMesh(PrimitiveType type);
    // A new object with a MeshFilter and a MeshRenderer using the default lit material.
    static GameObject* CreatePrimitive(PrimitiveType type);
    static Mesh* ToMesh(const MeshGeometry& g, std::string name);
};

}  // namespace engine
