#pragma once
// Quads for the lamps' beams and the ground shadows, built on the CPU each frame into the
// renderer's effect buffers (EffectGeometry's vertices and patterns).

#include <vector>

#include "platform/render/EffectGeometry.h"

namespace rs {

class Light;
class ShadowDisc;

// Lengths a beam is cut into, so its soft edges stay straight from the lamp to the far end.
constexpr int kBeamSegments = 6;
// How far a shadow floats over the ground it lies on, as a share of its size (with the
// renderer's depth offset it never flickers into the ground).
constexpr float kShadowLift = 0.01f;

// A spot light's cone as a flat fan turned to the eye around the beam's axis (12 triangles a
// length); nothing for
// point lights, lights without a beam or with no range.
void appendBeam(const Light& light, const Vec3& eye, std::vector<EffectVertex>& out);
// A soft dark disc across the entity's up axis.
void appendShadow(const ShadowDisc& shadow, std::vector<EffectVertex>& out);

}  // namespace rs
