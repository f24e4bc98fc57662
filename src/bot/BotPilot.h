#pragma once
// The bot's flight: from what it sees (Sight) to what it would press this frame (Controls)
// while it flies a mission. It picks a target among the enemies it has seen, flies onto it
// under the level's ceiling, holds a stand-off while it fires, backs off and weaves when the
// hull goes fast, spends supplies as a player would and searches when it knows of no enemy.
// It keeps its own memory of what it has seen; it never looks at the game itself.

#include <array>
#include <cstdint>
#include <vector>

#include "bot/BotControls.h"
#include "bot/BotSenses.h"
#include "platform/math/Math.h"

namespace rs {

class BotPilot {
 public:
  BotPilot();
  // One frame of flight; `now` is seconds of the run (unscaled). Adds to `out`.
  void decide(const Sight& sight, double now, Controls& out);
  // A frame off the flight (a panel is up): nothing is pressed on.
  void idle() { pressingOn_ = false; }
  // Forgets the last mission's memory (a new mission began).
  void reset();
  // The enemy it is after (0: none), and how many it knows of.
  std::uint64_t targetId() const { return targetId_; }
  std::size_t knownCount() const { return known_.size(); }

 private:
  struct Known {
    Contact contact;
    double seenAt = 0.0;
    double nearSince = -1.0;   // close to where it was last seen, but not seeing it
    double inViewAt = -100.0;  // last in the picture (not only on the radar)
  };

  void remember(const Sight& sight, double now);
  const Known* chooseTarget(const Sight& sight, double now);
  bool givenUp(std::uint64_t id, double now) const;
  void fly(const Sight& sight, double now, float obstacleAhead, Controls& out);
  void attack(const Sight& sight, const Known& target, double now, Controls& out);
  void fireAt(const Sight& sight, const Known& target, double now, bool bombing, Controls& out);
  void travel(const Sight& sight, const Vec3& goal, float altitude, bool hurry, Controls& out);
  void useSupplies(const Sight& sight, double now, Controls& out);
  Vec3 searchPoint(const Sight& sight);
  float hullLost(double now, double seconds) const;
  static float pitchTilt(float noseDownDegrees);
  static float heightNose(bool backward, float dy);
  static float cruiseHeight(const Sight& sight, float targetHeight);

  std::vector<Known> known_;
  std::uint64_t targetId_ = 0;
  double targetSince_ = 0.0;
  float targetHealth_ = 1.0f;
  double lastProgress_ = 0.0;
  struct GivenUp {
    std::uint64_t id = 0;
    double until = 0.0;
  };
  std::vector<GivenUp> givenUp_;
  bool haveHome_ = false;
  // The escorted unit where it was last seen.
  bool escortKnown_ = false;
  Vec3 escortAt_{0.0f};
  Vec3 escortForward_{0.0f, 0.0f, 1.0f};
  Vec3 home_{0.0f};
  int searchIndex_ = 0;
  // The hull every half second, for how fast it goes.
  std::array<float, 16> hullLog_{};
  std::array<double, 16> hullTimes_{};
  std::size_t hullNext_ = 0;
  double lastHullSample_ = -1.0;
  double evadeUntil_ = -1.0;
  float fightHeight_ = 30.0f;
  double lastRepair_ = -100.0, lastShield_ = -100.0, lastRefill_ = -100.0;
  double lastMissile_ = -100.0, lastBomb_ = -100.0, lastBoost_ = -100.0;
  double lastCockpit_ = -100.0;
  // Working round a target that something hides: which side, since when.
  float flankSide_ = 1.0f;
  double flankSince_ = -100.0;
  // Being stuck: where the helicopter was while it pressed on, and since when.
  Vec3 stuckAt_{0.0f};
  double stuckSince_ = 0.0;
  bool pressingOn_ = false;
  double pressedSince_ = 0.0;
  Vec3 speedFrom_{0.0f};
  double lastSpeedCheck_ = 0.0;
  bool crawling_ = false;
  double now_ = 0.0;
  double unstickUntil_ = -1.0;
  float unstickTurn_ = 1.0f;
};

}  // namespace rs
