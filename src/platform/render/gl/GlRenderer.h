#pragma once
// The GL 3.3 core renderer (shaders kept to the GLES 3 subset). Needs a current GL context
// (the window makes one). Meshes are built once per model and reused by every renderer of
// it; each frame draws the sky, then opaque models grouped by material, then water, then
// translucent looks and effects, for each camera; then the GUI pass over the screen.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/EffectGeometry.h"
#include "platform/render/Environment.h"
#include "platform/render/Font.h"
#include "platform/render/LampSelection.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlCanvas.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"

namespace rs {

class Model;
class RenderTexture;
class Terrain;
class Water;

struct GlRendererOptions {
  std::string fontPath = kDefaultFontPath;
};

struct FrameStats {
  int drawCalls = 0;
  long triangles = 0;
  int culled = 0;
  int effectQuads = 0;
  int lamps = 0;
};


class GlRenderer : public Renderer {
 public:
  // Throws GlError when a shader does not build, std::runtime_error when the font is missing.
  explicit GlRenderer(const GlRendererOptions& options = {});
  ~GlRenderer() override;

  void setScreenSize(const Vec2& size);
  Vec2 screenSize() const override { return screen_; }
  Canvas& canvas() override { return canvas_; }
  void render(World& world) override;
  void beginGui() override;
  void endGui() override;
  bool headless() const override { return false; }

  // The screen's pixels as RGBA rows, top row first. Call before the window swaps.
  void readScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
  const FrameStats& lastFrame() const { return stats_; }

 private:
  struct DrawItem {
    const GlMesh* mesh;
    const Material* material;
    Mat4 model;
    ShaderLook look;
  };
  struct ModelMesh {
    std::weak_ptr<Model> owner;
    std::uint32_t revision = 0;
    GlMesh mesh;
    GlMesh coarse;  // round parts with few facets, for models that cover a few pixels
  };
  struct SceneryMesh {
    std::uint32_t revision = 0;
    long lastUsed = 0;
    GlMesh mesh;
  };
  struct Target {
    std::weak_ptr<RenderTexture> owner;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    TextureId canvasId = 0;
  };

  void drawView(const Camera& camera, const EnvironmentSettings& env);
  void drawSky(const Mat4& viewProjection, const EnvironmentSettings& env);
  void gather(const Camera& camera, const Vec4 (&planes)[6]);
  void drawItems(const std::vector<DrawItem>& items, const Mat4& viewProjection,
                 const Vec3& eye, const EnvironmentSettings& env, bool translucent,
                 const Terrain* ground = nullptr);
  void drawWater(const Mat4& viewProjection, const Vec3& eye, const EnvironmentSettings& env);
  void drawEffects(const Mat4& viewProjection, const Vec3& eye, const EnvironmentSettings& env);
  const ModelMesh& modelMesh(const std::shared_ptr<Model>& model);
  GlMesh& sceneryMesh(std::uint64_t key, std::uint32_t revision, bool& rebuild);
  Target& targetFor(const std::shared_ptr<RenderTexture>& texture);
  void setLampUniforms(const GlProgram& program) const;
  void setLitUniforms(const Mat4& viewProjection, const Vec3& eye, const EnvironmentSettings& env,
                      const Terrain* ground);
  void setGroundUniforms(const GlProgram& lit, const Terrain& ground);
  const GlProgram& litProgram(bool ground) const { return lit_[ground ? 1 : 0][lamps_.count() > 0 ? 1 : 0]; }
  void drawShadows(const Mat4& viewProjection, const Vec3& eye, const EnvironmentSettings& env);
  void uploadGroundMap(const Terrain& terrain);
  void purge();

  Vec2 screen_{1280.0f, 720.0f};
  GlCanvas canvas_;
  // The lit program for models and for the ground (streets, sea-bed light), each without and
  // with lamps: [ground][lamps].
  GlProgram lit_[2][2];
  GlProgram shield_;
  GlProgram water_;
  GlProgram sky_;
  GlProgram starSky_;
  GlProgram effect_;
  GLuint patterns_ = 0;   // the detail textures, one layer per SurfacePattern
  GLuint groundMap_ = 0;  // the sea bed's heights, for the water's shallows and surf
  const Terrain* groundMapOf_ = nullptr;
  std::uint32_t groundMapRevision_ = 0;
  GLuint emptyVao_ = 0;
  GLuint effectVao_ = 0;
  GLuint effectVbo_ = 0;
  std::size_t effectCapacity_ = 0;

  std::unordered_map<const Model*, ModelMesh> models_;
  std::unordered_map<std::uint64_t, SceneryMesh> scenery_;
  std::unordered_map<const RenderTexture*, Target> targets_;
  std::vector<Camera*> order_;
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> translucent_;
  std::vector<DrawItem> terrain_;
  std::vector<const Drawable*> waters_;
  std::vector<EffectVertex> blended_;
  std::vector<EffectVertex> additive_;
  std::vector<EffectVertex> shadows_;
  LampSelection lamps_;  // this view's
  const Terrain* ground_ = nullptr;  // the first terrain: its streets, its sea bed
  const Water* sea_ = nullptr;       // the first water: its height lights the sea bed
  std::vector<Vec3> linePoints_;
  MeshData scratch_;
  FrameStats stats_;
  long frame_ = 0;
  double time_ = 0.0;
};

}  // namespace rs
