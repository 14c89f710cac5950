// The variables this revision defines differently from the Plover 2x R2, through the
// deliverable's data model, the kernel's reads of other variables scripted and counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/driver.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/language_text.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;
using testing_support::languagePart;
using testing_support::ScriptedKernel;
using Values = std::vector<std::int32_t>;

class Plover2xVariables : public ::testing::Test {
 protected:
  ComPtr<_CVariable> attrs(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dm->ComputeVarAttrs(kernel.get(), nullptr, name, v.get());
  }
  void holds(const std::string& name, std::int32_t value) {
    auto v = create<_CVariable>();
    v->TypeInfo()->Kind(ddvTInt);
    v->TypeInfo()->Size(4);
    v->Value(plat::Variant(value));
    kernel->variable(name, v);
  }

  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject("VXRHCRV56E10101.DDDataModel"));
  ComPtr<ScriptedKernel> kernel = plat::makeObject<ScriptedKernel>();
};

std::vector<enumDDVariableClassType> classesOf(_CVariable* v) {
  std::vector<enumDDVariableClassType> set;
  for (int k = 0; k <= 12; ++k)
    if (v->Class()->ClassInfo(static_cast<enumDDVariableClassType>(k)))
      set.push_back(static_cast<enumDDVariableClassType>(k));
  return set;
}
// The enumerators in the order they were added.
Values valuesOf(const ComPtr<_CType>& type) {
  Values out;
  ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
  return out;
}
std::string descriptionOf(const ComPtr<_CType>& type, std::int32_t value) {
  ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
  for (std::int32_t i = 1; i <= set->Count(); ++i)
    if (set->Item(i)->Value() == value) return std::string(set->Item(i)->Description());
  return "(none)";
}

// device_id is writable here (set_device_id writes it), its class Hart alone; the help keeps
// the maker's text that the host cannot modify it.
TEST_F(Plover2xVariables, TheDeviceIdIsReadAndWriteOfClassHartAlone) {
  ASSERT_TRUE(dm);
  auto v = create<_CVariable>();
  v->Class()->ClassInfo(ddvCLocal, true);
  attrs("device_id", v);
  EXPECT_TRUE(v->Handling(ddvhTRead));
  EXPECT_TRUE(v->Handling(ddvhTWrite));
  EXPECT_EQ(classesOf(v.get()), std::vector<enumDDVariableClassType>{ddvCHart});
  EXPECT_EQ(v->TypeInfo()->Kind(), ddvTUnsigned);
  EXPECT_EQ(v->TypeInfo()->Size(), 3);
  EXPECT_EQ(languagePart(v->Label(), "en"), "Device ID");
  EXPECT_NE(std::string(v->Help()).find("cannot be modified by the Host user"), std::string::npos);
  const std::string help = v->Help();
  std::size_t at = 0;
  for (const char* part : {"|fr|", "|de|", "|kt|", "|ru|"}) {
    at = help.find(part, at);
    EXPECT_NE(at, std::string::npos) << part;
  }
  EXPECT_EQ(languagePart(v->Label(), "ru"), "Идентификатор прибора");
}

// The unit selections offer this revision's rows, in their order; a second fill rebuilds them.
TEST_F(Plover2xVariables, UnitSelectionsOfferThisRevisionsRowsInTheirOrder) {
  ASSERT_TRUE(dm);
  const Values flow = {123, 130, 121, 122, 240}, mass = {82, 81, 75, 74};
  struct Case {
    const char* name;
    Values values;
    std::int32_t maxEnumIndex;
    bool writable;
  };
  const Case cases[] = {
      {"flow_units", flow, 240, true},
      {"mass_units", mass, 82, true},
      {"low_pv_cutoff_units", {123, 130, 121, 122, 240, 82, 81, 75, 74}, 240, false},
      {"pv_digital_units", {82, 81, 75, 74, 123, 130, 121, 122, 240}, 240, false},
      {"sv_digital_units", {32, 33, 82, 81, 75, 74, 123, 130, 121, 122, 240}, 240, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = attrs(c.name);
    EXPECT_EQ(valuesOf(v->TypeInfo()), c.values);
    EXPECT_EQ(v->TypeInfo()->MaxEnumIndex(), c.maxEnumIndex);
    EXPECT_TRUE(v->Handling(ddvhTRead));
    EXPECT_EQ(v->Handling(ddvhTWrite), c.writable);
    attrs(c.name, v);
    EXPECT_EQ(valuesOf(v->TypeInfo()), c.values);
  }
  // The hour of the normal volumes written out in Russian, the mass rows' own descriptions.
  struct Text {
    const char* name;
    std::int32_t value;
    const char* description;
  };
  const Text texts[] = {
      {"flow_units", 121, "Nm3/h|ru|Нм3/час"},
      {"flow_units", 122, "Nl/h|ru|Нл/час"},
      {"flow_units", 123, "SCFM|ru|SCFM"},
      {"flow_units", 240, "MM SCFD|ru|MM SCFD"},
      {"mass_units", 82, "lbs/H|ru|фунт/ч"},
      {"mass_units", 81, "lbs/M|ru|фунт/мин"},
      {"mass_units", 75, "kg/h|ru|кг/ч"},
      {"mass_units", 74, "kg/m|ru|кг/мин"},
      {"low_pv_cutoff_units", 121, "Nm3/h|ru|Нм3/час"},
      {"low_pv_cutoff_units", 81, "lb/min|de|lb/min|kt|.b.lb/min.e."},
      {"low_pv_cutoff_units", 74, "kg/min|kt|.b.kg/min.e."},
      {"sv_digital_units", 32, "°C|ru|°C"},
      {"pv_digital_units", 122, "Nl/h|ru|Нл/час"},
  };
  for (const Text& t : texts)
    EXPECT_EQ(descriptionOf(attrs(t.name)->TypeInfo(), t.value), t.description)
        << t.name << " " << t.value;
  auto massUnits = attrs("mass_units");
  EXPECT_EQ(languagePart(massUnits->Help(), "en"), "Mass Units - Select units of measurement.");
  EXPECT_EQ(languagePart(massUnits->TypeInfo()->EnumeratorSet()->Item(1)->Help(), "de"),
            "Pfund pr.Stunde");
  EXPECT_EQ(languagePart(attrs("flow_units")->Label(), "en"), "Flow Units");
}

// The readings' unit selections keep the label and help the object has; flow and mass units
// leave the handling as they find it.
TEST_F(Plover2xVariables, ReadingUnitsKeepTheObjectsTextsAndUnitsItsHandling) {
  ASSERT_TRUE(dm);
  for (const char* name : {"pv_digital_units", "sv_digital_units"}) {
    auto v = create<_CVariable>();
    v->Label("kept label");
    v->Help("kept help");
    attrs(name, v);
    EXPECT_EQ(v->Label(), "kept label") << name;
    EXPECT_EQ(v->Help(), "kept help") << name;
    EXPECT_EQ(classesOf(v.get()), std::vector<enumDDVariableClassType>{ddvCInput}) << name;
  }
  for (const char* name : {"flow_units", "mass_units"}) {
    auto v = create<_CVariable>();
    v->Handling(ddvhTWrite, false);
    attrs(name, v);
    EXPECT_FALSE(v->Handling(ddvhTWrite)) << name;
    EXPECT_TRUE(v->Handling(ddvhTRead)) << name;
  }
}

// The cut-offs show the primary variable's unit among this revision's rows: mass for code 0,
// flow for any other; a unit no row has gives the first row's text. Both cut-offs alike.
TEST_F(Plover2xVariables, CutOffsShowTheUnitOfThePrimaryVariableAmongThisRevisionsRows) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t code, unit;
    const char* text;
  };
  const Case cases[] = {{0, 81, "lbs/M|ru|фунт/мин"},   {0, 83, "lbs/H|ru|фунт/ч"},
                        {0, 74, "kg/m|ru|кг/мин"},      {1, 241, "SCFM|ru|SCFM"},
                        {1, 121, "Nm3/h|ru|Нм3/час"},   {2, 130, "SCFH|ru|SCFH"},
                        {-1, 240, "MM SCFD|ru|MM SCFD"}};
  for (const Case& c : cases) {
    for (const char* cutoff : {"low_pv_cutoff_A", "low_pv_cutoff_B"}) {
      SCOPED_TRACE(std::string(cutoff) + " " + std::to_string(c.code) + " " +
                   std::to_string(c.unit));
      kernel = plat::makeObject<ScriptedKernel>();
      holds("primary_variable_code", c.code);
      holds("mass_units", c.unit);
      holds("flow_units", c.unit);
      auto v = attrs(cutoff);
      EXPECT_EQ(v->ConstantUnit(), c.text);
      EXPECT_EQ(v->TypeInfo()->Kind(), ddvTFloat);
      EXPECT_EQ(v->TypeInfo()->DisplayFormat(), ".2f");
      EXPECT_EQ(v->TypeInfo()->EditFormat(), ".2f");
      EXPECT_TRUE(v->Handling(ddvhTWrite));
      EXPECT_EQ(classesOf(v.get()), std::vector<enumDDVariableClassType>{ddvCDevice});
      EXPECT_EQ(kernel->reads(),
                (std::vector<std::string>{"primary_variable_code",
                                          c.code == 0 ? "mass_units" : "flow_units"}));
    }
  }
}

}  // namespace
