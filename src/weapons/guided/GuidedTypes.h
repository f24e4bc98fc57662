#pragma once
// The settings the missile launcher and its missiles choose between.

namespace rs {

// One target per launch, or a salvo spread over several.
enum class TargettingState : int { Single = 0, Multi = 1 };
// Which launch port the next missile leaves from.
enum class PortOrder : int { Random = 0, Order = 1 };
// How the missiles of a salvo share the locked targets.
enum class MissileFireState : int { OrderAttack = 0, RandomAttack = 1 };
// Candidates by distance: Descending keeps the nearest first, Ascending the farthest.
enum class SortOrderState : int { Ascending = 0, Descending = 1 };
// A missile that wobbles on its way, or flies clean.
enum class MissileShakeState : int { Shake = 0, NoneShake = 1 };
// A missile steered in all three axes, or kept in the x-y plane.
enum class MissileDimension : int { _2D = 0, _3D = 1 };  // NOLINT(bugprone-reserved-identifier)

}  // namespace rs
