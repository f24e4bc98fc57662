#include "platform/scene/PlacementCheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/core/GroundSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

namespace rs {

namespace {

// Heights and distances to the centimetre: "5.8", "0.69".
std::string distance(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  std::string out(text);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

struct Box {
  Vec3 min{FLT_MAX};
  Vec3 max{-FLT_MAX};

  void add(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

void addCorners(const Transform& t, const Vec3& lo, const Vec3& hi, Box& out) {
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    out.add(t.transformPoint(corner));
  }
}

float largestScale(const Transform& t) {
  const Vec3 s = glm::abs(t.lossyScale());
  return std::max({s.x, s.y, s.z});
}

// The collider's shape as a box along the world axes; nothing for the ground's own shape
// (terrain) and for a mesh that has no triangles yet.
std::optional<Box> worldBox(const Collider& c) {
  const ShapeDesc d = c.shapeDesc();
  const Transform& t = c.transform();
  Box box;
  switch (d.kind) {
    case ShapeKind::Box:
      addCorners(t, d.center - d.size * 0.5f, d.center + d.size * 0.5f, box);
      return box;
    case ShapeKind::Sphere: {
      const Vec3 p = t.transformPoint(d.center);
      const float r = d.radius * largestScale(t);
      box.add(p - Vec3(r));
      box.add(p + Vec3(r));
      return box;
    }
    case ShapeKind::Capsule: {
      Vec3 axis(0.0f);
      axis[std::clamp(d.direction, 0, 2)] = std::max(0.0f, d.height * 0.5f - d.radius);
      const float r = d.radius * largestScale(t);
      for (const Vec3& end : {t.transformPoint(d.center - axis), t.transformPoint(d.center + axis)}) {
        box.add(end - Vec3(r));
        box.add(end + Vec3(r));
      }
      return box;
    }
    case ShapeKind::Mesh: {
      if (!d.mesh || d.mesh->vertices.empty()) return std::nullopt;
      Box local;
      for (const Vec3& v : d.mesh->vertices) local.add(v + d.center);
      addCorners(t, local.min, local.max, box);
      return box;
    }
    case ShapeKind::Terrain:
      return std::nullopt;
  }
  return std::nullopt;
}

// What one root brings: whether it is a unit at all, and the boxes of its solid colliders.
struct RootShape {
  bool unit = false;
  bool isTerrain = false;  // holds the scene's ground surface itself
  std::vector<Box> solids;
};

void gather(const Entity& e, const SceneGround& ground, RootShape& out) {
  const bool groundPiece = ground.isGroundTag(e.tag());
  for (const auto& c : e.components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (ground.surface && dynamic_cast<GroundSurface*>(c.get()) == ground.surface) {
      out.isTerrain = true;
    }
    if (const auto* collider = dynamic_cast<const Collider*>(c.get())) {
      out.unit = true;
      if (collider->isTrigger || groundPiece) continue;
      if (std::optional<Box> box = worldBox(*collider)) out.solids.push_back(*box);
    } else if (c->componentClass() && c->componentClass()->marksUnit()) {
      out.unit = true;
    }
  }
  // Hidden children (a spawner's templates, a wreck shown at death) are not where they act.
  for (const Entity* child : e.children()) {
    if (child->activeSelf()) gather(*child, ground, out);
  }
}

std::string at(float x, float z) { return "(" + distance(x) + ", " + distance(z) + ")"; }

void checkGround(Entity& root, const SceneGround& ground, const PlacementRules& rules,
                 std::vector<SceneProblem>& problems) {
  const Vec3 p = root.transform().position();
  const std::optional<float> h = ground.surface->groundHeightAt(p.x, p.z);
  if (!h) {
    problems.push_back({&root, "stands off the map: " + at(p.x, p.z) +
                                   " is past the edge of its ground"});
  } else if (p.y < *h - rules.buriedTolerance && !ground.isGroundTag(root.tag())) {
    problems.push_back({&root, "is buried: it stands at height " + distance(p.y) + ", " +
                                   distance(*h - p.y) + " below the ground at " + at(p.x, p.z) +
                                   " (\"ground\": 0 stands it on it)"});
  }
}

struct Solid {
  Box box;
  std::size_t root;
};

// Sweeps the boxes along x: each is tested only against those still open where it begins.
void checkOverlaps(const std::vector<Entity*>& roots, const std::vector<RootShape>& shapes,
                   const std::function<std::string(const Entity&)>& name,
                   const PlacementRules& rules, std::vector<SceneProblem>& problems) {
  std::vector<Solid> solids;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (shapes[i].isTerrain) continue;
    for (const Box& b : shapes[i].solids) solids.push_back({b, i});
  }
  std::sort(solids.begin(), solids.end(),
            [](const Solid& a, const Solid& b) { return a.box.min.x < b.box.min.x; });
  const float margin = rules.overlapMargin;
  struct Hit {
    std::size_t first;
    std::size_t second;
    Vec3 depth;
  };
  std::vector<Hit> hits;
  std::vector<const Solid*> open;
  for (const Solid& s : solids) {
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Solid* o) { return o->box.max.x - s.box.min.x <= margin; }),
               open.end());
    for (const Solid* o : open) {
      if (o->root == s.root) continue;
      const Vec3 depth = glm::min(o->box.max, s.box.max) - glm::max(o->box.min, s.box.min);
      if (depth.x > margin && depth.y > margin && depth.z > margin) {
        hits.push_back({std::min(o->root, s.root), std::max(o->root, s.root), depth});
      }
    }
    open.push_back(&s);
  }
  // One line per pair of roots, on the later of the two, in the order the scene has them.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::pair(a.second, a.first) < std::pair(b.second, b.first);
  });
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (i > 0 && hits[i].first == hits[i - 1].first && hits[i].second == hits[i - 1].second) {
      continue;
    }
    const Vec3& d = hits[i].depth;
    problems.push_back({roots[hits[i].second],
                        "is inside " + name(*roots[hits[i].first]) +
                            ": their solid colliders overlap by (" + distance(d.x) + ", " +
                            distance(d.y) + ", " + distance(d.z) + ")"});
  }
}

}  // namespace

bool SceneGround::isGroundTag(const std::string& tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void checkPlacements(const std::vector<Entity*>& roots, const SceneGround& ground,
                     const std::function<std::string(const Entity&)>& name,
                     std::vector<SceneProblem>& problems, const PlacementRules& rules) {
  std::vector<RootShape> shapes(roots.size());
  for (std::size_t i = 0; i < roots.size(); ++i) {
    gather(*roots[i], ground, shapes[i]);
    if (ground.surface && shapes[i].unit && !shapes[i].isTerrain) {
      checkGround(*roots[i], ground, rules, problems);
    }
  }
  checkOverlaps(roots, shapes, name, rules, problems);
}

}  // namespace rs
