// Operations by name: calls with each argument kind, and named messages.

#include "CoreFixture.h"

namespace rs::test {
namespace {

using OperationTest = CoreTest;

// Checks that a method of a component can be called by its name, and how the argument reaches it.
// Calls go either through world.callOperation, which takes a component class name and runs one
// component's operation, or through Entity::sendMessage, which offers the name to the components
// of an active entity. The tests read the outcome from the fields of a Recorder, from a Listener's
// ping count and from the log that take() returns and empties. The last test looks at the
// registry, whose class descriptions give the argument kinds and field types by name.
TEST_F(OperationTest, CallOperationPassesEachArgumentKind) {
  Recorder& r = make("R");
  Entity& other = world.createEntity("Other");
  Entity& e = r.entity();
  EXPECT_TRUE(world.callOperation(e, "Recorder", "SetCount", Argument(12)));
  EXPECT_TRUE(world.callOperation(e, "Recorder", "SetValue", Argument(2.5f)));
  EXPECT_TRUE(world.callOperation(e, "Recorder", "SetLabel", Argument("gold")));
  EXPECT_TRUE(world.callOperation(e, "Recorder", "SetFlag", Argument(true)));
  EXPECT_TRUE(world.callOperation(e, "", "SetTarget", Argument(Ref<Object>(&other))));
  EXPECT_EQ(r.count, 12);
  EXPECT_FLOAT_EQ(r.value, 2.5f);
  EXPECT_EQ(r.label, "gold");
  EXPECT_TRUE(r.flag);
  EXPECT_EQ(r.target.get(), &other);

  // A plain pointer is a reference too, never the bool it would convert to.
  Entity& third = world.createEntity("Third");
  EXPECT_TRUE(e.sendMessage("SetTarget", &third));
  EXPECT_EQ(r.target.get(), &third);
  const Argument pointer(&third);
  EXPECT_EQ(pointer.asObject(), &third);
}

struct Conversion {
  const char* operation;
  Argument given;
  int count;
  float value;
  std::string label;
  bool flag;
};

class ConversionTable : public CoreTest, public ::testing::WithParamInterface<Conversion> {};

TEST_P(ConversionTable, ArgumentsConvertToTheParameterType) {
  const Conversion& c = GetParam();
  Recorder& r = make("R");
  // A label other than the empty default lets the rows show that a call to another operation
  // leaves the label alone.
  r.label = "-";
  ASSERT_TRUE(world.callOperation(r.entity(), "Recorder", c.operation, c.given));
  EXPECT_EQ(r.count, c.count);
  EXPECT_FLOAT_EQ(r.value, c.value);
  EXPECT_EQ(r.label, c.label);
  EXPECT_EQ(r.flag, c.flag);
}

// Each row gives all four fields after one call, so a value landing in the wrong field fails too.
// Floats are cut toward zero (2.9 gives 2), and values beyond int are clamped: 2147483520 is 2^31
// - 128, the largest float below 2^31, hence a value that converts back to int without overflow.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConversionTable,
    ::testing::Values(Conversion{"SetValue", Argument(3), 0, 3.0f, "-", false},
                      Conversion{"SetCount", Argument(2.9f), 2, 0.0f, "-", false},
                      Conversion{"SetCount", Argument(1e20f), 2147483520, 0.0f, "-", false},
                      Conversion{"SetCount", Argument(-1e20f), -2147483520, 0.0f, "-", false},
                      Conversion{"SetCount", Argument("17"), 17, 0.0f, "-", false},
                      Conversion{"SetFlag", Argument(1), 0, 0.0f, "-", true},
                      Conversion{"SetFlag", Argument("true"), 0, 0.0f, "-", true},
                      Conversion{"SetLabel", Argument(5), 0, 0.0f, "5", false},
                      Conversion{"SetCount", Argument(), 0, 0.0f, "-", false}));

// Listener is added before Recorder, and both have Ping. Naming Recorder must skip the Listener,
// while an empty class name stops at the Listener. A miss returns false, whether the component
// lacks the operation or the entity lacks the component.
TEST_F(OperationTest, CallOperationHonoursTheComponentNameAndReportsMisses) {
  Entity& e = world.createEntity("E");
  Listener& l = e.addComponent<Listener>();
  Recorder& r = e.addComponent<Recorder>();
  // Drops what adding the components logged, so the next take() holds the Ping line alone.
  take();
  EXPECT_TRUE(world.callOperation(e, "Recorder", "Ping", {}));
  EXPECT_EQ(l.pings, 0);
  EXPECT_EQ(take(), (Lines{"E:Ping"}));
  EXPECT_TRUE(world.callOperation(e, "", "Ping", {}));
  EXPECT_EQ(l.pings, 1) << "without a class name the first component that has it";
  EXPECT_FALSE(world.callOperation(e, "Recorder", "Fire", {}));
  EXPECT_FALSE(world.callOperation(e, "Turret", "Ping", {}));
  (void)r;
}

// Unlike callOperation with an empty name, a message does not stop at the first match: one Ping
// raises the Listener's count and also logs the Recorder's line. On an inactive entity it reaches
// nobody and returns false.
TEST_F(OperationTest, SendMessageReachesEveryComponentOfAnActiveEntity) {
  Entity& e = world.createEntity("E");
  Listener& l = e.addComponent<Listener>();
  Recorder& r = e.addComponent<Recorder>();
  take();
  EXPECT_TRUE(e.sendMessage("Ping"));
  EXPECT_EQ(l.pings, 1);
  EXPECT_EQ(take(), (Lines{"E:Ping"}));
  EXPECT_TRUE(e.sendMessage("SetCount", Argument(9)));
  EXPECT_EQ(r.count, 9);
  EXPECT_FALSE(e.sendMessage("Unknown"));

  e.setActive(false);
  EXPECT_FALSE(e.sendMessage("Ping"));
  EXPECT_EQ(l.pings, 1);
}

TEST_F(OperationTest, RegistryDescribesFieldsAndOperations) {
  const ComponentClass* cls = registry.find("Recorder");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(cls, registry.find(typeid(Recorder)));
  ASSERT_NE(cls->field("targets"), nullptr);
  EXPECT_EQ(cls->field("targets")->type->kind, FieldKind::List);
  EXPECT_EQ(cls->field("targets")->type->element->kind, FieldKind::EntityRef);
  EXPECT_EQ(cls->field("peer")->type->kind, FieldKind::ComponentRef);
  EXPECT_EQ(cls->field("onClick")->type->kind, FieldKind::Binding);
  EXPECT_EQ(cls->field("nothing"), nullptr);
  EXPECT_EQ(cls->operation("SetCount")->argument, ArgumentKind::Int);
  EXPECT_EQ(cls->operation("SetTarget")->argument, ArgumentKind::Reference);
  EXPECT_EQ(cls->operation("Ping")->argument, ArgumentKind::None);
  EXPECT_EQ(registry.find("Missing"), nullptr);

  // Fields are reachable by name on a live component.
  Recorder& r = make("R");
  *static_cast<int*>(cls->field("count")->in(r)) = 5;
  EXPECT_EQ(r.count, 5);
  const FieldType* ref = cls->field("peer")->type;
  // assignObject checks the object against the component class of the field and reports a refusal
  // by returning false, so callers must look at the result.
  EXPECT_FALSE(ref->assignObject(cls->field("peer")->in(r), &r.entity()))
      << "an entity is not a Recorder";
  EXPECT_TRUE(ref->assignObject(cls->field("peer")->in(r), &r));
  EXPECT_EQ(r.peer.get(), &r);
}

}  // namespace
}  // namespace rs::test
