#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include "engine/assets/Mesh.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class MeshFilter final : public Component {
    ENGINE_OBJECT(MeshFilter, Component)
  public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void set_sharedMesh(Mesh* m) { mesh_ = m; }
    // This filter's own copy of the mesh, made on first use, so changes stay here.
    Mesh* mesh();
    void set_mesh(Mesh* m) { mesh_ = m; }

    static void Reflect(TypeBuilder<MeshFilter>& t);

  private:
    Ref<Mesh> mesh_;
    Ref<Mesh> instance_;
};

}  // namespace engine
