#pragma once
// Keyframed transform animation. Each key sets one property ("position", "rotation" as Euler
// degrees, or "scale") of one entity (a child path below the animated entity, "" for itself)
// at a time; keys of the same path and property form a track and are blended linearly.
// Events call an operation by name on the animated entity when playback passes their time.
//
//   "paths": ["Door", "Door"], "properties": ["rotation", "rotation"],
//   "times": [0, 1.5], "values": [[0,0,0], [0,90,0]]

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace rs {

class Entity;

enum class WrapMode : int { Once, Loop, PingPong, ClampForever };
enum class AnimatedProperty : std::uint8_t { Position, Rotation, Scale };

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<float> times;  // increasing
  std::vector<Vec3> values;
};

class AnimationClip : public Asset {
 public:
  float length = 0.0f;  // 0: up to the last key
  WrapMode wrapMode = WrapMode::Once;
  std::vector<std::string> paths;
  std::vector<std::string> properties;
  std::vector<float> times;
  std::vector<Vec3> values;
  std::vector<float> eventTimes;
  std::vector<std::string> eventOperations;

  // Tracks built from the key lists (rebuilt after changed()).
  const std::vector<AnimationTrack>& tracks() const;
  float duration() const;
  // Playback time wrapped into the clip by its wrap mode.
  float wrapTime(float t) const;
  bool finishedAt(float t) const { return wrapMode == WrapMode::Once && t >= duration(); }
  // Problems with the key lists for the content checker; empty when fine.
  std::string problems() const;
  void changed() { ++revision_; }

 private:
  mutable std::vector<AnimationTrack> tracks_;
  mutable std::uint32_t builtRevision_ = ~0u;
  std::uint32_t revision_ = 0;
};

// Plays one clip on an entity tree; shared by Animation and Animator.
class ClipPlayer {
 public:
  void start(Entity& root, std::shared_ptr<AnimationClip> clip);
  void stop() { playing_ = false; }
  // Advances by dt, poses the targets and fires events passed on the way.
  void advance(Entity& root, float dt);
  bool playing() const { return playing_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  float time() const { return time_; }

 private:
  void pose(float t);

  std::shared_ptr<AnimationClip> clip_;
  std::vector<Ref<Entity>> targets_;
  float time_ = 0.0f;
  std::uint32_t starts_ = 0;  // tells advance() that an event restarted playback
  bool playing_ = false;
};

// Samples a track at time t (clamped to its keys).
Vec3 sampleTrack(const AnimationTrack& track, float t);

}  // namespace rs

#include "platform/core/Registry.h"

namespace rs::detail {

// A list of clips holds shared assets: a copied entity shares them, nothing is remapped.
template <>
struct FieldTypeOf<std::vector<std::shared_ptr<AnimationClip>>> {
  using List = std::vector<std::shared_ptr<AnimationClip>>;
  static const FieldType& get(Registry& r) {
    if (const FieldType* t = r.findType(typeid(List))) return *t;
    const FieldType& element = FieldTypeOf<std::shared_ptr<AnimationClip>>::get(r);
    FieldType t;
    t.kind = FieldKind::List;
    t.name = "list<" + element.name + ">";
    t.element = &element;
    t.copy = &copyField<List>;
    t.listSize = [](const void* list) { return static_cast<const List*>(list)->size(); };
    t.listResize = [](void* list, std::size_t n) { static_cast<List*>(list)->resize(n); };
    t.listAt = [](void* list, std::size_t i) -> void* { return &(*static_cast<List*>(list))[i]; };
    return r.addType(typeid(List), std::move(t));
  }
};

}  // namespace rs::detail
