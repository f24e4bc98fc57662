#pragma once
// A sample scene of the renderer's pieces: island terrain, sea, sky and haze, a field of
// low-poly helicopters and tanks, smoke and fire, tracers and an aim marker, seen by a main
// camera. Used by the screenshot check, the render benchmark and as a quick look at changes.
// The registry of `world` must hold the render classes (registerRender).

namespace rs {

class World;

struct ShowcaseOptions {
  int models = 60;         // helicopters and tanks spread over the island
  int smokeColumns = 6;    // burning wrecks with smoke and fire
  bool water = true;
  bool overview = false;   // camera high above, seeing nearly every model
};

void buildShowcase(World& world, const ShowcaseOptions& options = {});

}  // namespace rs
