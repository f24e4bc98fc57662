#pragma once
// The radio call's words on the HUD: while the lock call plays on the radio, and the player
// has subtitles on, the subtitle line is shown.

#include "platform/core/Component.h"

namespace rs {

class RadioSubtitle : public Component {
 public:
  Ref<Entity> line;  // the label (with its backing) that carries the words

  void start() override;
  void update() override;

  bool subtitlesOn() const { return on_; }

 private:
  bool on_ = true;
};

}  // namespace rs
