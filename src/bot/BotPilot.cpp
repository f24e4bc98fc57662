#include "bot/BotPilot.h"

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

constexpr std::size_t kMostKnown = 256;
// Where a fight is held: inside the gun's reach (about 120) and the rockets' lock (150), far
// enough out that the nose need not dip more than the tilt allows.
constexpr float kStandOff = 85.0f;
constexpr float kCloseIn = 55.0f;
constexpr float kGunReach = 118.0f;
constexpr float kMissileReach = 240.0f;
// Over this the helicopter flies high, clear of hills and buildings.
constexpr float kApproach = 230.0f;
// A target worked on this long without its health bar moving is given up for another.
constexpr double kGiveUpSeconds = 30.0;
constexpr double kRetrySeconds = 25.0;
// A target near but out of the picture this long is hidden by something: go round it.
constexpr double kHiddenSeconds = 3.0;
constexpr double kFlankSeconds = 8.0;
// A target fired on this long without its health bar moving is worked from higher and closer,
// twice as long from another side.
constexpr double kStalledSeconds = 9.0;
// A remembered enemy not seen again from this close, this long, is gone.
constexpr float kRecheckRange = 130.0f;
constexpr double kRecheckSeconds = 6.0;

float wrap(float degrees) {
  float a = std::fmod(degrees + 180.0f, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a - 180.0f;
}

float horizontal(const Vec3& a, const Vec3& b) {
  const float dx = b.x - a.x;
  const float dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}

float bearing(const Vec3& from, const Vec3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg;
}

}  // namespace

BotPilot::BotPilot() {
  known_.reserve(kMostKnown);
  givenUp_.reserve(kMostKnown);
}

void BotPilot::reset() {
  known_.clear();
  givenUp_.clear();
  targetId_ = 0;
  haveHome_ = false;
  escortKnown_ = false;
  searchIndex_ = 0;
  hullNext_ = 0;
  hullLog_.fill(1.0f);
  hullTimes_.fill(-100.0);
  lastHullSample_ = -1.0;
  evadeUntil_ = -1.0;
  unstickUntil_ = -1.0;
}

// The tilt that makes the flight hold a nose angle. Forward tilt dips the nose by about 50
// degrees per g; a backward tilt beyond a twentieth of a g raises it four times as steeply.
float BotPilot::pitchTilt(float noseDown) {
  noseDown = std::clamp(noseDown, -30.0f, 25.0f);
  float g = 0.0f;
  if (noseDown >= -2.5f) {
    g = noseDown / 50.0f;
  } else {
    g = std::min(noseDown / 200.0f, -0.051f);
  }
  // A device tilted by up to 30 degrees at full input.
  const float degrees = std::asin(std::clamp(g, -0.5f, 0.5f)) * kRadToDeg;
  return std::clamp(degrees / 30.0f, -1.0f, 1.0f);
}

void BotPilot::decide(const Sight& sight, double now, Controls& out) {
  now_ = now;
  if (!haveHome_) {
    home_ = sight.position;
    haveHome_ = true;
  }
  if (!sight.cockpitView && now - lastCockpit_ > 1.0) {
    // The radar shows only from the cockpit.
    out.cockpit = true;
    lastCockpit_ = now;
  }
  if (now - lastHullSample_ >= 0.5) {
    hullLog_[hullNext_ % hullLog_.size()] = sight.hull;
    hullTimes_[hullNext_ % hullTimes_.size()] = now;
    ++hullNext_;
    lastHullSample_ = now;
  }
  remember(sight, now);
  if (sight.escortSeen) {
    escortAt_ = sight.escortPosition;
    escortForward_ = sight.escortForward;
    escortKnown_ = true;
  }
  useSupplies(sight, now, out);
  fly(sight, now, sight.clearAhead, out);
}

float BotPilot::hullLost(double now, double seconds) const {
  float lost = 0.0f;
  const float latest = hullNext_ ? hullLog_[(hullNext_ - 1) % hullLog_.size()] : 1.0f;
  for (std::size_t i = 0; i < hullLog_.size() && i < hullNext_; ++i) {
    if (now - hullTimes_[i] <= seconds) lost = std::max(lost, hullLog_[i] - latest);
  }
  return lost;
}

void BotPilot::remember(const Sight& sight, double now) {
  for (const Contact& c : sight.contacts) {
    if (!c.counts) continue;
    auto it = std::find_if(known_.begin(), known_.end(),
                           [&](const Known& k) { return k.contact.id == c.id; });
    if (it == known_.end()) {
      if (known_.size() >= kMostKnown) continue;
      known_.push_back(Known{c, now, -1.0, c.inView ? now : -100.0});
    } else {
      it->contact = c;
      it->seenAt = now;
      it->nearSince = -1.0;
      if (c.inView) it->inViewAt = now;
    }
  }
  // What was not seen this frame though the helicopter is close to where it was: gone once
  // that lasts (destroyed, or moved off).
  for (Known& k : known_) {
    if (k.seenAt == now) continue;
    if (horizontal(sight.position, k.contact.position) < kRecheckRange) {
      if (k.nearSince < 0.0) k.nearSince = now;
    } else {
      k.nearSince = -1.0;
    }
  }
  known_.erase(
      std::remove_if(known_.begin(), known_.end(),
                     [&](const Known& k) {
                       return (k.nearSince >= 0.0 && now - k.nearSince > kRecheckSeconds) ||
                              now - k.seenAt > 120.0;
                     }),
      known_.end());
}

bool BotPilot::givenUp(std::uint64_t id, double now) const {
  for (const GivenUp& g : givenUp_) {
    if (g.id == id && now < g.until) return true;
  }
  return false;
}

const BotPilot::Known* BotPilot::chooseTarget(const Sight& sight, double now) {
  const Known* best = nullptr;
  float bestCost = 0.0f;
  for (const Known& k : known_) {
    if (givenUp(k.contact.id, now)) continue;
    float cost = horizontal(sight.position, k.contact.position);
    // Aircraft far over the ceiling are left until the ground is clear.
    if (k.contact.flying && k.contact.position.y > sight.ceiling + 40.0f) cost += 600.0f;
    // Those in plain sight before those only the radar shows.
    if (now - k.inViewAt > kHiddenSeconds) cost += 60.0f;
    if (sight.escort && escortKnown_) {
      // Those near the escorted unit hunt it: they go first.
      cost = 0.5f * cost + horizontal(escortAt_, k.contact.position);
    }
    if (k.contact.id == targetId_) cost *= 0.6f;  // keep at it rather than dither
    if (!best || cost < bestCost) {
      best = &k;
      bestCost = cost;
    }
  }
  return best;
}

Vec3 BotPilot::searchPoint(const Sight& sight) {
  // Rings round where the flight began, eight points each, wider each time round.
  const Vec3 centre = (sight.escort && escortKnown_) ? escortAt_ : home_;
  for (int guard = 0; guard < 64; ++guard) {
    const int ring = 1 + (searchIndex_ / 8) % 4;
    const float angle = static_cast<float>(searchIndex_ % 8) * 45.0f * kDegToRad;
    const float radius = 220.0f * static_cast<float>(ring);
    const Vec3 p(centre.x + std::sin(angle) * radius, 0.0f, centre.z + std::cos(angle) * radius);
    if (horizontal(sight.position, p) > 70.0f) return p;
    ++searchIndex_;
  }
  return centre;
}

void BotPilot::useSupplies(const Sight& sight, double now, Controls& out) {
  if (sight.hull < 0.45f && sight.repairs > 0 && now - lastRepair_ > 4.0) {
    out.repair = true;
    lastRepair_ = now;
  }
  if (hullLost(now, 3.0) > 0.18f && sight.shields > 0 && !sight.shieldRunning &&
      now - lastShield_ > 10.0) {
    out.shield = true;
    lastShield_ = now;
  }
  if (sight.missilesLeft == 0 && sight.refills > 0 && now - lastRefill_ > 30.0 &&
      (!sight.hasBombs || sight.bombsLeft == 0)) {
    out.refill = true;
    lastRefill_ = now;
  }
}

void BotPilot::fly(const Sight& sight, double now, float obstacleAhead, Controls& out) {
  if (hullLost(now, 2.0) > 0.12f && evadeUntil_ < now) evadeUntil_ = now + 2.5;

  const Known* target = chooseTarget(sight, now);
  if (target) {
    if (target->contact.id != targetId_ || target->contact.health < targetHealth_ - 1e-4f) {
      if (target->contact.id != targetId_) targetSince_ = now;
      lastProgress_ = now;
      targetId_ = target->contact.id;
      targetHealth_ = target->contact.health;
    } else if (now - lastProgress_ > kGiveUpSeconds) {
      // Another try later, from another side.
      givenUp_.erase(std::remove_if(givenUp_.begin(), givenUp_.end(),
                                    [&](const GivenUp& g) { return now >= g.until; }),
                     givenUp_.end());
      if (givenUp_.size() < kMostKnown) givenUp_.push_back(GivenUp{targetId_, now + kRetrySeconds});
      targetId_ = 0;
      target = nullptr;
    }
  }

  if (now < unstickUntil_) {
    // Off what blocks the way: back, up (backing with the nose down climbs) and round.
    out.back = true;
    out.tilt.x = unstickTurn_;
    out.tilt.y = pitchTilt(heightNose(true, sight.position.y - sight.ceiling));
    return;
  }

  if (target) {
    attack(sight, *target, now, out);
  } else if (sight.escort && escortKnown_) {
    // Keep ahead of the escorted unit, where its hunters wait.
    const Vec3 ahead = escortAt_ + escortForward_ * 90.0f;
    travel(sight, ahead, cruiseHeight(sight, escortAt_.y), false, out);
    if (horizontal(sight.position, ahead) < 60.0f) out.forward = false;
  } else {
    travel(sight, searchPoint(sight), cruiseHeight(sight, sight.groundBelow), true, out);
  }

  if (obstacleAhead < 45.0f && out.forward) {
    out.tilt.y = pitchTilt(-25.0f);
    if (obstacleAhead < 15.0f) out.forward = false;
  }

  if (now < evadeUntil_) {
    // Off the line of fire: back away and weave.
    out.forward = false;
    out.back = true;
    out.tilt.x = std::sin(static_cast<float>(now) * 2.5f) > 0.0f ? 1.0f : -1.0f;
    out.tilt.y = pitchTilt(heightNose(true, sight.position.y - fightHeight_));
  }

  // Pressing on but crawling (the boost ran out into a cruise): forward again.
  if (now - lastSpeedCheck_ >= 1.0) {
    const float moved = horizontal(speedFrom_, sight.position);
    crawling_ = pressingOn_ && now - pressedSince_ > 1.5 &&
                moved / static_cast<float>(now - lastSpeedCheck_) < 6.0f;
    speedFrom_ = sight.position;
    lastSpeedCheck_ = now;
  }
  if (out.forward && crawling_) {
    out.forward = false;
    crawling_ = false;
  }
  if (out.forward && !pressingOn_) pressedSince_ = now;

  // Pressing on without getting anywhere: something is in the way.
  if (out.forward && pressingOn_) {
    if (horizontal(stuckAt_, sight.position) > 6.0f) {
      stuckAt_ = sight.position;
      stuckSince_ = now;
    } else if (now - stuckSince_ > 2.5) {
      unstickUntil_ = now + 2.0;
      unstickTurn_ = -unstickTurn_;
      stuckSince_ = now + 2.0;
    }
  } else {
    stuckAt_ = sight.position;
    stuckSince_ = now;
  }
  pressingOn_ = out.forward;
}

void BotPilot::travel(const Sight& sight, const Vec3& goal, float altitude, bool hurry,
                      Controls& out) {
  const float err = wrap(bearing(sight.position, goal) - sight.heading);
  out.tilt.x = std::clamp(err / 25.0f, -1.0f, 1.0f);
  const float wanted = std::clamp(altitude, sight.floor + 2.0f, sight.ceiling - 2.0f);
  out.tilt.y = pitchTilt(heightNose(false, sight.position.y - wanted));
  out.forward = std::abs(err) < 50.0f;
  // A long way to go: the boost, where it is fitted.
  if (hurry && out.forward && sight.boostFitted && std::abs(err) < 10.0f &&
      horizontal(sight.position, goal) > 350.0f && now_ - lastBoost_ > 12.0) {
    out.boost = true;
    lastBoost_ = now_;
  }
}

// The nose that brings the helicopter to its height while it moves along it: forward, a
// lowered nose sinks; backward, a raised one. `dy` is how far above the height it is.
float BotPilot::heightNose(bool backward, float dy) {
  return backward ? std::clamp(-dy * 1.2f, -25.0f, 20.0f) : std::clamp(dy * 1.2f, -20.0f, 25.0f);
}

// Travelling height: well over the ground and what stands on it, under the ceiling.
float BotPilot::cruiseHeight(const Sight& sight, float targetHeight) {
  const float over = std::max(sight.groundBelow, targetHeight) + 38.0f;
  return std::clamp(over, sight.floor + 2.0f, sight.ceiling - 4.0f);
}

void BotPilot::attack(const Sight& sight, const Known& target, double now, Controls& out) {
  const Vec3 p = target.contact.position;
  const float d = horizontal(sight.position, p);
  const float err = wrap(bearing(sight.position, p) - sight.heading);
  out.tilt.x = std::clamp(err / 20.0f, -1.0f, 1.0f);

  if (d > kApproach) {
    travel(sight, p, cruiseHeight(sight, p.y), true, out);
    return;
  }
  // Firing without the health bar going down (a wall or a bank takes the rounds): first
  // higher and closer, to fire down over it, then round to another side.
  const double stalled = now - lastProgress_;
  const bool steeper = stalled > kStalledSeconds;
  const float standOff = steeper ? kCloseIn + 8.0f : kStandOff;
  const float over = target.contact.flying ? 0.0f : (steeper ? 40.0f : 24.0f);
  fightHeight_ = std::clamp(p.y + over, sight.floor + 3.0f, sight.ceiling - 2.0f);
  const bool hidden = now - target.inViewAt > kHiddenSeconds && now - targetSince_ > kHiddenSeconds;
  if (hidden || stalled > 2.0 * kStalledSeconds) {
    // Something stands between: round to another side, a little higher, to see it.
    if (now - flankSince_ > kFlankSeconds) {
      if (flankSince_ > 0.0) flankSide_ = -flankSide_;
      flankSince_ = now;
    }
    const Vec3 away = sight.position - p;
    const float len = std::max(horizontal(sight.position, p), 1.0f);
    const float a = flankSide_ * 75.0f * kDegToRad;
    const Vec3 dir(away.x / len, 0.0f, away.z / len);
    const Vec3 side(dir.x * std::cos(a) - dir.z * std::sin(a), 0.0f,
                    dir.x * std::sin(a) + dir.z * std::cos(a));
    const Vec3 goal = p + side * kStandOff;
    travel(sight, goal, std::min(fightHeight_ + 12.0f, sight.ceiling - 2.0f), false, out);
    fireAt(sight, target, now, false, out);
    return;
  }
  flankSince_ = -100.0;
  // Near: to fighting height, nose on the target.
  const float dy = sight.position.y - fightHeight_;
  const float drop = sight.position.y - p.y;
  const float depression = std::atan2(drop, std::max(d, 1.0f)) * kRadToDeg;
  float nose = depression;
  const bool bombing = sight.hasBombs && sight.bombsLeft > 0 && !target.contact.flying;
  if (bombing) {
    // A bombing run: straight over it at fighting height (the ring lies under the
    // helicopter), round again after.
    out.forward = std::abs(err) < 45.0f;
    nose = std::max(heightNose(false, dy), -10.0f);
  } else if (d > standOff + 15.0f) {
    out.forward = std::abs(err) < 45.0f;
    // On the way in, the height first; the nose comes onto the target near the stand-off.
    const float toHeight = heightNose(false, dy);
    nose = d > standOff + 60.0f ? toHeight : std::max(toHeight, depression);
  } else if (d < standOff - 30.0f || std::abs(dy) > 12.0f) {
    // Too close, or far off the fighting height: back off, the nose set so that backing
    // away also climbs or sinks to it.
    out.back = true;
    if (std::abs(dy) > 6.0f) nose = heightNose(true, dy);
  }
  out.tilt.y = pitchTilt(nose);
  fireAt(sight, target, now, bombing, out);
}

// Every weapon that bears: the gun (it swings onto what is near), rockets with the nose on
// the target, a missile on a lock, a bomb when the ring lies on it.
void BotPilot::fireAt(const Sight& sight, const Known& target, double now, bool bombing,
                      Controls& out) {
  const Vec3 p = target.contact.position;
  const float err = wrap(bearing(sight.position, p) - sight.heading);
  const float range = glm::length(p - sight.position);
  const bool facing = std::abs(err) < 12.0f;
  out.fire = range < kGunReach && !sight.gunReloading;
  out.rockets = facing && range < 150.0f && !sight.rocketsReloading &&
                (sight.rocketLock || std::abs(err) < 3.0f);
  if (sight.missileLocks > 0 && sight.missilesLeft > 0 && range < kMissileReach &&
      now - lastMissile_ > 1.2) {
    out.missile = true;
    lastMissile_ = now;
  }
  if (bombing && horizontal(sight.bombRing, p) < 7.0f && now - lastBomb_ > 1.1) {
    out.bomb = true;
    lastBomb_ = now;
  }
}

}  // namespace rs
