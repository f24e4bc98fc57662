// Feeds arbitrary bytes to the scripted-input reader: reading must report problems, never
// crash, hang or leak, and whatever it accepts must play into the input state without
// undefined behaviour or a non-finite value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputPipeline.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"

namespace {

class Target : public rs::Component {
 public:
  int value = 0;
  void Set(int v) { value = v; }
};

const rs::Registry& registry() {
  static const auto* r = [] {
    auto* reg = new rs::Registry();
    reg->add<Target>("Target").operation("Set", &Target::Set);
    return reg;
  }();
  return *r;
}

bool finite(const rs::Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::string error;
  std::optional<rs::InputScript> script = rs::InputScript::parse(text, "fuzz.json", error);
  if (!script) {
    if (error.rfind("fuzz.json: ", 0) != 0) std::abort();  // every message names the file
    return 0;
  }
  rs::World world(registry());
  world.createEntity("Target").addComponent<Target>();
  rs::Input input;
  rs::InputPipeline pipeline(input);
  rs::ScriptedInput player(std::move(*script), input, world);
  pipeline.addBackend(player);
  // Past the last event, in a few long frames and some short ones.
  double t = 0.0;
  for (int frame = 0; frame < 64 && !player.finished(); ++frame) {
    t = frame < 32 ? t + 1.0 / 60.0 : t * 4.0 + 1.0;
    pipeline.poll(rs::InputClock{t, 1.0f / 60.0f});
    if (!finite(input.acceleration())) std::abort();
    const rs::Vec2& p = input.pointerPosition();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
  }
  return 0;
}
