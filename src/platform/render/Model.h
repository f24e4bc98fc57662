#pragma once
// A model made of primitive parts, each with its colour and its place inside the model.
// Content files describe a part by the same index in each list; missing entries take the
// defaults (white, no offset, no rotation, unit scale):
//   "shapes": ["Box", "Cylinder"], "colors": [...], "offsets": [[0,1,0], ...],
//   "rotations": [[0,90,0], ...] (Euler degrees), "scales": [[2,1,4], ...],
//   "patterns": ["Windows", "Concrete"] (surface detail; missing: None)

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/SurfacePattern.h"

namespace rs {

struct ModelPart {
  Shape shape = Shape::Box;
  Color color = colors::white;
  Vec3 offset{0.0f};
  Vec3 rotation{0.0f};
  Vec3 scale{1.0f};
  SurfacePattern pattern = SurfacePattern::None;
};

class Model : public Asset {
 public:
  std::vector<Shape> shapes;
  std::vector<Color> colors;
  std::vector<Vec3> offsets;
  std::vector<Vec3> rotations;
  std::vector<Vec3> scales;
  std::vector<SurfacePattern> patterns;
  int segments = 12;  // facets around round parts

  std::size_t partCount() const { return shapes.size(); }
  ModelPart part(std::size_t index) const;
  void addPart(const ModelPart& part);
  // Builds the model's mesh in model space (cleared first); `roundSegments` > 0 overrides
  // `segments` (the coarse copy drawn far away).
  void buildMesh(MeshData& out, int roundSegments = 0) const;
  // A description of what is wrong with the lists, empty when they agree.
  std::string problems() const;

  // Bumped by addPart and by code that edits the lists and calls changed(); renderers
  // rebuild their copy of the mesh when it moves.
  std::uint32_t revision() const { return revision_; }
  void changed() { ++revision_; }

 private:
  std::uint32_t revision_ = 0;
};

}  // namespace rs
