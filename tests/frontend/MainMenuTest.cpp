/*
 * Checks the main menu: choosing a helicopter, the sound and music settings, moving between
 * panels, and the smaller helpers around it. Most tests let the fixture build the manager and run
 * one frame so that its start reads the preferences, then call the handlers the buttons would
 * call. Results are read back from the preferences, the labels and models, the audio sources and
 * the recorded app requests. What a test wants start to find in the store must be written before
 * that first frame.
 */
#include <gtest/gtest.h>
#include <memory>

#include "MenuFixture.h"
#include "economy/KeyTable.h"
#include "frontend/menu/MainUI.h"
#include "frontend/menu/scrolling.h"
#include "frontend/menu/soundsystem.h"
#include "frontend/menu/starting_game.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace rs::test {
namespace {

// Which of the seven models stand shown, in code order 2..8.
std::vector<bool> shownModels(const UIMNger& m) {
  std::vector<bool> out;
  // Position k belongs to helicopter code k + 2, so a code is turned into a position by
  // subtracting 2.
  for (const Ref<Entity>* model :
       {&m.gazzel, &m.warsong, &m.bomer, &m.cobra, &m.mi, &m.AttackHeli, &m.Apachii}) {
    out.push_back(model->get()->activeSelf());
  }
  return out;
}

// An empty store gets code 2 in slot 1. The key for ownership carries the code less one, hence h1,
// while the slot key carries the code itself, hence m2. The stats expected on the labels are those
// the fixture gives its first entry.
TEST_F(MenuTest, FirstStartGrantsTheFirstHelicopterOnceAndShowsIt) {
  UIMNger& m = menu();
  frames(1);
  EXPECT_EQ(prefs.getInt("h1"), 1);
  EXPECT_EQ(prefs.getInt("m2"), 1);
  EXPECT_EQ(prefs.getInt("count"), 1);
  EXPECT_GE(prefs.flushCount(), 1);
  EXPECT_EQ(m.hel, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(m.count, 1);
  EXPECT_EQ(shownModels(m), (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(m.H_name.get()->text, "Gazzel");
  EXPECT_EQ(m.HP.get()->text, "1000");
  EXPECT_EQ(m.speed.get()->text, "20");
  EXPECT_EQ(m.Trunrate.get()->text, "50");
  EXPECT_EQ(m.Desicrption.get()->text, "about Gazzel");
  EXPECT_EQ(HeliChoice::code, 2);
  EXPECT_EQ(UIMNger::current(), &m);

  // Warsong bought since: a later menu keeps the store as it is and selects it.
  prefs.setInt("h2", 2);
  prefs.setInt("m3", 2);
  prefs.setInt("count", 2);
  // The first manager has to be gone before a new one starts on the same store.
  world.destroy(m.entity());
  frames(1);
  UIMNger& again = menu();
  frames(1);
  EXPECT_EQ(prefs.getInt("m2"), 1);
  EXPECT_EQ(prefs.getInt("count"), 2);
  EXPECT_EQ(again.hel, (std::vector<std::int32_t>{2, 3}));
  // The newest purchase is selected, here place 2 of the list, which holds code 3.
  EXPECT_EQ(again.count, 2);
  EXPECT_EQ(HeliChoice::code, 3);
  EXPECT_EQ(again.H_name.get()->text, "Warsong");
}

// The count is a one-based place in the owned list, so with codes 2, 3, 4 place 1 gives code 2.
// Stepping on from place 3 wraps to 1, and stepping back from 1 wraps to 3.
TEST_F(MenuTest, UpAndDownWrapRoundTheOwnedListAndHandTheChoiceOver) {
  own({2, 3, 4});
  UIMNger& m = menu();
  frames(1);
  ASSERT_EQ(m.count, 3);  // the newest one
  struct Step {
    bool up;
    int count;
    int code;
  };
  for (const Step& s : {Step{true, 1, 2}, Step{true, 2, 3}, Step{false, 1, 2},
                        Step{false, 3, 4}, Step{true, 1, 2}}) {
    s.up ? m.UP() : m.DOWN();
    EXPECT_EQ(m.count, s.count);
    EXPECT_EQ(HeliChoice::code, s.code);
    // Exactly one model may be visible after a step, so the previous one has to be hidden.
    std::vector<bool> expected(7, false);
    expected[static_cast<std::size_t>(s.code - 2)] = true;
    EXPECT_EQ(shownModels(m), expected) << s.count;
  }
}

TEST_F(MenuTest, RebuildingTheOwnedListIsStableAndFollowsTheSlots) {
  own({2, 5, 3});
  UIMNger& m = menu();
  frames(1);
  // The list is rebuilt from the store, not appended to: running it again must not double the
  // entries. The order is that of the slots, not of the codes.
  m.chk();
  m.chk();
  EXPECT_EQ(m.hel, (std::vector<std::int32_t>{2, 5, 3}));
  // A slot whose first holder is code 1 adds nothing.
  prefs.setInt("m1", 2);
  m.chk();
  EXPECT_EQ(m.hel, (std::vector<std::int32_t>{2, 3}));
  // Outside the list nothing is shown and no helicopter is handed over.
  m.count = 5;
  m.check();
  EXPECT_EQ(HeliChoice::code, 0);
}

// Both settings store 0 for on and 1 for off, so a fresh store plays everything. The ambience
// sources stay silent only when sound is off and music is on; with both off they run but are
// muted.
TEST_F(MenuTest, StartAppliesTheSoundAndMusicSettings) {
  struct Case {
    int sound, music;
    bool generalOn, musicPlays, ambiencePlays, ambienceMuted;
  };
  for (const Case& c : {Case{0, 0, true, true, true, false}, Case{1, 0, false, true, false, true},
                        Case{0, 1, true, false, true, false}, Case{1, 1, false, false, true, true}}) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << " music " << c.music);
    prefs.setInt("sound", c.sound);
    prefs.setInt("music", c.music);
    UIMNger& m = menu();
    frames(1);
    EXPECT_EQ(bank->Asound.get()->enabled(), c.generalOn);
    EXPECT_EQ(m.snd.get()->isOn, c.generalOn);
    EXPECT_EQ(bank->music.get()->isPlaying(), c.musicPlays);
    EXPECT_EQ(m.msc.get()->isOn, c.musicPlays);
    EXPECT_EQ(m.jet.get()->isPlaying(), c.ambiencePlays);
    EXPECT_EQ(m.helisound.get()->isPlaying(), c.ambiencePlays);
    EXPECT_EQ(m.jet.get()->mute, c.ambienceMuted);
    world.destroy(m.entity());
    // The bank is an entity of its own, so it goes separately from the manager; each case then
    // starts with a new pair.
    world.destroy(bank->entity());
    frames(1);
  }
}

TEST_F(MenuTest, SwitchesWriteTheSettingsAndDriveTheSources) {
  UIMNger& m = menu();
  frames(1);
  // The first start has already flushed, so later flushes are counted from here.
  const int flushes = prefs.flushCount();
  // Switching sound off stores 1, disables the general source and mutes the ambience instead of
  // stopping it.
  m.Sound_Check(false);
  EXPECT_EQ(prefs.getInt("sound"), 1);
  EXPECT_FALSE(bank->Asound.get()->enabled());
  EXPECT_TRUE(m.jet.get()->mute);
  m.Music_Check(false);
  EXPECT_EQ(prefs.getInt("music"), 1);
  EXPECT_FALSE(bank->music.get()->enabled());
  EXPECT_EQ(prefs.flushCount(), flushes);  // switching off is not flushed
  m.Music_Check(true);
  EXPECT_EQ(prefs.getInt("music"), 0);
  EXPECT_TRUE(bank->music.get()->isPlaying());
  // Switching music back on writes the store through exactly once.
  EXPECT_EQ(prefs.flushCount(), flushes + 1);
  m.Sound_Check(true);
  EXPECT_EQ(prefs.getInt("sound"), 0);
  EXPECT_FALSE(m.helisound.get()->mute);
}

// Two keys hold the scheme with different numbers: the options panel writes 1 for tilt and 2 for
// joystick, and leaving it with back writes 0 or 1 for the missions.
TEST_F(MenuTest, BackKeyClosesThePanelInFrontAndRewritesTheMissionScheme) {
  UIMNger& m = menu();
  frames(1);
  // Options with the tilt scheme picked: back writes the tilt scheme for the missions.
  m.OptionButton();
  EXPECT_EQ(prefs.getInt("controls"), 1);
  press(Key::Escape);
  EXPECT_EQ(prefs.getInt("controler"), 0);
  EXPECT_FALSE(m.OpionPanel.get()->activeSelf());
  EXPECT_TRUE(m.MainPanel.get()->activeSelf());

  m.OptionButton();
  m.joystic();
  EXPECT_EQ(prefs.getInt("controls"), 2);
  press(Key::Escape);
  // The joystick is 2 in the menu's own key and 1 in the one rewritten on the way back.
  EXPECT_EQ(prefs.getInt("controler"), 1);
  EXPECT_STREQ(m.openPanel(), "main");

  m.MessionButton();
  EXPECT_STREQ(m.openPanel(), "missions");
  press(Key::Escape);
  EXPECT_STREQ(m.openPanel(), "main");

  // On the main panel back asks whether to quit; on that question it answers no.
  press(Key::Escape);
  EXPECT_STREQ(m.openPanel(), "exit");
  EXPECT_FALSE(m.MainPanel.get()->activeSelf());
  press(Key::Escape);
  EXPECT_STREQ(m.openPanel(), "main");

  // A screen over the menu keeps the back key to itself.
  ScreenOpen::ison = true;
  press(Key::Escape);
  EXPECT_STREQ(m.openPanel(), "main");

  ScreenOpen::ison = false;
  m.ExitButton();
  m.YesButton();
  EXPECT_TRUE(app.quitRequested());
}

// Choosing one scheme changes the picture and recolours both buttons, so the earlier choice does
// not stay marked.
TEST_F(MenuTest, ControlSchemeButtonsShowTheChosenOne) {
  UIMNger& m = menu();
  // The shared menu leaves these fields empty, so they are set here before the first frame.
  m.Rander = &world.createEntity("Scheme Picture").addComponent<Image>();
  m.tlt = makeSprite(SpriteShape::Circle, 8, 8);
  m.joy = makeSprite(SpriteShape::Ring, 8, 8);
  m.Tilt = &world.createEntity("Tilt").addComponent<Button>();
  m.Joystic = &world.createEntity("Joystick").addComponent<Button>();
  frames(1);
  m.joystic();
  EXPECT_EQ(m.Rander.get()->sprite, m.joy);
  EXPECT_EQ(m.Joystic.get()->normalColor, m.b);
  EXPECT_EQ(m.Tilt.get()->normalColor, m.a);
  m.tilt();
  EXPECT_EQ(m.Rander.get()->sprite, m.tlt);
  EXPECT_EQ(m.Tilt.get()->normalColor, m.b);
  EXPECT_EQ(m.Joystic.get()->normalColor, m.a);
}

// With no game_start in the store, only the first button is usable and the glow is shown. The gate
// is wired while inactive, so its first run finds all its fields set.
TEST_F(MenuTest, OnlyTheWorkshopIsUsableUntilTheGameHasStarted) {
  Entity& gateEntity = world.createEntity("Gate");
  gateEntity.setActive(false);
  starting_game& gate = gateEntity.addComponent<starting_game>();
  Button* buttons[4];
  Ref<Button>* fields[] = {&gate.workhop, &gate.store, &gate.option, &gate.mission};
  for (int k = 0; k < 4; ++k) {
    buttons[k] = &world.createEntity("Button " + std::to_string(k)).addComponent<Button>();
    *fields[k] = buttons[k];
  }
  // Switched off beforehand, so the check below proves that the gate turns the workshop button on
  // and does not merely leave it alone.
  buttons[0]->interactable = false;
  gate.Glow = &world.createEntity("Glow");
  Entity& canvasEntity = world.createEntity("Canvas Holder");
  MainUI& canvas = canvasEntity.addComponent<MainUI>();
  canvas.Maincanvas = &world.createEntity("Menu Canvas");
  canvas.Main = &world.createEntity("Stand");
  gateEntity.setActive(true);
  frames(1);
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_FALSE(buttons[1]->interactable);
  EXPECT_FALSE(buttons[2]->interactable);
  EXPECT_FALSE(buttons[3]->interactable);
  EXPECT_TRUE(gate.Glow.get()->activeSelf());

  // The workshop opens over the menu and fills the table; closing it opens the gate.
  canvas.mainoff();
  EXPECT_FALSE(canvas.Maincanvas.get()->activeSelf());
  EXPECT_FALSE(canvas.Main.get()->activeSelf());
  prefs.setInt("game_start", 1);
  // No frame runs between this call and the checks, so returning to the menu has to reread
  // game_start and open the gate itself.
  canvas.mainon();
  EXPECT_TRUE(canvas.Maincanvas.get()->activeSelf());
  for (Button* b : buttons) EXPECT_TRUE(b->interactable);
  EXPECT_FALSE(gate.Glow.get()->activeSelf());
}

// The panel given to the canvas is a prototype. The callback shows a copy under the same name, so
// one active panel is found while the prototype stays hidden.
TEST_F(MenuTest, AWatchedVideoPutsUpTheRewardPanel) {
  Entity& prototype = world.createEntity("RewardPanel");
  prototype.setActive(false);
  MainUI& canvas = world.createEntity("Canvas Holder").addComponent<MainUI>();
  canvas.reward_panel = &prototype;
  frames(1);
  EXPECT_EQ(MenuCanvas::instance.get(), &canvas);
  canvas.Rewardvideocallback();
  std::vector<Entity*> all;
  world.allEntities(all);
  const auto shownPanels = std::count_if(all.begin(), all.end(), [](Entity* e) {
    return e->name() == "RewardPanel" && e->activeSelf();
  });
  EXPECT_EQ(shownPanels, 1);
  EXPECT_FALSE(prototype.activeSelf());
}

TEST_F(MenuTest, OptionsSwitchPicturesAndStorePages) {
  soundsystem& options = world.createEntity("Options").addComponent<soundsystem>();
  options.soundon = &world.createEntity("Sound On");
  options.soundoff = &world.createEntity("Sound Off");
  options.bgsound = &world.createEntity("Background");
  // The pictures run opposite to the call: this one shows soundoff and hides soundon together with
  // the background, and its counterpart swaps the two sound pictures back.
  options.soundsystemonn();
  EXPECT_TRUE(options.soundoff.get()->activeSelf());
  EXPECT_FALSE(options.soundon.get()->activeSelf());
  EXPECT_FALSE(options.bgsound.get()->activeSelf());
  options.soundsystemoff();
  EXPECT_FALSE(options.soundoff.get()->activeSelf());
  EXPECT_TRUE(options.soundon.get()->activeSelf());
  // The page addresses come from a shared data object, and the headless app records what is
  // opened, in order.
  auto pages = std::make_shared<StorePages>();
  pages->moreApps = "https://maker.example/games";
  pages->rateUs = "https://maker.example/rotorstrike";
  options.pages = pages;
  options.moreaps();
  options.Rateus();
  EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{"https://maker.example/games",
                                                        "https://maker.example/rotorstrike"}));
}

// While the pointer stays down the view moves by a tenth each frame, so three frames reach 0.3.
TEST_F(MenuTest, HeldScrollArrowStepsTheViewUntilReleased) {
  Entity& view = world.createEntity("Levels");
  ScrollRect& rect = view.addComponent<ScrollRect>();
  scrolling& stepper = view.addComponent<scrolling>();
  frames(1);
  input.pointerDown(0, Vec2{10.0f, 10.0f});
  stepper.ButtonDownIsPressed();
  frames(3);
  EXPECT_NEAR(rect.horizontalNormalizedPosition, 0.3f, 1e-5f);
  // The frame is run by hand because frames() would begin another input frame after the release
  // and before the world runs.
  input.beginFrame();
  input.pointerUp(0, Vec2{10.0f, 10.0f});
  world.runFrame(1.0 / 60.0);
  EXPECT_FALSE(stepper.Bdown);
  EXPECT_FALSE(stepper.Mdown);
  stepper.ButtonUpIsPressed();
  // Five steps of a tenth are more than the way back, so the position has to be held at 0.
  frames(5);
  EXPECT_FLOAT_EQ(rect.horizontalNormalizedPosition, 0.0f);  // stops at the left end
}

}  // namespace
}  // namespace rs::test
