// Display texts of DD variables, read through their DD types.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/automation/locale.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/dd_printf.h"
#include "testing/error_of.h"
#include "testing/locales.h"

namespace {

using namespace VXRHartTypes;
using plat::Variant;
using VXRHCRVH__000Vav::modDDPrintF::GetValueDisplayString;
using VXRHCRVH__000Vav::modDDPrintF::GetVariableDisplayString;

ComPtr<_CType> typeOf(enumDDVariableType kind) {
  ComPtr<_CType> t = create<_CType>();
  t->Kind(kind);
  return t;
}

ComPtr<_CVariable> variable(const ComPtr<_CType>& type, const Variant& value) {
  ComPtr<_CVariable> v = create<_CVariable>();
  v->TypeInfo(type.get());
  v->Value(value);
  return v;
}

ComPtr<_CType> enumerated(const std::vector<std::pair<std::int32_t, std::string>>& items) {
  ComPtr<_CType> t = typeOf(ddvTEnumerator);
  for (const auto& [value, description] : items) {
    ComPtr<_CEnumerator> e = create<_CEnumerator>();
    e->Value(value);
    e->Description(description);
    t->EnumeratorSet()->Add(e.get());
  }
  return t;
}

ComPtr<_CType> bitEnumerated(const std::vector<std::int32_t>& masks) {
  ComPtr<_CType> t = typeOf(ddvTBitEnumerator);
  for (std::int32_t mask : masks) {
    ComPtr<_CBitEnumerator> e = create<_CBitEnumerator>();
    e->Value(mask);
    t->BitEnumeratorSet()->Add(e.get());
  }
  return t;
}

ComPtr<_CType> indexed(const std::vector<std::pair<std::int16_t, std::string>>& items) {
  ComPtr<_CType> t = typeOf(ddvTIndex);
  ComPtr<_CElementList> elements = create<_CElementList>();
  for (const auto& [value, description] : items) {
    ComPtr<_CElement> e = create<_CElement>();
    e->Value(value);
    e->Description(description);
    elements->Add(e.get());
  }
  ComPtr<_CArray> array = create<_CArray>();
  array->Elements(elements.get());
  t->ArrayObject(array.get());
  return t;
}

ComPtr<_CType> numeric(enumDDVariableType kind, std::string_view format, double scale) {
  ComPtr<_CType> t = typeOf(kind);
  t->DisplayFormat(format);
  t->ScalingFactor(Variant(scale));
  return t;
}

struct DisplayCase {
  ComPtr<_CType> type;
  Variant value;
  const char* point;
  const char* comma;
};

TEST(VariableDisplay, ShowsTheValueByItsDDType) {
  const DisplayCase cases[] = {
      {numeric(ddvTFloat, "5.2f", 1.0), 0.5, "0.50", "0,50"},
      {numeric(ddvTDouble, "", 100.0), 0.125, "12.5", "12,5"},
      {numeric(ddvTUnsigned, "", 1.0), -1, "4294967295", "4294967295"},
      {enumerated({{0, "Off|de|Aus"}, {1, "On|de|Ein"}}), 1, "On|de|Ein", "On|de|Ein"},
      {enumerated({{0, "Off"}}), 7, "7", "7"},
      {bitEnumerated({1, 2, 4}), 5, "101", "101"},
      {bitEnumerated({}), 5, "", ""},
      {indexed({{1, "First"}, {2, "Second"}}), 2, "Second", "Second"},
      {indexed({{1, "First"}}), 3, "3", "3"},
      {typeOf(ddvTPassword), "secret", "******", "******"},
      {typeOf(ddvTASCII), "Tank 1", "Tank 1", "Tank 1"},
      {typeOf(ddvTDate), (12 << 16) | (5 << 8) | 110, "5/12/2010", "12.05.2010"},
      {typeOf(ddvTDate), 0, "", ""},
  };
  for (const DisplayCase& c : cases) {
    ComPtr<_CVariable> v = variable(c.type, c.value);
    {
      plat::LocaleScope english(plat::Locale::english());
      EXPECT_EQ(GetVariableDisplayString(v.get()), c.point) << "kind " << c.type->Kind();
      EXPECT_EQ(GetValueDisplayString(c.value, c.type.get()), c.point) << "kind " << c.type->Kind();
    }
    {
      plat::LocaleScope german(testing_support::germanLocale());
      EXPECT_EQ(GetVariableDisplayString(v.get()), c.comma) << "kind " << c.type->Kind();
    }
  }
}

// The text of a copy reads the copy's type, and the type stays apart from the source's: a change
// to either side's type after the text was read shows only on that side.
TEST(VariableDisplay, ACopyShowsItsOwnTypeBeforeAndAfterEitherSideChanges) {
  plat::LocaleScope english(plat::Locale::english());
  struct Case {
    const char* name;
    ComPtr<_CType> type;
    Variant value;
    const char* shown;
    void (*change)(_CType&);
    const char* changed;
  };
  const Case cases[] = {
      {"an enumeration", enumerated({{0, "Off"}, {1, "On"}}), 1, "On",
       [](_CType& t) { t.EnumeratorSet()->Remove(t.EnumeratorSet()->FindItem(1).get()); }, "1"},
      {"a number", numeric(ddvTFloat, "5.2f", 1.0), 0.5, "0.50",
       [](_CType& t) { t.DisplayFormat("5.1f"); }, "0.5"},
      {"a bit enumeration", bitEnumerated({1, 2}), 3, "11",
       [](_CType& t) {
         ComPtr<_CBitEnumerator> e = create<_CBitEnumerator>();
         e->Value(4);
         t.BitEnumeratorSet()->Add(e.get());
       },
       "110"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool changeCopy : {false, true}) {
      ComPtr<_CVariable> source = variable(c.type->GetCopy(), c.value);
      ComPtr<_CVariable> copy = source->GetCopy();
      EXPECT_EQ(GetVariableDisplayString(copy.get()), c.shown);
      c.change(*(changeCopy ? copy : source)->TypeInfo());
      EXPECT_EQ(GetVariableDisplayString(copy.get()), changeCopy ? c.changed : c.shown);
      EXPECT_EQ(GetVariableDisplayString(source.get()), changeCopy ? c.shown : c.changed);
    }
  }
  // A type set to none is no type to show by.
  ComPtr<_CVariable> none = variable(enumerated({{1, "On"}}), 1);
  none->TypeInfo(nullptr);
  EXPECT_EQ(testing_support::errorOf([&] { GetVariableDisplayString(none.get()); }),
            plat::rt::ObjectNotSet);
}

TEST(VariableDisplay, TypesWithoutTheirPartsShowWhatTheyHave) {
  // A type not yet computed has no kind and so no display text.
  ComPtr<_CVariable> untyped = create<_CVariable>();
  untyped->Value(Variant(1));
  EXPECT_EQ(GetVariableDisplayString(untyped.get()), "");
  // An index type whose array was never filled shows the number.
  ComPtr<_CType> array = typeOf(ddvTIndex);
  EXPECT_EQ(GetValueDisplayString(Variant(1), array.get()), "1");
}

TEST(VariableDisplay, MissingObjectsAndBadValuesRaise) {
  using testing_support::errorOf;
  EXPECT_EQ(errorOf([] { GetVariableDisplayString(nullptr); }), plat::rt::ObjectNotSet);
  EXPECT_EQ(errorOf([] { GetValueDisplayString(Variant(1), static_cast<_CType*>(nullptr)); }),
            plat::rt::ObjectNotSet);
  ComPtr<_CType> number = numeric(ddvTDouble, "", 1.0);
  EXPECT_EQ(errorOf([&] { GetValueDisplayString(Variant("no number"), number.get()); }),
            plat::rt::TypeMismatch);
  ComPtr<_CType> date = typeOf(ddvTDate);
  EXPECT_EQ(
      errorOf([&] { GetValueDisplayString(Variant((31 << 16) | (4 << 8) | 110), date.get()); }),
      plat::rt::TypeMismatch);
}

}  // namespace
