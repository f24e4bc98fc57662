/*
 * Paints a shape by testing a grid of points in each pixel against it and storing the share that
 * falls inside as alpha. Shapes are described around the picture's centre with y down, so the
 * painter shifts each sample by half the size before asking inside().
 */
#include "platform/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

constexpr int kSamples = 4;  // per axis, per pixel

// Signed distance to the outline: negative inside, zero on it, positive outside. With half sizes
// of 32 and a radius of 12, the centre gives -20 - 12 = -32, the middle of an edge 12 - 12 = 0,
// and the square corner about 17 - 12 = 5, so it is cut off.
float roundedBoxDistance(float x, float y, float halfW, float halfH, float radius) {
  const float qx = std::abs(x) - (halfW - radius);
  const float qy = std::abs(y) - (halfH - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

bool inTriangle(float px, float py, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 p, Vec2 q, Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const Vec2 p(px, py);
  const float d1 = side(a, b, p);
  const float d2 = side(b, c, p);
  const float d3 = side(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  // The point is outside only when it lies on different sides of two edges. This accepts either
  // winding order and counts points on an edge as inside.
  return !(neg && pos);
}

// Whether a point (pixels from the centre, y down) is inside the shape.
bool inside(SpriteShape shape, float x, float y, float w, float h, float radius, float thick) {
  const float hw = w * 0.5f;
  const float hh = h * 0.5f;
  // A radius above half the shorter side would make the inner box negative. A 64 by 16 panel with
  // radius 12 uses 8, which gives round ends.
  const float r = std::min({radius, hw, hh});
  const float circleR = std::min(hw, hh);
  const float dist = std::hypot(x, y);
  switch (shape) {
    case SpriteShape::Pixels:
    case SpriteShape::Rectangle:
      return true;
    case SpriteShape::RoundedPanel:
      return roundedBoxDistance(x, y, hw, hh, r) <= 0.0f;
    case SpriteShape::Circle:
      return dist <= circleR;
    case SpriteShape::Ring:
      return dist <= circleR && dist >= circleR - thick;
    case SpriteShape::Gauge: {
      const float d = roundedBoxDistance(x, y, hw, hh, r);
      // The distance is negative inside, so this keeps a band `thick` wide along the inner side of
      // the outline.
      return d <= 0.0f && d >= -thick;
    }
    case SpriteShape::Crosshair: {
      // For a 64 pixel square and thickness 4, the ring runs from 18.4 to 22.4 pixels, the ticks
      // from 11.2 to 32, and the centre dot has a radius of 3.
      const bool ring = dist <= circleR * 0.7f && dist >= circleR * 0.7f - thick;
      const float half = thick * 0.5f;
      const bool ticks =
          (std::abs(x) <= half && std::abs(y) >= circleR * 0.35f && std::abs(y) <= circleR) ||
          (std::abs(y) <= half && std::abs(x) >= circleR * 0.35f && std::abs(x) <= circleR);
      return ring || ticks || dist <= thick * 0.75f;
    }
    case SpriteShape::ArrowUp:
      return inTriangle(x, y, Vec2(0, -hh), Vec2(hw, hh), Vec2(-hw, hh));
    case SpriteShape::ArrowDown:
      return inTriangle(x, y, Vec2(0, hh), Vec2(-hw, -hh), Vec2(hw, -hh));
    case SpriteShape::ArrowLeft:
      return inTriangle(x, y, Vec2(-hw, 0), Vec2(hw, -hh), Vec2(hw, hh));
    case SpriteShape::ArrowRight:
      return inTriangle(x, y, Vec2(hw, 0), Vec2(-hw, hh), Vec2(-hw, -hh));
  }
  return false;
}

}  // namespace

std::vector<std::uint8_t> paintShape(SpriteShape shape, int width, int height, float cornerRadius,
                                     float thickness) {
  if (width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height) * 4);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // The half step centres the samples within the pixel: they fall at 0.125, 0.375, 0.625
          // and 0.875 on each axis.
          const float x =
              static_cast<float>(col) + (static_cast<float>(sx) + 0.5f) / kSamples - w * 0.5f;
          const float y =
              static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples - h * 0.5f;
          if (inside(shape, x, y, w, h, cornerRadius, thickness)) ++hits;
        }
      }
      const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(col)) *
                            4;
      rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
      // All 16 hits give 255 and 8 hits give 127, the division rounding down.
      rgba[i + 3] = static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
    }
  }
  return rgba;
}

}  // namespace rs
