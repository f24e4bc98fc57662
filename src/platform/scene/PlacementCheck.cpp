#include "platform/scene/PlacementCheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/core/GroundSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/render/Drawable.h"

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

// A water surface: what the map's sea draws.
bool isSea(const Component& c) {
  const auto* d = dynamic_cast<const Drawable*>(&c);
  return d && d->kind() == DrawableKind::Water;
}

// The terrain and the sea: the entity holding the ground surface, a terrain collider or a
// water surface.
bool isGroundOrSea(const Entity& e, const GroundSurface* surface) {
  for (const auto& c : e.components()) {
    if (!c->alive()) continue;
    if (surface && dynamic_cast<const GroundSurface*>(c.get()) == surface) return true;
    if (dynamic_cast<const TerrainCollider*>(c.get())) return true;
    if (isSea(*c)) return true;
  }
  return false;
}

// What the map calls ground and water, by the tags it gives its terrain and sea.
void addGroundTags(const Entity& e, const GroundSurface* surface, std::vector<std::string>& tags) {
  if (e.tag() != kDefaultTag && isGroundOrSea(e, surface) &&
      std::find(tags.begin(), tags.end(), e.tag()) == tags.end()) {
    tags.push_back(e.tag());
  }
  for (const Entity* child : e.children()) addGroundTags(*child, surface, tags);
}

// The height of the map's sea surface, if it has one.
std::optional<float> seaLevel(const std::vector<Entity*>& mapRoots) {
  for (const Entity* root : mapRoots) {
    for (const auto& c : root->components()) {
      if (c->alive() && isSea(*c)) return root->transform().position().y;
    }
  }
  return std::nullopt;
}

struct Solid {
  Box box;
  std::size_t root;
  const Entity* part;
};

// The boxes of the solid colliders below `e`, the terrain's and the sea's left out.
void gatherSolids(const Entity& e, std::size_t root, const GroundSurface* surface,
                  std::vector<Solid>& solids) {
  if (!isGroundOrSea(e, surface)) {
    for (const auto& c : e.components()) {
      const auto* collider = dynamic_cast<const Collider*>(c.get());
      if (!collider || !c->alive() || !c->enabled() || collider->isTrigger) continue;
      if (std::optional<Box> box = worldBox(*collider)) solids.push_back({*box, root, &e});
    }
  }
  // Hidden children (a spawner's templates, a wreck shown at death) are not where they act.
  for (const Entity* child : e.children()) {
    if (child->activeSelf()) gatherSolids(*child, root, surface, solids);
  }
}

bool holdsUnitPart(const Entity& e) {
  for (const auto& c : e.components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (dynamic_cast<const Collider*>(c.get())) return true;
    if (c->componentClass() && c->componentClass()->marksUnit()) return true;
  }
  return false;
}

// The units below `e`: the first entities down each branch that hold a collider or a unit
// component. A root that only groups others (a map's props, a convoy) is not one itself.
void gatherUnits(Entity& e, const GroundSurface* surface, std::vector<Entity*>& units) {
  if (isGroundOrSea(e, surface)) return;
  if (holdsUnitPart(e)) {
    units.push_back(&e);
    return;
  }
  for (Entity* child : e.children()) {
    if (child->activeSelf()) gatherUnits(*child, surface, units);
  }
}

std::string at(float x, float z) { return "(" + distance(x) + ", " + distance(z) + ")"; }

bool wasStood(const Entity& e, const std::unordered_set<const Entity*>& stood) {
  for (const Entity* at = &e; at; at = at->parent()) {
    if (stood.count(at)) return true;
  }
  return false;
}

void checkGround(Entity& unit, const PlacedScene& scene, const std::vector<std::string>& groundTags,
                 std::optional<float> sea, const PlacementRules& rules,
                 std::vector<SceneProblem>& problems) {
  GroundSurface& ground = *scene.ground;
  const Vec3 p = unit.transform().position();
  const std::optional<float> h = ground.groundHeightAt(p.x, p.z);
  if (!h) {
    problems.push_back({&unit, "stands off the map: " + at(p.x, p.z) +
                                   " is past the edge of its ground"});
    return;
  }
  const bool groundPiece =
      std::find(groundTags.begin(), groundTags.end(), unit.tag()) != groundTags.end();
  if (p.y < *h - rules.buriedTolerance && !groundPiece && !wasStood(unit, scene.stood)) {
    problems.push_back({&unit, "is buried: it stands at height " + distance(p.y) + ", " +
                                   distance(*h - p.y) + " below the ground at " + at(p.x, p.z) +
                                   " (\"ground\": 0 stands it on it)"});
  }
  // Stood on ground that lies under the sea: a turret on the sea bed fires into the water.
  // Boats float at the surface, placed at its height rather than stood on the ground.
  if (sea && wasStood(unit, scene.stood) && p.y < *sea - rules.buriedTolerance) {
    problems.push_back({&unit, "stands under the sea: stood on the ground at " + at(p.x, p.z) +
                                   ", " + distance(*sea - p.y) +
                                   " below the water (land units belong on land)"});
  }
}

// Sweeps the boxes along x: each is tested only against those still open where it begins.
// `roots` holds the map's roots after the units; a pair of map roots is the map's own affair.
void checkOverlaps(const std::vector<Entity*>& roots, std::size_t unitCount,
                   std::vector<Solid>& solids, const PartName& name, const PlacementRules& rules,
                   std::vector<SceneProblem>& problems) {
  std::sort(solids.begin(), solids.end(),
            [](const Solid& a, const Solid& b) { return a.box.min.x < b.box.min.x; });
  const float margin = rules.overlapMargin;
  struct Hit {
    std::size_t unit;     // reported on this one
    const Solid* other;
    Vec3 depth;
  };
  std::vector<Hit> hits;
  std::vector<const Solid*> open;
  for (const Solid& s : solids) {
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Solid* o) { return o->box.max.x - s.box.min.x <= margin; }),
               open.end());
    for (const Solid* o : open) {
      if (o->root == s.root || (o->root >= unitCount && s.root >= unitCount)) continue;
      const Vec3 depth = glm::min(o->box.max, s.box.max) - glm::max(o->box.min, s.box.min);
      if (depth.x <= margin || depth.y <= margin || depth.z <= margin) continue;
      // A unit inside the map's scenery is told; of two units, the later one.
      const bool tellS = o->root >= unitCount || (s.root < unitCount && o->root < s.root);
      hits.push_back({tellS ? s.root : o->root, tellS ? o : &s, depth});
    }
    open.push_back(&s);
  }
  // One line per pair of roots, in the order the scene has them.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::pair(a.unit, a.other->root) < std::pair(b.unit, b.other->root);
  });
  for (std::size_t i = 0; i < hits.size(); ++i) {
    if (i > 0 && hits[i].unit == hits[i - 1].unit &&
        hits[i].other->root == hits[i - 1].other->root) {
      continue;
    }
    const Vec3& d = hits[i].depth;
    problems.push_back({roots[hits[i].unit],
                        "is inside " + name(*roots[hits[i].other->root], *hits[i].other->part) +
                            ": their solid colliders overlap by (" + distance(d.x) + ", " +
                            distance(d.y) + ", " + distance(d.z) + ")"});
  }
}

}  // namespace

void checkPlacements(const PlacedScene& scene, const PartName& name,
                     std::vector<SceneProblem>& problems, const PlacementRules& rules) {
  std::vector<Entity*> roots = scene.units;
  roots.insert(roots.end(), scene.map.begin(), scene.map.end());
  std::vector<std::string> groundTags;
  for (const Entity* root : roots) addGroundTags(*root, scene.ground, groundTags);
  const std::optional<float> sea = seaLevel(scene.map);
  std::vector<Solid> solids;
  std::vector<Entity*> units;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    gatherSolids(*roots[i], i, scene.ground, solids);
    if (i >= scene.units.size() || !scene.ground) continue;
    units.clear();
    gatherUnits(*roots[i], scene.ground, units);
    for (Entity* unit : units) checkGround(*unit, scene, groundTags, sea, rules, problems);
  }
  checkOverlaps(roots, scene.units.size(), solids, name, rules, problems);
}

}  // namespace rs
