#pragma once
// The bot as an input device: each frame it looks at the screen (BotSenses), decides
// (BotScreens round the flight, BotPilot in it) and presses keys and drags the pointer into the
// input state, exactly as the window's keyboard and mouse would. It tilts with a right-button drag,
// the way a desktop player tilts the phone with the mouse, and presses the player's own key
// bindings. It keeps the record of the missions it played.

#include <cstdint>
#include <string_view>
#include <vector>

#include "bot/BotPilot.h"
#include "bot/BotScreens.h"
#include "bot/BotSenses.h"
#include "platform/input/Actions.h"
#include "platform/input/InputBackend.h"
#include "platform/input/Keys.h"

namespace rs {

class Input;
class PhysicsWorld;
class World;

enum class BotOutcome : std::uint8_t { Running, Won, Lost };
// Watching, the bot presses nothing and only keeps its record of the missions (a replay of
// its run, whose presses come from the recording).
enum class BotHands : std::uint8_t { Play, Watch };
std::string_view botOutcomeName(BotOutcome outcome);

// One mission the bot played, in play order.
struct BotMission {
  int level = 0;
  BotOutcome outcome = BotOutcome::Running;
  double seconds = 0.0;  // game seconds from START to the end (or to now while it runs)
  float hull = 1.0f;     // the hull left, 0..1
};

class BotPlayer : public InputBackend {
 public:
  // The world is only looked at; the physics world only answers lines of sight.
  BotPlayer(const World& world, Input& input, PhysicsWorld* physics,
            BotHands hands = BotHands::Play);

  void poll(const InputClock& clock) override;

  // In play order; the running one as it stands after the last frame.
  const std::vector<BotMission>& missions() const { return missions_; }

 private:
  void want(Action action, bool wanted);
  void wantTap(Action action, bool wanted);
  void wantTap(Key key, bool wanted);
  void pressWanted();
  void drag(const Vec2& tilt, bool held);
  void click(bool wanted, const Vec2& at);
  void steer(bool stick, const Controls& c);
  void keepRecord();

  const World& world_;
  Input& input_;
  PhysicsWorld* physics_;
  BotHands hands_;
  BotSenses senses_;
  BotScreens screens_;
  BotPilot pilot_;
  Sight sight_;
  Controls controls_;
  // Keys down now, and those wanted down this frame.
  std::vector<Key> held_;
  std::vector<Key> wanted_;
  std::vector<Key> released_;
  bool dragging_ = false;
  Vec2 dragStart_{640.0f, 360.0f};
  bool clicking_ = false;
  bool padStick_ = false;  // the pad's left stick is held off centre
  Vec2 clickAt_{0.0f};
  std::vector<BotMission> missions_;
  Screen lastScreen_ = Screen::None;
  double startedAt_ = 0.0;
  bool started_ = false;
};

}  // namespace rs
