#include "platform/ui/control_properties.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "testing/error_of.h"

using namespace plat;
using testing_support::errorOf;

TEST(ControlPropertyBag, WritesOnlyWhatDiffersFromItsDefault) {
  struct Case {
    const char* name;
    Variant value;
    Variant defaultValue;
    bool written;
  };
  const Case cases[] = {
      {"LongAtDefault", Variant(std::int32_t{5}), Variant(std::int32_t{5}), false},
      {"LongChanged", Variant(std::int32_t{6}), Variant(std::int32_t{5}), true},
      {"DoubleEqualToALongDefault", Variant(5.0), Variant(std::int32_t{5}), false},
      {"TextAtDefault", Variant("Caption"), Variant("Caption"), false},
      {"TextInAnotherCase", Variant("caption"), Variant("Caption"), true},
      {"BooleanChanged", Variant(true), Variant(false), true},
      {"NoDefaultGiven", Variant(std::int32_t{0}), Variant(), false},
      {"NullAgainstANumber", Variant::null(), Variant(std::int32_t{0}), true},
      // The runtime finds a NaN equal to every number: it is written all the same.
      {"NaNAgainstANumber", Variant(std::nan("")), Variant(50.0), true},
      {"SingleNaNAgainstANumber", Variant(std::nanf("")), Variant(0.0f), true},
      {"NumberAgainstANaN", Variant(50.0), Variant(std::nan("")), true},
      {"NaNAtItsOwnDefault", Variant(std::nan("")), Variant(std::nan("")), false},
  };
  auto bag = makePropertyBag();
  ControlPropertyBag props(bag.get());
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    props.WriteProperty(c.name, c.value, c.defaultValue);
    if (c.written) expected.push_back(c.name);
  }
  EXPECT_EQ(bag->names(), expected);
}

TEST(ControlPropertyBag, ReadsTheStoredValueOrTheDefaultAfterARoundTripThroughTheImage) {
  auto first = makePropertyBag();
  ControlPropertyBag writer(first.get());
  writer.WriteProperty("BackColor", Variant(std::int32_t{0x00FF00}), Variant(std::int32_t{0}));
  writer.WriteProperty("Caption", Variant("Hello"), Variant(""));
  writer.WriteProperty("Ratio", Variant(0.25), Variant(1.0));
  writer.WriteProperty("Scale", Variant(2.5f), Variant(1.0f));
  writer.WriteProperty("Locked", Variant(true), Variant(false));
  auto second = makePropertyBag();
  second->loadImage(first->image());
  const ControlPropertyBag reader(second.get());
  EXPECT_EQ(reader.readColor("BackColor", 0), 0x00FF00u);
  EXPECT_EQ(reader.readString("Caption", ""), "Hello");
  EXPECT_EQ(reader.readDouble("Ratio", 1.0), 0.25);
  EXPECT_EQ(reader.readSingle("Scale", 1.0f), 2.5f);
  EXPECT_TRUE(reader.readBoolean("Locked", false));
  EXPECT_EQ(reader.readLong("Missing", 42), 42);
  EXPECT_EQ(reader.readString("missing too", "dflt"), "dflt");
  EXPECT_EQ(reader.ReadProperty("caption").toText(), "Hello") << "names ignore case";
}

TEST(ControlPropertyBag, AValueOfTheWrongKindIsATypeMismatchAndTheControlKeepsItsValue) {
  auto bag = makePropertyBag();
  ControlPropertyBag props(bag.get());
  props.WriteProperty("Text", Variant("not a number"));
  props.WriteProperty("Nothing", Variant::null());
  struct Case {
    const char* name;
    std::int32_t (*read)(const ControlPropertyBag&);
  };
  const Case cases[] = {
      {"text as a long", [](const ControlPropertyBag& b) { return b.readLong("Text", 0); }},
      {"text as a colour",
       [](const ControlPropertyBag& b) {
         return static_cast<std::int32_t>(b.readColor("Text", 0));
       }},
      {"text as a boolean",
       [](const ControlPropertyBag& b) {
         return static_cast<std::int32_t>(b.readBoolean("Text", false));
       }},
      {"null as a long", [](const ControlPropertyBag& b) { return b.readLong("Nothing", 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t kept = 77;
    EXPECT_EQ(errorOf([&] { kept = c.read(props); }), 13);
    EXPECT_EQ(kept, 77);
  }
}

TEST(ControlPropertyBag, WithoutABagReadsAndWritesRaise91) {
  ControlPropertyBag props(nullptr);
  EXPECT_EQ(errorOf([&] { props.WriteProperty("A", Variant(1.0)); }), 91);
  EXPECT_EQ(errorOf([&] { (void)props.ReadProperty("A"); }), 91);
}

TEST(AmbientProperties, RunTimeOnlyPropertiesRaiseAtDesignTime) {
  struct Case {
    bool userMode;
    bool write;
    int error;
  };
  constexpr Case kCases[] = {
      {true, false, 0}, {true, true, 0}, {false, false, 394}, {false, true, 383}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "user mode " << c.userMode << ", write " << c.write);
    AmbientProperties ambient;
    ambient.UserMode = c.userMode;
    EXPECT_EQ(errorOf([&] { requireRunTime(ambient, c.write, "hWnd"); }), c.error);
  }
}
