#pragma once
// The fine detail a surface shows under its colour: generated textures, laid on in world
// space so neighbouring parts and the ground match at their seams.


namespace rs {

enum class SurfacePattern : int {
  None,      // flat colour
  Sand,      // wind ripples
  Grass,
  Rock,      // strata and cracks
  Snow,      // soft drifts with a glitter
  Ice,       // smooth with cracks
  Asphalt,   // streets
  Concrete,  // slabs with seams
  Brick,
  Windows,   // facades: rows of panes
  Metal,     // panels and rivets
  Wood,
  Foliage,   // needles and leaves
};

// How the ground is shaped and dressed (see Terrain).
enum class TerrainStyle : int {
  Meadow,  // green hills, sandy beaches, rock on steep faces, snow on the tops
  Desert,  // sand everywhere below the rock, ripples on the dunes
  Snow,    // snow to the shore, ice on the flats, rock on steep faces
  City,    // paved streets on a grid between concrete blocks, sand at the edges
};

enum class TerrainShapeKind : int {
  Hills,   // layered noise
  Dunes,   // long wind-blown ridges over low noise
  Mesas,   // noise cut into flat-topped terraces
  Flat,    // a level plain (a city) that rises into hills past flatRadius
};

}  // namespace rs
