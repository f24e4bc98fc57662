// Feeds arbitrary bytes to the scene reader: parsing, building entities and writing fields
// must report problems, never crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"
#include "platform/scene/SceneBuilder.h"

namespace {

// Runs one input through the whole path from text to entities: the bytes are registered as a scene
// and as a template, both are built into a fresh world, and the collected errors are turned into
// text. The types here exist to be named by that input, through a registry that covers plain
// values, lists, references, assets and a bound operation. There are no result checks; a crash,
// hang or leak is the failure.
enum class Kind : int { One, Two };

class Data : public rs::Asset {
 public:
  int value = 0;
  // An asset that refers to its own type lets input describe chains of assets.
  std::shared_ptr<Data> next;
};

class Everything : public rs::Component {
 public:
  bool b = false;
  int i = 0;
  float f = 0;
  double d = 0;
  std::string s;
  rs::Vec2 v2{0.0f};
  rs::Vec3 v3{0.0f};
  rs::Vec4 v4{0.0f};
  rs::Quat q{1, 0, 0, 0};
  rs::Color c;
  Kind k = Kind::One;
  rs::Ref<rs::Entity> e;
  rs::Ref<Everything> other;
  std::vector<int> ints;
  std::vector<rs::Ref<rs::Entity>> entities;
  rs::OperationBinding binding;
  std::shared_ptr<Data> data;
  void Op(int n) { i = n; }
};

const rs::Registry& registry() {
  // Built once, then kept for the life of the process. The static pointer keeps it reachable, so
  // leak checking does not report it.
  static const auto* r = [] {
    auto* reg = new rs::Registry();
    reg->enumeration<Kind>("Kind", {{"One", Kind::One}, {"Two", Kind::Two}});
    reg->addAsset<Data>("Data").field("value", &Data::value).field("next", &Data::next);
    reg->add<Everything>("Everything")
        .field("b", &Everything::b).field("i", &Everything::i).field("f", &Everything::f)
        .field("d", &Everything::d).field("s", &Everything::s).field("v2", &Everything::v2)
        .field("v3", &Everything::v3).field("v4", &Everything::v4).field("q", &Everything::q)
        .field("c", &Everything::c).field("k", &Everything::k).field("e", &Everything::e)
        .field("other", &Everything::other).field("ints", &Everything::ints)
        .field("entities", &Everything::entities).field("binding", &Everything::binding)
        .field("data", &Everything::data).operation("Op", &Everything::Op);
    return reg;
  }();
  return *r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // A view, not a copy: the bytes are not null-terminated, so size is the only end.
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  rs::World world(registry());
  // An empty folder: every file reference fails cleanly.
  rs::ContentLibrary library(registry(), std::filesystem::temp_directory_path() / "rs-fuzz-empty");
  rs::ContentSet set;
  rs::ContentErrors errors;
  set.addText("fuzz.json", text, errors);
  // The same text under the template's name lets a scene refer to a template, and that template to
  // itself.
  set.addText("templates/t.json", text, errors);
  rs::SceneBuilder builder(world, library, set, errors);
  // Built even if addText reported errors, so the builder must cope with text that was rejected.
  builder.buildScene("fuzz.json", 0);
  builder.buildTemplate("templates/t.json", 0);
  builder.finish(false);
  // Formatting a message is part of what is exercised; the text itself is dropped.
  for (const auto& e : errors.list()) (void)e.text();
  return 0;
}
