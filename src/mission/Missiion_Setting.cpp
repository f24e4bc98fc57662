#include "mission/Missiion_Setting.h"

namespace rs {

void Missiion_Setting::start() {
  ShieldOn = true;
  instance = this;
}

void Missiion_Setting::update() {
  // Targets and the hull find the settings through `instance`: take it back when it is empty.
  if (!instance) instance = this;
}

}  // namespace rs
