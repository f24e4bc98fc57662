/*
 * Checks the level list of the main menu: which levels are open, what starting one does, and which
 * button the list presses by itself. The fixture builds a list from buttons that share one pair of
 * sprites, and the win flags a test puts in the preferences decide what the first frame unlocks.
 * Starting a level does not load its scene directly. It hands a target over through Dbonus_Acast
 * and loads scene 1, the loading scene, so the tests check both the recorded scene calls and the
 * handed-over number.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "frontend/levels/LevelSelectionLogic.h"
#include "frontend/levels/level_desc.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace rs::test {
namespace {

class LevelListTest : public MenuTest {
 protected:
  // A list of `levels` buttons numbered 1..levels, the first marked unlocked, as the scene
  // has it; built in the first frame.
  LevelSelectionLogic& levelList(int levels) {
    looks->LevelUnlocked = makeSprite(SpriteShape::RoundedPanel, 8, 8);
    looks->LevelLocked = makeSprite(SpriteShape::Ring, 8, 8);
    Entity& root = world.createEntity("Level List");
    // The tree is wired while inactive and activated once complete, so the frame run below is the
    // first to see the list, and it sees it full.
    root.setActive(false);
    auto& list = root.addComponent<LevelSelectionLogic>();
    for (int n = 1; n <= levels; ++n) {
      Entity& button = world.createEntity("Level " + std::to_string(n), &root);
      auto& entry = button.addComponent<LevelList>();
      entry.LevelObject = &button.addComponent<Image>();
      button.addComponent<Button>();
      entry.LevelIndex = n;
      entry.unlocked = n == 1;
      entry.levelSettings = looks;
      list.levelList.push_back(&entry);
    }
    root.setActive(true);
    frames(1);
    return list;
  }

  // Returns the open state in list order and also checks that sprite and button follow it, so a
  // mismatch fails here even when the returned states are right.
  static std::vector<bool> unlocked(const LevelSelectionLogic& list) {
    std::vector<bool> out;
    for (const Ref<LevelList>& entry : list.levelList) {
      const bool open = entry.get()->unlocked;
      const Image* image = entry.get()->LevelObject.get();
      const Button* button = image->getComponent<Button>();
      // The picture and the button agree with the state.
      EXPECT_EQ(image->sprite, open ? entry.get()->levelSettings->LevelUnlocked
                                    : entry.get()->levelSettings->LevelLocked);
      EXPECT_EQ(button->interactable, open);
      out.push_back(open);
    }
    return out;
  }

  std::shared_ptr<LevelSettings> looks = std::make_shared<LevelSettings>();
};

// The flag of level n opens entry n counted from zero, which is level n + 1. A win on level 3
// therefore opens only level 4 and leaves 2 and 3 shut, and a win on level 4 points past the end
// of four entries and changes nothing.
TEST_F(LevelListTest, FinishedFlagsUnlockTheLevelAfterEach) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> flags;  // level number, stored value
    std::vector<bool> open;
    // Zero-based place of the last open entry; 0 when only the first level is open.
    int last;
  };
  const Case cases[] = {
      {"fresh store", {}, {true, false, false, false}, 0},
      {"first won", {{1, 1}}, {true, true, false, false}, 1},
      {"a chain", {{1, 1}, {2, 1}, {3, 1}}, {true, true, true, true}, 3},
      {"a gap: level 3 won while still locked", {{3, 1}}, {true, false, false, true}, 3},
      {"the last won: nothing past the end", {{4, 1}}, {true, false, false, false}, 0},
      {"a flag stored false", {{1, 0}}, {true, false, false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store is shared by all cases, so flags left from the one before have to go first.
    for (int n = 1; n <= 4; ++n) prefs.deleteKey("isFinished" + std::to_string(n));
    for (auto [level, value] : c.flags) prefs.setInt("isFinished" + std::to_string(level), value);
    LevelSelectionLogic& list = levelList(4);
    EXPECT_EQ(unlocked(list), c.open);
    EXPECT_EQ(list.j, c.last);
    // The old list is destroyed and a frame run before the next case builds its own in the same
    // world.
    world.destroy(list.entity());
    frames(1);
  }
}

TEST_F(LevelListTest, PlayStartsOnlyAnUnlockedLevel) {
  Entity& tally = world.createEntity("Tally");
  tally.addComponent<Dbonus_Acast>();
  prefs.setInt("isFinished1", 1);
  LevelSelectionLogic& list = levelList(3);
  level_desc& hooks = world.createEntity("Hooks").addComponent<level_desc>();

  // The hook takes a zero-based place in the list, so 2 means level 3. The choice is recorded even
  // though the level is locked and no load follows.
  hooks.Level_index(2);  // level 3: locked
  list.LoadScene();
  EXPECT_EQ(LevelChoice::indexoflevel, 2);
  EXPECT_TRUE(scenes.calls.empty());

  list.level_no = 7;  // outside the list
  list.LoadScene();
  EXPECT_TRUE(scenes.calls.empty());

  // A stopped clock must not carry over into the level: a successful start sets the scale back to
  // 1.
  world.time().setTimeScale(0.0f);
  hooks.Level_index(1);  // level 2, unlocked by the win of level 1
  list.LoadScene();
  EXPECT_EQ(LevelChoice::indexoflevel, 1);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_EQ(scenes.calls, (std::vector<std::string>{"load 1"}));
  EXPECT_EQ(Dbonus_Acast::loadTarget(), 2);  // the loading scene then loads scene 3
  // The choice is static and the fixture does not reset it, so the test does.
  LevelChoice::indexoflevel = LevelChoice::kNotChosen;
}

// A level's scene is its LevelIndex plus one. With 40 scenes numbered 0 to 39, level 38 maps to
// scene 39, the last valid one, and is accepted on the second try.
TEST_F(LevelListTest, ALevelPastTheSceneListStartsNothing) {
  Entity& tally = world.createEntity("Tally");
  tally.addComponent<Dbonus_Acast>();
  LevelSelectionLogic& list = levelList(2);
  // The fake scene list holds 40 scenes: level 39 would be scene 40, one past its end.
  list.levelList[1].get()->LevelIndex = 39;
  list.levelList[1].get()->unlocked = true;
  list.level_no = 1;
  list.LoadScene();
  EXPECT_TRUE(scenes.calls.empty());
  list.levelList[1].get()->LevelIndex = 38;
  list.LoadScene();
  EXPECT_EQ(scenes.calls, (std::vector<std::string>{"load 1"}));
  LevelChoice::indexoflevel = LevelChoice::kNotChosen;
}

// With level 1 won, the last open entry is the second. Pressing its button must run all three
// bound calls, which fill the two labels and choose place 1.
TEST_F(LevelListTest, CheckPressesTheLastUnlockedLevelsButton) {
  UIMNger& m = menu();
  m.level_name = &label("Level Name");
  m.level_Desciption = &label("Level Description");
  prefs.setInt("isFinished1", 1);
  LevelSelectionLogic& list = levelList(3);
  Entity& second = list.levelList[1].get()->entity();
  second.addComponent<level_desc>();
  Button& button = *second.getComponent<Button>();
  button.onClick = {OperationBinding{&second, "level_desc", "Level_name", Argument("Harbour")},
                    OperationBinding{&second, "level_desc", "Level_description",
                                     Argument("Sink the patrol boats.")},
                    OperationBinding{&second, "level_desc", "Level_index", Argument(1)}};
  list.check();
  EXPECT_TRUE(button.isSelected());
  EXPECT_EQ(m.level_name.get()->text, "Harbour");
  EXPECT_EQ(m.level_Desciption.get()->text, "Sink the patrol boats.");
  EXPECT_EQ(list.level_no, 1);
}

}  // namespace
}  // namespace rs::test
