/*
 * Turns a clip's flat key lists into one track per path and property, and plays them on an entity
 * tree. ClipPlayer::start resolves each track's path to a target, and advance moves the clock,
 * poses the targets through wrapTime and sampleTrack, then sends the events just passed. Targets
 * and tracks are paired by index, so both must keep the same order.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace rs {
namespace {

bool parseProperty(const std::string& name, AnimatedProperty& out) {
  if (name == "position") out = AnimatedProperty::Position;
  else if (name == "rotation") out = AnimatedProperty::Rotation;
  else if (name == "scale") out = AnimatedProperty::Scale;
  else return false;
  return true;
}

}  // namespace

const std::vector<AnimationTrack>& AnimationClip::tracks() const {
  // The cache is keyed on revision_ alone, so a change to the key lists shows up here only once
  // revision_ has moved. A rebuild refills the same vector and invalidates references to its
  // elements.
  if (builtRevision_ == revision_) return tracks_;
  builtRevision_ = revision_;
  tracks_.clear();
  // Uneven lists are cut to the shortest: sizes 4, 4, 3 and 4 give 3 keys.
  const std::size_t n = std::min({paths.size(), properties.size(), times.size(), values.size()});
  // Keys grouped by (path, property), then sorted by time.
  std::map<std::pair<std::string, int>, std::vector<std::pair<float, Vec3>>> grouped;
  for (std::size_t i = 0; i < n; ++i) {
    AnimatedProperty prop;
    if (!parseProperty(properties[i], prop)) continue;
    grouped[{paths[i], static_cast<int>(prop)}].emplace_back(times[i], values[i]);
  }
  for (auto& [key, keys] : grouped) {
    // Stability keeps two keys at the same time in their listed order, which makes a jump: the
    // track blends towards the first and continues from the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    AnimationTrack track;
    track.path = key.first;
    track.property = static_cast<AnimatedProperty>(key.second);
    for (const auto& [t, v] : keys) {
      track.times.push_back(t);
      track.values.push_back(v);
    }
    tracks_.push_back(std::move(track));
  }
  return tracks_;
}

float AnimationClip::duration() const {
  // An explicit length wins even when keys lie beyond it.
  if (length > 0.0f) return length;
  float last = 0.0f;
  for (float t : times) last = std::max(last, t);
  return last;
}

float AnimationClip::wrapTime(float t) const {
  const float d = duration();
  // Also keeps a zero divisor out of the fmod calls below.
  if (d <= 0.0f) return 0.0f;
  switch (wrapMode) {
    // With d = 2, t = 5 gives 1, and t = 2 gives 0 rather than the end pose.
    case WrapMode::Loop: return std::fmod(std::max(t, 0.0f), d);
    case WrapMode::PingPong: {
      // One period is there and back: with d = 2, t = 3 gives m = 3 and returns 4 - 3 = 1.
      const float m = std::fmod(std::max(t, 0.0f), 2.0f * d);
      return m <= d ? m : 2.0f * d - m;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever: return std::clamp(t, 0.0f, d);
  }
  return t;
}

// Reports what playback passes over silently, namely uneven lists and unknown property names. The
// result is empty when neither is found.
std::string AnimationClip::problems() const {
  std::string out;
  const std::size_t n = paths.size();
  if (properties.size() != n || times.size() != n || values.size() != n) {
    out = "paths, properties, times and values must have one entry per key (" +
          std::to_string(n) + ", " + std::to_string(properties.size()) + ", " +
          std::to_string(times.size()) + ", " + std::to_string(values.size()) + ")";
  }
  for (const std::string& p : properties) {
    AnimatedProperty prop;
    if (!parseProperty(p, prop)) {
      out += std::string(out.empty() ? "" : "; ") + "unknown property \"" + p +
             "\" (expected position, rotation or scale)";
    }
  }
  if (eventTimes.size() != eventOperations.size()) {
    out += std::string(out.empty() ? "" : "; ") + "eventTimes and eventOperations differ in length";
  }
  return out;
}

Vec3 sampleTrack(const AnimationTrack& track, float t) {
  if (track.times.empty()) return Vec3(0.0f);
  // These two exits also guarantee that upper_bound finds a key after the first, so hi and hi - 1
  // are both valid indexes.
  if (t <= track.times.front()) return track.values.front();
  if (t >= track.times.back()) return track.values.back();
  const auto it = std::upper_bound(track.times.begin(), track.times.end(), t);
  const auto hi = static_cast<std::size_t>(it - track.times.begin());
  const std::size_t lo = hi - 1;
  const float span = track.times[hi] - track.times[lo];
  // For keys at 0 and 2, t = 0.5 gives u = 0.25.
  const float u = span > 0.0f ? (t - track.times[lo]) / span : 1.0f;
  return track.values[lo] + (track.values[hi] - track.values[lo]) * u;
}

void ClipPlayer::start(Entity& root, std::shared_ptr<AnimationClip> clip) {
  // Lets advance notice a restart from within an event, even when the same clip is started again.
  ++starts_;
  clip_ = std::move(clip);
  time_ = 0.0f;
  playing_ = clip_ != nullptr;
  targets_.clear();
  if (!clip_) return;
  for (const AnimationTrack& track : clip_->tracks()) {
    Entity* target = track.path.empty() ? &root : root.findChild(track.path);
    // Added even when null, because pose pairs targets with tracks by index and skips the null
    // ones.
    targets_.emplace_back(target);
  }
  // Shows the first pose at once instead of waiting for the next advance.
  pose(0.0f);
}

void ClipPlayer::pose(float t) {
  const auto& tracks = clip_->tracks();
  for (std::size_t i = 0; i < tracks.size() && i < targets_.size(); ++i) {
    Entity* target = targets_[i].get();
    if (!target) continue;
    const Vec3 v = sampleTrack(tracks[i], t);
    Transform& tr = target->transform();
    switch (tracks[i].property) {
      case AnimatedProperty::Position: tr.setLocalPosition(v); break;
      // Euler keys blend per angle, so a door swings through the angles it is keyed with.
      case AnimatedProperty::Rotation: tr.setLocalRotation(fromEuler(v)); break;
      case AnimatedProperty::Scale: tr.setLocalScale(v); break;
    }
  }
}

void ClipPlayer::advance(Entity& root, float dt) {
  if (!playing_ || !clip_ || dt <= 0.0f) return;
  // An event may play another clip (or this one again): the events of the clip that was
  // playing then stop, and the new playback starts from its own beginning.
  const std::shared_ptr<AnimationClip> clip = clip_;
  const std::uint32_t startsBefore = starts_;
  const float before = time_;
  time_ += dt;
  const float d = clip->duration();
  // Posing comes before the events, so their handlers see the entity in its new pose.
  pose(clip->wrapTime(time_));
  // Events between the previous and the new time, in clip time (looping clips included).
  if (d > 0.0f && !clip->eventTimes.empty()) {
    const std::size_t n = std::min(clip->eventTimes.size(), clip->eventOperations.size());
    const bool repeats = clip->wrapMode == WrapMode::Loop;
    const float from = repeats ? std::fmod(before, d) : before;
    // For a loop, the end may lie past d, and events are then also tested one lap later. With d =
    // 2, from = 1.9 and dt = 0.2, an event at 0.05 counts as 2.05 and fires.
    const float to = repeats ? from + dt : time_;
    for (std::size_t i = 0; i < n; ++i) {
      const float e = clip->eventTimes[i];
      // The range leaves out its start and includes its end, so an event exactly on a frame's time
      // belongs to that frame and not the next.
      const bool passed = (e > from && e <= to) || (repeats && e + d > from && e + d <= to) ||
                          (before == 0.0f && e == 0.0f);  // a key event on the first frame
      if (passed) root.sendMessage(clip->eventOperations[i]);
      // Checked after each event, since a handler may end the entity, stop playback or start
      // another clip. Returning here also keeps the old clip's end from stopping the new playback.
      if (!root.alive() || !playing_ || starts_ != startsBefore) return;
    }
  }
  if (clip->finishedAt(time_)) playing_ = false;
}

}  // namespace rs
