/*
 * Turns particles, lines and decals into world-space triangles for the effect shader. Each builder
 * works out four corners and passes them to quad(), which appends six vertices and stores the
 * pattern selector in uv.z. The builders only append to the output, so several effects can share
 * one buffer and the caller decides when to empty it.
 */
#include "platform/render/EffectGeometry.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/render/Decal.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"

namespace rs {
namespace {

// Colour ca goes to the u = 0 side (a and d) and cb to the u = 1 side (b and c), so a ribbon fades
// along its length. The two triangles, a-b-c and a-c-d, share the diagonal a-c.
void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const std::uint8_t ca[4],
          const std::uint8_t cb[4], float mode, std::vector<EffectVertex>& out) {
  // a-b along the top (v = 0), d-c along the bottom (v = 1).
  auto v = [&](const Vec3& p, const std::uint8_t* col, float u, float w) {
    EffectVertex e;
    e.position = p;
    std::copy(col, col + 4, e.color);
    e.uv = Vec3(u, w, mode);
    out.push_back(e);
  };
  v(a, ca, 0, 0);
  v(b, cb, 1, 0);
  v(c, cb, 1, 1);
  v(a, ca, 0, 0);
  v(c, cb, 1, 1);
  v(d, ca, 0, 1);
}

}  // namespace

void appendParticles(const ParticleSystem& system, const Vec3& right, const Vec3& up,
                     std::vector<EffectVertex>& out) {
  const bool local = !system.worldSpace;
  const Mat4 toWorld = local ? system.transform().localToWorldMatrix() : Mat4(1.0f);
  for (std::size_t i = 0; i < system.particleCount(); ++i) {
    const Particle& p = system.particle(i);
    // The entity's matrix moves only the centre. The quad's edges come from the camera axes, so
    // particles keep facing the camera however the entity is turned.
    const Vec3 centre = local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
    const float h = system.sizeOf(p) * 0.5f;
    std::uint8_t c[4];
    packColor(system.colorOf(p), c);
    const Vec3 r = right * h;
    const Vec3 u = up * h;
    quad(centre - r + u, centre + r + u, centre + r - u, centre - r - u, c, c, 0.0f, out);
  }
}

void appendLine(const LineRenderer& line, const Vec3& eye, std::vector<Vec3>& points,
                std::vector<EffectVertex>& out) {
  line.worldPoints(points);
  if (points.size() < 2) return;
  // Colour and width are spread by point index, not by distance: with five points, segment 1 runs
  // from 0.25 to 0.5 even if it is much longer than the others.
  const float last = static_cast<float>(points.size() - 1);
  auto colourAt = [&](float t, std::uint8_t c[4]) {
    const Color& a = line.startColor;
    const Color& b = line.endColor;
    packColor(Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                    a.a + (b.a - a.a) * t},
              c);
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3& p0 = points[i];
    const Vec3& p1 = points[i + 1];
    const Vec3 along = p1 - p0;
    // Segments shorter than about 1e-6 have no usable direction to build a ribbon from. Skipping
    // one leaves the fractions of the others unchanged.
    if (glm::dot(along, along) < 1e-12f) continue;
    const Vec3 mid = (p0 + p1) * 0.5f;
    // The ribbon turns its face to the eye around the segment.
    const Vec3 side = normalizedOrZero(glm::cross(along, eye - mid));
    const float t0 = static_cast<float>(i) / last;
    const float t1 = static_cast<float>(i + 1) / last;
    // Widths are full widths, halved because the ribbon extends to both sides: 2 fading to 1 gives
    // an offset of 0.875 at 0.25.
    const float w0 = (line.startWidth + (line.endWidth - line.startWidth) * t0) * 0.5f;
    const float w1 = (line.startWidth + (line.endWidth - line.startWidth) * t1) * 0.5f;
    std::uint8_t c0[4];
    std::uint8_t c1[4];
    colourAt(t0, c0);
    colourAt(t1, c1);
    quad(p0 + side * w0, p1 + side * w1, p1 - side * w1, p0 - side * w0, c0, c1, 1.0f, out);
  }
}

void appendDecal(const Decal& decal, std::vector<EffectVertex>& out) {
  const Transform& t = decal.transform();
  const Vec3 r = t.right() * (decal.size * 0.5f);
  const Vec3 u = t.up() * (decal.size * 0.5f);
  // Lifted a little towards the projector so it never sinks into the ground it lies on.
  const Vec3 centre = t.position() - t.forward() * (0.02f * decal.size);
  std::uint8_t c[4];
  packColor(decal.color, c);
  // Packs two values into one float: the whole part says whether there is a cross (2) or not (3),
  // the fraction is the ring thickness. A thickness of 0.12 with a cross gives 2.12; the clamp
  // stops the fraction from spilling into the next whole number.
  const float mode = (decal.cross ? 2.0f : 3.0f) + std::clamp(decal.thickness, 0.01f, 0.9f);
  quad(centre - r + u, centre + r + u, centre + r - u, centre - r - u, c, c, mode, out);
}

}  // namespace rs
