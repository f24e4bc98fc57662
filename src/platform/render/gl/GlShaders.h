#pragma once
// Shader sources of the GL renderer (GL 3.3 core / GLES 3 subset; GlProgram adds the version).

namespace rs::shaders {

// Put in front of the lit and water fragment shaders: lamps(world, normal).
extern const char* const kLighting;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShieldVertex;
extern const char* const kShieldFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

}  // namespace rs::shaders
