#include "enemies/helis/RegisterHelis.h"

#include "platform/core/Entity.h"  // before Registry.h, which needs the complete classes
#include "platform/core/Registry.h"
#include "enemies/helis/RotorAI.h"

namespace rs {

void registerHelis(Registry& registry) {
  registry.enumeration<RotorAI::Axis>(
      "Axis", {{"X", RotorAI::Axis::X}, {"Y", RotorAI::Axis::Y}, {"Z", RotorAI::Axis::Z}});
  registry.add<RotorAI>("RotorAI")
      .field("RotateAxis", &RotorAI::RotateAxis)
      .field("_rotarSpeed", &RotorAI::_rotarSpeed, Within{0, RotorAI::kMaxSpeed})
      .field("rotateDegree", &RotorAI::rotateDegree)
      .field("OriginalRotate", &RotorAI::OriginalRotate);
}

}  // namespace rs
