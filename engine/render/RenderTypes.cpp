/*
 * Enters the rendering classes in the type registry in one call, then lets the material loader and
 * the canvas renderer's text measuring set themselves up.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLoader.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

void RegisterRenderTypes() {
    Register<Shader>();
    Register<Material>();
    Register<RenderTexture>();
    Register<Camera>();
    Register<Light>();
    // Renderer is abstract, as LocalBounds and BuildDraw are pure virtual; its Reflect describes
    // the fields that mesh, line and particle renderers have in common.
    Register<Renderer>();
    Register<MeshFilter>();
    Register<MeshRenderer>();
    Register<LineRenderer>();
    Register<ParticleSystem>();
    Register<ParticleSystemRenderer>();
    Register<Projector>();
    MaterialLoader::Register();
    CanvasRenderer::InstallTextMeasure();
}

}  // namespace engine
