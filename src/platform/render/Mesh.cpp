/*
 * Builds faceted triangle meshes from unit shapes. appendShape() sets up a ShapeWriter with the
 * placement, colour and pattern, then a shape function hands it local-space faces one by one. The
 * writer works out which side is outside, transforms the corners and appends them to the mesh.
 * Corners are not shared between faces, which gives each face its flat normal at the cost of more
 * vertices: a box takes 24 vertices and 36 indices. Existing mesh content stays, so shapes can be
 * added one after another.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

constexpr float kPi = 3.14159265358979f;

// Clamps before scaling, so out-of-range channels saturate instead of wrapping round; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Collects faces of one shape in local space, then places them into the mesh.
class ShapeWriter {
 public:
  // A negative determinant means the placement mirrors, for example a scale of (-1, 1, 1), which
  // reverses the winding of every face.
  ShapeWriter(MeshData& mesh, const Mat4& placement, const Color& color, SurfacePattern pattern)
      : mesh_(mesh), placement_(placement), mirrored_(glm::determinant(Mat4(placement)) < 0.0f),
        pattern_(static_cast<std::uint8_t>(pattern)) {
    packColor(color, color_);
  }

  // A convex polygon (fan) whose outside is away from `inside`; the winding is fixed here so
  // callers need not care about it.
  void face(std::initializer_list<Vec3> corners, const Vec3& inside) {
    // Needs 3 to 8 corners in order round the edge, since world[] below holds eight. The first
    // three must not lie on one line, because they alone give the normal.
    const Vec3* p = corners.begin();
    const std::size_t n = corners.size();
    Vec3 centroid(0.0f);
    for (std::size_t i = 0; i < n; ++i) centroid += p[i];
    centroid /= static_cast<float>(n);
    const Vec3 localNormal = glm::cross(p[1] - p[0], p[2] - p[0]);
    // If the normal points back towards the inside point, the corners were listed the wrong way
    // round. The inside point must lie off the face's plane, or this test has no sign to go by.
    const bool reversed = glm::dot(localNormal, centroid - inside) < 0.0f;

    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    Vec3 world[8];
    for (std::size_t i = 0; i < n; ++i) world[i] = Vec3(placement_ * Vec4(p[i], 1.0f));
    // Outward winding in local space, flipped again when the placement mirrors.
    const bool flip = reversed != mirrored_;
    // Taken from the placed corners rather than by transforming the local normal, so it stays
    // perpendicular under uneven scales.
    Vec3 normal = glm::cross(world[1] - world[0], world[2] - world[0]);
    if (flip) normal = -normal;
    const float len = glm::length(normal);
    // A face squashed to no area, such as by a zero scale, gets an up normal instead of a division
    // by zero.
    normal = len > 1e-12f ? normal / len : Vec3(0.0f, 1.0f, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
      Vertex v;
      v.position = world[i];
      v.normal = normal;
      std::copy(color_, color_ + 4, v.color);
      v.pattern = pattern_;
      mesh_.vertices.push_back(v);
    }
    // Fan around the first corner: a quad gives triangles 0 1 2 and 0 2 3, or 0 2 1 and 0 3 2 when
    // flipped.
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
      mesh_.indices.push_back(base);
      mesh_.indices.push_back(base + (flip ? i + 1 : i));
      mesh_.indices.push_back(base + (flip ? i : i + 1));
    }
  }

 private:
  MeshData& mesh_;
  Mat4 placement_;
  bool mirrored_;
  std::uint8_t pattern_;
  std::uint8_t color_[4];
};

// Angle 0 lies on +z and grows towards +x.
Vec3 ring(float angle, float radius, float y) {
  return Vec3(std::sin(angle) * radius, y, std::cos(angle) * radius);
}

void box(ShapeWriter& w) {
  const float h = 0.5f;
  const Vec3 o(0.0f);
  w.face({{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}, o);  // back
  w.face({{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}, o);      // front
  w.face({{-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}}, o);  // left
  w.face({{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, o);      // right
  w.face({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, o);  // bottom
  w.face({{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, o);      // top
}

// Each segment adds a side quad and one triangle for each cap, so 12 segments make 48 triangles.
void cylinder(ShapeWriter& w, int segments) {
  const Vec3 o(0.0f);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    w.face({ring(a0, 0.5f, -0.5f), ring(a1, 0.5f, -0.5f), ring(a1, 0.5f, 0.5f),
            ring(a0, 0.5f, 0.5f)},
           o);
    w.face({Vec3(0, 0.5f, 0), ring(a0, 0.5f, 0.5f), ring(a1, 0.5f, 0.5f)}, o);
    w.face({Vec3(0, -0.5f, 0), ring(a0, 0.5f, -0.5f), ring(a1, 0.5f, -0.5f)}, o);
  }
}

void cone(ShapeWriter& w, int segments) {
  const Vec3 o(0.0f);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    w.face({Vec3(0, 0.5f, 0), ring(a0, 0.5f, -0.5f), ring(a1, 0.5f, -0.5f)}, o);
    w.face({Vec3(0, -0.5f, 0), ring(a0, 0.5f, -0.5f), ring(a1, 0.5f, -0.5f)}, Vec3(0, 0.5f, 0));
  }
}

// A sphere of radius 0.5 whose two halves are pushed apart by `stretch`, joined by a straight
// band (a capsule when stretch > 0).
void roundShape(ShapeWriter& w, int segments, int rings, float stretch) {
  // Rounds an odd ring count down to an even one (7 becomes 6), so the equator falls on a ring and
  // the halves can be pulled apart there.
  const int half = std::max(1, rings / 2);
  rings = half * 2;
  auto point = [&](int ringIndex, int segment, float offset) {
    const float polar = kPi * static_cast<float>(ringIndex) / static_cast<float>(rings);
    const float a = 2.0f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
    return ring(a, 0.5f * std::sin(polar), 0.5f * std::cos(polar) + offset);
  };
  for (int r = 0; r < rings; ++r) {
    // Each band lies wholly in the upper or the lower half.
    const float offset = r < half ? stretch : -stretch;
    // The centre of this band's own half sphere, which has moved with the offset.
    const Vec3 inside(0.0f, offset, 0.0f);
    for (int s = 0; s < segments; ++s) {
      const Vec3 a = point(r, s, offset);
      const Vec3 b = point(r, s + 1, offset);
      const Vec3 c = point(r + 1, s + 1, offset);
      const Vec3 d = point(r + 1, s, offset);
      // At a pole two of the four corners meet, a with b at the top and c with d at the bottom, so
      // a triangle replaces the quad.
      if (r == 0) {
        w.face({a, c, d}, inside);
      } else if (r == rings - 1) {
        w.face({a, b, c}, inside);
      } else {
        w.face({a, b, c, d}, inside);
      }
    }
  }
  // Bridges the gap between the two equators; without stretch they coincide and the band would
  // have no area.
  if (stretch > 0.0f) {
    for (int s = 0; s < segments; ++s) {
      w.face({point(half, s, stretch), point(half, s + 1, stretch), point(half, s + 1, -stretch),
              point(half, s, -stretch)},
             Vec3(0.0f));
    }
  }
}

void wedge(ShapeWriter& w) {
  const float h = 0.5f;
  // Off centre on purpose: the slope's plane passes through the origin, so the origin could not
  // tell its two sides apart.
  const Vec3 inside(0.0f, -0.2f, -0.2f);
  w.face({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, inside);  // bottom
  w.face({{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}, inside);  // back
  w.face({{-h, -h, h}, {h, -h, h}, {h, h, -h}, {-h, h, -h}}, inside);    // slope
  w.face({{-h, -h, -h}, {-h, h, -h}, {-h, -h, h}}, inside);             // left side
  w.face({{h, -h, -h}, {h, h, -h}, {h, -h, h}}, inside);                // right side
}

}  // namespace

void packColor(const Color& color, std::uint8_t out[4]) {
  out[0] = toByte(color.r);
  out[1] = toByte(color.g);
  out[2] = toByte(color.b);
  out[3] = toByte(color.a);
}

// Starts from the first vertex, not from a zero box, which would wrongly stretch the result to the
// origin.
Bounds MeshData::bounds() const {
  if (vertices.empty()) return {};
  Bounds b{vertices.front().position, vertices.front().position};
  for (const Vertex& v : vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

void appendShape(MeshData& mesh, Shape shape, const Mat4& placement, const Color& color,
                 const ShapeDetail& detail, SurfacePattern pattern) {
  ShapeWriter writer(mesh, placement, color, pattern);
  // Fewer than three segments enclose no volume, and a round shape needs a ring band for each
  // half.
  const int segments = std::max(3, detail.segments);
  const int rings = std::max(2, detail.rings);
  switch (shape) {
    case Shape::Box: box(writer); break;
    case Shape::Cylinder: cylinder(writer, segments); break;
    case Shape::Cone: cone(writer, segments); break;
    case Shape::Sphere: roundShape(writer, segments, rings, 0.0f); break;
    // The poles sit at 0.5 plus the stretch of 0.5, which gives the capsule its y range of -1 to
    // 1.
    case Shape::Capsule: roundShape(writer, segments, rings, 0.5f); break;
    case Shape::Wedge: wedge(writer); break;
  }
}

}  // namespace rs
