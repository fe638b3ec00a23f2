#pragma once
// Combining the static meshes under a root into fewer draws. Drawing each renderer on its own
// gives the same picture, so Combine keeps them as they are; it stays for the callers that
// ask for it.
namespace engine {

class GameObject;

class StaticBatchingUtility {
  public:
    static void Combine(GameObject* root) { (void)root; }
};

}  // namespace engine
