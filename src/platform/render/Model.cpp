/*
 * Keeps a model as parallel lists in which the shapes list decides how many parts there are.
 * part() gathers one index into a ModelPart, and buildMesh() places each such part into a single
 * mesh. addPart() evens out the lists before it appends.
 */
#include "platform/render/Model.h"

namespace rs {

// An index past the end of a list leaves that field at the ModelPart default, so short lists are
// valid.
ModelPart Model::part(std::size_t index) const {
  ModelPart p;
  if (index < shapes.size()) p.shape = shapes[index];
  if (index < colors.size()) p.color = colors[index];
  if (index < offsets.size()) p.offset = offsets[index];
  if (index < rotations.size()) p.rotation = rotations[index];
  if (index < scales.size()) p.scale = scales[index];
  if (index < patterns.size()) p.pattern = patterns[index];
  return p;
}

void Model::addPart(const ModelPart& p) {
  // Pad lists a content file left short so the new part lines up with its shape.
  const std::size_t n = shapes.size();
  // Resizing also cuts entries beyond the last shape, which would otherwise attach themselves to
  // the new part.
  colors.resize(n, colors::white);
  offsets.resize(n, Vec3(0.0f));
  rotations.resize(n, Vec3(0.0f));
  scales.resize(n, Vec3(1.0f));
  // The pattern list stays empty until a part has a pattern; earlier parts are then filled in with
  // None.
  if (!patterns.empty() || p.pattern != SurfacePattern::None) {
    patterns.resize(n, SurfacePattern::None);
    patterns.push_back(p.pattern);
  }
  shapes.push_back(p.shape);
  colors.push_back(p.color);
  offsets.push_back(p.offset);
  rotations.push_back(p.rotation);
  scales.push_back(p.scale);
  changed();
}

void Model::buildMesh(MeshData& out, int roundSegments) const {
  out.clear();
  ShapeDetail detail;
  detail.segments = roundSegments > 0 ? roundSegments : segments;
  // Rings follow the segments, 12 giving 6, but do not drop below 4.
  detail.rings = std::max(4, detail.segments / 2);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const ModelPart p = part(i);
    appendShape(out, p.shape, compose(p.offset, fromEuler(p.rotation), p.scale), p.color, detail,
                p.pattern);
  }
}

std::string Model::problems() const {
  std::string out;
  // Reports just the lists that are too long, since missing entries have defaults.
  auto check = [&](std::size_t size, const char* name) {
    if (size > shapes.size()) {
      out += std::string(out.empty() ? "" : "; ") + name + " has " + std::to_string(size) +
             " entries but there are only " + std::to_string(shapes.size()) + " shapes";
    }
  };
  check(colors.size(), "colors");
  check(offsets.size(), "offsets");
  check(rotations.size(), "rotations");
  check(scales.size(), "scales");
  check(patterns.size(), "patterns");
  if (segments < 3) out += std::string(out.empty() ? "" : "; ") + "segments must be at least 3";
  return out;
}

}  // namespace rs
