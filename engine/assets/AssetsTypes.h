#pragma once
namespace engine {
// Registers the asset classes and their resource loaders (templates, text, images, sprites,
// meshes).
void RegisterAssetsTypes();
}  // namespace engine
