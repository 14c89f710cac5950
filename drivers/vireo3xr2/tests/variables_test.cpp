// The attributes and validity of the model's variables through the deliverable's data model,
// the kernel's reads of other variables scripted and counted.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/driver.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/error_of.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;
using testing_support::ScriptedKernel;

class VireoVariables : public ::testing::Test {
 protected:
  ComPtr<_CVariable> attrs(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dm->ComputeVarAttrs(kernel.get(), nullptr, name, v.get());
  }
  bool validity(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dm->ComputeVarValidity(kernel.get(), nullptr, name, v.get());
  }
  // A variable the kernel answers with a value.
  void holds(const std::string& name, const plat::Variant& value) {
    auto v = create<_CVariable>();
    v->TypeInfo()->Kind(ddvTInt);
    v->TypeInfo()->Size(4);
    v->Value(value);
    kernel->variable(name, v);
  }
  std::size_t readsOf(std::string_view name) const {
    std::size_t n = 0;
    for (const std::string& r : kernel->reads()) n += r == name;
    return n;
  }

  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject("VXRHCRV56E50202.DDDataModel"));
  ComPtr<ScriptedKernel> kernel = plat::makeObject<ScriptedKernel>();
};

std::vector<enumDDVariableClassType> classesOf(_CVariable* v) {
  std::vector<enumDDVariableClassType> set;
  for (int k = 0; k <= 12; ++k)
    if (v->Class()->ClassInfo(static_cast<enumDDVariableClassType>(k)))
      set.push_back(static_cast<enumDDVariableClassType>(k));
  return set;
}

enum class H { ReadOnly, ReadWrite };
struct Shape {
  const char* name;
  enumDDVariableType kind;
  std::int16_t size;  // 0: none
  std::vector<enumDDVariableClassType> classes;
  H handling;
  bool newType;
  const char* label;
  const char* help;           // null: not checked here
  const char* displayFormat;  // null: not numeric
  std::int32_t enumerators;
  const char* editFormat = "%G";
};

// One variable of every shape; the help "~" stands for the duration help.
TEST_F(VireoVariables, FillEveryShapeOfAttributes) {
  const std::string durationHelp =
      " When a fault or warning is cleared, the difference between the present elapsed time "
      "and the time recorded when the event occurred is recorded as the duration.";
  const Shape shapes[] = {
      {"echoYval1", ddvTUnsigned, 1, {ddvCDevice}, H::ReadOnly, false, "", "", "%G", 0},
      {"echoYval2", ddvTUnsigned, 1, {ddvCLocal}, H::ReadOnly, false, "", "", "%G", 0},
      {"echoYval24", ddvTUnsigned, 1, {ddvCLocal}, H::ReadOnly, false, "", "", "%G", 0},
      {"echoadjYval1", ddvTFloat, 0, {ddvCLocal}, H::ReadOnly, true, "", "", "%G", 0},
      {"echoadjYval384", ddvTFloat, 0, {ddvCLocal}, H::ReadOnly, true, "", "", "%G", 0},
      {"echoXval4", ddvTFloat, 0, {ddvCLocal}, H::ReadOnly, true, "X val 4", "", "%G", 0},
      {"echoXval5", ddvTFloat, 0, {ddvCLocal}, H::ReadOnly, true, "", "", "%G", 0},
      {"echoXval384", ddvTFloat, 0, {ddvCLocal}, H::ReadOnly, true, "", "", "%G", 0},
      {"EchoCurvePoints",
       ddvTInt,
       2,
       {ddvCDevice},
       H::ReadOnly,
       true,
       "Number of Points in Echo Curve",
       "",
       "%G",
       0},
      {"echoCurveWidth",
       ddvTUnsigned,
       2,
       {ddvCDevice},
       H::ReadOnly,
       false,
       "Echo Curve Width",
       "",
       "%G",
       0},
      {"graphIfcLevelPos",
       ddvTFloat,
       0,
       {ddvCLocal},
       H::ReadOnly,
       true,
       "Ifc Level Bottom",
       "",
       "%G",
       0},
      {"startIndex", ddvTUnsigned, 2, {ddvCLocal}, H::ReadOnly, false, "Start Index", "", "%G", 0},
      {"Status_event",
       ddvTEnumerator,
       2,
       {ddvCDevice, ddvCDiagnostic},
       H::ReadOnly,
       false,
       "Status",
       "Describes a fault or warning event.",
       nullptr,
       34},
      {"Status_event_local",
       ddvTEnumerator,
       2,
       {ddvCLocal},
       H::ReadWrite,
       false,
       "Status",
       "Describes a fault or warning event.",
       nullptr,
       34},
      {"Time_Occurred",
       ddvTFloat,
       0,
       {ddvCLocal},
       H::ReadWrite,
       true,
       "Occurred",
       "The elapsed time when fault or warning occurred.",
       ".1f",
       0},
      {"Duration", ddvTFloat, 0, {ddvCLocal}, H::ReadWrite, true, "Duration", "~", ".1f", 0},
      {"Runtime_units",
       ddvTEnumerator,
       1,
       {ddvCDevice, ddvCDiagnostic},
       H::ReadOnly,
       false,
       "",
       "",
       nullptr,
       2},
      {"Occurred_units", ddvTEnumerator, 1, {ddvCLocal}, H::ReadWrite, false, "", "", nullptr, 2},
      {"EventRow10", ddvTInt, 1, {ddvCLocal}, H::ReadWrite, true, "", "", "%G", 0},
      {"reset_type", ddvTUnsigned, 1, {ddvCLocal}, H::ReadWrite, false, "RESET Type", "", "%G", 0},
      {"Time_Occurred_real3",
       ddvTASCII,
       64,
       {ddvCLocal},
       H::ReadOnly,
       false,
       "Occurred",
       "The elapsed time when fault or warning occurred.",
       nullptr,
       0},
      {"Duration_real19",
       ddvTASCII,
       64,
       {ddvCLocal},
       H::ReadOnly,
       false,
       "Duration",
       "~",
       nullptr,
       0},
      {"Occurred_units19", ddvTEnumerator, 1, {ddvCLocal}, H::ReadOnly, false, "", "", nullptr, 2},
      {"Marker19", ddvTInt, 1, {ddvCLocal}, H::ReadOnly, true, "#", "", "%G", 0},
      {"CRV_History_MaxNumberOfEvents",
       ddvTUnsigned,
       1,
       {ddvCLocal},
       H::ReadWrite,
       false,
       "Max number of events",
       "",
       "%G",
       0},
      {"CRV_History_Status_viewer",
       ddvTEnumerator,
       2,
       {ddvCLocal},
       H::ReadOnly,
       false,
       "Hist. Status",
       "",
       nullptr,
       18},
      {"EventsFound",
       ddvTUnsigned,
       1,
       {ddvCLocal},
       H::ReadOnly,
       false,
       "Events found",
       "",
       "%G",
       0},
      {"Lastread",
       ddvTFloat,
       0,
       {ddvCLocal},
       H::ReadOnly,
       true,
       "Time of last hist. read",
       "",
       "%G",
       0},
      {"Lastreadunit", ddvTEnumerator, 1, {ddvCLocal}, H::ReadOnly, false, "Unit", "", nullptr, 2},
      {"MaxTemp",
       ddvTInt,
       2,
       {ddvCDevice, ddvCDynamic, ddvCDiagnostic},
       H::ReadOnly,
       true,
       "Max Temperature",
       "Maximum temperature measured in the electronics compartment.",
       "4i",
       0,
       "%G"},
      {"MZq3_Corr",
       ddvTInt,
       2,
       {ddvCCorrection},
       H::ReadWrite,
       true,
       "Zq3 Correction",
       "For Zq3 probes, enter distance correction in mm.  Value entered at factory is suitable "
       "for most installations.  Refer to I & O manual before adjusting.",
       "4i",
       0,
       "4i"},
      {"BlockPosition",
       ddvTInt,
       2,
       {ddvCDevice},
       H::ReadOnly,
       true,
       "Blocking Distance",
       "",
       "%G",
       0},
      {"Sensitivity_test",
       ddvTUnsigned,
       1,
       {ddvCDevice},
       H::ReadWrite,
       false,
       "Sensitivity",
       "Sensitivity of instrument to surface of material in vessel. Default setting is suitable "
       "for most installations. Refer to I & O manual before adjusting.",
       "%G",
       0},
      {"loopCurrent",
       ddvTFloat,
       0,
       {ddvCAnalogOutput, ddvCDynamic},
       H::ReadWrite,
       true,
       "Loop current",
       "Loop Current- loop current value as perceived by the device.",
       ".2f",
       0,
       "8.2f"},
      {"longTag",
       ddvTASCII,
       32,
       {ddvCDevice},
       H::ReadWrite,
       false,
       "Long Tag",
       "Long Tag- Functions exactly like Tag except the size is larger (max of 32 ISO Latin 1 "
       "characters).",
       nullptr,
       0},
      {"date",
       ddvTDate,
       3,
       {ddvCDevice},
       H::ReadWrite,
       false,
       "Date|fr|Date|de|Datum|kt|hiduke",
       nullptr,
       nullptr,
       0},
      {"__VXR__abort_process",
       ddvTEnumerator,
       1,
       {ddvCLocal},
       H::ReadWrite,
       false,
       "abort",
       "",
       nullptr,
       4},
      {"__VXR__StaticAvailTime",
       ddvTEnumerator,
       2,
       {ddvCLocal},
       H::ReadWrite,
       false,
       "Static Parameter Refresh|de|Aktualisierung statischer Parameter",
       nullptr,
       nullptr,
       7},
      {"pv_analog_value",
       ddvTFloat,
       0,
       {ddvCCorrection, ddvCDynamic},
       H::ReadOnly,
       true,
       "Loop",
       "",
       "5.2f",
       0,
       "5.2f"},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    auto v = create<_CVariable>();
    v->Class()->ClassInfo(ddvCDynamic, true);
    ComPtr<_CType> before = v->TypeInfo();
    ComPtr<_CVariable> got = attrs(s.name, v);
    ASSERT_EQ(got.get(), v.get());
    ComPtr<_CType> t = v->TypeInfo();
    EXPECT_EQ(t->Kind(), s.kind);
    if (s.size) {
      EXPECT_EQ(t->Size(), s.size);
    }
    EXPECT_EQ(classesOf(v.get()), s.classes);
    EXPECT_TRUE(v->Handling(ddvhTRead));
    EXPECT_EQ(v->Handling(ddvhTWrite), s.handling == H::ReadWrite);
    EXPECT_EQ(t.get() != before.get(), s.newType);
    EXPECT_EQ(v->Label(), s.label);
    if (s.help) {
      EXPECT_EQ(v->Help(), std::string(s.help) == "~" ? durationHelp : s.help);
    }
    if (s.displayFormat) {
      EXPECT_EQ(t->DisplayFormat(), s.displayFormat);
      EXPECT_EQ(t->EditFormat(), s.editFormat);
      EXPECT_EQ(t->MaxRangeNo(), 0);
      EXPECT_TRUE(t->ScalingFactor().identical(plat::Variant(static_cast<std::int16_t>(1))));
    }
    if (s.enumerators) {
      EXPECT_EQ(t->EnumeratorSet()->Count(), s.enumerators);
    }
    EXPECT_TRUE(kernel->reads().empty());
  }
}

TEST_F(VireoVariables, EnumerationsKeepTheirOrderAndTexts) {
  ComPtr<_CType> units = attrs("Lastreadunit")->TypeInfo();
  EXPECT_EQ(units->MaxEnumIndex(), 52);
  EXPECT_EQ(units->Enumerators(51)->Description(), "s");
  EXPECT_EQ(units->Enumerators(52)->Description(), "h");
  EXPECT_EQ(units->Enumerators(52)->Help(), "Hours|fr|Heures|de|Stunden|kt|awa-");

  ComPtr<_CType> event = attrs("Status_event")->TypeInfo();
  holds("Marker3", plat::Variant(3));
  ComPtr<_CType> row = attrs("Status_event3", create<_CVariable>())->TypeInfo();
  EXPECT_EQ(event->MaxEnumIndex(), 33);
  const struct {
    std::int32_t value;
    const char* event;
    const char* row;
  } texts[] = {{0, "OK", "OK"},
               {14, "No Target", "No Steam Target"},
               {31, "EOP < Probe Length", "EOP < Probe Length"},
               {32, "Level < Probe Length", "Lvl < Probe Length"},
               {33, "", "Unknown Status"}};
  for (const auto& t : texts) {
    EXPECT_EQ(event->Enumerators(t.value)->Description(), t.event) << t.value;
    EXPECT_EQ(row->Enumerators(t.value)->Description(), t.row) << t.value;
  }

  ComPtr<_CType> viewer = attrs("CRV_History_Status_viewer")->TypeInfo();
  EXPECT_EQ(viewer->MaxEnumIndex(), 134);
  EXPECT_EQ(viewer->Enumerators(33)->Description(), "ready to use");
  EXPECT_EQ(viewer->Enumerators(34)->Description(), "");
  EXPECT_EQ(viewer->Enumerators(66)->Description(), "Too much events found!");

  ComPtr<_CVariable> status = attrs("Status_event");
  ASSERT_EQ(status->PostReadActions()->Count(), 1);
  EXPECT_EQ(status->PostReadActions()->Item(plat::Variant(1))->Name(), "copy_status_event_value");
  EXPECT_EQ(status->PostReadActions()->Item(plat::Variant(1))->Kind(), ddoKMethodDef);
}

TEST_F(VireoVariables, ARowsTimesTakeTheUnitOfTheirOwnRow) {
  const struct {
    const char* variable;
    const char* unitVariable;
    std::int32_t unit;
    const char* constantUnit;
  } cases[] = {{"Time_Occurred14", "Occurred_units14", 52, "h"},
               {"Time_Occurred14", "Occurred_units14", 51, "s"},
               {"Duration14", "Duration_units14", 52, "h"},
               {"Duration3", "Duration_units3", 50, "s"},
               {"Time_Occurred1", "Occurred_units1", 52, "h"},
               {"Duration19", "Duration_units19", 52, "h"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    kernel = plat::makeObject<ScriptedKernel>();
    holds(c.unitVariable, plat::Variant(c.unit));
    ComPtr<_CVariable> v = attrs(c.variable);
    EXPECT_EQ(v->ConstantUnit(), c.constantUnit);
    EXPECT_EQ(kernel->reads(), std::vector<std::string>{c.unitVariable});
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), ".1f");
  }
  // A failed read of the unit leaves the empty unit and no label.
  kernel = plat::makeObject<ScriptedKernel>();
  auto v = create<_CVariable>();
  v->ConstantUnit("x");
  EXPECT_NE(testing_support::errorOf([&] { attrs("Time_Occurred2", v); }), 0);
  EXPECT_EQ(v->ConstantUnit(), "");
  EXPECT_EQ(v->Label(), "");
}

// The five process variables with a unit of their own: the English unit, then a "kt" part
// where it has one, and no other language.
TEST_F(VireoVariables, OwnUnitsCarryTheirKtPartAlone) {
  const struct {
    const char* variable;
    const char* unit;
  } cases[] = {{"pv_analog_value", "mA|kt|.b.mA.e."},
               {"loopCurrent", "mA|kt|.b.mA.e."},
               {"pv_percent_range", "% "},
               {"percentRange", "%|kt|.b.%.e."},
               {"damping", "s|kt|.b.s.e."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(attrs(c.variable)->ConstantUnit(), c.unit);
  }
}

TEST_F(VireoVariables, ARowsStatusIsLabelledByItsMarker) {
  const struct {
    std::int32_t marker;
    const char* label;
  } cases[] = {{7, "#7  Status"}, {12, "#12 Status"}, {0, "Status"},
               {-1, ""},          {20, ""},           {19, "#19 Status"}};
  for (const auto& c : cases) {
    kernel = plat::makeObject<ScriptedKernel>();
    holds("Marker7", plat::Variant(c.marker));
    auto v = create<_CVariable>();
    v->Label("before");
    attrs("Status_event7", v);
    EXPECT_EQ(v->Label(), c.label) << c.marker;
    EXPECT_EQ(v->Help(), "Describes a fault,warning or informational event.");
    EXPECT_EQ(kernel->reads(), std::vector<std::string>{"Marker7"});
  }
}

TEST_F(VireoVariables, ASecondFillGivesTheSameAttributes) {
  for (const char* name : {"echoYval2", "echoXval3", "Lastreadunit", "CRV_History_Status_viewer",
                           "reset_type", "Marker4"}) {
    SCOPED_TRACE(name);
    auto v = create<_CVariable>();
    attrs(name, v);
    const std::string first = v->TypeInfo()->ToString(2).str() + v->Label() + v->Help();
    attrs(name, v);
    EXPECT_EQ(v->TypeInfo()->ToString(2).str() + v->Label() + v->Help(), first);
  }
  // A kept type of another kind refuses the variable's kind.
  auto v = create<_CVariable>();
  v->TypeInfo()->Kind(ddvTASCII);
  const plat::ComError e = testing_support::raised([&] { attrs("echoYval2", v); });
  EXPECT_EQ(e.number(), plat::E_INVALIDARG);
  EXPECT_EQ(e.source(), "Type.Kind");
  EXPECT_EQ(e.description(), "Once a Kind is initialized, it must not be changed anymore!");
  // A new type replaces one of another kind.
  auto w = create<_CVariable>();
  w->TypeInfo()->Kind(ddvTASCII);
  EXPECT_EQ(attrs("echoXval9", w)->TypeInfo()->Kind(), ddvTFloat);
}

TEST_F(VireoVariables, LengthsTakeTheirFormatFromTheLevelUnit) {
  const struct {
    std::int32_t unit;
    const char* format;
    std::size_t reads;
  } cases[] = {{47, ".1f", 2}, {48, ".1f", 2}, {44, ".2f", 3}, {45, ".3f", 3}, {0, ".3f", 3}};
  for (const auto& c : cases) {
    for (const char* name : {"level_value", "ifclvl_value", "level_USL", "upperRange_value_1"}) {
      kernel = plat::makeObject<ScriptedKernel>();
      holds("level_units", plat::Variant(c.unit));
      holds("MeasType", plat::Variant(0));
      holds("primary_variable_code", plat::Variant(0));
      ComPtr<_CType> t = attrs(name)->TypeInfo();
      EXPECT_EQ(t->DisplayFormat(), c.format) << name << " " << c.unit;
      EXPECT_EQ(t->EditFormat(), "%G") << name;
      EXPECT_EQ(readsOf("level_units"), c.reads) << name << " " << c.unit;
    }
    // Set points and the trim level take the rule for both formats, each with reads of its own.
    kernel = plat::makeObject<ScriptedKernel>();
    holds("level_units", plat::Variant(c.unit));
    ComPtr<_CType> t = attrs("lvl_set20mA")->TypeInfo();
    EXPECT_EQ(t->DisplayFormat(), c.format);
    EXPECT_EQ(t->EditFormat(), c.format);
    EXPECT_EQ(readsOf("level_units"), 2 * c.reads);
  }
  const struct {
    std::int32_t unit;
    const char* format;
  } volumes[] = {{112, ".1f"}, {40, ".1f"}, {41, ".1f"}, {43, ".0f"}};
  for (const auto& c : volumes) {
    kernel = plat::makeObject<ScriptedKernel>();
    holds("volume_units", plat::Variant(c.unit));
    EXPECT_EQ(attrs("volume_MinimumSpan")->TypeInfo()->DisplayFormat(), c.format) << c.unit;
    EXPECT_EQ(readsOf("volume_units"), 3u);
  }
}

TEST_F(VireoVariables, TheLevelsPostReadListFollowsTheMeasurementType) {
  const struct {
    std::int32_t measType;
    std::vector<std::string> actions;
  } cases[] = {{0, {"Trigger_Header_LED"}},
               {1, {"update_volume_value_header", "Trigger_Header_LED"}},
               {2, {"Trigger_Header_LED"}},
               {3, {"update_volume_value_header", "Trigger_Header_LED"}},
               {9, {"Trigger_Header_LED"}}};
  for (const auto& c : cases) {
    kernel = plat::makeObject<ScriptedKernel>();
    holds("level_units", plat::Variant(45));
    holds("MeasType", plat::Variant(c.measType));
    ComPtr<_CDefinitionList> list = attrs("level_value")->PostReadActions();
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= list->Count(); ++i)
      names.push_back(list->Item(plat::Variant(i))->Name());
    EXPECT_EQ(names, c.actions) << c.measType;
    EXPECT_EQ(readsOf("MeasType"), 2u);
  }
}

TEST_F(VireoVariables, ThePrimaryVariablesDigitalValueIsLabelledByItsCode) {
  const char* labels[] = {"Level", "Volume", "IfcLvl", "IfcVol", "IfcVol"};
  const std::int32_t codes[] = {0, 1, 2, 3, 250};
  for (int i = 0; i < 5; ++i) {
    kernel = plat::makeObject<ScriptedKernel>();
    holds("primary_variable_code", plat::Variant(codes[i]));
    holds("pv_digital_units", plat::Variant(45));
    holds("level_units", plat::Variant(44));
    ComPtr<_CVariable> v = attrs("pv_digital_value");
    EXPECT_EQ(v->Label(), labels[i]);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), ".2f");
    EXPECT_EQ(readsOf("pv_digital_units"), 4u);
  }
}

TEST_F(VireoVariables, AFailedReadLeavesTheVariableValidAndItsFormatGeneral) {
  auto v = create<_CVariable>();
  v->Validity(false);
  EXPECT_NE(testing_support::errorOf([&] { attrs("upperRange_value_1", v); }), 0);
  EXPECT_TRUE(v->Validity());
  holds("primary_variable_code", plat::Variant(0));
  auto w = create<_CVariable>();
  EXPECT_NE(testing_support::errorOf([&] { attrs("upperRange_value_1", w); }), 0);
  EXPECT_EQ(w->TypeInfo()->DisplayFormat(), "%G");
  EXPECT_TRUE(w->Validity());
}

TEST_F(VireoVariables, StrappingPointsNameTheirPartnerAndFollowTheUnits) {
  holds("MeasType", plat::Variant(1));
  holds("level_units", plat::Variant(44));
  ComPtr<_CVariable> level = attrs("LvlPt20");
  EXPECT_EQ(level->Label(), "Point 20 Level");
  EXPECT_EQ(level->Help(), "Strapping table level entry corresponding to VolPt20.");
  EXPECT_EQ(level->TypeInfo()->DisplayFormat(), ".2f");
  EXPECT_EQ(level->TypeInfo()->EditFormat(), ".2f");
  EXPECT_TRUE(level->Validity());
  EXPECT_TRUE(level->Handling(ddvhTWrite));
  EXPECT_EQ(readsOf("MeasType"), 2u);
  EXPECT_EQ(readsOf("level_units"), 6u);

  holds("MeasType", plat::Variant(2));
  ComPtr<_CVariable> volume = attrs("VolPt01");
  EXPECT_EQ(volume->Label(), "Point 01 Volume");
  EXPECT_EQ(volume->Help(), "Strapping table volume entry corresponding to LvlPt01.");
  EXPECT_EQ(volume->TypeInfo()->DisplayFormat(), ".2f");
  EXPECT_FALSE(volume->Validity());

  ComPtr<_CVariable> length = attrs("StrapTblLength");
  EXPECT_EQ(length->TypeInfo()->Kind(), ddvTInt);
  EXPECT_EQ(length->Label(), "Strap Table Length");
  EXPECT_TRUE(length->Validity());
}

TEST_F(VireoVariables, TheHeaderLedsHandlingFollowsItsColour) {
  const struct {
    std::int32_t colour;
    bool read, write;
    std::size_t reads;
  } cases[] = {{1, true, false, 1}, {2, false, true, 2}, {3, true, true, 2}, {0, true, true, 2}};
  for (const auto& c : cases) {
    kernel = plat::makeObject<ScriptedKernel>();
    holds("DTM_LED_Handling", plat::Variant(c.colour));
    ComPtr<_CVariable> led = attrs("DTM_Header_LED");
    EXPECT_EQ(led->Handling(ddvhTRead), c.read) << c.colour;
    EXPECT_EQ(led->Handling(ddvhTWrite), c.write) << c.colour;
    EXPECT_EQ(readsOf("DTM_LED_Handling"), c.reads) << c.colour;
    EXPECT_EQ(led->Label(), "Device Status");
    ComPtr<_CType> t = led->TypeInfo();
    EXPECT_EQ(t->EnumeratorSet()->Count(), 33);
    EXPECT_EQ(t->Enumerators(16)->Description(), "Software Failure");
    EXPECT_EQ(t->Enumerators(17)->Description(), "System Warning");
  }
}

TEST_F(VireoVariables, IdentityLimitsAndPasswordHandling) {
  const struct {
    const char* name;
    std::optional<std::int32_t> min, max;
  } limits[] = {{"polling_address", std::nullopt, 63},
                {"response_preambles", 5, 20},
                {"universal_revision", 6, std::nullopt},
                {"request_preambles", std::nullopt, std::nullopt},
                {"final_assembly_number", std::nullopt, 16777215}};
  for (const auto& l : limits) {
    ComPtr<_CType> t = attrs(l.name)->TypeInfo();
    EXPECT_EQ(t->MinValues(0).isNull() || t->MinValues(0).isEmpty(), !l.min) << l.name;
    EXPECT_EQ(l.min.value_or(-1), l.min ? t->MinValues(0).toI4() : -1) << l.name;
    EXPECT_EQ(t->MaxValues(0).isNull() || t->MaxValues(0).isEmpty(), !l.max) << l.name;
    EXPECT_EQ(l.max.value_or(-1), l.max ? t->MaxValues(0).toI4() : -1) << l.name;
  }
  EXPECT_EQ(attrs("final_assembly_number")->TypeInfo()->EditFormat(), "8u");
  ComPtr<_CVariable> entered = attrs("EnteredPassword");
  EXPECT_FALSE(entered->Handling(ddvhTRead));
  EXPECT_TRUE(entered->Handling(ddvhTWrite));
  EXPECT_EQ(entered->TypeInfo()->DisplayFormat(), "3u");
  EXPECT_EQ(classesOf(entered.get()),
            (std::vector<enumDDVariableClassType>{ddvCDevice, ddvCService}));
  ComPtr<_CVariable> local = attrs("local_EnteredPassword");
  EXPECT_TRUE(local->Handling(ddvhTRead));
  EXPECT_EQ(local->PostEditActions()->Item(plat::Variant(1))->Name(), "clear_EnteredPassword");
  EXPECT_EQ(attrs("device_id")->TypeInfo()->Size(), 3);
  EXPECT_EQ(attrs("device_id_lcl")->TypeInfo()->Size(), 4);
  EXPECT_EQ(attrs("sensor_serial_number")->Help(), "");
}

// The library keeps the value of a secret out of traces, dumps and audit trails; the three
// password numbers are secret by their names.
TEST_F(VireoVariables, PasswordNumbersAreSecretByName) {
  for (const char* name : {"EnteredPassword", "local_EnteredPassword", "UserPassword"}) {
    ComPtr<_CType> t = attrs(name)->TypeInfo();
    EXPECT_EQ(t->Kind(), ddvTUnsigned) << name;
    EXPECT_TRUE(isSecretVariable(t->Kind(), name)) << name;
  }
  EXPECT_FALSE(isSecretVariable(ddvTUnsigned, "device_id"));
}

TEST_F(VireoVariables, SettingsCopyTheirDescriptionsFromTheirCodeTable) {
  kernel->variable("physical_signaling_codes", attrs("physical_signaling_codes"));
  ComPtr<_CVariable> signaling = attrs("physical_signaling_code");
  EXPECT_EQ(readsOf("physical_signaling_codes"), 6u);
  ComPtr<_CType> t = signaling->TypeInfo();
  EXPECT_EQ(t->MaxEnumIndex(), 6);
  EXPECT_EQ(t->EnumeratorSet()->Count(), 6);
  EXPECT_EQ(t->Enumerators(2)->Description(), "RS-485|fr|RS-485|kt|.b.RS-485.e.");
  EXPECT_EQ(t->Enumerators(3)->Help(), "");
  EXPECT_FALSE(t->Enumerators(5));

  kernel->variable("analog_channel_flags", attrs("analog_channel_flags"));
  ComPtr<_CType> flags = attrs("loop_flags")->TypeInfo();
  EXPECT_EQ(flags->MaxBitEnumIndex(), 1);
  EXPECT_EQ(flags->BitEnumerators(1)->Description(), "Analog Output Channel");
  EXPECT_FALSE(flags->BitEnumerators(1)->Status());

  ComPtr<_CVariable> deviceType = attrs("device_type");
  ComPtr<_CDefinitionList> actions = deviceType->PostReadActions();
  ASSERT_EQ(actions->Count(), 2);
  EXPECT_EQ(actions->Item(plat::Variant(1))->Name(), "TK_check_transmitter_rev");
  EXPECT_EQ(actions->Item(plat::Variant(2))->Name(), "set_online_flag");
  // A table the kernel cannot give fails the setting.
  EXPECT_NE(testing_support::errorOf([&] { attrs("write_protect"); }), 0);
}

TEST_F(VireoVariables, ProbeConfigurationKeepsItsTablesOrderAndBlanks) {
  ComPtr<_CType> models = attrs("ProbeModel")->TypeInfo();
  EXPECT_EQ(models->MaxEnumIndex(), 26);
  EXPECT_EQ(models->EnumeratorSet()->Count(), 27);
  EXPECT_EQ(models->Enumerators(26)->Description(), "Type 27");
  EXPECT_EQ(attrs("DielRange")->TypeInfo()->Enumerators(1)->Description(), "  1.7 - 3    ");
  holds("MeasType", plat::Variant(2));
  ComPtr<_CVariable> medium = attrs("IfcMedium");
  EXPECT_TRUE(medium->Validity());
  EXPECT_EQ(medium->TypeInfo()->Enumerators(1)->Description(), "Oil Only ");
  EXPECT_FALSE(medium->Handling(ddvhTWrite));
  EXPECT_EQ(readsOf("MeasType"), 2u);
  holds("MeasType", plat::Variant(1));
  EXPECT_FALSE(attrs("IfcMedium")->Validity());
  EXPECT_EQ(attrs("IfcThreshold")->Label(), "Intrface Threshold");
  EXPECT_FALSE(attrs("FirmwareVersion")->Handling(ddvhTWrite));
}

TEST_F(VireoVariables, ManufacturerAndMaterialTables) {
  ComPtr<_CVariable> makers = attrs("company_identification_code");
  ComPtr<_CType> t = makers->TypeInfo();
  EXPECT_EQ(t->Size(), 2);
  EXPECT_EQ(t->MaxEnumIndex(), 24633);
  EXPECT_EQ(t->EnumeratorSet()->Count(), 288);
  EXPECT_EQ(t->Enumerators(0x56)->Description(), "Corvane|kt|.b.Corvane.e.");
  EXPECT_FALSE(t->Enumerators(0xE1));
  EXPECT_FALSE(t->Enumerators(0xFE));
  EXPECT_TRUE(t->Enumerators(0x6039));
  EXPECT_EQ(t->Enumerators(0x1A)->Description(), "ABB");
  EXPECT_EQ(makers->Label(), "");
  EXPECT_TRUE(makers->Handling(ddvhTWrite));

  ComPtr<_CType> materials = attrs("material_code")->TypeInfo();
  EXPECT_EQ(materials->EnumeratorSet()->Count(), 47);
  EXPECT_FALSE(materials->Enumerators(29));
  EXPECT_EQ(materials->Enumerators(31)->Description(), "4401|kt|4401");
  EXPECT_EQ(materials->Enumerators(250)->Help(), "");
}

TEST_F(VireoVariables, UnitCodesKeepTheirGroupedOrder) {
  ComPtr<_CVariable> units = attrs("units_code");
  ComPtr<_CType> t = units->TypeInfo();
  EXPECT_EQ(t->MaxEnumIndex(), 253);
  EXPECT_EQ(t->EnumeratorSet()->Count(), 174);
  EXPECT_EQ(t->EnumeratorSet()->ToString(2).str().find("degC"),
            t->EnumeratorSet()->ToString(2).str().find("deg"));
  for (std::int32_t none : {0, 156, 159, 170, 234, 240, 249}) EXPECT_FALSE(t->Enumerators(none));
  for (std::int32_t empty : {151, 250, 253}) EXPECT_EQ(t->Enumerators(empty)->Help(), "");
  EXPECT_EQ(t->Enumerators(32)->Description(), "degC|fr|°C|de|°C|kt|.b.degC.e.");
  EXPECT_EQ(t->Enumerators(9)->Description().substr(std::string("g/Sqcm").size()),
            "|kt|.b.g/cm2.e.");
  EXPECT_EQ(units->Label(), "");
  EXPECT_TRUE(units->Handling(ddvhTWrite));
}

// The 47 conditional variables follow MeasType or primary_variable_code, read twice per run.
TEST_F(VireoVariables, ValidityFollowsTheSelectors) {
  std::vector<std::string> volume, interfaceValues = {"IfcMedium", "IfcLvlTicks"};
  for (int n = 1; n <= 20; ++n) {
    const std::string two = (n < 10 ? "0" : "") + std::to_string(n);
    volume.push_back("LvlPt" + two);
    volume.push_back("VolPt" + two);
  }
  volume.push_back("volume_value_header");
  const struct {
    std::int32_t measType;
    bool volumeValid, interfaceValid;
  } meas[] = {
      {0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {7, false, false}};
  for (const auto& m : meas) {
    holds("MeasType", plat::Variant(m.measType));
    for (const auto& [names, valid] :
         {std::pair{volume, m.volumeValid}, std::pair{interfaceValues, m.interfaceValid}})
      for (const std::string& n : names) {
        kernel = plat::makeObject<ScriptedKernel>();
        holds("MeasType", plat::Variant(m.measType));
        EXPECT_EQ(validity(n), valid) << n << " " << m.measType;
        EXPECT_EQ(readsOf("MeasType"), 2u);
        EXPECT_EQ(kernel->reads().size(), 2u);
      }
  }
  const struct {
    std::int32_t pv;
    bool levelValid, volumeValid;
  } pvs[] = {
      {0, true, false}, {1, false, true}, {2, true, false}, {3, false, true}, {250, false, false}};
  for (const auto& p : pvs)
    for (const auto& [name, valid] : {std::pair{"upperRange_value_1", p.levelValid},
                                      std::pair{"lowerRange_value_1", p.levelValid},
                                      std::pair{"upperRange_value_2", p.volumeValid},
                                      std::pair{"lowerRange_value_2", p.volumeValid}}) {
      kernel = plat::makeObject<ScriptedKernel>();
      holds("primary_variable_code", plat::Variant(p.pv));
      EXPECT_EQ(validity(name), valid) << name << " " << p.pv;
      EXPECT_EQ(readsOf("primary_variable_code"), 2u);
    }
}

TEST_F(VireoVariables, UnconditionalValidityKeepsWhatTheObjectHolds) {
  for (const char* name : {"MeasType", "echoYval1", "Marker3", "lowerRange_value_2x"}) {
    auto v = create<_CVariable>();
    v->Validity(false);
    EXPECT_FALSE(validity(name, v)) << name;
    EXPECT_TRUE(validity(name)) << name;
  }
  EXPECT_TRUE(kernel->reads().empty());
  // A failed read of the selector leaves the variable valid.
  auto v = create<_CVariable>();
  v->Validity(false);
  EXPECT_NE(testing_support::errorOf([&] { validity("LvlPt07", v); }), 0);
  EXPECT_TRUE(v->Validity());
}

}  // namespace

namespace {

TEST(VireoArrays, FillAFreshElementListEachTime) {
  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject("VXRHCRV56E50202.DDDataModel"));
  auto a = create<_CArray>();
  dm->ComputeArrayAttrs(nullptr, nullptr, "adjyvalues", a.get());
  ComPtr<_CElementList> first = a->Elements();
  dm->ComputeArrayAttrs(nullptr, nullptr, "adjyvalues", a.get());
  EXPECT_EQ(a->Elements()->Count(), 384);
  EXPECT_EQ(first->Count(), 384);
  EXPECT_NE(first.get(), a->Elements().get());
  EXPECT_EQ(a->Label(), "");
  EXPECT_EQ(a->Help(), "");

  auto pv = create<_CArray>(), dv = create<_CArray>();
  dm->ComputeArrayAttrs(nullptr, nullptr, "PVdeviceVariables", pv.get());
  dm->ComputeArrayAttrs(nullptr, nullptr, "deviceVariables", dv.get());
  EXPECT_EQ(pv->Elements()->ToString(3).str(), dv->Elements()->ToString(3).str());
  ComPtr<_CElement> level = dv->Elements()->Item(plat::Variant(1));
  EXPECT_EQ(level->Value(), 0);
  EXPECT_EQ(level->Description(), "Level");
  EXPECT_EQ(level->Definition()->Kind(), ddoKCollectionDef);

  auto dyn = create<_CArray>();
  dm->ComputeArrayAttrs(nullptr, nullptr, "dynamic_variables", dyn.get());
  ComPtr<_CElement> qv = dyn->Elements()->Item(plat::Variant(4));
  EXPECT_EQ(qv->Value(), 3);
  EXPECT_EQ(qv->Definition()->Name(), "quaternary_variable");
  EXPECT_EQ(qv->Description(), "QV");
  EXPECT_TRUE(qv->Help().starts_with("4th Variable- "));

  auto other = create<_CArray>();
  dm->ComputeArrayAttrs(nullptr, nullptr, "Xvalues", other.get());
  EXPECT_EQ(other->Elements()->Count(), 0);
}

}  // namespace
