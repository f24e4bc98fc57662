// Which widget a key press belongs to when one click swaps the panels that carry that key.

#include "UiFixture.h"

namespace rs::test {
namespace {

// Hides the entity it is on and shows `other`: the pause button and the resume button.
class PanelSwitch : public Component {
 public:
  Ref<Entity> other;
  void Switch() {
    entity().setActive(false);
    if (Entity* e = other.get()) e->setActive(true);
  }
};

class KeyOwnershipTest : public UiTest {
 protected:
  KeyOwnershipTest() {
    registry_->add<PanelSwitch>("PanelSwitch").operation("Switch", &PanelSwitch::Switch);
  }

  Button& switchButton(const std::string& name, const char* counter) {
    Button& b = button(name, Vec2(400.0f, 300.0f));
    b.key = "escape";
    b.onClick[0].operation = counter;
    b.entity().addComponent<PanelSwitch>();
    b.onClick.push_back(OperationBinding{&b.entity(), "PanelSwitch", "Switch", {}});
    return b;
  }
};

TEST_F(KeyOwnershipTest, OneTapOfASharedKeyClicksOnlyTheWidgetThatOwnedIt) {
  // The resume button comes first in the scene, so its hooks run before the pause button's.
  Button& resume = switchButton("resume", "Press");
  Button& pause = switchButton("pause", "Hit");
  resume.entity().getComponent<PanelSwitch>()->other = &pause.entity();
  pause.entity().getComponent<PanelSwitch>()->other = &resume.entity();
  resume.entity().setActive(false);
  frame();

  auto tapWithinOneFrame = [&] {
    input_.keyDown(Key::Escape);
    input_.keyUp(Key::Escape);
    frame();
  };
  tapWithinOneFrame();  // pauses
  EXPECT_EQ(target_->hits, 1);
  EXPECT_TRUE(resume.entity().activeSelf());
  tapWithinOneFrame();  // resumes, and the pause button shown by it must not take the same tap
  EXPECT_EQ(target_->presses, 1);
  EXPECT_EQ(target_->hits, 1);
  EXPECT_TRUE(pause.entity().activeSelf());
  EXPECT_FALSE(resume.entity().activeSelf());
}

}  // namespace
}  // namespace rs::test
