/*
 * Builds the triangles for the filled share of a rectangle. Horizontal and vertical fills are one
 * smaller quad; a radial fill is a fan around the centre that follows the rectangle's outline.
 * Every vertex passes through at(), which derives its uv from its place in the whole rectangle, so
 * a partial fill cuts the texture off instead of squeezing it.
 */
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace rs {
namespace {

constexpr float kTwoPi = 6.2831853f;

FillVertex at(const Rect& rect, const Rect& uv, const Vec2& p) {
  const float u = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
  const float v = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
  return FillVertex{p, Vec2(uv.x + u * uv.width, uv.y + v * uv.height)};
}

void quad(const Rect& rect, const Rect& uv, const Rect& part, std::vector<FillVertex>& out) {
  const Vec2 a(part.x, part.y);
  const Vec2 b(part.x + part.width, part.y);
  const Vec2 c(part.x + part.width, part.y + part.height);
  const Vec2 d(part.x, part.y + part.height);
  for (const Vec2& p : {a, b, c, a, c, d}) out.push_back(at(rect, uv, p));
}

}  // namespace

void appendFillTriangles(const Rect& rect, const Rect& uv, FillMethod method, float amount,
                         std::vector<FillVertex>& out) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  switch (method) {
    case FillMethod::Horizontal:
      quad(rect, uv, Rect{rect.x, rect.y, rect.width * amount, rect.height}, out);
      return;
    case FillMethod::Vertical: {
      const float h = rect.height * amount;
      // With y down, filling from the bottom moves the top edge: y 100, height 40 and amount 0.25
      // give a strip 10 high starting at 130.
      quad(rect, uv, Rect{rect.x, rect.y + rect.height - h, rect.width, h}, out);
      return;
    }
    case FillMethod::Radial360: break;
  }
  if (amount >= 1.0f) {
    quad(rect, uv, rect, out);
    return;
  }
  const float hw = rect.width * 0.5f;
  const float hh = rect.height * 0.5f;
  const Vec2 centre(rect.x + hw, rect.y + hh);
  // Where the ray at `angle` (clockwise from straight up) leaves the rectangle.
  auto edge = [&](float angle) {
    const Vec2 d(std::sin(angle), -std::cos(angle));
    // A ray almost parallel to a pair of sides gets a huge distance to them, which avoids dividing
    // by zero and lets the other pair decide.
    const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  // For a square the corners lie at 45, 135, 225 and 315 degrees.
  const float corner = std::atan2(hw, hh);  // angle of the top-right corner
  const float corners[4] = {corner, kTwoPi * 0.5f - corner, kTwoPi * 0.5f + corner, kTwoPi - corner};
  const float end = amount * kTwoPi;
  Vec2 previous = edge(0.0f);
  auto fan = [&](const Vec2& next) {
    out.push_back(at(rect, uv, centre));
    out.push_back(at(rect, uv, previous));
    out.push_back(at(rect, uv, next));
    previous = next;
  };
  // The fan must stop at each corner it passes, or a triangle would cut straight across it. Amount
  // 0.5 on a square ends at 180 degrees, giving triangles to 45, 135 and 180.
  for (float c : corners) {
    if (c < end) fan(edge(c));
  }
  fan(edge(end));
}

}  // namespace rs
