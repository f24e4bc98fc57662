#pragma once

namespace rs {

class Registry;

// Registers the render components (Camera, ModelRenderer, Terrain, Water, ParticleSystem,
// LineRenderer, Decal, Environment, Animation, Animator) and assets (Model, Material,
// Shader, RenderTexture, AnimationClip) with their content field names. Once per registry.
void registerRender(Registry& registry);

}  // namespace rs
