// The value settings of an edit per DD type kind, and the edited value converted back.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/automation/oledate.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/tools/value_settings.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
using VXRControls::_VXREdit;

struct Choice {
  std::int32_t value;
  std::string_view text;
};

ComPtr<_CVariable> enumerated(std::vector<Choice> choices, Variant value) {
  ComPtr<_CVariable> v = variableOf("choice", ddvTEnumerator, 1);
  ComPtr<_CEnumeratorSet> set = v->TypeInfo()->EnumeratorSet();
  for (const Choice& c : choices) {
    auto e = create<_CEnumerator>();
    e->Value(c.value);
    e->Description(c.text);
    set->Add(e.get());
  }
  v->Value(value);
  return v;
}

ComPtr<_CVariable> bitEnumerated(std::vector<std::int32_t> masks, Variant value) {
  ComPtr<_CVariable> v = variableOf("bits", ddvTBitEnumerator, 1);
  ComPtr<_CBitEnumeratorSet> set = v->TypeInfo()->BitEnumeratorSet();
  for (std::int32_t m : masks) {
    auto e = create<_CBitEnumerator>();
    e->Value(m);
    e->Description("bit " + std::to_string(m));
    set->Add(e.get());
  }
  v->Value(value);
  return v;
}

ComPtr<_CVariable> indexed(std::vector<std::int16_t> elements, Variant value) {
  ComPtr<_CVariable> v = variableOf("index", ddvTIndex, 1);
  auto array = create<_CArray>();
  ComPtr<_CElementList> list = array->Elements();
  for (std::int16_t n : elements) {
    auto e = create<_CElement>();
    e->Value(n);
    e->Description("Element " + std::to_string(n));
    list->Add(e.get());
  }
  v->TypeInfo()->ArrayObject(array.get());
  v->Value(value);
  return v;
}

ComPtr<_CVariable> valued(enumDDVariableType kind, std::int16_t size, double factor,
                          Variant value) {
  ComPtr<_CVariable> v = variableOf("value", kind, size, factor);
  v->Value(value);
  return v;
}

// Three date bytes day, month, year - 1900 as the variable holds them.
std::int32_t dateBytes(int day, int month, int yearByte) {
  return day * 65536 + month * 256 + yearByte;
}

class ToolsValueSettings : public HostedEditTest {
 protected:
  // Applies the settings; answers what the item would show (Empty when nothing was handed).
  Variant apply(_VXREdit* edit, _CVariable* v, _CType* previous = nullptr) {
    Variant shown;
    tm::applyValueSettings(edit, v, previous, [&](const Variant& value) {
      shown = value;
      edit->Value(value);
    });
    return shown;
  }
};

TEST_F(ToolsValueSettings, NumbersScaledByTheirFactor) {
  struct Case {
    ComPtr<_CVariable> v;
    VXRControls::vxrValueType type;
    double shown;
  };
  const Case cases[] = {
      {valued(ddvTFloat, 4, 0.1, Variant(25)), VXRControls::vxrTypeDouble, 2.5},
      {valued(ddvTDouble, 8, 1.0, Variant(-3.5)), VXRControls::vxrTypeDouble, -3.5},
      {valued(ddvTInt, 2, 1.0, Variant(-7)), VXRControls::vxrTypeLong, -7},
      {valued(ddvTInt, 2, 0.1, Variant(25)), VXRControls::vxrTypeDouble, 2.5},
      {valued(ddvTUnsigned, 1, 1.0, Variant(200)), VXRControls::vxrTypeLong, 200},
      {valued(ddvTUnsigned, 2, 2.0, Variant(3)), VXRControls::vxrTypeDouble, 6},
      // Four bytes: the unsigned reading of the value's 32-bit pattern.
      {valued(ddvTUnsigned, 4, 1.0, Variant(-1)), VXRControls::vxrTypeDouble, 4294967295.0},
      {valued(ddvTUnsigned, 4, 0.5, Variant(-1)), VXRControls::vxrTypeDouble, 2147483647.5},
      {valued(ddvTUnsigned, 4, 1.0, Variant(65536)), VXRControls::vxrTypeDouble, 65536},
  };
  ComPtr<_VXREdit> edit = addEdit("Edit");
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(apply(edit.get(), c.v.get()).toR8(), c.shown);
    EXPECT_EQ(edit->ValueType(), c.type);
  }
}

TEST_F(ToolsValueSettings, UnsignedOutsideTheSigned32BitRangeFails) {
  ComPtr<_VXREdit> edit = addEdit("Edit");
  EXPECT_NE(testing_support::errorOf([&] {
              apply(edit.get(), valued(ddvTUnsigned, 4, 1.0, Variant(4294967295.0)).get());
            }),
            0);
}

TEST_F(ToolsValueSettings, EnumeratedListPositionOfTheValue) {
  ComPtr<_VXREdit> edit = addEdit("Edit");
  const std::vector<Choice> choices = {{10, "Ten"}, {20, "Twenty|de|Zwanzig"}, {30, "Thirty"}};
  EXPECT_EQ(apply(edit.get(), enumerated(choices, Variant(20)).get()).toI4(), 1);
  EXPECT_EQ(edit->ValueType(), VXRControls::vxrTypeList);
  ASSERT_EQ(edit->ValueCount(), 3);
  EXPECT_EQ(edit->ValueNames(1).toText(), "Twenty");
  EXPECT_EQ(edit->ValueItems(2).toI4(), 30);
  // Not among the enumerators: -1.
  EXPECT_EQ(apply(edit.get(), enumerated(choices, Variant(99)).get()).toI4(), -1);
}

TEST_F(ToolsValueSettings, EnumeratedListReusedOnlyForAnEqualType) {
  ComPtr<_VXREdit> edit = addEdit("Edit");
  ComPtr<_CVariable> first = enumerated({{1, "One"}, {2, "Two"}}, Variant(1));
  apply(edit.get(), first.get());
  edit->ValueNames(1, Variant("kept"));
  // The same type: the list on the edit is used as it stands.
  ComPtr<_CVariable> again = enumerated({{1, "One"}, {2, "Two"}}, Variant(2));
  EXPECT_EQ(apply(edit.get(), again.get(), first->TypeInfo().get()).toI4(), 1);
  EXPECT_EQ(edit->ValueNames(1).toText(), "kept");
  // Without an equal previous type it is rebuilt.
  EXPECT_EQ(apply(edit.get(), again.get()).toI4(), 1);
  EXPECT_EQ(edit->ValueNames(1).toText(), "Two");
  // A value the reused list lacks rebuilds it too, every time.
  edit->ValueNames(1, Variant("kept"));
  ComPtr<_CVariable> missing = enumerated({{1, "One"}, {2, "Two"}}, Variant(7));
  EXPECT_EQ(apply(edit.get(), missing.get(), first->TypeInfo().get()).toI4(), -1);
  EXPECT_EQ(edit->ValueNames(1).toText(), "Two");
}

TEST_F(ToolsValueSettings, BitEnumerationsFirstBitRightmost) {
  struct Case {
    std::vector<std::int32_t> masks;
    Variant value;
    Variant shown;  // Empty: not set
  };
  const Case cases[] = {
      {{1, 2, 4}, Variant(5), Variant("101")},          {{1, 2, 4}, Variant(2), Variant("010")},
      {{1, 2, 4}, Variant(0), Variant("000")},          {{4, 1}, Variant(4), Variant("01")},
      {{1, 2}, Variant("not a number"), Variant("00")}, {{}, Variant(3), Variant()},
  };
  ComPtr<_VXREdit> edit = addEdit("Edit");
  for (const Case& c : cases) {
    const Variant shown = apply(edit.get(), bitEnumerated(c.masks, c.value).get());
    EXPECT_TRUE(shown.identical(c.shown)) << shown.toText();
    EXPECT_EQ(edit->ValueType(), VXRControls::vxrTypeBitfield);
    EXPECT_EQ(edit->ValueCount(), static_cast<std::int16_t>(c.masks.size()));
  }
}

TEST_F(ToolsValueSettings, IndexListFromTheArrayElements) {
  ComPtr<_VXREdit> edit = addEdit("Edit");
  EXPECT_EQ(apply(edit.get(), indexed({1, 2, 3}, Variant(2)).get()).toI4(), 1);
  EXPECT_EQ(edit->ValueType(), VXRControls::vxrTypeList);
  EXPECT_EQ(edit->ValueCount(), 3);
  EXPECT_EQ(edit->ValueNames(2).toText(), "Element 3");
  EXPECT_EQ(edit->ValueItems(0).toI4(), 1);
  EXPECT_EQ(apply(edit.get(), indexed({1, 2, 3}, Variant(9)).get()).toI4(), -1);
}

TEST_F(ToolsValueSettings, TextsWithTheirCharacterSetsAndLengths) {
  struct Case {
    ComPtr<_CVariable> v;
    std::string shown, charSet;
    std::int32_t maxLength;
    bool upper, password;
  };
  const Case cases[] = {
      {valued(ddvTASCII, 12, 1, Variant("Tank\t\t7")), "Tank 7", "", 12, false, false},
      {valued(ddvTPackedASCII, 8, 1, Variant("TT-101")), "TT-101", "@-_ !-?", 8, true, false},
      {valued(ddvTPassword, 8, 1, Variant("se\ncret")), "se cret", "", 8, false, true},
      {valued(ddvTBitString, 2, 1, Variant("0110")), "0110", "01", -1, false, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ComPtr<_VXREdit> edit = addEdit("Text" + std::to_string(i));
    const std::int32_t initialLength = edit->ValueMaxLength();
    EXPECT_EQ(apply(edit.get(), c.v.get()).toText(), c.shown);
    EXPECT_EQ(edit->ValueType(), VXRControls::vxrTypeString);
    EXPECT_EQ(edit->ValueCharSet(), c.charSet);
    EXPECT_EQ(edit->ValueMaxLength(), c.maxLength < 0 ? initialLength : c.maxLength);
    EXPECT_EQ(edit->ValueUpperCase(), c.upper);
    EXPECT_EQ(edit->Password(), c.password);
  }
}

TEST_F(ToolsValueSettings, DatesFromTheirThreeBytes) {
  ui.clock().setNow(plat::DateSerial(2026, 12, 18) + 0.5);
  struct Case {
    Variant value;
    double date;
  };
  const Case cases[] = {
      {Variant(dateBytes(31, 12, 99)), plat::DateSerial(1999, 12, 31)},
      {Variant(dateBytes(24, 12, 110)), plat::DateSerial(2010, 12, 24)},
      {Variant(dateBytes(1, 13, 99)), plat::DateSerial(2000, 1, 1)},   // month 13 rolls over
      {Variant(dateBytes(0, 3, 100)), plat::DateSerial(2000, 2, 29)},  // day 0: the day before
      {Variant("no date"), plat::DateSerial(2026, 12, 18)},            // today, no time
  };
  ComPtr<_VXREdit> edit = addEdit("Edit");
  for (const Case& c : cases) {
    const Variant shown = apply(edit.get(), valued(ddvTDate, 3, 1, c.value).get());
    EXPECT_DOUBLE_EQ(shown.toDate(), c.date) << c.value.toText();
    EXPECT_EQ(edit->ValueType(), VXRControls::vxrTypeDate);
    EXPECT_EQ(edit->ValueRule(), "2..93503");
  }
}

TEST_F(ToolsValueSettings, UnknownKindKeepsTheSettings) {
  ComPtr<_VXREdit> edit = addEdit("Edit");
  apply(edit.get(), enumerated({{1, "One"}}, Variant(1)).get());
  // A type whose kind was never set answers none of the table's kinds.
  ComPtr<_CVariable> odd = create<_CVariable>();
  odd->TypeInfo(create<_CType>().get());
  odd->Value(Variant(3));
  bool handed = false;
  EXPECT_FALSE(tm::applyValueSettings(edit.get(), odd.get(), nullptr,
                                      [&](const Variant&) { handed = true; }));
  EXPECT_FALSE(handed);
  EXPECT_EQ(edit->ValueType(), VXRControls::vxrTypeList);
  EXPECT_EQ(edit->ValueCount(), 1);
}

// ---- the way back --------------------------------------------------------------------------

class ToolsEditedValue : public ToolsValueSettings {
 protected:
  // Shows the variable, lets the user enter text, and converts the edit's value back.
  Variant roundTrip(_CVariable* v, const Variant& entered) {
    ComPtr<_VXREdit> edit = addEdit("Trip" + std::to_string(++trips_));
    apply(edit.get(), v);
    edit->Value(entered);
    return tm::editedValue(edit.get(), v);
  }
  int trips_ = 0;
};

TEST_F(ToolsEditedValue, InverseOfTheKindTable) {
  ui.clock().setNow(plat::DateSerial(2026, 12, 18));
  struct Case {
    std::string_view name;
    ComPtr<_CVariable> v;
    Variant entered, expected;
  };
  const Case cases[] = {
      {"float scaled", valued(ddvTFloat, 4, 0.1, Variant(0)), Variant(25), Variant(250.0)},
      {"float plain", valued(ddvTFloat, 4, 1, Variant(0)), Variant(2.5), Variant(2.5)},
      {"int scaled", valued(ddvTInt, 2, 0.5, Variant(0)), Variant(3), Variant(6.0)},
      {"unsigned byte", valued(ddvTUnsigned, 1, 1, Variant(0)), Variant(7), Variant(7)},
      {"unsigned scaled", valued(ddvTUnsigned, 2, 2, Variant(0)), Variant(6), Variant(3.0)},
      {"unsigned 4 max", valued(ddvTUnsigned, 4, 1, Variant(0)), Variant(4294967295.0),
       Variant(-1)},
      {"unsigned 4 high", valued(ddvTUnsigned, 4, 1, Variant(0)), Variant(65536), Variant(65536)},
      // Shown scaled, written back unscaled; rounded, and never wrapped.
      {"unsigned 4 scaled", valued(ddvTUnsigned, 4, 0.1, Variant(0)), Variant(25.3), Variant(253)},
      {"unsigned 4 negative", valued(ddvTUnsigned, 4, 0.1, Variant(0)), Variant(-1), Variant()},
      {"unsigned 4 too big", valued(ddvTUnsigned, 4, 1, Variant(0)), Variant(4294967296.0),
       Variant()},
      {"enumerated", enumerated({{10, "Ten"}, {20, "Twenty"}, {30, "Thirty"}}, Variant(10)),
       Variant(std::int16_t{1}), Variant(20)},
      {"index", indexed({4, 5, 6}, Variant(4)), Variant(std::int16_t{2}), Variant(6)},
      {"bits", bitEnumerated({1, 2, 4, 8}, Variant(0)), Variant("0101"), Variant(5)},
      {"bits short", bitEnumerated({1, 2, 4, 8}, Variant(0)), Variant("11"), Variant(3)},
      {"ascii", valued(ddvTASCII, 8, 1, Variant("")), Variant("TANK"), Variant("TANK")},
      {"bit string", valued(ddvTBitString, 2, 1, Variant("")), Variant("01"), Variant()},
      {"date", valued(ddvTDate, 3, 1, Variant(0)), Variant::date(plat::DateSerial(2010, 12, 24)),
       Variant(1576046)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Variant got = roundTrip(c.v.get(), c.entered);
    if (c.expected.isEmpty())
      EXPECT_TRUE(got.isEmpty()) << c.name << ": " << got.toText();
    else
      EXPECT_EQ(plat::compare(got, c.expected), plat::VarCmp::Eq) << c.name << ": " << got.toText();
  }
}

TEST_F(ToolsEditedValue, DatesBeyondThreeBytesGiveEmpty) {
  ComPtr<_CVariable> v = valued(ddvTDate, 3, 1, Variant(0));
  ComPtr<_VXREdit> edit = addEdit("Date");
  apply(edit.get(), v.get());
  edit->ValueRule("");  // the edit's own rule would refuse them first
  struct Case {
    double date;
    Variant expected;
  };
  const Case cases[] = {
      {plat::DateSerial(1899, 12, 31), Variant()},
      {plat::DateSerial(1900, 1, 1), Variant(65536 + 256)},
      {plat::DateSerial(2155, 12, 31), Variant(31 * 65536 + 12 * 256 + 255)},
      {plat::DateSerial(2156, 1, 1), Variant()},
  };
  for (const Case& c : cases) {
    edit->Value(Variant::date(c.date));
    EXPECT_TRUE(tm::editedValue(edit.get(), v.get()).identical(c.expected)) << c.date;
  }
}

}  // namespace
}  // namespace tools_tests
