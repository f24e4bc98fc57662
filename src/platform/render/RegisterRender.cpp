/*
 * Describes the render types to a Registry by pairing text names with enumerators, data members
 * and member functions. registerRender is the one entry point and runs the helpers in turn:
 * enumerations, then assets, then components, with Camera ahead of the drawables and the two
 * animation components last. Each type starts an entry, and the chained calls after it add fields
 * and operations to that entry. Limits on values and list lengths are stated next to the field
 * they belong to. The functions keep no state of their own; everything goes into the registry
 * passed in.
 */
#include "platform/render/RegisterRender.h"

#include <climits>
#include <cstddef>

#include "platform/core/Registry.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/Light.h"
#include "platform/render/ShadowDisc.h"
#include "platform/render/Environment.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Terrain.h"
#include "platform/render/Water.h"

namespace rs {
namespace {

// C++ can't list an enum's names by itself, so each enumerator is spelled out here beside its
// text. An enumerator added to a type still compiles without a row here, but then has no name in
// the registry. The text is separate from the C++ identifier: renaming an enumerator needs no
// change to its text, while changing the text changes the name that content uses.
void registerEnums(Registry& r) {
  r.enumeration<Shape>("Shape", {{"Box", Shape::Box},
                                 {"Cylinder", Shape::Cylinder},
                                 {"Cone", Shape::Cone},
                                 {"Sphere", Shape::Sphere},
                                 {"Capsule", Shape::Capsule},
                                 {"Wedge", Shape::Wedge}});
  // All 13 patterns are listed. A new one also needs a case in texel() and in patternTileSize(),
  // and kPatternCount is worked out from Foliage, so an enumerator placed after Foliage would get
  // no texture layer until that constant is changed too.
  r.enumeration<SurfacePattern>(
      "SurfacePattern",
      {{"None", SurfacePattern::None}, {"Sand", SurfacePattern::Sand}, {"Grass", SurfacePattern::Grass},
       {"Rock", SurfacePattern::Rock}, {"Snow", SurfacePattern::Snow}, {"Ice", SurfacePattern::Ice},
       {"Asphalt", SurfacePattern::Asphalt}, {"Concrete", SurfacePattern::Concrete},
       {"Brick", SurfacePattern::Brick}, {"Windows", SurfacePattern::Windows},
       {"Metal", SurfacePattern::Metal}, {"Wood", SurfacePattern::Wood},
       {"Foliage", SurfacePattern::Foliage}});
  // The name Snow is also used by SurfacePattern, with another value: 2 here and 4 there. The
  // names are kept per enumeration, so a style can't be swapped for a pattern.
  r.enumeration<TerrainStyle>("TerrainStyle", {{"Meadow", TerrainStyle::Meadow},
                                               {"Desert", TerrainStyle::Desert},
                                               {"Snow", TerrainStyle::Snow},
                                               {"City", TerrainStyle::City}});
  // The registered name is TerrainShape while the C++ enum is TerrainShapeKind. In C++,
  // TerrainShape is a different type, the parameter set that Terrain::Generate fills for the
  // generator.
  r.enumeration<TerrainShapeKind>("TerrainShape", {{"Hills", TerrainShapeKind::Hills},
                                                   {"Dunes", TerrainShapeKind::Dunes},
                                                   {"Mesas", TerrainShapeKind::Mesas},
                                                   {"Flat", TerrainShapeKind::Flat}});
  r.enumeration<LightType>("LightType", {{"Point", LightType::Point}, {"Spot", LightType::Spot}});
  r.enumeration<ShaderLook>("ShaderLook", {{"Opaque", ShaderLook::Opaque},
                                           {"Unlit", ShaderLook::Unlit},
                                           {"Transparent", ShaderLook::Transparent},
                                           {"Shield", ShaderLook::Shield}});
  r.enumeration<CameraClear>("CameraClear", {{"Sky", CameraClear::Sky},
                                             {"SolidColor", CameraClear::SolidColor},
                                             {"DepthOnly", CameraClear::DepthOnly}});
  r.enumeration<WrapMode>("WrapMode", {{"Once", WrapMode::Once},
                                       {"Loop", WrapMode::Loop},
                                       {"PingPong", WrapMode::PingPong},
                                       {"ClampForever", WrapMode::ClampForever}});
  r.enumeration<ConditionMode>("ConditionMode", {{"Always", ConditionMode::Always},
                                                 {"Greater", ConditionMode::Greater},
                                                 {"Less", ConditionMode::Less},
                                                 {"Equals", ConditionMode::Equals},
                                                 {"NotEqual", ConditionMode::NotEqual},
                                                 {"If", ConditionMode::If},
                                                 {"IfNot", ConditionMode::IfNot}});
}

// Assets go in through addAsset and components through add. Members are passed as pointers to
// members, so the compiler checks that they exist, but nothing checks that the text beside them is
// spelled as intended.
void registerAssets(Registry& r) {
  r.addAsset<Shader>("Shader")
      .field("look", &Shader::look)
      .field("color", &Shader::color)
      .field("pulseSpeed", &Shader::pulseSpeed);
  r.addAsset<Material>("Material").field("color", &Material::color).field("shader", &Material::shader);
  // Every part is a mesh of its own, and round parts have segments^2 / 2 faces.
  constexpr std::size_t kMaxModelParts = 256;
  // The six lists share one limit, so none can be allowed to outgrow the rest. Segments start at
  // 3, the fewest sides a round outline can have. At 64 a round part has 64 * 64 / 2 = 2048 faces,
  // so a full model of 256 such parts reaches 524288. Raising either limit multiplies with the
  // other.
  r.addAsset<Model>("Model")
      .field("shapes", &Model::shapes, MaxItems{kMaxModelParts})
      .field("colors", &Model::colors, MaxItems{kMaxModelParts})
      .field("offsets", &Model::offsets, MaxItems{kMaxModelParts})
      .field("rotations", &Model::rotations, MaxItems{kMaxModelParts})
      .field("scales", &Model::scales, MaxItems{kMaxModelParts})
      .field("patterns", &Model::patterns, MaxItems{kMaxModelParts})
      .field("segments", &Model::segments, Within{3, 64});
  // Only the size is content. The texture id is private run-time state that starts at 0 and is set
  // once something has drawn into the picture, so it isn't registered. The lower limit of 1 rules
  // out an empty picture; at 4096 a side and four bytes a pixel, one picture takes 64 MiB.
  r.addAsset<RenderTexture>("RenderTexture")
      .field("width", &RenderTexture::width, Within{1, 4096})
      .field("height", &RenderTexture::height, Within{1, 4096});
  r.addAsset<AnimationClip>("AnimationClip")
      .field("length", &AnimationClip::length)
      .field("wrapMode", &AnimationClip::wrapMode)
      .field("paths", &AnimationClip::paths)
      .field("properties", &AnimationClip::properties)
      .field("times", &AnimationClip::times)
      .field("values", &AnimationClip::values)
      .field("eventTimes", &AnimationClip::eventTimes)
      .field("eventOperations", &AnimationClip::eventOperations);
}

// Besides fields, some components here register operations, which pair a text name with a member
// function instead of a data member.
void registerDrawables(Registry& r) {
  r.add<ModelRenderer>("ModelRenderer")
      .field("model", &ModelRenderer::model)
      .field("material", &ModelRenderer::material);
  r.add<Environment>("Environment")
      .field("skyTop", &Environment::skyTop)
      .field("skyHorizon", &Environment::skyHorizon)
      .field("ground", &Environment::ground)
      .field("sunDirection", &Environment::sunDirection)
      .field("sunColor", &Environment::sunColor)
      .field("ambientColor", &Environment::ambientColor)
      .field("fogStart", &Environment::fogStart)
      .field("fogEnd", &Environment::fogEnd)
      .field("stars", &Environment::stars, Within{0, 1});
  // The shape fields, from seed to flatRadius, only take effect when Generate runs, so setting one
  // later leaves the existing ground as it is until then. Style, colours and the height and slope
  // thresholds are read while the mesh is built. The lowest resolution, 2, gives a single cell,
  // and buildMesh makes nothing below that. The highest, 1025, gives 1024 * 1024 cells with 6
  // vertices each, about 6.3 million. The height field itself isn't registered as a field.
  r.add<Terrain>("Terrain")
      .field("seed", &Terrain::seed)
      // Samples per side: the field, its mesh and its collider grow with the square.
      .field("resolution", &Terrain::resolution, Within{2, 1025})
      .field("size", &Terrain::size)
      .field("height", &Terrain::height)
      .field("baseHeight", &Terrain::baseHeight)
      .field("featureSize", &Terrain::featureSize)
      .field("island", &Terrain::island)
      .field("shape", &Terrain::shape)
      .field("duneDirection", &Terrain::duneDirection)
      .field("duneWavelength", &Terrain::duneWavelength, Within{5, 2000})
      .field("terraceStep", &Terrain::terraceStep, Within{1, 500})
      .field("flatHeight", &Terrain::flatHeight)
      .field("flatRadius", &Terrain::flatRadius, Within{0, 10000})
      .field("style", &Terrain::style)
      .field("streetSpacing", &Terrain::streetSpacing, Within{10, 2000})
      .field("streetWidth", &Terrain::streetWidth, Within{1, 200})
      .field("sandColor", &Terrain::sandColor)
      .field("grassColor", &Terrain::grassColor)
      .field("rockColor", &Terrain::rockColor)
      .field("snowColor", &Terrain::snowColor)
      .field("iceColor", &Terrain::iceColor)
      .field("concreteColor", &Terrain::concreteColor)
      .field("asphaltColor", &Terrain::asphaltColor)
      .field("sandHeight", &Terrain::sandHeight)
      .field("snowHeight", &Terrain::snowHeight)
      .field("rockSlope", &Terrain::rockSlope)
      .operation("Generate", &Terrain::Generate);
  // Resolution counts quads here but samples in Terrain, which is why the limits differ by one:
  // 1024 quads a side and 1025 samples a side both give 1048576 squares.
  r.add<Water>("Water")
      .field("size", &Water::size)
      .field("resolution", &Water::resolution, Within{1, 1024})  // quads per side, squared
      .field("color", &Water::color)
      .field("deepColor", &Water::deepColor)
      .field("waveHeight", &Water::waveHeight)
      .field("waveLength", &Water::waveLength)
      .field("waveSpeed", &Water::waveSpeed)
      .field("caustics", &Water::caustics, Within{0, 1})
      .field("foam", &Water::foam, Within{0, 1});
  // Rate, burst and pool size have the same upper limit, but each is checked by itself. A
  // burstCount of 500 beside a maxParticles of 100 is within the limits, so the ranges alone don't
  // make a burst fit its pool. Zero is allowed for all three.
  r.add<ParticleSystem>("ParticleSystem")
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("lifetimeVariation", &ParticleSystem::lifetimeVariation)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("speedVariation", &ParticleSystem::speedVariation)
      .field("startSize", &ParticleSystem::startSize)
      .field("endSize", &ParticleSystem::endSize)
      .field("sizeVariation", &ParticleSystem::sizeVariation)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      // The pool is allocated once at maxParticles; bursts and rates emit into it.
      .field("rateOverTime", &ParticleSystem::rateOverTime, Within{0, 10000})
      .field("burstCount", &ParticleSystem::burstCount, Within{0, 10000})
      .field("maxParticles", &ParticleSystem::maxParticles, Within{0, 10000})
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("drag", &ParticleSystem::drag)
      .field("spread", &ParticleSystem::spread)
      .field("shapeRadius", &ParticleSystem::shapeRadius)
      .field("additive", &ParticleSystem::additive)
      .field("worldSpace", &ParticleSystem::worldSpace)
      .field("unscaledTime", &ParticleSystem::unscaledTime)
      .operation("Play", &ParticleSystem::Play)
      .operation("Stop", &ParticleSystem::Stop)
      .operation("Clear", &ParticleSystem::Clear)
      .operation("Emit", &ParticleSystem::Emit);
  // Fixed points and trail points share the limit of 1024, so a line is no longer one way than the
  // other. A trail has at least 2 points, the fewest that make a segment.
  r.add<LineRenderer>("LineRenderer")
      .field("positions", &LineRenderer::positions, MaxItems{1024})
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .field("additive", &LineRenderer::additive)
      .field("trail", &LineRenderer::trail)
      .field("trailTime", &LineRenderer::trailTime)
      .field("trailPoints", &LineRenderer::trailPoints, Within{2, 1024});
  r.add<Decal>("Decal")
      .field("size", &Decal::size)
      .field("color", &Decal::color)
      .field("thickness", &Decal::thickness)
      .field("cross", &Decal::cross);
  // The spot angle stays clear of 0 and 180 degrees, where a cone shrinks to a line or opens into
  // a flat plane. Intensity and range may be zero but not negative.
  r.add<Light>("Light")
      .field("type", &Light::type)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity, Within{0, 100})
      .field("range", &Light::range, Within{0, 5000})
      .field("spotAngle", &Light::spotAngle, Within{1, 179})
      .field("beam", &Light::beam);
  // Size is a diameter, so the limit of 500 means a radius of 250 units. Opacity uses the full
  // scale from no shadow at 0 to black at 1.
  r.add<ShadowDisc>("ShadowDisc")
      .field("size", &ShadowDisc::size, Within{0, 500})
      .field("opacity", &ShadowDisc::opacity, Within{0, 1});
}

}  // namespace

// Enumerations come first, so the names of TerrainStyle and TerrainShapeKind are in the registry
// before Terrain's style and shape fields are described. Keep new enumerations in registerEnums to
// hold that order.
void registerRender(Registry& r) {
  registerEnums(r);
  registerAssets(r);
  // The culling mask is a set of bits held in a signed int, so the whole int range is allowed. A
  // mask with every bit set reads as -1, which a range starting at 0 would shut out.
  r.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("isMainCamera", &Camera::isMainCamera)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("cullingMask", &Camera::cullingMask, Within{INT_MIN, INT_MAX})  // any bits
      .field("targetTexture", &Camera::targetTexture);
  registerDrawables(r);
  r.add<Animation>("Animation")
      .field("clip", &Animation::clip)
      .field("clips", &Animation::clips)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("speed", &Animation::speed)
      .operation("Play", &Animation::Play)
      .operation("Stop", &Animation::Stop);
  // Animator gets fields only, while Animation above also offers Play and Stop as operations.
  r.add<Animator>("Animator")
      .field("stateClips", &Animator::stateClips)
      .field("conditionParameters", &Animator::conditionParameters)
      .field("conditionModes", &Animator::conditionModes)
      .field("conditionThresholds", &Animator::conditionThresholds)
      .field("speed", &Animator::speed);
}

}  // namespace rs
