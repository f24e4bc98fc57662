/*
 * Builds a tiled navigation mesh with Recast and answers path queries on it through Detour. build
 * turns the settings into voxel units, runs every tile through rasterising, filtering, erosion,
 * regions, outlines and polygons, and loads the packed result into the Detour mesh. The query
 * object is created last, so its presence marks a usable mesh, and the lookups return early
 * without it. nearest supplies the polygon and position that findPath and moveAlong start from.
 * Those two are const but write to scratch buffers shared through Impl, as well as to the query's
 * own search state, so one NavMesh serves one query at a time.
 */
#include "platform/nav/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace rs {

// Arrays and pointers of NavPolyRef go straight to Detour, so a Detour built with 64-bit ids has
// to stop the compile here.
static_assert(std::is_same_v<dtPolyRef, NavPolyRef>, "NavPolyRef must match Detour's polygon ids");

namespace {

// Limits how many nodes one search may open. A search that needs more ends early, and findPath
// then returns a partial path.
constexpr int kSearchNodes = 4096;
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkable = 1;  // the one polygon flag the query filter lets through
constexpr int kMoveVisited = 16;
constexpr int kTileCells = 64;  // cells per tile side

// Recast's build stages, freed however the build ends.
struct BuildStages {
  // Each pointer stays null until its stage is reached, and Recast's free functions accept null,
  // so an early return at any stage cleans up correctly.
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;

  BuildStages() = default;
  // A copy would free the same stages twice.
  BuildStages(const BuildStages&) = delete;
  BuildStages& operator=(const BuildStages&) = delete;
  ~BuildStages() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

// Ground under the water line is no place to walk, whatever its slope.
void markBelow(rcHeightfield& solid, float minHeight) {
  const int columns = solid.width * solid.height;
  for (int i = 0; i < columns; ++i) {
    for (rcSpan* span = solid.spans[i]; span; span = span->next) {
      // Span heights are voxel counts above the field's floor: with bmin at -10, smax 40 and ch
      // 0.25 the top lies at 0.
      const float top = solid.bmin[1] + static_cast<float>(span->smax) * solid.ch;
      // Only the area is cleared. The span stays solid, so it still limits the headroom of
      // whatever lies beneath it.
      if (top < minHeight) span->area = RC_NULL_AREA;
    }
  }
}

// How much ground at the steepest walkable slope rises from one voxel column to the next,
// with the rounding of both columns' heights.
float slopeRise(const NavBuildSettings& s, float cellSize, float cellHeight) {
  // Stops short of 90 degrees, where the tangent would blow up.
  const float slope = glm::radians(std::clamp(s.maxSlope, 0.0f, 89.0f));
  // At 45 degrees with cells of 0.5 and a cell height of 0.1, this gives 0.5 + 0.2 = 0.7.
  return cellSize * std::tan(slope) + 2.0f * cellHeight;
}

// A climb lower than the slope's rise would cut walkable hillsides into ledges, the more so
// the coarser the cells. A wall as high as the walker is never a step.
float effectiveClimb(const NavBuildSettings& s, float cellSize, float cellHeight) {
  // With maxClimb 0.4, a rise of 0.7 and an agent 2 high, the climb becomes 0.7. The height cap
  // applies only to the slope's share, so an asked maxClimb is never lowered.
  return std::max(s.maxClimb, std::min(slopeRise(s, cellSize, cellHeight), s.agentHeight));
}

// Works on a copy of the result, so a cellSize and climb already filled in still reach the caller
// along with the reason.
NavBuildResult failed(NavBuildResult r, const char* why) {
  r.ok = false;
  r.polygons = 0;
  r.error = why;
  return r;
}

}  // namespace

struct NavMesh::Impl {
  struct MeshFree {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
  };

  // Declared before the query and so destroyed after it, because the query holds a pointer to this
  // mesh.
  std::unique_ptr<dtNavMesh, MeshFree> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query;
  dtQueryFilter filter;
  int polygons = 0;
  // Scratch for the straight path, copied into the caller's path.
  mutable std::array<float, static_cast<std::size_t>(NavPath::kMaxCorners) * 3> corners{};
  mutable std::array<unsigned char, NavPath::kMaxCorners> cornerFlags{};
  mutable std::array<dtPolyRef, kMoveVisited> visited{};
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {
  // A polygon passes only if it carries this flag, which buildTile sets on each walkable one.
  impl_->filter.setIncludeFlags(kWalkable);
  impl_->filter.setExcludeFlags(0);
}

NavMesh::~NavMesh() = default;

// Drops the query first because it points into the mesh. build also calls this on its failure
// paths once loading has begun, so a failed build leaves an empty mesh rather than a partial one.
void NavMesh::clear() {
  impl_->query.reset();
  impl_->mesh.reset();
  impl_->polygons = 0;
}

bool NavMesh::empty() const { return !impl_->query; }

int NavMesh::polygonCount() const { return impl_->polygons; }

namespace {

// One tile's packed polygons for Detour, or why there are none.
struct TileData {
  unsigned char* data = nullptr;  // dtAlloc'ed; null when the tile has nothing walkable
  int size = 0;
  int polygons = 0;
  // Null together with null data means an empty tile, which build skips; non-null makes the whole
  // build fail.
  const char* error = nullptr;
};

// `filterLedges`: take walkable spans off the tops of drops. Off where the cells are too
// coarse for it: it also takes a hillside whose rise on both sides of a column adds up to more
// than the climb, and the erosion by the walker's radius keeps walkers off those drops anyway.
TileData buildTile(const NavGeometry& geometry, const std::vector<unsigned char>& areas,
                   const rcConfig& base, const NavBuildSettings& s, bool filterLedges, int tx,
                   int tz) {
  TileData out;
  rcConfig cfg = base;
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // The tile's box is widened by the border on all four sides, so erosion and regions at its edge
  // see the neighbour's ground. With 64 cells of 0.5 and a border of 4 cells, tile 1 spans 30 to
  // 66 from the origin instead of 32 to 64. The y range stays that of the whole mesh.
  cfg.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tileWorld - border;
  cfg.bmin[2] = base.bmin[2] + static_cast<float>(tz) * tileWorld - border;
  cfg.bmax[0] = base.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
  cfg.bmax[2] = base.bmin[2] + static_cast<float>(tz + 1) * tileWorld + border;
  cfg.width = cfg.tileSize + 2 * cfg.borderSize;
  cfg.height = cfg.width;

  rcContext ctx(false);
  BuildStages st;
  st.solid = rcAllocHeightfield();
  if (!st.solid || !rcCreateHeightfield(&ctx, *st.solid, cfg.width, cfg.height, cfg.bmin,
                                        cfg.bmax, cfg.cs, cfg.ch)) {
    out.error = "out of memory for its height field";
    return out;
  }
  if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), geometry.vertexCount(),
                            geometry.triangles.data(), areas.data(), geometry.triangleCount(),
                            *st.solid, cfg.walkableClimb)) {
    out.error = "its scenery could not be rasterised";
    return out;
  }
  // This one turns low obstacles into walkable ground, so it has to run before the ledge filter,
  // whose rejections it could otherwise undo.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *st.solid);
  if (filterLedges) rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *st.solid);
  markBelow(*st.solid, s.minHeight);

  st.compact = rcAllocCompactHeightfield();
  if (!st.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                *st.solid, *st.compact)) {
    out.error = "out of memory for its compact height field";
    return out;
  }
  // The compact field replaces it from here on, so its memory is released early. The null keeps
  // the destructor from freeing it again.
  rcFreeHeightField(st.solid);
  st.solid = nullptr;
  // The order matters: erosion shrinks the ground by the walker's radius first, the distance field
  // is measured on what remains, and the regions grow from that field.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *st.compact) ||
      !rcBuildDistanceField(&ctx, *st.compact) ||
      !rcBuildRegions(&ctx, *st.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    out.error = "its walkable regions could not be built";
    return out;
  }
  st.contours = rcAllocContourSet();
  if (!st.contours ||
      !rcBuildContours(&ctx, *st.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *st.contours)) {
    out.error = "its region outlines could not be built";
    return out;
  }
  if (st.contours->nconts == 0) return out;  // nothing walkable here
  st.polys = rcAllocPolyMesh();
  if (!st.polys || !rcBuildPolyMesh(&ctx, *st.contours, cfg.maxVertsPerPoly, *st.polys)) {
    out.error = "its polygons could not be built";
    return out;
  }
  if (st.polys->npolys == 0) return out;
  st.detail = rcAllocPolyMeshDetail();
  if (!st.detail || !rcBuildPolyMeshDetail(&ctx, *st.polys, *st.compact, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *st.detail)) {
    out.error = "its surface heights could not be built";
    return out;
  }
  // Polygons store 16-bit vertex indices, with 0xffff reserved for an unused slot.
  if (st.polys->nverts >= 0xffff) {
    out.error = "too many vertices: use a coarser cellSize";
    return out;
  }
  // rcBuildPolyMesh leaves the flags 0, which the query filter would exclude.
  for (int i = 0; i < st.polys->npolys; ++i) {
    st.polys->flags[i] = st.polys->areas[i] != RC_NULL_AREA ? kWalkable : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = st.polys->verts;
  params.vertCount = st.polys->nverts;
  params.polys = st.polys->polys;
  params.polyAreas = st.polys->areas;
  params.polyFlags = st.polys->flags;
  params.polyCount = st.polys->npolys;
  params.nvp = st.polys->nvp;
  params.detailMeshes = st.detail->meshes;
  params.detailVerts = st.detail->verts;
  params.detailVertsCount = st.detail->nverts;
  params.detailTris = st.detail->tris;
  params.detailTriCount = st.detail->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  // In world units, unlike the voxel counts in cfg. build passes in the effective climb here, not
  // the asked one, and Detour uses it when linking polygons across tile borders.
  params.walkableClimb = s.maxClimb;
  params.tileX = tx;
  // Detour's tile y runs along world z.
  params.tileY = tz;
  params.tileLayer = 0;
  // Taken from the polygon mesh, whose bounds no longer include the border. The bounds in cfg
  // would shift the tile by the border's width.
  std::copy(std::begin(st.polys->bmin), std::end(st.polys->bmin), params.bmin);
  std::copy(std::begin(st.polys->bmax), std::end(st.polys->bmax), params.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  // On success the packed block belongs to the caller, which either hands it to the mesh or frees
  // it.
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
    out.error = "its polygons could not be packed for path queries";
    return out;
  }
  out.polygons = st.polys->npolys;
  return out;
}

// Smallest number of bits that can number `count` things: 1 gives 0, 5 and 8 give 3, and 9 gives
// 4.
int bitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

}  // namespace

NavBuildResult NavMesh::build(const NavGeometry& geometry, const NavBuildSettings& s) {
  clear();
  NavBuildResult result;
  const Vec3 extent = s.boundsMax - s.boundsMin;
  // The negated test also turns away NaN bounds.
  if (!(extent.x > 0.0f && extent.y > 0.0f && extent.z > 0.0f)) {
    return failed(result, "its bounds are empty");
  }
  if (geometry.triangleCount() == 0) return failed(result, "no ground or scenery inside its bounds");

  rcConfig cfg{};
  // The largest of the asked size, a floor of 0.01 and the size at which the longer side still
  // fits kMaxCellsPerSide, so wide bounds coarsen the cells. The result reports the size actually
  // used.
  cfg.cs = std::max({s.cellSize, 0.01f, std::max(extent.x, extent.z) / kMaxCellsPerSide});
  result.cellSize = cfg.cs;
  cfg.walkableSlopeAngle = std::clamp(s.maxSlope, 0.0f, 89.0f);
  // Fine enough that the asked climb is a few voxels high; span heights have 13 bits, so
  // the whole height range must fit in them.
  cfg.ch = std::max(std::min(cfg.cs * 0.5f, std::max(s.maxClimb, 0.05f) / 4.0f),
                    extent.y / 8000.0f);
  const float climb = effectiveClimb(s, cfg.cs, cfg.ch);
  result.climb = climb;
  // Height and radius round up so that the walker really fits, while the climb rounds down so that
  // no step exceeds it. With ch 0.25, a height of 1.8 is 7.2 voxels and becomes 8. The small 1e-3
  // keeps a quotient just under a whole number from losing a voxel.
  cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
  cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(climb / cfg.ch + 1e-3f)));
  cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs)));
  // Converted to cells: 12 world units are 24 cells of 0.5.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Islands smaller than 4 x 4 go; regions under 10 x 10 merge into their neighbours.
  const float cellArea = cfg.cs * cfg.cs;
  // Both areas are counted in cells: at a cell size of 0.5 each cell covers 0.25, giving 64 and
  // 400.
  cfg.minRegionArea = std::max(1, static_cast<int>(std::ceil(16.0f / cellArea)));
  cfg.mergeRegionArea = std::max(1, static_cast<int>(std::ceil(100.0f / cellArea)));
  cfg.maxVertsPerPoly = kVertsPerPoly;
  // The surface heights between polygon corners: sampled no finer than the ground's facets.
  cfg.detailSampleDist = std::max(cfg.cs * 6.0f, 3.0f);
  cfg.detailSampleMaxError = std::max(cfg.ch * 2.0f, 0.3f);
  // Tiles keep each polygon small, which keeps the height detail quick over wide ground.
  cfg.tileSize = kTileCells;
  // Wider than the erosion, so ground eaten away from the cut edge of the padded box stays within
  // the border and does not reach the tile itself.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.bmin[0] = s.boundsMin.x;
  cfg.bmin[1] = s.boundsMin.y;
  cfg.bmin[2] = s.boundsMin.z;
  cfg.bmax[0] = s.boundsMax.x;
  cfg.bmax[1] = s.boundsMax.y;
  cfg.bmax[2] = s.boundsMax.z;
  int cellsX = 0;
  int cellsZ = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cellsX, &cellsZ);
  // Rounds up so a partly filled last tile is still built: 130 cells need 3 tiles of 64.
  const int tilesX = (cellsX + kTileCells - 1) / kTileCells;
  const int tilesZ = (cellsZ + kTileCells - 1) / kTileCells;

  dtNavMeshParams meshParams{};
  // Must be the same corner that buildTile measures from, since Detour finds a tile by its
  // distance from this origin. The tile width below excludes the border for the same reason.
  std::copy(std::begin(cfg.bmin), std::end(cfg.bmin), meshParams.orig);
  meshParams.tileWidth = static_cast<float>(kTileCells) * cfg.cs;
  meshParams.tileHeight = meshParams.tileWidth;
  // Polygon ids are 32 bits: tile bits and polygon bits share 22 of them.
  const int tileBits = std::min(bitsFor(tilesX * tilesZ), 14);
  // For example, 70 tiles take 7 bits, which allows 128 tiles of up to 32768 polygons each. At the
  // cap of 14 bits there is room for 16384 tiles of 256 polygons; a grid that fills more tiles
  // than that fails in addTile.
  meshParams.maxTiles = 1 << tileBits;
  meshParams.maxPolys = 1 << (22 - tileBits);
  impl_->mesh.reset(dtAllocNavMesh());
  if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&meshParams))) {
    clear();
    return failed(result, "out of memory for its path data");
  }

  // Slopes are judged once for all tiles. Triangles start as unwalkable, and the call below marks
  // only those whose winding faces up within the slope limit.
  std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), RC_NULL_AREA);
  {
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(),
                            geometry.vertexCount(), geometry.triangles.data(),
                            geometry.triangleCount(), areas.data());
  }
  NavBuildSettings tileSettings = s;
  tileSettings.maxClimb = climb;
  const float steepest = slopeRise(s, cfg.cs, cfg.ch);
  // On only when the climb covers the steepest rise on both sides of a column, less one rounding
  // allowance. With a rise of 0.7 and ch 0.1 that takes a climb of 1.2, so a climb of 0.7 leaves
  // the filter off.
  const bool filterLedges = climb >= 2.0f * steepest - 2.0f * cfg.ch;
  int polygons = 0;
  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      TileData tile = buildTile(geometry, areas, cfg, tileSettings, filterLedges, tx, tz);
      if (tile.error) {
        dtFree(tile.data);
        clear();
        return failed(result, tile.error);
      }
      if (!tile.data) continue;
      // A tile with more polygons than the id bits can number is refused before loading. With
      // DT_TILE_FREE_DATA the mesh owns the block only once addTile succeeds, so this branch still
      // has to free it.
      if (tile.polygons > meshParams.maxPolys ||
          dtStatusFailed(impl_->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(tile.data);  // not taken
        clear();
        return failed(result, "its path data could not be loaded");
      }
      polygons += tile.polygons;
    }
  }
  if (polygons == 0) {
    clear();
    return failed(result, "nothing inside its bounds is walkable");
  }
  impl_->query.reset(dtAllocNavMeshQuery());
  if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh.get(), kSearchNodes))) {
    clear();
    return failed(result, "out of memory for path queries");
  }
  impl_->polygons = polygons;
  result.ok = true;
  result.polygons = polygons;
  return result;
}

std::optional<NavPoint> NavMesh::nearest(const Vec3& point, const Vec3& halfExtents) const {
  if (empty()) return std::nullopt;
  NavPoint p;
  // Passes each vector as three consecutive floats. Detour reports success with polygon 0 when
  // nothing lies within the search box, hence the second test.
  if (dtStatusFailed(impl_->query->findNearestPoly(&point.x, &halfExtents.x, &impl_->filter,
                                                   &p.poly, &p.position.x)) ||
      p.poly == 0) {
    return std::nullopt;
  }
  return p;
}

// Tells only whether the id names a polygon of the current mesh. After a rebuild an old id may
// name a different polygon, so points should be looked up again with nearest.
bool NavMesh::isValid(NavPolyRef poly) const {
  return !empty() && poly != 0 && impl_->mesh->isValidPolyRef(poly);
}

// Works in two steps: a search for the chain of polygons, then the corners of the shortest line
// through that chain. The path is cleared first, so a failed call does not leave an old route
// behind.
NavPathResult NavMesh::findPath(const NavPoint& from, const NavPoint& to, NavPath& path) const {
  path.clear();
  if (!isValid(from.poly) || !isValid(to.poly)) return NavPathResult::Failed;
  const dtNavMeshQuery& q = *impl_->query;
  int count = 0;
  const dtStatus found = q.findPath(from.poly, to.poly, &from.position.x, &to.position.x,
                                    &impl_->filter, path.polys.data(), &count, NavPath::kMaxPolys);
  if (dtStatusFailed(found) || count <= 0) return NavPathResult::Failed;
  // When the goal cannot be reached, Detour still succeeds and returns the chain to the polygon
  // nearest to it, so only the last polygon tells the two cases apart.
  const bool reached = path.polys[static_cast<std::size_t>(count - 1)] == to.poly;
  Vec3 end = to.position;
  if (!reached) {
    // A search that ran out of room stops on the way; one that ran out of mesh has no way.
    if (!dtStatusDetail(found, DT_BUFFER_TOO_SMALL) && !dtStatusDetail(found, DT_OUT_OF_NODES)) {
      path.clear();
      return NavPathResult::Unreachable;
    }
    // Moves the end onto the last polygon found, so the straight path finishes inside the chain.
    q.closestPointOnPoly(path.polys[static_cast<std::size_t>(count - 1)], &to.position.x, &end.x,
                         nullptr);
  }
  path.polyCount = count;
  int corners = 0;
  if (dtStatusFailed(q.findStraightPath(&from.position.x, &end.x, path.polys.data(), count,
                                        impl_->corners.data(), impl_->cornerFlags.data(), nullptr,
                                        &corners, NavPath::kMaxCorners)) ||
      corners <= 0) {
    path.clear();
    return NavPathResult::Failed;
  }
  for (int i = 0; i < corners; ++i) {
    const auto k = static_cast<std::size_t>(i) * 3;
    path.corners[static_cast<std::size_t>(i)] =
        Vec3(impl_->corners[k], impl_->corners[k + 1], impl_->corners[k + 2]);
  }
  path.cornerCount = corners;
  // The end flag is missing when the corners fill up before the goal, so a long winding route can
  // be Partial even though its polygons reach the goal.
  path.reachesGoal =
      reached && (impl_->cornerFlags[static_cast<std::size_t>(corners - 1)] & DT_STRAIGHTPATH_END) != 0;
  return path.reachesGoal ? NavPathResult::Reached : NavPathResult::Partial;
}

// Slides towards the target and stops or glides at the mesh's edges. An invalid start or a failed
// move returns `from` unchanged.
NavPoint NavMesh::moveAlong(const NavPoint& from, const Vec3& target) const {
  if (!isValid(from.poly)) return from;
  const dtNavMeshQuery& q = *impl_->query;
  Vec3 moved = from.position;
  int visited = 0;
  if (dtStatusFailed(q.moveAlongSurface(from.poly, &from.position.x, &target.x, &impl_->filter,
                                        &moved.x, impl_->visited.data(), &visited, kMoveVisited)) ||
      visited <= 0) {
    return from;
  }
  // The last polygon visited is the one the move ended on.
  NavPoint out{impl_->visited[static_cast<std::size_t>(visited - 1)], moved};
  // The slide keeps the target's height: stand it on the polygon's surface.
  float height = 0.0f;
  if (dtStatusSucceed(q.getPolyHeight(out.poly, &moved.x, &height))) {
    out.position.y = height;
  } else {
    // Without a height at this spot, the whole position, not just y, moves to the nearest point on
    // the polygon.
    q.closestPointOnPoly(out.poly, &moved.x, &out.position.x, nullptr);
  }
  return out;
}

}  // namespace rs
