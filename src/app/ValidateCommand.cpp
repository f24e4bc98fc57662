/*
 * Checks a content directory without starting a session: the game's types are registered, a
 * headless audio system supplies the clip names, and validateContent collects the errors. The
 * errors go to stdout and their count to stderr, so the list can be redirected on its own.
 */
#include "app/ValidateCommand.h"

#include <cstdio>
#include <vector>

#include "app/Game.h"
#include "app/GameSession.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ValidateContent.h"

namespace rs {

int runContentValidation(const std::string& dir) {
  Registry registry;
  registerGame(registry);
  // Clip names are checked against the synthesised bank; nothing is played.
  AudioOptions options;
  options.headless = true;
  auto audio = openAudioSystem(options);
  const std::string root = dir.empty() ? defaultContentDir().string() : dir;
  std::vector<std::string> errors;
  // The callback holds `audio` by reference, so the audio system has to stay open until validation
  // returns.
  validateContent(registry, root, errors,
                  [&audio](ContentLibrary& library) { addSoundClips(library, *audio); });
  for (const std::string& e : errors) std::printf("%s\n", e.c_str());
  if (!errors.empty()) {
    std::fprintf(stderr, "rotorstrike: %zu content problem%s in %s\n", errors.size(),
                 errors.size() == 1 ? "" : "s", root.c_str());
    return 1;
  }
  std::printf("content in %s: no problems\n", root.c_str());
  return 0;
}

}  // namespace rs
