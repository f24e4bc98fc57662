/*
 * Replays the saved level statuses once at start, hiding lock pictures and recording the highest
 * level opened.
 */
#include "frontend/levels/level_lock_unlock.h"

#include "economy/KeyTable.h"
#include "platform/core/Entity.h"
#include "platform/prefs/Preferences.h"
#include "platform/ui/Image.h"

namespace rs {

void level_lock_unlock::start() {
  Preferences* prefs = services().prefs;
  if (!prefs) return;
  prefs->setInt(keys::level, 1);
  const std::array<Ref<Image>*, 10> locks{&img1, &img2, &img3, &img4, &img5,
                                          &img6, &img7, &img8, &img9, &img10};
  std::string status;
  // The array counts from 0, so locks[n] is the picture of level n + 1: status 1 hides img2 and
  // sets the level to 2.
  for (int n = 1; n <= 9; ++n) {
    if (!prefs->readString(keys::levelStatusKey(n), status) || status != "unlock") continue;
    if (Image* lock = locks[static_cast<std::size_t>(n)]->get()) lock->entity().setActive(false);
    prefs->setInt(keys::level, n + 1);
  }
}

}  // namespace rs
