/*
 * Makes RadioSubtitle known to the registry by name, with line as its registered field.
 */
#include "mission/RegisterSubtitles.h"

#include "mission/RadioSubtitle.h"
#include "platform/core/Registry.h"

namespace rs {

void registerSubtitles(Registry& registry) {
  registry.add<RadioSubtitle>("RadioSubtitle").field("line", &RadioSubtitle::line);
}

}  // namespace rs
