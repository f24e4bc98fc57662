// The limits content must keep to: a default for each kind of field, narrowed where a field
// is registered, and registrations that cannot hold stopped at start-up.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Registry.h"

namespace rs::test {
namespace {

// Has a field for each kind the tests look at: whole number, float, colour, lists of vectors and
// of whole numbers, and text.
class Dial : public Component {
 public:
  int steps = 0;
  float angle = 0.0f;
  Color glow;
  std::vector<Vec3> path;
  std::vector<int> stops;
  std::string label;
};

// Only stops passes limits of its own, so the other rows show the defaults: 1e9 either way for
// whole numbers, 1e6 for floats and for the parts of colours and vectors. The item limit is filled
// in even for fields that are not lists.
TEST(FieldLimits, EachKindStartsWithItsDefaultAndRegistrationNarrowsIt) {
  Registry registry;
  registry.add<Dial>("Dial")
      .field("steps", &Dial::steps)
      .field("angle", &Dial::angle)
      .field("glow", &Dial::glow)
      .field("path", &Dial::path)
      .field("stops", &Dial::stops, Within{0, 9}, MaxItems{4})
      .field("label", &Dial::label);
  struct Expected {
    const char* field;
    double min;
    double max;
    std::size_t maxItems;
  };
  for (const Expected& e : {Expected{"steps", -1e9, 1e9, kContentMaxItems},
                            Expected{"angle", -1e6, 1e6, kContentMaxItems},
                            Expected{"glow", -1e6, 1e6, kContentMaxItems},
                            Expected{"path", -1e6, 1e6, kContentMaxItems},
                            Expected{"stops", 0, 9, 4}}) {
    const FieldLimits& limits = registry.find("Dial")->field(e.field)->limits;
    EXPECT_EQ(limits.min, e.min) << e.field;
    EXPECT_EQ(limits.max, e.max) << e.field;
    EXPECT_EQ(limits.maxItems, e.maxItems) << e.field;
  }
}

// EXPECT_DEATH runs its statement in a child process and matches the pattern against what that
// process writes to stderr. Each helper builds its own registry, so no call meets a Dial
// registered by an earlier one.
TEST(FieldLimitsDeathTest, RangesATypeCannotHoldStopTheRegistration) {
  auto registerSteps = [](Within range) {
    Registry registry;
    registry.add<Dial>("Dial").field("steps", &Dial::steps, range);
  };
  auto registerAngle = [](Within range) {
    Registry registry;
    registry.add<Dial>("Dial").field("angle", &Dial::angle, range);
  };
  EXPECT_DEATH(registerSteps(Within{5, 1}), "field Dial.steps is registered with the range 5 to 1");
  // 1e10 is beyond the largest 32-bit int, 2147483647.
  EXPECT_DEATH(registerSteps(Within{0, 1e10}), "Dial.steps .* wider than its type holds");
  // The largest float is about 3.4e38, so 1e39 does not fit.
  EXPECT_DEATH(registerAngle(Within{0, 1e39}), "Dial.angle");
  // Called directly, so a stop here would end the test program itself. The range is wider than the
  // default of 1e9, which shows that a registration may widen the limits too, as far as the type
  // allows.
  registerSteps(Within{INT_MIN, INT_MAX});  // the whole of an int is fine
}

}  // namespace
}  // namespace rs::test
