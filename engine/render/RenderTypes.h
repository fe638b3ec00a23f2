#pragma once

namespace engine {

// The classes of engine/render for the type registry, and the material loader.
void RegisterRenderTypes();

}  // namespace engine
