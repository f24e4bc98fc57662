// The whole game frame, run as both runners run it: input from a script or from the window's
// devices, a press reaching the flight code, and a scene that cannot be loaded.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TempContent.h"
#include "app/GameSession.h"
#include "platform/app/GameFrame.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/ContentSceneManager.h"

namespace rs::test {
namespace {

constexpr double kDt = 1.0 / 60.0;

struct KeyEvent {
  int frame;  // the frame whose input step takes it, from 1
  const char* key;
  SDL_Keycode sym;
  bool down;
};

struct Pose {
  Vec3 position;
  Quat rotation;
  bool physicsStepped;  // the frame ran at least one physics step
};

SessionSetup seaFlight() {
  SessionSetup setup;
  setup.headless = true;
  setup.contentDir = defaultContentDir();
  setup.heli = 5;
  return setup;
}

// The Cobra's pose after each of `frames` frames over the sea.
std::vector<Pose> fly(GameSession& session, int frames, const std::vector<KeyEvent>& viaSdl = {},
                      SdlInput* sdl = nullptr) {
  const StartResult started = session.start("Sea");
  EXPECT_TRUE(started.ok()) << started.error;
  std::vector<Pose> poses;
  for (int frame = 1; frame <= frames; ++frame) {
    for (const KeyEvent& k : viaSdl) {
      if (k.frame != frame) continue;
      SDL_Event e{};
      e.type = k.down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.sym = k.sym;
      sdl->queue(e);
    }
    const double fixedBefore = session.world().time().fixedTime();
    session.frame().run(kDt);
    const Entity* heli = session.world().find("Cobra");
    if (!heli) {
      ADD_FAILURE() << "no Cobra flying at frame " << frame;
      return poses;
    }
    poses.push_back(Pose{heli->transform().position(), heli->transform().rotation(),
                         session.world().time().fixedTime() > fixedBefore});
  }
  return poses;
}

InputScript scriptOf(const std::vector<KeyEvent>& events) {
  std::string text = "[";
  for (const KeyEvent& k : events) {
    char at[32];
    std::snprintf(at, sizeof at, "%.17g", k.frame * kDt);
    if (text.size() > 1) text += ",";
    text += std::string(R"({"at": )") + at + R"(, "type": ")" + (k.down ? "key_down" : "key_up") +
            R"(", "key": ")" + k.key + R"("})";
  }
  std::string error;
  auto script = InputScript::parse(text + "]", "flight.json", error);
  EXPECT_TRUE(script) << error;
  return script ? *script : InputScript();
}

TEST(FrameInput, AScriptAndTheWindowsDevicesFlyTheSameWay) {
  // Tilt forward, press the forward button, lean right, and let go of each.
  const std::vector<KeyEvent> events{
      {20, "W", SDLK_w, true},  {40, "E", SDLK_e, true},  {70, "D", SDLK_d, true},
      {90, "W", SDLK_w, false}, {110, "E", SDLK_e, false}, {130, "D", SDLK_d, false}};
  constexpr int kFrames = 150;

  std::vector<Pose> scripted;
  {
    GameSession session(seaFlight());
    session.play(scriptOf(events));
    scripted = fly(session, kFrames);
  }
  std::vector<Pose> pressed;
  {
    GameSession session(seaFlight());
    InputSettings devices;
    devices.openDevices = false;
    SdlInput sdl(session.input(), devices);
    session.frame().input().addBackend(sdl);
    pressed = fly(session, kFrames, events, &sdl);
    session.frame().input().removeBackend(sdl);
  }

  ASSERT_EQ(scripted.size(), static_cast<std::size_t>(kFrames));
  ASSERT_EQ(pressed.size(), scripted.size());
  for (int i = 0; i < kFrames; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(pressed[i].position, scripted[i].position);
    EXPECT_EQ(pressed[i].rotation, scripted[i].rotation);
  }
  // It flew: forward along its nose, turned by the lean, pitched by the tilt on the way.
  const Vec3 start = scripted.front().position;
  const Vec3 end = scripted.back().position;
  EXPECT_GT(glm::length(Vec2(end.x - start.x, end.z - start.z)), 10.0f);
  EXPECT_NE(scripted[60].rotation, scripted.front().rotation);
}

TEST(FrameInput, APressMovesTheHelicopterInTheFirstFrameWithAPhysicsStep) {
  // At 60 frames a second and 50 physics steps, every sixth frame runs none.
  // Frame 1 also starts the helicopter, whose start resets its command: the press survives it.
  for (const int pressFrame : {1, 30, 31}) {
    SCOPED_TRACE("pressed in frame " + std::to_string(pressFrame));
    GameSession session(seaFlight());
    session.play(scriptOf({{pressFrame, "E", SDLK_e, true}}));
    const std::vector<Pose> poses = fly(session, pressFrame + 5);
    ASSERT_EQ(poses.size(), static_cast<std::size_t>(pressFrame + 5));
    int firstStep = pressFrame;
    while (!poses[firstStep - 1].physicsStepped) ++firstStep;
    int firstMove = 0;
    for (int f = 2; f <= pressFrame + 5 && !firstMove; ++f) {
      if (poses[f - 1].position != poses[f - 2].position) firstMove = f;
    }
    EXPECT_EQ(firstMove, firstStep);
    EXPECT_LE(firstMove, pressFrame + 1);
  }
}

TEST(FrameScenes, ALevelThatCannotBeReadKeepsTheSceneUpAndIsShownOnScreen) {
  const TempContent content("frame_broken");
  content.write("levels/Level01.json", kBrokenLevel);
  SessionSetup setup;
  setup.headless = true;
  setup.contentDir = content.root();
  GameSession session(setup);
  ASSERT_TRUE(session.start("main menu").ok());
  const std::size_t entities = session.world().entityCount();
  session.world().services().scenes->loadScene("Level1");
  session.frame().run(kDt);
  session.frame().run(kDt);

  EXPECT_EQ(session.sceneName(), "main menu");
  EXPECT_EQ(session.world().entityCount(), entities);
  ASSERT_EQ(session.failedLoads().size(), 1u);
  EXPECT_NE(session.failedLoads()[0].text().find("levels/Level01.json:"), std::string::npos)
      << session.failedLoads()[0].text();
  auto* renderer = dynamic_cast<HeadlessRenderer*>(session.world().services().renderer);
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->recordingCanvas().showsText("'Level1' could not be loaded"));
  EXPECT_TRUE(renderer->recordingCanvas().showsText("Level01.json:"));
  // For a few seconds only.
  for (int i = 0; i < 60 * 10; ++i) session.frame().run(kDt);
  EXPECT_FALSE(renderer->recordingCanvas().showsText("could not be loaded"));
}

}  // namespace
}  // namespace rs::test
