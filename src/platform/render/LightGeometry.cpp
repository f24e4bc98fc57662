/*
 * Turns a lamp's beam or a ground shadow into plain triangles appended to the caller's vertex
 * list. Both builders take their place from the entity's transform, pack one colour for the whole
 * shape and emit through vertex(). The third texture coordinate carries a mode number: kBeamMode
 * for beams, 0 for shadows. The list is not cleared here, so several calls can fill one buffer.
 */
#include "platform/render/LightGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShadowDisc.h"

namespace rs {
namespace {

constexpr float kBeamMode = 5.0f;

void vertex(const Vec3& p, const std::uint8_t c[4], float u, float v, float mode,
            std::vector<EffectVertex>& out) {
  EffectVertex e;
  e.position = p;
  std::copy(c, c + 4, e.color);
  e.uv = Vec3(u, v, mode);
  out.push_back(e);
}

}  // namespace

void appendBeam(const Light& light, const Vec3& eye, std::vector<EffectVertex>& out) {
  if (light.type != LightType::Spot || !light.beam || light.range <= 0.0f) return;
  const Transform& t = light.transform();
  const Vec3 apex = t.position();
  const Vec3 axis = t.forward();
  // Half-width gained per unit of length: a 30 degree cone gives tan 15, about 0.268, so a range
  // of 60 ends about 16 units either side of the axis.
  const float spread = std::tan(std::clamp(light.spotAngle, 1.0f, 170.0f) * 0.5f * kDegToRad);
  const Vec3 mid = apex + axis * (light.range * 0.5f);
  // Perpendicular to the axis and to the line to the eye, so the fan shows the viewer its broad
  // side.
  Vec3 side = normalizedOrZero(glm::cross(axis, eye - mid));
  if (side == Vec3(0.0f)) side = t.right();  // looking straight down the beam
  Color c = light.color;
  c.a = std::clamp(0.3f * light.intensity, 0.0f, 1.0f);
  std::uint8_t packed[4];
  packColor(c, packed);
  // Each length is two strips, edge (v = 0) to axis (v = 1), so the soft edge follows the
  // cone; the lengths grow along the beam so no strip widens much from end to end.
  auto at = [&](int i) {
    // Squaring bunches the cuts near the lamp: the first of six lengths covers 1/36 of the range,
    // the last 11/36.
    const float u = static_cast<float>(i) / kBeamSegments;
    return u * u;
  };
  for (int i = 0; i < kBeamSegments; ++i) {
    const float u0 = at(i);
    const float u1 = at(i + 1);
    // Keeps the fan at least 0.6 units wide, as the cone's own width is zero at the apex.
    const float w0 = std::max(0.3f, light.range * u0 * spread);
    const float w1 = std::max(0.3f, light.range * u1 * spread);
    const Vec3 p0 = apex + axis * (light.range * u0);
    const Vec3 p1 = apex + axis * (light.range * u1);
    for (float edge : {1.0f, -1.0f}) {
      vertex(p0 + side * (w0 * edge), packed, u0, 0, kBeamMode, out);
      vertex(p1 + side * (w1 * edge), packed, u1, 0, kBeamMode, out);
      vertex(p1, packed, u1, 1, kBeamMode, out);
      vertex(p0 + side * (w0 * edge), packed, u0, 0, kBeamMode, out);
      vertex(p1, packed, u1, 1, kBeamMode, out);
      vertex(p0, packed, u0, 1, kBeamMode, out);
    }
  }
}

void appendShadow(const ShadowDisc& shadow, std::vector<EffectVertex>& out) {
  if (shadow.size <= 0.0f || shadow.opacity <= 0.0f) return;
  const Transform& t = shadow.transform();
  const float h = shadow.size * 0.5f;
  const Vec3 r = t.right() * h;
  const Vec3 f = t.forward() * h;
  // Lifted along the entity's own up axis, so the gap also holds on a slope.
  const Vec3 centre = t.position() + t.up() * (kShadowLift * shadow.size);
  std::uint8_t c[4];
  packColor(Color{0.0f, 0.0f, 0.0f, std::clamp(shadow.opacity, 0.0f, 1.0f)}, c);
  vertex(centre - r + f, c, 0, 0, 0.0f, out);
  vertex(centre + r + f, c, 1, 0, 0.0f, out);
  vertex(centre + r - f, c, 1, 1, 0.0f, out);
  vertex(centre - r + f, c, 0, 0, 0.0f, out);
  vertex(centre + r - f, c, 1, 1, 0.0f, out);
  vertex(centre - r - f, c, 0, 1, 0.0f, out);
}

}  // namespace rs
