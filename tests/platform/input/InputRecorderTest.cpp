// A recording played back must give every frame the very input the recorded frame had.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputPipeline.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"

namespace rs {
namespace {

namespace fs = std::filesystem;

// Whatever a device did in a frame, written straight into the input.
class HandInput : public InputBackend {
 public:
  HandInput(Input& input, std::vector<std::function<void(Input&)>> frames)
      : input_(input), frames_(std::move(frames)) {}
  // The counter goes up on every poll, so entry i belongs to poll i, counted from 0. An empty
  // entry is skipped because calling an empty std::function throws, and polls past the end of the
  // list leave the input untouched.
  void poll(const InputClock&) override {
    if (frame_ < frames_.size() && frames_[frame_]) frames_[frame_](input_);
    ++frame_;
  }

 private:
  Input& input_;
  std::vector<std::function<void(Input&)>> frames_;
  std::size_t frame_ = 0;
};

// Everything a component can read of the input, one line per frame.
std::string seen(const Input& in) {
  std::ostringstream s;
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
    const auto key = static_cast<Key>(k);
    // A key tapped inside one frame is no longer held when this runs, so the held state alone
    // would miss it; the down and up edges are tested and printed as well. The three digits after
    // a name are held, down and up.
    if (in.getKey(key) || in.getKeyDown(key) || in.getKeyUp(key)) {
      s << keyName(key) << in.getKey(key) << in.getKeyDown(key) << in.getKeyUp(key) << ' ';
    }
  }
  for (int b = 0; b < 3; ++b) {
    s << "m" << in.getMouseButton(b) << in.getMouseButtonDown(b) << in.getMouseButtonUp(b);
  }
  s << " p" << in.pointerPosition().x << ',' << in.pointerPosition().y << " d"
    << in.pointerDelta().x << ',' << in.pointerDelta().y << " w" << in.mouseWheel().y;
  for (const Touch& t : in.touches()) {
    s << " t" << t.id << ':' << t.position.x << ',' << t.position.y << ':'
      << static_cast<int>(t.phase);
  }
  s << " pad" << in.gamepadConnected();
  for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
    const auto button = static_cast<GamepadButton>(b);
    if (in.getButton(button) || in.getButtonDown(button) || in.getButtonUp(button)) {
      s << ' ' << gamepadButtonName(button) << in.getButton(button) << in.getButtonDown(button)
        << in.getButtonUp(button);
    }
  }
  for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
    s << ' ' << in.axis(static_cast<GamepadAxis>(a));
  }
  s << " g" << in.acceleration().x << ',' << in.acceleration().y << ',' << in.acceleration().z
    << in.accelerationEmulated() << " j";
  if (in.joystickOverride()) s << in.joystickOverride()->x << ',' << in.joystickOverride()->y;
  s << " f" << in.focusLost() << " s" << in.screenSize().x;
  return s.str();
}

// A frame's length and whether the game stood still in it.
struct Step {
  double seconds;
  bool still = false;
};

// One entry per frame. Several of them hold things that a record of end states alone would lose:
// taps and repeated presses inside a single frame, a touch that begins and ends at once, a pad
// disconnected with a button held. The two empty entries at the end show whether held state
// carries on and one-frame edges clear. The tests run these nine entries over nine steps.
std::vector<std::function<void(Input&)>> busyFrames() {
  return {
      [](Input& in) {
        in.keyDown(Key::W);
        in.pointerDown(0, Vec2(10.25f, 20.5f));
        in.setGamepadConnected(true);
        in.setAxis(GamepadAxis::RightX, 0.3f);
      },
      [](Input& in) {
        in.keyDown(Key::Space);  // a tap inside one frame
        in.keyUp(Key::Space);
        in.touchDown(7, Vec2(100.0f, 100.0f));
      },
      [](Input& in) {
        in.keyUp(Key::W);  // let go and pressed again
        in.keyDown(Key::W);
        in.touchMove(7, Vec2(110.0f, 90.5f));
        // Touch 8 begins, moves and ends inside this frame, while touch 7, down since the second
        // entry, lasts until the fifth, so the ids must keep the two apart.
        in.touchDown(8, Vec2(5.0f, 6.0f));
        in.touchUp(8, Vec2(5.0f, 7.0f));
        in.addMouseWheel(Vec2(0.0f, -1.0f));
      },
      [](Input& in) {
        in.setAcceleration(Vec3(0.1f, -0.2f, -0.97f));
        in.setAccelerationEmulated(false);
        in.setJoystickOverride(Vec2(0.5f, -0.25f));
        in.setScreenSize(Vec2(1920.0f, 1080.0f));
        in.pointerMove(Vec2(300.0f, 400.0f));
        in.pointerUp(0, Vec2(301.0f, 401.0f));
        in.buttonDown(GamepadButton::A);
        in.loseFocus();
      },
      [](Input& in) {
        in.setAccelerationEmulated(true);
        in.setJoystickOverride(std::nullopt);
        in.setGamepadConnected(false);  // lets go of A with no release of its own
        in.touchUp(7, Vec2(111.0f, 90.0f));
      },
      [](Input& in) {
        in.keyDown(Key::E);  // down, up and down again
        in.keyUp(Key::E);
        in.keyDown(Key::E);
        in.pointerDown(1, Vec2(50.0f, 60.0f));
        in.pointerUp(1, Vec2(55.0f, 60.0f));
        in.setAcceleration(Vec3(0.0f, 0.0f, -1.0f));
        in.setAccelerationEmulated(false);
      },
      [](Input& in) {
        in.keyUp(Key::E);
        in.keyDown(Key::Right);  // the emulated tilt follows it
      },
      {},
      {},
  };
}

class InputRecorderTest : public ::testing::Test {
 protected:
  InputRecorderTest() {
    // The folder carries the running test's name, so different tests of this fixture running side
    // by side do not overwrite or delete each other's files.
    dir_ = fs::temp_directory_path() /
           ("rs_recorder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
  }
  ~InputRecorderTest() override { fs::remove_all(dir_); }

  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs the frames with `source` driving the input, recorded to `file`; what each frame saw.
  std::vector<std::string> record(InputBackend& source, Input& input, const std::vector<Step>& steps,
                                  const RecordingHeader& header, const fs::path& file,
                                  ScriptedInput* script = nullptr) {
    std::string error;
    auto recorder = InputRecorder::open(file.string(), header, input, error);
    EXPECT_TRUE(recorder) << error;
    // The script needs the recorder as well, because its calls to operations act on the world and
    // not on the Input the recorder was opened with.
    if (script) script->setRecorder(recorder.get());
    InputPipeline pipeline(input);
    pipeline.addBackend(source);
    pipeline.setRecorder(recorder.get());
    std::vector<std::string> frames;
    double t = 0.0;
    for (const Step& step : steps) {
      // A still frame is polled with its own length but leaves t where it was. The length is
      // rounded to float before it is added, and replay does the same, so equal steps give exactly
      // equal times in both.
      if (!step.still) t += static_cast<float>(step.seconds);
      pipeline.poll(InputClock{t, static_cast<float>(step.seconds), step.seconds, step.still});
      frames.push_back(seen(input));
    }
    EXPECT_TRUE(recorder->finish(error)) << error;
    return frames;
  }

  // Plays `file` as a headless runner does: the recorded frames' own times when it has them.
  std::vector<std::string> replay(const fs::path& file, double dt, std::size_t count) {
    std::string error;
    std::optional<InputScript> script = InputScript::load(file.string(), error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    Input input;
    ScriptedInput player(*script, input, world_);
    player.followFrames(script->hasFrames());
    InputPipeline pipeline(input);
    pipeline.addBackend(player);
    std::vector<std::string> frames;
    double t = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      // The step is asked for before the poll that uses it. When nextFrame gives nothing, the
      // length falls back to the caller's dt.
      const Step step = player.nextFrame() ? Step{player.nextFrame()->seconds, player.nextFrame()->still}
                                           : Step{dt};
      if (!step.still) t += static_cast<float>(step.seconds);
      pipeline.poll(InputClock{t, static_cast<float>(step.seconds), step.seconds, step.still});
      frames.push_back(seen(input));
    }
    // The script must be used up in as many frames as were recorded; an event left over would mean
    // the replay had fallen behind.
    EXPECT_TRUE(player.finished());
    return frames;
  }

  Registry registry_;
  World world_{registry_};
  fs::path dir_;
};

TEST_F(InputRecorderTest, AReplayGivesEveryFrameTheInputItHad) {
  // A fixed frame time whose sums round (1/30 as floats), and a window's uneven frames
  // with two frames standing still at the same time.
  const std::vector<Step> fixed(9, Step{1.0 / 30.0});
  // The clock reads 0.016, then 0.05 for the second, third and fourth frames, since the last two
  // of these stand still. A time of 0.05 alone therefore cannot tell which of the three an event
  // belongs to. The fifth step moves the clock on by only 0.0001 s.
  const std::vector<Step> window = {{0.016}, {0.034}, {0.1, true}, {0.2, true}, {1e-4},
                                    {0.3333}, {0.02}, {0.017}, {0.016}};
  for (const auto& [steps, dt] : {std::pair{fixed, std::optional(1.0 / 30.0)},
                                  std::pair{window, std::optional<double>()}}) {
    Input input;
    HandInput hand(input, busyFrames());
    RecordingHeader header{"1.0.0", 1, "Test", std::nullopt, dt, {}, {}, false};
    const fs::path file = dir_ / "rec.json";
    const std::vector<std::string> recorded = record(hand, input, steps, header, file);
    // The window run has no fixed frame time, so 0 is passed here and the real lengths have to
    // come out of the recording.
    const std::vector<std::string> replayed = replay(file, dt.value_or(0.0), steps.size());
    ASSERT_EQ(replayed.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      EXPECT_EQ(replayed[i], recorded[i]) << "frame " << i << (dt ? " (fixed dt)" : " (window)");
    }
  }
}

// Receives the scripted calls. One operation takes a float and the other a string, so both kinds
// of argument make the trip through the file.
class Speed : public Component {
 public:
  float speed = 0.0f;
  std::string gear;
  void SetSpeed(float s) { speed = s; }
  void SetGear(std::string g) { gear = std::move(g); }
};

TEST_F(InputRecorderTest, ARecordedReplayRecordsTheSameFile) {
  registry_.add<Speed>("Speed").operation("SetSpeed", &Speed::SetSpeed).operation("SetGear", &Speed::SetGear);
  Entity& mover = world_.createEntity("Mover");
  Speed& speedHolder = mover.addComponent<Speed>();
  Speed* speed = &speedHolder;
  std::string error;
  // One call names just the entity and the operation, while the other also names the component.
  // The quotes inside the string argument have to be escaped in the recording and come back as
  // they were.
  std::optional<InputScript> script = InputScript::parse(R"([
      {"at": 0.1, "type": "key_down", "key": "W"},
      {"at": 0.1, "type": "call", "entity": "Mover", "operation": "SetSpeed", "argument": 1.0},
      {"at": 0.2, "type": "call", "entity": "Mover", "component": "Speed", "operation": "SetGear",
       "argument": "low \"one\""},
      {"at": 0.25, "type": "accelerometer", "value": [0.1, 0.2, -0.9]},
      {"at": 0.3, "type": "key_up", "key": "W"}])", "in.json", error);
  ASSERT_TRUE(script) << error;
  // Twelve steps of 1/30 s reach 0.4 s, past the last event at 0.3, so the whole script plays.
  const std::vector<Step> steps(12, Step{1.0 / 30.0});
  const RecordingHeader header{"1.0.0", 4, "Test", 5, 1.0 / 30.0, {}, {}, false};

  Input first;
  ScriptedInput hand(*script, first, world_);
  record(hand, first, steps, header, dir_ / "first.json", &hand);
  EXPECT_FLOAT_EQ(speed->speed, 1.0f);

  // Cleared so that the speed check after the second run passes only if the replayed call really
  // ran.
  speed->speed = 0.0f;
  std::optional<InputScript> recording = InputScript::load((dir_ / "first.json").string(), error);
  ASSERT_TRUE(recording) << error;
  Input second;
  ScriptedInput again(*recording, second, world_);
  record(again, second, steps, header, dir_ / "second.json", &again);
  EXPECT_FLOAT_EQ(speed->speed, 1.0f);  // a float argument stays a float
  EXPECT_EQ(speed->gear, "low \"one\"");
  // Comparing the bytes also covers what the other checks do not look at, such as event times:
  // whatever changed on the way through the parser and the recorder would show here.
  EXPECT_EQ(slurp(dir_ / "second.json"), slurp(dir_ / "first.json"));
  ASSERT_TRUE(recording->recording());
  EXPECT_EQ(recording->recording()->seed, 4u);
  EXPECT_EQ(recording->recording()->heli, 5);
  EXPECT_FALSE(recording->truncated());
}

TEST_F(InputRecorderTest, ACutRecordingPlaysItsWholeLinesAndABrokenLineIsAnError) {
  Input input;
  HandInput hand(input, busyFrames());
  const fs::path file = dir_ / "rec.json";
  record(hand, input, std::vector<Step>(9, Step{0.05}), RecordingHeader{"1.0.0", 1, "T", {}, 0.05, {}, {}, false},
         file);
  const std::string full = slurp(file);
  std::vector<std::size_t> lineEnds;  // just past each newline
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '\n') lineEnds.push_back(i + 1);
  }
  ASSERT_GT(lineEnds.size(), 8u);
  const std::size_t eventLines = lineEnds.size() - 3;  // header, "end", "]}"

  struct Cut {
    const char* where;
    std::size_t bytes;
    std::size_t events;   // events that still play
    std::size_t cutLine;  // 0: whole
  };
  const std::size_t lines = lineEnds.size();
  const Cut cuts[] = {
      {"whole", full.size(), eventLines, 0},
      {"inside the fourth event", lineEnds[3] + 10, 3, 5},
      {"after the fourth event's line", lineEnds[4], 4, 6},
      {"before the fourth event's comma", lineEnds[4] - 2, 4, 5},
      {"without ]}", lineEnds[lines - 2], eventLines, lines},
      {"without the end", lineEnds[lines - 3], eventLines, lines - 1},
  };
  for (const Cut& cut : cuts) {
    std::string error;
    const std::optional<InputScript> script =
        InputScript::parse(std::string_view(full).substr(0, cut.bytes), "rec.json", error);
    ASSERT_TRUE(script) << cut.where << ": " << error;
    std::size_t events = 0;
    for (const InputEvent& e : script->events()) events += e.type != InputEvent::Type::End;
    EXPECT_EQ(events, cut.events) << cut.where;
    EXPECT_EQ(script->truncated(), cut.cutLine != 0) << cut.where;
    if (cut.cutLine) {
      EXPECT_EQ(script->cutNote(), "line " + std::to_string(cut.cutLine)) << cut.where;
    }
  }

  struct Bad {
    std::string text;
    const char* mentions;
  };
  // The recording spells the key W as a lower-case w. The text searched for is 10 characters long,
  // which is the length skipped when it is replaced below.
  const std::size_t w = full.find("\"key\": \"w\"");
  const std::string brokenLine =
      full.substr(0, lineEnds[2] + 1) + "#" + full.substr(lineEnds[2] + 1);
  const std::string badEvent = full.substr(0, w) + "\"key\": \"?\"" + full.substr(w + 10);
  const Bad bad[] = {
      {full.substr(0, 40), "cut short inside its header"},
      {brokenLine, "line 4: not a complete event"},
      {badEvent, "unknown key"},
      {full + "{}", "nothing may follow"},
      {R"({"version": 1, "events": [)" "\n]}\n", "\"version\" as a string"},
  };
  // A refused recording has to say both what is wrong and in which file, so the message is
  // searched for each.
  for (const Bad& b : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(b.text, "rec.json", error)) << b.mentions;
    EXPECT_NE(error.find(b.mentions), std::string::npos) << error;
    EXPECT_NE(error.find("rec.json"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace rs
