/*
 * Draws the world's drawables through its cameras, first those that render into textures, then
 * those for the screen. For a view, gather() sorts what the camera can see into lists, and the
 * draw steps then empty those lists into GL in a fixed order: land and solid models, sky, shadows,
 * water, translucent models, effects. Meshes are built on first use, cached by model or by scenery
 * key, and swept now and then once their owners are gone or they fall out of use. The draw lists
 * point into those caches, so sweeping waits until the views are done. The GUI pass goes between
 * beginGui() and endGui(), after render().
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/Light.h"
#include "platform/render/LightGeometry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PatternTextures.h"
#include "platform/render/ShadowDisc.h"
#include "platform/render/Terrain.h"
#include "platform/render/Water.h"
#include "platform/render/gl/GlShaders.h"

namespace rs {
namespace {

// Frames between sweeps of meshes whose models or terrains are gone.
constexpr long kPurgeInterval = 600;
// Far models: facets around round parts, and the share of the view's height below which a
// model counts as far (its radius under about 15 pixels at 720p).
constexpr int kCoarseSegments = 5;
// Terrain cells per side of one chunk: small enough to skip the land behind the camera,
// large enough to keep draw calls few.
constexpr int kTerrainChunk = 16;
// Chunks per side at most (their index fits the mesh key); a larger field gets larger chunks.
constexpr int kMaxTerrainChunks = 32;
// gather() compares a model's radius with this share of half the view's height: at 720 pixels that
// is 0.04 * 360 = 14.4 pixels.
constexpr float kCoarseScreenShare = 0.04f;
// Surface detail fades out between these distances, so far hills do not shimmer.
constexpr float kDetailFadeStart = 90.0f;
// Both distances are sent to the lit programs once, in the constructor.
constexpr float kDetailFadeEnd = 320.0f;
// The sea bed shows its light patterns down to this depth.
constexpr float kCausticsDepth = 7.0f;
// Unit 0 is made active again after these units are bound, so the texture uploads in targetFor()
// and uploadGroundMap() do not displace what they hold.
constexpr GLint kPatternUnit = 1;
constexpr GLint kGroundMapUnit = 2;

// Builds the six view planes in world space from the rows of the view-projection matrix. A point
// is inside when -w <= x, y, z <= w in clip space, so x >= -w becomes row3 + row0 and x <= w
// becomes row3 - row0. glm stores columns first, hence m[column][row].
void extractPlanes(const Mat4& m, Vec4 (&planes)[6]) {
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes[0] = row3 + row0;
  planes[1] = row3 - row0;
  planes[2] = row3 + row1;
  planes[3] = row3 - row1;
  planes[4] = row3 + row2;
  planes[5] = row3 - row2;
  // With unit normals, dot(normal, point) + w is a distance in world units that sphereVisible()
  // can compare with a radius.
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
}

// Rejects a sphere that lies wholly behind one plane: at a signed distance of -5 a radius of 4 is
// out and a radius of 6 stays. A sphere near a corner of the view may pass although it is outside,
// which costs a draw but does not lose anything visible.
bool sphereVisible(const Vec4 (&planes)[6], const Vec3& centre, float radius) {
  for (const Vec4& p : planes) {
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
  }
  return true;
}

// Packs entity serial, part and kind into one number: 3 low bits for the kind, 10 for the part,
// the rest for the serial. Serial 5, part 3 and a kind of value 2 give ((5 * 1024 + 3) * 8) + 2 =
// 40986. A part must stay below 1024, or it would run into the serial and two entities could share
// a mesh.
std::uint64_t sceneryKey(const Drawable& d, std::uint64_t part = 0) {
  return (((d.entity().serial() << 10) | part) << 3) | static_cast<std::uint64_t>(d.kind());
}

Vec3 rgb(const Color& c) { return Vec3(c.r, c.g, c.b); }

void setVec3(GLint location, const Vec3& v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

GlRenderer::GlRenderer(const GlRendererOptions& options)
    : canvas_(options.fontPath),
      shield_("shield", shaders::kShieldVertex, shaders::kShieldFragment),
      water_("water", shaders::kWaterVertex,
             (std::string(shaders::kLighting) + shaders::kWaterFragment).c_str()),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      starSky_("night sky", shaders::kSkyVertex, (std::string("#define STARS 1\n") + shaders::kSkyFragment).c_str()),
      effect_("effect", shaders::kEffectVertex, shaders::kEffectFragment) {
  // Four variants of one source, indexed by ground and lamps, so that a draw does not pay for
  // street, sea bed or lamp code it does not need. The defines must precede the shared source that
  // tests them.
  for (int ground = 0; ground < 2; ++ground) {
    for (int lamps = 0; lamps < 2; ++lamps) {
      const std::string defines = std::string(ground ? "#define GROUND 1\n" : "") + (lamps ? "#define LAMPS 1\n" : "");
      lit_[ground][lamps] = GlProgram(ground ? "ground" : "lit", (defines + shaders::kLitVertex).c_str(),
                                      (defines + shaders::kLighting + shaders::kLitFragment).c_str());
    }
  }
  std::vector<std::uint8_t> texels;
  generatePatternTextures(texels);
  glGenTextures(1, &patterns_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, patterns_);
  // One layer per pattern, so a mesh can mix patterns without texture changes. The layer order
  // must match the SurfacePattern values that index the tile sizes below.
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kPatternTextureSize, kPatternTextureSize, kPatternCount, 0,
               GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  // One mip level a sample: the software renderer pays for every texel it blends.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glGenTextures(1, &groundMap_);
  float tiles[kPatternCount];
  for (int i = 0; i < kPatternCount; ++i) tiles[i] = patternTileSize(static_cast<SurfacePattern>(i));
  // Uniform values stay with their program, so these are set once here and not again per frame.
  // glUniform calls act on the program in use, hence the use() first.
  for (const GlProgram* program : {&lit_[0][0], &lit_[0][1], &lit_[1][0], &lit_[1][1]}) {
    program->use();
    glUniform1i(program->uniform("uPatterns"), kPatternUnit);
    glUniform1fv(program->uniform("uTileSize"), kPatternCount, tiles);
    glUniform2f(program->uniform("uDetailFade"), kDetailFadeStart, kDetailFadeEnd);
  }
  water_.use();
  glUniform1i(water_.uniform("uGroundMap"), kGroundMapUnit);
  glUseProgram(0);
  // A core profile refuses to draw without a vertex array bound, even when no attributes are read;
  // drawSky() binds this one.
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &effectVao_);
  glGenBuffers(1, &effectVbo_);
  // The vertex array records the buffer's name and layout, not its storage. drawShadows() and
  // drawEffects() can therefore enlarge the buffer later without describing the attributes again.
  glBindVertexArray(effectVao_);
  glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(EffectVertex, position)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(EffectVertex, color)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(EffectVertex, uv)));
  glBindVertexArray(0);
  opaque_.reserve(1024);
  translucent_.reserve(64);
  terrain_.reserve(256);
  waters_.reserve(4);
  // Effects take six vertices a quad, so this holds 2048 quads before the list has to grow.
  blended_.reserve(std::size_t{6} * 2048);
  additive_.reserve(std::size_t{6} * 2048);
  shadows_.reserve(std::size_t{6} * 256);
  order_.reserve(8);
}

// Frees the names held as plain numbers. Programs, canvas and cached meshes free theirs in their
// own destructors after this body, so the GL context must outlive the whole object.
GlRenderer::~GlRenderer() {
  for (auto& [key, t] : targets_) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
  }
  glDeleteTextures(1, &patterns_);
  glDeleteTextures(1, &groundMap_);
  glDeleteBuffers(1, &effectVbo_);
  glDeleteVertexArrays(1, &effectVao_);
  glDeleteVertexArrays(1, &emptyVao_);
}

void GlRenderer::setScreenSize(const Vec2& size) {
  screen_ = size;
  canvas_.setSize(size);
}

// Returns the full and coarse meshes of a model, rebuilding both when its revision changes. The
// reference points into the cache and holds until the entry is purged.
const GlRenderer::ModelMesh& GlRenderer::modelMesh(const std::shared_ptr<Model>& model) {
  auto it = models_.find(model.get());
  if (it != models_.end()) {
    // The map is keyed by address, and a new model can get the address of a deleted one. Comparing
    // owners tells them apart: two pointers are equivalent here when neither orders before the
    // other.
    const bool same = !it->second.owner.owner_before(model) && !model.owner_before(it->second.owner);
    if (same && it->second.revision == model->revision()) return it->second;
  } else {
    it = models_.emplace(model.get(), ModelMesh{}).first;
  }
  ModelMesh& entry = it->second;
  entry.owner = model;
  entry.revision = model->revision();
  model->buildMesh(scratch_);
  // The scratch mesh is reused for the coarse build, so the full one must be uploaded first.
  entry.mesh.upload(scratch_);
  // The smaller count wins, so the coarse mesh is not finer than the full one: 16 segments become
  // 5, while 3 stay 3.
  model->buildMesh(scratch_, std::min(model->segments, kCoarseSegments));
  entry.coarse.upload(scratch_);
  return entry;
}

// Finds or creates a scenery mesh and stamps it as used in this frame. The new revision is stored
// at once, so a caller that gets rebuild == true must build and upload the mesh before using it. A
// mesh that came out empty asks for a rebuild again next time.
GlMesh& GlRenderer::sceneryMesh(std::uint64_t key, std::uint32_t revision, bool& rebuild) {
  auto [it, inserted] = scenery_.try_emplace(key);
  rebuild = inserted || it->second.revision != revision || it->second.mesh.empty();
  it->second.revision = revision;
  it->second.lastUsed = frame_;
  return it->second.mesh;
}

// Returns the framebuffer for a render texture, creating it on first use and giving it new storage
// when the size or the owner changes. The GL names and the canvas id are kept through such
// changes, so ids already handed to the GUI stay valid.
GlRenderer::Target& GlRenderer::targetFor(const std::shared_ptr<RenderTexture>& texture) {
  Target& t = targets_[texture.get()];
  // A fresh entry has framebuffer 0 and so does not count as the same. The owner test catches a
  // new texture at a recycled address, as in modelMesh().
  const bool same = t.framebuffer && !t.owner.owner_before(texture) && !texture.owner_before(t.owner);
  // GL cannot render into a zero-sized attachment, so a side is at least one pixel.
  const int w = std::max(1, texture->width);
  const int h = std::max(1, texture->height);
  if (same && t.width == w && t.height == h) return t;
  if (!t.framebuffer) {
    glGenFramebuffers(1, &t.framebuffer);
    glGenTextures(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
  }
  t.owner = texture;
  t.width = w;
  t.height = h;
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mipmaps; with level 0 alone the texture would be incomplete and
  // could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  if (!t.canvasId) t.canvasId = canvas_.adoptRenderTarget(t.color);
  texture->setTexture(t.canvasId);
  return t;
}

// Draws one frame: settles the environment, orders the cameras, draws their views, then does the
// upkeep. It ends with the screen's framebuffer bound.
void GlRenderer::render(World& world) {
  ++frame_;
  time_ = world.time().unscaledTime();  // the shield shimmers on in the pause menu
  stats_ = FrameStats{};
  EnvironmentSettings env;
  for (const Drawable* d : drawables()) {
    if (d->kind() == DrawableKind::Environment) {
      // The first environment found wins; without one the default settings stay.
      env = static_cast<const Environment*>(d)->settings();
      break;
    }
  }
  env.sunDirection = normalizedOrZero(env.sunDirection);
  // A zero vector has no direction to light from, so the sun falls back to shining straight down.
  if (env.sunDirection == Vec3(0.0f)) env.sunDirection = Vec3(0.0f, -1.0f, 0.0f);

  // Pictures drawn into textures first, so the screen's GUI pass can show them.
  order_.assign(cameras().begin(), cameras().end());
  // Cameras with a texture go first, then lower depth before higher, so a later screen camera
  // draws over an earlier one. Screen cameras of depth 0 and 1 and a texture camera of depth 5 run
  // as 5, 0, 1.
  auto before = [](const Camera* a, const Camera* b) {
    const bool at = a->targetTexture != nullptr;
    const bool bt = b->targetTexture != nullptr;
    if (at != bt) return at;
    return a->depth < b->depth;
  };
  // Insertion sort: stable, in place (std::stable_sort would allocate each frame), and there
  // are only a few cameras.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    // before() is strict, so cameras that tie are not swapped and keep the order of cameras().
    for (std::size_t j = i; j > 0 && before(order_[j], order_[j - 1]); --j) std::swap(order_[j], order_[j - 1]);
  }
  bool screenDrawn = false;
  for (const Camera* camera : order_) {
    drawView(*camera, env);
    screenDrawn = screenDrawn || !camera->targetTexture;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!screenDrawn) {
    // No camera looks at the screen (between scenes): show black, not last frame's leftovers.
    glViewport(0, 0, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
    // Clearing obeys the depth mask; with writes off the depth buffer would keep its old contents.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Only after the views are drawn, because the draw lists hold pointers to cached meshes that a
  // purge may delete. gather() clears those lists before they are used again.
  if (frame_ % kPurgeInterval == 0) purge();
  // A driver error is logged (first frame, then now and then) rather than checked per call.
  if (frame_ == 1 || frame_ % kPurgeInterval == 0) {
    // GL can hold several error flags and returns one per call, so the loop reads until none is
    // left.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
      char line[64];
      std::snprintf(line, sizeof line, "GL error 0x%04x while drawing", static_cast<unsigned>(e));
      world.log().write(line);
    }
  }
}

// Drops cache entries whose model or texture is gone, and scenery that has not been used lately.
// It needs the GL context, as erased meshes delete their buffers.
void GlRenderer::purge() {
  std::erase_if(models_, [](const auto& kv) { return kv.second.owner.expired(); });
  // Scenery last used in frame 599 goes at the sweep of frame 1200 (601 > 600); last used in frame
  // 600, it stays until frame 1800.
  std::erase_if(scenery_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kPurgeInterval; });
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (it->second.owner.expired()) {
      canvas_.destroyTexture(it->second.canvasId);
      // A target holds plain GL names, so erasing the entry alone would leak them.
      glDeleteFramebuffers(1, &it->second.framebuffer);
      glDeleteTextures(1, &it->second.color);
      glDeleteRenderbuffers(1, &it->second.depth);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

// Draws one camera's view into its texture or the screen. The steps below depend on GL state the
// earlier ones leave behind: each restores depth writes and culling where it changed them.
void GlRenderer::drawView(const Camera& camera, const EnvironmentSettings& env) {
  int width = static_cast<int>(screen_.x);
  int height = static_cast<int>(screen_.y);
  if (camera.targetTexture) {
    const Target& t = targetFor(camera.targetTexture);
    // targetFor() binds the framebuffer only when it sets up storage, so it is bound here in
    // either case.
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    width = t.width;
    height = t.height;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Targets are at least one pixel per side, so this catches a screen without area, for which the
  // aspect below would divide by zero.
  if (width <= 0 || height <= 0) return;
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  const Color& bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  // Other modes keep the colour already there: drawSky() covers it in Sky mode, and otherwise this
  // view is laid over the earlier picture.
  glClear(camera.clearFlags == CameraClear::SolidColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                                        : GL_DEPTH_BUFFER_BIT);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const Mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
  const Vec3 eye = camera.transform().position();

  Vec4 planes[6];
  extractPlanes(viewProjection, planes);
  gather(camera, planes);
  // The busiest view of the frame counts here, whereas draw calls and triangles add up over the
  // views.
  stats_.lamps = std::max(stats_.lamps, lamps_.count());

  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a surface at exactly the cleared depth can still be drawn.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // faces are clockwise seen from the front (left-handed world)
  // Land and solid models write the depth that the later steps test against. The water also writes
  // depth, so translucent models and effects below its surface are hidden by it, while the shadows
  // are blended before it and show through.
  drawItems(terrain_, viewProjection, eye, env, false, ground_);
  drawItems(opaque_, viewProjection, eye, env, false);
  // The sky fills what the opaque scene left: no shading of hidden sky pixels.
  if (camera.clearFlags == CameraClear::Sky) drawSky(viewProjection, env);
  drawShadows(viewProjection, eye, env);
  drawWater(viewProjection, eye, env);
  drawItems(translucent_, viewProjection, eye, env, true);
  drawEffects(viewProjection, eye, env);
  // drawEffects() leaves blending on when it has drawn something, so the state is put back here.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::drawSky(const Mat4& viewProjection, const EnvironmentSettings& env) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // The stars have a program of their own: day skies do not pay for them on every pixel.
  const GlProgram& sky = env.stars > 0.0f ? starSky_ : sky_;
  sky.use();
  // The inverse matrix takes screen positions back to world space, which is how a pass without
  // geometry can find the view direction of a pixel.
  glUniformMatrix4fv(sky.uniform("uInverseViewProj"), 1, GL_FALSE,
                     glm::value_ptr(glm::inverse(viewProjection)));
  setVec3(sky.uniform("uTop"), rgb(env.skyTop));
  setVec3(sky.uniform("uHorizon"), rgb(env.skyHorizon));
  setVec3(sky.uniform("uGround"), rgb(env.ground));
  setVec3(sky.uniform("uSunDir"), env.sunDirection);
  setVec3(sky.uniform("uSunColor"), rgb(env.sunColor));
  glUniform1f(sky.uniform("uStars"), std::clamp(env.stars, 0.0f, 1.0f));
  glBindVertexArray(emptyVao_);
  // Three vertices without attributes; the vertex shader has just their index to work from.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Walks the drawables once and fills the lists for this camera. The draw steps run after the walk,
// so ground_ and sea_ are known to them whatever order the drawables come in. Draw items keep mesh
// addresses, so the caches must not move their entries when they grow.
void GlRenderer::gather(const Camera& camera, const Vec4 (&planes)[6]) {
  opaque_.clear();
  translucent_.clear();
  terrain_.clear();
  waters_.clear();
  blended_.clear();
  additive_.clear();
  shadows_.clear();
  lamps_.clear();
  ground_ = nullptr;
  sea_ = nullptr;
  const Transform& ct = camera.transform();
  const Vec3 right = ct.right();
  const Vec3 up = ct.up();
  const Vec3 eye = ct.position();
  // Half the view's height at distance 1; times a distance it gives half the height there.
  const float lensHeight = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
  for (const Drawable* d : drawables()) {
    if (!camera.drawsLayer(d->entity().layer())) continue;
    switch (d->kind()) {
      case DrawableKind::Model: {
        const auto& r = static_cast<const ModelRenderer&>(*d);
        if (!r.model || r.model->partCount() == 0) break;
        const ModelMesh& meshes = modelMesh(r.model);
        const GlMesh* mesh = &meshes.mesh;
        if (mesh->empty()) break;
        const Mat4 m = r.transform().localToWorldMatrix();
        const Vec3 centre(m * Vec4(mesh->center(), 1.0f));
        // The columns' lengths are the scales along the axes. The largest one keeps the sphere
        // around an unevenly scaled mesh: radius 3 with scales 1, 2, 1 gives 6.
        const float scale = std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
        const float radius = mesh->radius() * scale;
        if (!sphereVisible(planes, centre, radius)) {
          ++stats_.culled;
          break;
        }
        const float distance = glm::length(centre - eye);
        // With a field of view of 60 degrees and a distance of 100, models of radius below 0.04 *
        // 100 * 0.577 = 2.3 turn coarse. Orthographic views are left out because size there does
        // not shrink with distance.
        if (!camera.orthographic && radius < kCoarseScreenShare * distance * lensHeight &&
            !meshes.coarse.empty()) {
          mesh = &meshes.coarse;
        }
        const Material* mat = r.material.get();
        const ShaderLook look = mat ? mat->look() : ShaderLook::Opaque;
        DrawItem item{mesh, mat, m, look};
        // Translucent items stay in the order of the drawables; the sort at the end touches the
        // opaque ones alone.
        if (mat && mat->translucent()) translucent_.push_back(item);
        else opaque_.push_back(item);
        break;
      }
      case DrawableKind::Terrain: {
        const auto& t = static_cast<const Terrain&>(*d);
        // The first terrain drawn by this camera supplies the street settings for the land and the
        // height map for the water.
        if (!ground_) ground_ = &t;
        // Position alone places a terrain; its rotation and scale are ignored, so the chunk's
        // radius needs no scaling below.
        const Mat4 model = compose(t.transform().position(), Quat(1, 0, 0, 0), Vec3(1.0f));
        const int cells = t.cellsPerSide();
        // Rounding up keeps the count at 32 chunks a side or fewer. 128 cells give chunks of 16
        // and 8 a side; 1000 cells give (1000 + 31) / 32 = 32 cells a chunk and 32 chunks a side,
        // so the highest part is 31 * 32 + 31 = 1023, the last that fits the key.
        const int chunkCells =
            std::max(kTerrainChunk, (cells + kMaxTerrainChunks - 1) / kMaxTerrainChunks);
        const int chunks = (cells + chunkCells - 1) / chunkCells;
        for (int cz = 0; cz < chunks; ++cz) {
          for (int cx = 0; cx < chunks; ++cx) {
            bool rebuild = false;
            const auto part = static_cast<std::uint64_t>(cz) * static_cast<std::uint64_t>(chunks) +
                              static_cast<std::uint64_t>(cx);
            // Looked up before the visibility test, so chunks behind the camera are stamped as
            // used and are not purged while their terrain is drawn.
            GlMesh& mesh = sceneryMesh(sceneryKey(t, part), t.revision(), rebuild);
            if (rebuild) {
              // The end of the last chunk can pass the edge of the field: 130 cells in chunks of
              // 16 ask for cells up to 144.
              t.buildMesh(scratch_, cx * chunkCells, cz * chunkCells, (cx + 1) * chunkCells,
                          (cz + 1) * chunkCells);
              mesh.upload(scratch_);
            }
            if (mesh.empty()) continue;
            if (!sphereVisible(planes, Vec3(model * Vec4(mesh.center(), 1.0f)), mesh.radius())) {
              ++stats_.culled;
              continue;
            }
            terrain_.push_back(DrawItem{&mesh, nullptr, model, ShaderLook::Opaque});
          }
        }
        break;
      }
      case DrawableKind::Water:
        // The first water supplies the level, strength and clock of the light patterns on the sea
        // bed.
        if (!sea_) sea_ = static_cast<const Water*>(d);
        waters_.push_back(d);
        break;
      case DrawableKind::Particles: {
        const auto& p = static_cast<const ParticleSystem&>(*d);
        appendParticles(p, right, up, p.additive ? additive_ : blended_);
        break;
      }
      case DrawableKind::Line: {
        const auto& l = static_cast<const LineRenderer&>(*d);
        appendLine(l, eye, linePoints_, l.additive ? additive_ : blended_);
        break;
      }
      case DrawableKind::Decal: appendDecal(static_cast<const Decal&>(*d), blended_); break;
      case DrawableKind::Light: {
        const auto& l = static_cast<const Light&>(*d);
        // A lamp whose range lies outside the view cannot light anything in it, so it does not
        // compete for a place. Its beam is added regardless.
        if (sphereVisible(planes, l.transform().position(), l.range)) lamps_.offer(l, eye);
        appendBeam(l, eye, additive_);
        break;
      }
      case DrawableKind::Shadow: {
        const auto& sd = static_cast<const ShadowDisc&>(*d);
        if (sphereVisible(planes, sd.transform().position(), sd.size)) appendShadow(sd, shadows_);
        break;
      }
      case DrawableKind::Environment: break;
    }
  }
  // One program and material change per group rather than per model.
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material != b.material) return a.material < b.material;
    return a.mesh < b.mesh;
  });
}

// Sends the gathered lamps to the program in use. Variants built without lamps lack these
// uniforms; their location is then -1, which GL ignores.
void GlRenderer::setLampUniforms(const GlProgram& program) const {
  glUniform1i(program.uniform("uLightCount"), lamps_.count());
  // Leaves before taking the address of a first element that may not exist.
  if (lamps_.count() == 0) return;
  glUniform4fv(program.uniform("uLightPos"), lamps_.count(), glm::value_ptr(lamps_.positions()[0]));
  glUniform4fv(program.uniform("uLightColor"), lamps_.count(), glm::value_ptr(lamps_.colors()[0]));
  glUniform4fv(program.uniform("uLightDir"), lamps_.count(), glm::value_ptr(lamps_.directions()[0]));
}

// Binds the lit variant for ground or models and sets what stays the same for the whole list. A
// ground pointer selects the ground variant and adds its street and sea bed settings.
void GlRenderer::setLitUniforms(const Mat4& viewProjection, const Vec3& eye,
                                const EnvironmentSettings& env, const Terrain* ground) {
  const GlProgram& lit = litProgram(ground != nullptr);
  lit.use();
  glActiveTexture(GL_TEXTURE0 + kPatternUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, patterns_);
  glActiveTexture(GL_TEXTURE0);
  setLampUniforms(lit);
  glUniformMatrix4fv(lit.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  setVec3(lit.uniform("uSunDir"), env.sunDirection);
  setVec3(lit.uniform("uSunColor"), rgb(env.sunColor));
  setVec3(lit.uniform("uAmbient"), rgb(env.ambientColor));
  setVec3(lit.uniform("uCameraPos"), eye);
  glUniform2f(lit.uniform("uFog"), env.fogStart, env.fogEnd);
  // The fog takes the horizon's colour, so distant land fades into the sky behind it.
  setVec3(lit.uniform("uFogColor"), rgb(env.skyHorizon));
  if (ground) setGroundUniforms(lit, *ground);
}

void GlRenderer::setGroundUniforms(const GlProgram& lit, const Terrain& ground) {
  const bool city = ground.style == TerrainStyle::City;
  glUniform4f(lit.uniform("uStreets"), city ? 1.0f : 0.0f, city ? ground.streetSpacing : 1.0f,
              city ? ground.streetWidth : 0.0f, city ? ground.flatRadius : 0.0f);
  if (city) {
    const Vec3 corner = ground.transform().position();
    // A terrain's position is its corner, not its middle: a corner at -1000 with a size of 2000
    // puts the centre at 0.
    const float middle = ground.heightField().size * 0.5f;
    glUniform2f(lit.uniform("uStreetCentre"), corner.x + middle, corner.z + middle);
    setVec3(lit.uniform("uAsphalt"), rgb(ground.asphaltColor));
  }
  // Without water the strength is 0, and the other values have no sea to describe.
  const float caustics = sea_ ? sea_->caustics : 0.0f;
  glUniform4f(lit.uniform("uCaustics"), caustics, sea_ ? sea_->transform().position().y : 0.0f,
              static_cast<float>(sea_ ? sea_->world().time().time() : 0.0), kCausticsDepth);
}

// Draws a list with the lit or shield program, changing program and material uniforms only where
// neighbouring items differ. This is why gather() sorts the opaque list by material.
void GlRenderer::drawItems(const std::vector<DrawItem>& items, const Mat4& viewProjection,
                           const Vec3& eye, const EnvironmentSettings& env, bool translucent,
                           const Terrain* ground) {
  if (items.empty()) return;
  if (translucent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent surfaces still test depth but do not write it, or the nearer one drawn first
    // would cut out those behind it.
    glDepthMask(GL_FALSE);
  }
  setLitUniforms(viewProjection, eye, env, ground);
  const GlProgram& lit = litProgram(ground != nullptr);
  const GLint litModel = lit.uniform("uModel");
  const GLint litNormal = lit.uniform("uNormalMatrix");
  const GLint litTint = lit.uniform("uTint");
  const GLint litUnlit = lit.uniform("uUnlit");
  shield_.use();
  glUniformMatrix4fv(shield_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  setVec3(shield_.uniform("uCameraPos"), eye);
  setVec3(shield_.uniform("uSunDir"), env.sunDirection);
  const GLint shModel = shield_.uniform("uModel");
  const GLint shNormal = shield_.uniform("uNormalMatrix");
  const GLint shTint = shield_.uniform("uTint");
  const GLint shTime = shield_.uniform("uTime");
  const GLint shColor = shield_.uniform("uShieldColor");

  // The shield program is bound at this point, so null forces the first item to bind its own.
  const GlProgram* current = nullptr;
  const Material* lastMaterial = nullptr;
  bool first = true;
  for (const DrawItem& item : items) {
    const bool isShield = item.look == ShaderLook::Shield;
    const GlProgram* program = isShield ? &shield_ : &lit;
    if (program != current) {
      program->use();
      current = program;
      // Uniforms belong to a program, so after a switch the new one may still hold the tint of an
      // older material. The flag also covers a first item without material, which equals the null
      // lastMaterial.
      first = true;
    }
    const Color tint = item.material ? item.material->color : colors::white;
    if (first || item.material != lastMaterial) {
      if (isShield) {
        // A shield look comes from the material itself, as items without one are set to Opaque, so
        // the material is not null here.
        const Shader& s = *item.material->shader;
        glUniform4f(shColor, s.color.r, s.color.g, s.color.b, s.color.a);
        // The factor is a full turn in radians, so pulseSpeed counts pulses per second: 0.5 at 3
        // seconds is 1.5 turns, or about 9.42.
        glUniform1f(shTime, static_cast<float>(time_) * s.pulseSpeed * 6.2831853f);
        glUniform4f(shTint, tint.r, tint.g, tint.b, tint.a);
      } else {
        glUniform4f(litTint, tint.r, tint.g, tint.b, tint.a);
        glUniform1i(litUnlit, item.look == ShaderLook::Unlit ? 1 : 0);
      }
      lastMaterial = item.material;
      first = false;
    }
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // scales the normal's x by 0.5. A scale of zero has no inverse.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(isShield ? shModel : litModel, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(isShield ? shNormal : litNormal, 1, GL_FALSE, glm::value_ptr(normal));
    item.mesh->draw();
    ++stats_.drawCalls;
    stats_.triangles += item.mesh->indexCount() / 3;
  }
  glBindVertexArray(0);
  if (translucent) {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

// Blends the water over the finished opaque scene. Depth writes stay on, and culling is off so
// that the surface also shows from below.
void GlRenderer::drawWater(const Mat4& viewProjection, const Vec3& eye, const EnvironmentSettings& env) {
  if (waters_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  water_.use();
  glUniformMatrix4fv(water_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  setVec3(water_.uniform("uCameraPos"), eye);
  setVec3(water_.uniform("uSunDir"), env.sunDirection);
  setVec3(water_.uniform("uSunColor"), rgb(env.sunColor));
  setVec3(water_.uniform("uAmbient"), rgb(env.ambientColor));
  setVec3(water_.uniform("uSky"), rgb(env.skyHorizon));
  setVec3(water_.uniform("uFogColor"), rgb(env.skyHorizon));
  glUniform2f(water_.uniform("uFog"), env.fogStart, env.fogEnd);
  setLampUniforms(water_);
  if (ground_) {
    uploadGroundMap(*ground_);
    glActiveTexture(GL_TEXTURE0 + kGroundMapUnit);
    glBindTexture(GL_TEXTURE_2D, groundMap_);
    glActiveTexture(GL_TEXTURE0);
    const Vec3 corner = ground_->transform().position();
    // The last number tells the shader whether there is land to read; the other branch sends 0
    // there.
    glUniform4f(water_.uniform("uGroundRect"), corner.x, corner.z, ground_->heightField().size, 1.0f);
    glUniform1f(water_.uniform("uGroundBase"), corner.y);
  } else {
    glUniform4f(water_.uniform("uGroundRect"), 0.0f, 0.0f, 1.0f, 0.0f);
  }
  const GLint foam = water_.uniform("uFoam");
  for (const Drawable* d : waters_) {
    const auto& w = static_cast<const Water&>(*d);
    // The grid is rebuilt only when its size or density changes.
    const auto revision = static_cast<std::uint32_t>(w.resolution) * 2654435761u ^
                          static_cast<std::uint32_t>(w.size * 16.0f);
    bool rebuild = false;
    // Two waters on different entities get separate grids, since the key carries the serial.
    GlMesh& mesh = sceneryMesh(sceneryKey(w), revision, rebuild);
    if (rebuild) {
      w.buildMesh(scratch_);
      mesh.upload(scratch_);
    }
    // The sea's fine centre follows the camera in steps of a quarter wave, so its rim never
    // comes into view and the waves, set in world space, do not swim.
    const float step = std::max(0.5f, w.waveLength * 0.25f);
    // With a wave length of 24 the step is 6: an eye at x = 20 moves the grid by floor(20 / 6) * 6
    // = 18, and it stays there until the eye reaches 24.
    Vec3 origin = w.transform().position();
    origin.x += std::floor(eye.x / step) * step;
    origin.z += std::floor(eye.z / step) * step;
    const Mat4 model = compose(origin, Quat(1, 0, 0, 0), Vec3(1.0f));
    glUniformMatrix4fv(water_.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    glUniform4f(water_.uniform("uShallow"), w.color.r, w.color.g, w.color.b, w.color.a);
    glUniform4f(water_.uniform("uDeep"), w.deepColor.r, w.deepColor.g, w.deepColor.b, w.deepColor.a);
    // Game time, the same clock surfaceHeight() expects, so floating things and the drawn waves
    // agree.
    const auto time = static_cast<float>(w.world().time().time());
    glUniform4f(water_.uniform("uWave"), w.waveHeight, w.waveLength, w.waveSpeed, time);
    glUniform4f(foam, w.foam, w.caustics, w.transform().position().y, time);
    mesh.draw();
    ++stats_.drawCalls;
    stats_.triangles += mesh.indexCount() / 3;
  }
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

// Copies the terrain's heights into a texture for the water shader, but only when the terrain or
// its revision differs from the last upload. Views that see different first terrains upload again
// in turn.
void GlRenderer::uploadGroundMap(const Terrain& terrain) {
  if (groundMapOf_ == &terrain && groundMapRevision_ == terrain.revision()) return;
  groundMapOf_ = &terrain;
  groundMapRevision_ = terrain.revision();
  const HeightField& f = terrain.heightField();
  glBindTexture(GL_TEXTURE_2D, groundMap_);
  // Rows of floats are multiples of four bytes at any resolution, so this alignment adds no
  // padding. It is set because other uploads may have changed it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Half floats filter on every GLES 3 device; a tenth of a unit is plenty for surf.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, f.resolution, f.resolution, 0, GL_RED, GL_FLOAT,
               f.heights.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Reads beyond the land repeat its edge heights instead of wrapping round to the opposite shore.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Blends the shadow quads onto the opaque scene, testing depth without writing it.
void GlRenderer::drawShadows(const Mat4& viewProjection, const Vec3& eye, const EnvironmentSettings& env) {
  if (shadows_.empty()) return;
  // They go in the effect buffer ahead of this view's effects, which are uploaded after them.
  glBindVertexArray(effectVao_);
  glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
  if (shadows_.size() > effectCapacity_) {
    // Capacity counts vertices and at least doubles, so a slowly growing load does not reallocate
    // each frame: from 1000, a need of 1500 gives 2000.
    effectCapacity_ = std::max(shadows_.size(), effectCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectCapacity_ * sizeof(EffectVertex)),
                 nullptr, GL_STREAM_DRAW);
  }
  // drawEffects() later writes over the same bytes from offset 0. GL keeps commands in order, so
  // the shadow draw still reads its own vertices.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(shadows_.size() * sizeof(EffectVertex)),
                  shadows_.data());
  effect_.use();
  glUniformMatrix4fv(effect_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  setVec3(effect_.uniform("uCameraPos"), eye);
  glUniform2f(effect_.uniform("uFog"), env.fogStart, env.fogEnd);
  setVec3(effect_.uniform("uFogColor"), rgb(env.skyHorizon));
  glUniform1i(effect_.uniform("uAdditive"), 0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative offsets pull the quads towards the eye in depth, so they win over the ground they lie
  // on instead of flickering with it.
  glPolygonOffset(-2.0f, -4.0f);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(shadows_.size()));
  ++stats_.drawCalls;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

// Uploads both effect lists into one buffer and draws them in two calls, the blended ones before
// the additive ones.
void GlRenderer::drawEffects(const Mat4& viewProjection, const Vec3& eye, const EnvironmentSettings& env) {
  const std::size_t total = blended_.size() + additive_.size();
  if (total == 0) return;
  stats_.effectQuads += static_cast<int>(total / 6);
  glBindVertexArray(effectVao_);
  glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
  if (total > effectCapacity_) {
    effectCapacity_ = std::max(total, effectCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectCapacity_ * sizeof(EffectVertex)),
                 nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(blended_.size() * sizeof(EffectVertex)),
                  blended_.data());
  // The additive vertices follow straight after the blended ones, and the draw below starts at the
  // same place: with 12 blended vertices, the first additive one is number 12.
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(blended_.size() * sizeof(EffectVertex)),
                  static_cast<GLsizeiptr>(additive_.size() * sizeof(EffectVertex)), additive_.data());
  effect_.use();
  glUniformMatrix4fv(effect_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  setVec3(effect_.uniform("uCameraPos"), eye);
  glUniform2f(effect_.uniform("uFog"), env.fogStart, env.fogEnd);
  setVec3(effect_.uniform("uFogColor"), rgb(env.skyHorizon));
  const GLint additive = effect_.uniform("uAdditive");
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  if (!blended_.empty()) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(additive, 0);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blended_.size()));
    ++stats_.drawCalls;
  }
  if (!additive_.empty()) {
    // Adds light to the picture without dimming what is behind, so the order of additive quads
    // among themselves does not matter.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glUniform1i(additive, 1);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(blended_.size()), static_cast<GLsizei>(additive_.size()));
    ++stats_.drawCalls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Points GL at the whole screen before the canvas starts, as a camera may have left another
// viewport.
void GlRenderer::beginGui() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
  canvas_.begin();
}

void GlRenderer::endGui() {
  canvas_.end();
  glDisable(GL_BLEND);
}

// Reads the screen back as tightly packed RGBA, top row first. The caller's vector is resized to
// width * height * 4 bytes and its old contents are overwritten.
void GlRenderer::readScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
  width = static_cast<int>(screen_.x);
  height = static_cast<int>(screen_.y);
  const auto row = static_cast<std::size_t>(width) * 4;
  rgba.resize(row * static_cast<std::size_t>(height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows come bottom-up.
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in; the middle row of an odd height stays put: with 5 rows, 0
  // trades with 4 and 1 with 3.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = rgba.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::copy(a, a + row, swap.data());
    std::copy(b, b + row, a);
    std::copy(swap.data(), swap.data() + row, b);
  }
}

}  // namespace rs
