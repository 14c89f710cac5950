// The attributes and validity of the model's own variables through the deliverable's data model,
// the kernel's reads of other variables scripted and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
using testing_support::ScriptedKernel;

class KestrelVariables : public ::testing::Test {
 protected:
  KestrelVariables() { scriptSelectors(); }
  // Every variable the procedures read holds 0 until a test says otherwise.
  void scriptSelectors() {
    for (const char* name :
         {"level_units", "volume_units", "flow_units", "header_unit", "measure_type",
          "totalizerNR_places", "totalizerR_places", "pv_digital_units", "primary_variable_code",
          "var_local_TankHeight_or_Range_max_value", "vol_set4mA", "vol_set20mA", "flow_set4mA",
          "flow_set20mA", "Runtime_units", "Occurred_units", "Duration_units"})
      holds(name, 0);
    for (int n = 1; n <= 19; ++n)
      for (const char* family : {"Marker", "Occurred_units", "Duration_units"})
        holds(family + std::to_string(n), 0);
  }
  ComPtr<_CVariable> attrs(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dm->ComputeVarAttrs(kernel.get(), nullptr, name, v.get());
  }
  bool validity(std::string_view name) {
    auto v = create<_CVariable>();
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
  void holds(const std::string& name, std::int32_t value) { holds(name, plat::Variant(value)); }
  std::size_t readsOf(std::string_view name) const {
    std::size_t n = 0;
    for (const std::string& r : kernel->reads()) n += r == name;
    return n;
  }
  void freshKernel() {
    kernel = plat::makeObject<ScriptedKernel>();
    scriptSelectors();
  }

  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject("VXRHCRV00005600E20301.DDDataModel"));
  ComPtr<ScriptedKernel> kernel = plat::makeObject<ScriptedKernel>();
};

std::vector<enumDDVariableClassType> classesOf(_CVariable* v) {
  std::vector<enumDDVariableClassType> set;
  for (int k = 0; k <= 12; ++k)
    if (v->Class()->ClassInfo(static_cast<enumDDVariableClassType>(k)))
      set.push_back(static_cast<enumDDVariableClassType>(k));
  return set;
}
std::vector<std::string> actionsOf(const ComPtr<_CDefinitionList>& list) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= list->Count(); ++i)
    out.push_back(list->Item(plat::Variant(i))->Name());
  return out;
}

enum class H { Read, Write, Both };
struct Shape {
  const char* name;
  enumDDVariableType kind;
  std::int16_t size;  // 0: none
  std::vector<enumDDVariableClassType> classes;
  H handling;
  const char* label;
  const char* displayFormat;
  const char* editFormat;
};

TEST_F(KestrelVariables, FillEveryShapeOfAttributes) {
  ASSERT_TRUE(dm);
  const Shape shapes[] = {
      {"Time_Occurred1", ddvTFloat, 0, {ddvCLocal}, H::Read, "Occurred", ".3f", "%G"},
      {"request_preambles",
       ddvTUnsigned,
       1,
       {ddvCHart},
       H::Read,
       "Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu",
       "%G",
       "%G"},
      {"device_id", ddvTUnsigned, 3, {ddvCHart}, H::Read, "Device ID", "%G", "%G"},
      {"polling_address", ddvTUnsigned, 1, {ddvCHart}, H::Write, "Poll Address", "%G", "%G"},
      // Handling untouched: a new variable keeps both bits.
      {"final_assembly_number",
       ddvTUnsigned,
       3,
       {ddvCDevice},
       H::Both,
       "Final asmbly num|fr|N° assemblage|de|Endmontagenr.|kt|saisyuu kumitate banngou",
       "%G",
       "8u"},
      {"level", ddvTFloat, 0, {ddvCInput, ddvCDynamic}, H::Read, "Level", ".3f", "%G"},
      {"volume_value",
       ddvTFloat,
       0,
       {ddvCComputation, ddvCDynamic},
       H::Read,
       "Volume",
       ".0f",
       "%G"},
      {"echo_strength_value",
       ddvTFloat,
       0,
       {ddvCInput, ddvCDynamic},
       H::Read,
       "Echo Strength",
       "2.0f",
       "%G"},
      {"percent_range",
       ddvTFloat,
       0,
       {ddvCAnalogOutput, ddvCDynamic},
       H::Read,
       "% Output",
       "5.1f",
       "%G"},
      {"rate", ddvTUnsigned, 1, {ddvCCorrection, ddvCDynamic}, H::Read, "Rate", "3u", "%G"},
      {"totalizerNR_places",
       ddvTUnsigned,
       1,
       {ddvCDevice, ddvCDynamic},
       H::Read,
       "NR Totalizer decimal places",
       "%G",
       "%G"},
      {"var_local_TankHeight_or_Range_max_value",
       ddvTFloat,
       0,
       {ddvCLocal},
       H::Read,
       "",
       "%G",
       "%G"},
      {"UnitDummy", ddvTUnsigned, 1, {ddvCDevice}, H::Read, "", "%G", "%G"},
      {"header_unit", ddvTUnsigned, 1, {ddvCLocal}, H::Read, "header_unit", "%G", "%G"},
      {"dummy_4_byte", ddvTFloat, 0, {ddvCLocal}, H::Read, "dummy_4_byte", "%G", "%G"},
      // No handling set, a 1-byte integer.
      {"empty_string", ddvTInt, 1, {ddvCLocal}, H::Both, "", "%G", "%G"},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    auto v = attrs(s.name);
    EXPECT_EQ(v->TypeInfo()->Kind(), s.kind);
    if (s.size != 0) EXPECT_EQ(v->TypeInfo()->Size(), s.size);
    EXPECT_EQ(classesOf(v.get()), s.classes);
    EXPECT_EQ(v->Handling(ddvhTRead), s.handling != H::Write);
    EXPECT_EQ(v->Handling(ddvhTWrite), s.handling != H::Read);
    EXPECT_EQ(v->Label(), s.label);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), s.displayFormat);
    EXPECT_EQ(v->TypeInfo()->EditFormat(), s.editFormat);
    EXPECT_EQ(v->TypeInfo()->MaxRangeNo(), 0);
    EXPECT_EQ(v->TypeInfo()->ScalingFactor().vt(), plat::VT_I2);
  }
}

TEST_F(KestrelVariables, BoundsAreShortIntegersButTheLargestAssemblyNumber) {
  ASSERT_TRUE(dm);
  auto preambles = attrs("request_preambles");
  EXPECT_EQ(preambles->TypeInfo()->MinValues(0).vt(), plat::VT_I2);
  EXPECT_EQ(preambles->TypeInfo()->MinValues(0).toI4(), 2);
  EXPECT_EQ(preambles->TypeInfo()->MaxValues(0).toI4(), 20);
  EXPECT_EQ(attrs("polling_address")->TypeInfo()->MaxValues(0).toI4(), 15);
  auto assembly = attrs("final_assembly_number");
  EXPECT_EQ(assembly->TypeInfo()->MaxValues(0).vt(), plat::VT_I4);
  EXPECT_EQ(assembly->TypeInfo()->MaxValues(0).toI4(), 16777215);
  EXPECT_EQ(assembly->TypeInfo()->MinValues(0).vt(), plat::VT_NULL);  // no bound
  auto kept = create<_CVariable>();
  kept->Handling(ddvhTWrite, false);
  EXPECT_FALSE(attrs("final_assembly_number", kept)->Handling(ddvhTWrite));
}

// The level rule by level_units: both reads of 47 and 48, 44 only when neither held.
TEST_F(KestrelVariables, LevelsFollowTheLevelUnit) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t unit;
    const char* format;
    std::size_t reads;
  };
  for (const Case c : {Case{47, ".1f", 2}, Case{48, ".1f", 2}, Case{44, ".2f", 3},
                       Case{45, ".3f", 3}, Case{0, ".3f", 3}, Case{49, ".3f", 3}}) {
    for (const char* name :
         {"level", "distance_value", "flow_value", "head_value", "rate_of_change", "level_Trend"}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(c.unit));
      freshKernel();
      holds("level_units", c.unit);
      auto v = attrs(name);
      EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.format);
      EXPECT_EQ(v->TypeInfo()->EditFormat(), "%G");
      EXPECT_EQ(readsOf("level_units"), c.reads);
    }
  }
}

TEST_F(KestrelVariables, VolumesFollowTheVolumeUnit) {
  ASSERT_TRUE(dm);
  for (const auto& [unit, format] : std::vector<std::pair<std::int32_t, const char*>>{
           {112, ".1f"}, {40, ".1f"}, {41, ".1f"}, {113, ".0f"}, {241, ".0f"}, {7, ".0f"}}) {
    SCOPED_TRACE(unit);
    freshKernel();
    holds("volume_units", unit);
    EXPECT_EQ(attrs("volume_value")->TypeInfo()->DisplayFormat(), format);
    EXPECT_EQ(readsOf("volume_units"), 3u);
  }
}

// One read of header_unit for the format, one for the unit; a code it does not know leaves the
// empty unit.
TEST_F(KestrelVariables, TheHeaderFollowsItsUnitAndTheMeasurement) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t unit;
    const char* format;
    const char* text;
  };
  for (const Case c : {Case{241, ".0f", "ml"}, Case{19, ".3f", "m3h"}, Case{50, ".1f", ""},
                       Case{0, ".1f", ""}, Case{112, ".1f", "Cuft|fr|ft3|de|ft3|kt|.b.ft3.e."},
                       Case{17, ".2f", "L/min|fr|L/min|de|l/min|kt|.b.L/min.e."}}) {
    SCOPED_TRACE(c.unit);
    freshKernel();
    holds("header_unit", c.unit);
    holds("measure_type", 1);
    auto v = create<_CVariable>();
    v->ConstantUnit("earlier");
    attrs("header_meas_value", v);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.format);
    EXPECT_EQ(v->ConstantUnit(), c.text);
    EXPECT_EQ(readsOf("header_unit"), 2u);
  }
  struct Mode {
    std::int32_t type;
    bool valid;
    const char* label;
  };
  for (const Mode m :
       {Mode{0, false, ""}, Mode{1, true, "Volume"}, Mode{2, true, "Flow"}, Mode{3, false, ""}}) {
    SCOPED_TRACE(m.type);
    freshKernel();
    holds("measure_type", m.type);
    auto v = create<_CVariable>();
    v->Label("earlier");
    attrs("header_meas_value", v);
    EXPECT_EQ(v->Validity(), m.valid);
    EXPECT_EQ(v->Label(), m.label);
    EXPECT_EQ(readsOf("measure_type"), 3u);
    EXPECT_EQ(validity("header_meas_value"), m.valid);
  }
}

TEST_F(KestrelVariables, HistoryEntriesFollowTheirOwnMarkerAndUnit) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t unit;
    const char* format;
    const char* text;
  };
  for (const Case c : {Case{51, ".0f", "s"}, Case{52, ".3f", "h"}, Case{0, ".3f", "s"}}) {
    SCOPED_TRACE(c.unit);
    freshKernel();
    holds("Occurred_units1", c.unit);
    holds("Duration_units12", c.unit);
    auto occurred = attrs("Time_Occurred1");
    EXPECT_EQ(occurred->TypeInfo()->DisplayFormat(), c.format);
    EXPECT_EQ(occurred->ConstantUnit(), c.text);
    auto duration = attrs("Duration12");
    EXPECT_EQ(duration->TypeInfo()->DisplayFormat(), c.format);
    EXPECT_EQ(duration->ConstantUnit(), c.text);
    EXPECT_EQ(duration->Label(), "Duration");
    EXPECT_EQ(duration->Help().substr(0, 6), " When ");
  }
  for (const std::int32_t marker : {0, 1, 2, -1}) {
    SCOPED_TRACE(marker);
    freshKernel();
    holds("Marker5", marker);
    holds("Marker4", 1);
    holds("Marker6", 1);
    EXPECT_EQ(attrs("Time_Occurred5")->Validity(), marker > 0);
    EXPECT_EQ(attrs("Duration5")->Validity(), marker > 0);
    EXPECT_EQ(validity("Time_Occurred5"), marker > 0);
    EXPECT_EQ(validity("Duration5"), marker > 0);
  }
}

TEST_F(KestrelVariables, TotalizersShowTheirOwnDecimalPlaces) {
  ASSERT_TRUE(dm);
  for (const auto& [places, format] : std::vector<std::pair<std::int32_t, const char*>>{
           {1, ".1f"}, {3, ".3f"}, {6, ".6f"}, {0, "0.0f"}, {7, "0.0f"}}) {
    SCOPED_TRACE(places);
    freshKernel();
    holds("totalizerNR_places", places);
    holds("totalizerR_places", 2);
    EXPECT_EQ(attrs("totalizerNR_value")->TypeInfo()->DisplayFormat(), format);
    EXPECT_EQ(attrs("totalizerR_value")->TypeInfo()->DisplayFormat(), ".2f");
  }
  EXPECT_EQ(attrs("totalizerNR_time")->ConstantUnit(), "h|de|h|kt|.b.h.e.");
}

TEST_F(KestrelVariables, ThePrimaryValueFollowsItsUnitAndItsKind) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t pvUnit, levelUnit;
    const char* format;
  };
  for (const Case c :
       {Case{40, 45, ".1f"}, Case{47, 44, ".1f"}, Case{16, 44, ".2f"}, Case{44, 45, ".3f"}}) {
    SCOPED_TRACE(c.pvUnit);
    freshKernel();
    holds("pv_digital_units", c.pvUnit);
    holds("level_units", c.levelUnit);
    EXPECT_EQ(attrs("pv_digital_value")->TypeInfo()->DisplayFormat(), c.format);
  }
  for (const auto& [code, label] : std::vector<std::pair<std::int32_t, const char*>>{
           {0, "Level"}, {2, "Distance"}, {1, "Volume"}, {4, "Flow"}, {3, "Unknown"}}) {
    freshKernel();
    holds("primary_variable_code", code);
    auto v = attrs("pv_digital_value");
    EXPECT_EQ(v->Label(), label) << code;
    EXPECT_EQ(v->Help(), "");
  }
}

TEST_F(KestrelVariables, TrendsRunFromZeroToTheirCurrentTop) {
  ASSERT_TRUE(dm);
  holds("vol_set4mA", 100);
  holds("vol_set20mA", 5);
  auto volume = attrs("volume_value_Trend");
  EXPECT_EQ(volume->TypeInfo()->MinValues(0).vt(), plat::VT_I2);
  EXPECT_EQ(volume->TypeInfo()->MaxValues(0).toI4(), 100);
  EXPECT_EQ(readsOf("vol_set4mA"), 2u);
  EXPECT_EQ(readsOf("vol_set20mA"), 1u);
  freshKernel();
  holds("vol_set4mA", 50);
  holds("vol_set20mA", 50);
  EXPECT_EQ(attrs("volume_value_Trend")->TypeInfo()->MaxValues(0).toI4(), 50);
  EXPECT_EQ(readsOf("vol_set4mA"), 2u);
  freshKernel();
  holds("flow_set4mA", 3);
  holds("flow_set20mA", 30);
  EXPECT_EQ(attrs("flow_value_Trend")->TypeInfo()->MaxValues(0).toI4(), 30);
  EXPECT_EQ(readsOf("flow_set20mA"), 2u);

  auto level = create<_CVariable>();
  holds("var_local_TankHeight_or_Range_max_value", 10);
  attrs("level_Trend", level);
  EXPECT_EQ(level->TypeInfo()->MaxValues(0).toI4(), 10);
  holds("var_local_TankHeight_or_Range_max_value", 12);
  attrs("level_Trend", level);
  EXPECT_EQ(level->TypeInfo()->MaxValues(0).toI4(), 12);
  EXPECT_EQ(attrs("distance_value_Trend")->TypeInfo()->MaxValues(0).toI4(), 12);
}

TEST_F(KestrelVariables, ActionListsHoldTheirMethodsInTheirOrder) {
  ASSERT_TRUE(dm);
  EXPECT_EQ(actionsOf(attrs("level")->PostReadActions()),
            (std::vector<std::string>{"update_header", "Trigger_Header_LED"}));
  EXPECT_EQ(actionsOf(attrs("level_Trend")->PostReadActions()),
            std::vector<std::string>{"update_header"});
}

// An unsigned keeps its type object, a float gets a new one; the bounds are each call's own.
TEST_F(KestrelVariables, ASecondFillGivesTheSameAttributes) {
  ASSERT_TRUE(dm);
  auto preambles = attrs("request_preambles");
  ComPtr<_CType> first = preambles->TypeInfo();
  attrs("request_preambles", preambles);
  EXPECT_EQ(preambles->TypeInfo().get(), first.get());
  EXPECT_EQ(preambles->TypeInfo()->MaxValues(0).toI4(), 20);

  auto level = create<_CVariable>();
  holds("level_units", 44);
  attrs("level", level);
  ComPtr<_CType> before = level->TypeInfo();
  EXPECT_EQ(before->DisplayFormat(), ".2f");
  holds("level_units", 47);
  attrs("level", level);
  EXPECT_NE(level->TypeInfo().get(), before.get());
  EXPECT_EQ(level->TypeInfo()->DisplayFormat(), ".1f");
  EXPECT_EQ(actionsOf(level->PostReadActions()).size(), 2u);
}

TEST_F(KestrelVariables, SetUpFormatsFollowTheirUnits) {
  ASSERT_TRUE(dm);
  struct Case {
    const char* name;
    const char* selector;
    std::int32_t unit;
    const char* display;
    const char* edit;
  };
  const Case cases[] = {
      {"radius", "level_units", 44, ".2f", "%G"},
      {"SensorOffset", "level_units", 44, ".2f", ".2f"},
      {"crest_length", "level_units", 48, ".1f", "%G"},
      {"TankHeight2", "level_units", 45, ".3f", ".3f"},
      {"lvl_set4mA", "level_units", 47, ".1f", ".1f"},
      {"vol_set4mA", "volume_units", 113, ".0f", ".0f"},
      {"vol_set20mA", "volume_units", 41, ".1f", ".1f"},
      {"max_flow", "flow_units", 19, ".3f", ".3f"},
      {"max_flow", "flow_units", 16, ".2f", ".2f"},
      {"max_flow", "flow_units", 24, ".1f", ".1f"},
      {"RunTime", "Runtime_units", 52, ".3f", "%G"},
      {"RunTime", "Runtime_units", 51, ".0f", "%G"},
      {"Time_Occurred", "Occurred_units", 51, ".0f", "%G"},
      {"Duration", "Duration_units", 0, ".3f", "%G"},
      {"vol_upper_sensor_limit", "volume_units", 113, ".1f", "%G"},
      {"factor_C", "level_units", 47, ".6f", "%G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.unit));
    freshKernel();
    holds(c.selector, c.unit);
    auto v = attrs(c.name);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.display);
    EXPECT_EQ(v->TypeInfo()->EditFormat(), c.edit);
    EXPECT_EQ(v->TypeInfo()->MinValues(0).vt(), plat::VT_NULL);  // no bound
    EXPECT_EQ(v->TypeInfo()->MaxValues(0).vt(), plat::VT_NULL);  // no bound
  }
  auto flow = attrs("max_flow");
  EXPECT_TRUE(flow->Handling(ddvhTRead));
  EXPECT_FALSE(flow->Handling(ddvhTWrite));
  EXPECT_EQ(attrs("RunTime")->ConstantUnit(), "");
}

// measure_type read once: below 2 the level set-up, 2 the flow element's range.
TEST_F(KestrelVariables, TheMeasurementChoosesWhichSetUpIsValid) {
  ASSERT_TRUE(dm);
  for (const std::int32_t type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    for (const char* name : {"SensorOffset", "LevelOffset", "TankHeight", "ESIZTop", "ESIZBtm"}) {
      freshKernel();
      holds("measure_type", type);
      EXPECT_EQ(attrs(name)->Validity(), type < 2) << name;
      EXPECT_EQ(readsOf("measure_type"), 1u) << name;
      EXPECT_EQ(validity(name), type < 2) << name;
    }
    freshKernel();
    holds("measure_type", type);
    EXPECT_EQ(attrs("Range")->Validity(), type == 2);
    EXPECT_EQ(validity("Range"), type == 2);
    auto kept = create<_CVariable>();
    kept->Validity(false);
    EXPECT_FALSE(attrs("TankHeight2", kept)->Validity());
    EXPECT_EQ(readsOf("measure_type"), 2u);
  }
}

TEST_F(KestrelVariables, TheSetUpShapesHoldTheirUnitsHandlingAndActions) {
  ASSERT_TRUE(dm);
  auto temp = attrs("electronics_temp");
  EXPECT_EQ(temp->ConstantUnit(), "degC|fr|°C|de|°C|kt|.b.degC.e.");
  EXPECT_EQ(classesOf(temp.get()),
            (std::vector<enumDDVariableClassType>{ddvCDevice, ddvCDynamic, ddvCDiagnostic}));
  EXPECT_EQ(temp->TypeInfo()->Kind(), ddvTInt);
  EXPECT_EQ(temp->TypeInfo()->Size(), 2);
  auto password = attrs("EnteredPassword");
  EXPECT_FALSE(password->Handling(ddvhTRead));
  EXPECT_TRUE(password->Handling(ddvhTWrite));
  EXPECT_EQ(password->TypeInfo()->DisplayFormat(), "3u");
  EXPECT_EQ(password->TypeInfo()->EditFormat(), "3u");
  auto user = attrs("user_password");
  EXPECT_TRUE(user->Handling(ddvhTRead));
  EXPECT_TRUE(user->Handling(ddvhTWrite));
  auto serial = create<_CVariable>();
  serial->Help("as it came");
  attrs("sensor_serial_number", serial);
  EXPECT_EQ(serial->Help(), "as it came");
  EXPECT_EQ(serial->Label(),
            "PV Snsr s/n|fr|N° série capt VP|de|PV Sens. Seriennr|kt|.b.PV .e.sennsa- .b.S/N.e.");
  for (const char* name : {"SensorOffset", "TankHeight"}) {
    auto v = attrs(name);
    EXPECT_EQ(actionsOf(v->PostEditActions()),
              std::vector<std::string>{"update_var_local_TankHeight_max_value"});
    EXPECT_EQ(actionsOf(v->PostReadActions()),
              std::vector<std::string>{"update_var_local_TankHeight_max_value"});
  }
  EXPECT_EQ(actionsOf(attrs("Range")->PostReadActions()),
            std::vector<std::string>{"update_var_local_Range_max_value"});
  EXPECT_EQ(attrs("TankHeight2")->PostReadActions()->Count(), 0);
  EXPECT_EQ(attrs("TankHeight2")->Help(), attrs("TankHeight")->Help());
  EXPECT_EQ(attrs("MaxRate")->ConstantUnit(), "mm/min");
}

// Both formats by the rule, each with reads of its own: 47 or 48 two reads, else three (level);
// three each (volume); 26 or 24 two, else five (flow).
TEST_F(KestrelVariables, TablePointsAndEchoLocationsFollowTheirUnitForBothFormats) {
  ASSERT_TRUE(dm);
  struct Case {
    const char* name;
    const char* selector;
    std::int32_t unit;
    const char* format;
    std::size_t reads;
  };
  const Case cases[] = {
      {"LvlVolPt01", "level_units", 47, ".1f", 4},
      {"LvlVolPt01", "level_units", 48, ".1f", 4},
      {"LvlVolPt01", "level_units", 44, ".2f", 6},
      {"LvlVolPt01", "level_units", 45, ".3f", 6},
      {"LvlVolPt01", "level_units", 0, ".3f", 6},
      {"LvlVolPt01", "level_units", 49, ".3f", 6},
      {"VolPt01", "volume_units", 112, ".1f", 6},
      {"VolPt01", "volume_units", 40, ".1f", 6},
      {"VolPt01", "volume_units", 41, ".1f", 6},
      {"VolPt01", "volume_units", 113, ".0f", 6},
      {"VolPt01", "volume_units", 241, ".0f", 6},
      {"VolPt01", "volume_units", 7, ".0f", 6},
      {"FlowPt01", "flow_units", 26, ".1f", 4},
      {"FlowPt01", "flow_units", 24, ".1f", 4},
      {"FlowPt01", "flow_units", 15, ".2f", 10},
      {"FlowPt01", "flow_units", 16, ".2f", 10},
      {"FlowPt01", "flow_units", 17, ".2f", 10},
      {"FlowPt01", "flow_units", 19, ".3f", 10},
      {"FlowPt01", "flow_units", 130, ".3f", 10},
      {"HeadFlowPt20", "level_units", 44, ".2f", 6},
      {"echo1_level", "level_units", 47, ".1f", 4},
      {"echorej7_level2", "level_units", 48, ".1f", 4},
      {"ftr_saved_location", "level_units", 44, ".2f", 6},
      {"new_saved_location", "level_units", 45, ".3f", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.unit));
    freshKernel();
    holds(c.selector, c.unit);
    auto v = attrs(c.name);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.format);
    EXPECT_EQ(v->TypeInfo()->EditFormat(), c.format);
    EXPECT_EQ(readsOf(c.selector), c.reads);
  }
}

TEST_F(KestrelVariables, NumberedMembersCarryTheirNumberInTheirTexts) {
  ASSERT_TRUE(dm);
  struct Case {
    const char* name;
    const char* label;
    const char* help;
    std::vector<enumDDVariableClassType> classes;
  };
  const Case cases[] = {
      {"echo3_level", "Echo 3 Location", "Location of Echo 3.", {ddvCDevice}},
      {"echorej3_level", "Echo 3 Location", "Location of Echo 3.", {ddvCDevice}},
      {"echorej3_level2", "Rej 3 Location", "Location of Rej 3.", {ddvCDevice}},
      {"echo5_strength", "Echo 5 Strength", "Strength of Echo 5.", {ddvCDevice, ddvCDynamic}},
      {"echofact5_strength", "Echo 5 Strength", "Strength of Echo 5.", {ddvCDevice, ddvCDynamic}},
      {"echorej5_strength", "Echo 5 Strength", "Strength of Echo 5.", {ddvCDevice}},
      {"echorej5_strength2", "Rej 5 Strength", "Strength of Rej 5.", {ddvCDevice}},
      {"LvlVolPt01",
       "Point 01 Level",
       "Strapping table level entry corresponding to Point 01 Volume.",
       {ddvCDevice}},
      {"VolPt20",
       "Point 20 Volume",
       "Strapping table volume entry corresponding to Point 20 Level.",
       {ddvCDevice}},
      {"HeadFlowPt01",
       "Pt 01 Head",
       "Custom table level entry corresponding to Pt 01 Flow.",
       {ddvCDevice}},
      {"FlowPt20",
       "Pt 20 Flow",
       "Custom table flow entry corresponding to Pt 20 Head.",
       {ddvCDevice}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = attrs(c.name);
    EXPECT_EQ(v->Label(), c.label);
    EXPECT_EQ(v->Help(), c.help);
    EXPECT_EQ(classesOf(v.get()), c.classes);
  }
  EXPECT_TRUE(attrs("VolPt07")->Handling(ddvhTWrite));
  EXPECT_EQ(attrs("echo9_strength")->TypeInfo()->Kind(), ddvTInt);
  EXPECT_EQ(classesOf(attrs("ftr_saved_location").get()),
            (std::vector<enumDDVariableClassType>{ddvCDynamic, ddvCDiagnostic}));
  EXPECT_EQ(classesOf(attrs("echo_profile_maturity").get()),
            (std::vector<enumDDVariableClassType>{ddvCDevice, ddvCDynamic, ddvCDiagnostic}));
}

TEST_F(KestrelVariables, TheEchoListsSingleVariablesKeepOrRenewTheirTypes) {
  ASSERT_TRUE(dm);
  for (const char* name : {"echo_list_length", "echo_profile_maturity", "flow_strap_tbl_length"}) {
    auto v = create<_CVariable>();
    ComPtr<_CType> before = v->TypeInfo();
    attrs(name, v);
    EXPECT_EQ(v->TypeInfo().get(), before.get()) << name;
    EXPECT_EQ(v->TypeInfo()->Kind(), ddvTUnsigned) << name;
    EXPECT_EQ(v->TypeInfo()->Size(), 1) << name;
  }
  auto table = create<_CVariable>();
  ComPtr<_CType> before = table->TypeInfo();
  attrs("vol_strap_tbl_length", table);
  EXPECT_NE(table->TypeInfo().get(), before.get());
  EXPECT_EQ(table->TypeInfo()->Kind(), ddvTInt);
  EXPECT_EQ(table->TypeInfo()->Size(), 1);
  EXPECT_EQ(table->Label(), "Table Length");
  EXPECT_EQ(table->Help(),
            "Number of valid level-volume pairs in strapping table.  A level-volume pair is "
            "valid if both values are greater than all preceding level-volume pairs.");

  auto saved = create<_CVariable>();
  saved->Label("as it came");
  attrs("new_saved_location", saved);
  EXPECT_EQ(saved->Label(), "as it came");
  EXPECT_EQ(saved->Help(), "");
  EXPECT_FALSE(saved->Handling(ddvhTRead));
  EXPECT_TRUE(saved->Handling(ddvhTWrite));
}

// Every variable with a rule: the validity procedure answers what the attribute procedure stores
// (where the attributes are bound), each entry following its own marker only.
TEST_F(KestrelVariables, EveryValidityProcedureAnswersItsRule) {
  ASSERT_TRUE(dm);
  for (int entry = 1; entry <= 19; ++entry) {
    const std::string n = std::to_string(entry);
    for (const std::int32_t marker : {0, 1, 25, -1}) {
      SCOPED_TRACE(n + " " + std::to_string(marker));
      freshKernel();
      for (int other = 1; other <= 19; ++other) holds("Marker" + std::to_string(other), 1);
      holds("Marker" + n, marker);
      for (const std::string& name : {"Status_event" + n, "Time_Occurred" + n, "Duration" + n})
        EXPECT_EQ(validity(name), marker > 0) << name;
      for (const std::string& name : {"Time_Occurred" + n, "Duration" + n})
        EXPECT_EQ(attrs(name)->Validity(), marker > 0) << name;
    }
  }
  for (const std::int32_t type : {0, 1, 2, 3}) {
    freshKernel();
    holds("measure_type", type);
    EXPECT_EQ(validity("TankTop"), type < 2) << type;
    EXPECT_EQ(validity("header_meas_value"), type == 1 || type == 2) << type;
    EXPECT_EQ(attrs("header_meas_value")->Validity(), type == 1 || type == 2) << type;
  }
  // Entries read their own marker only.
  freshKernel();
  holds("Marker5", 2);
  validity("Status_event5");
  EXPECT_EQ(readsOf("Marker5"), 1u);
  EXPECT_EQ(kernel->reads().size(), 1u);
}

TEST_F(KestrelVariables, AnEntrysStatusIsLabelledAndValidByItsOwnMarker) {
  ASSERT_TRUE(dm);
  struct Case {
    const char* entry;
    std::int32_t marker;
    bool valid;
    const char* label;
  };
  for (const Case c : {Case{"3", 0, false, "Status"}, Case{"3", 2, true, "#2  Status"},
                       Case{"12", 12, true, "#12 Status"}, Case{"12", -1, false, ""},
                       Case{"12", 25, true, ""}, Case{"19", 19, true, "#19 Status"}}) {
    SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.marker));
    freshKernel();
    holds(std::string("Marker") + c.entry, c.marker);
    auto v = create<_CVariable>();
    v->Label("earlier");
    attrs(std::string("Status_event") + c.entry, v);
    EXPECT_EQ(v->Validity(), c.valid);
    EXPECT_EQ(v->Label(), c.label);
    EXPECT_EQ(v->Help(), "Describes a fault,warning or informational event.");
    EXPECT_EQ(readsOf(std::string("Marker") + c.entry), 2u);
    EXPECT_EQ(kernel->reads().size(), 2u);
  }
}

TEST_F(KestrelVariables, EveryStatusVariableOffersTheFiftyTwoEventCodes) {
  ASSERT_TRUE(dm);
  for (const char* name : {"Status_event1", "Status_event19", "Status_event", "Status_event_local",
                           "Current_status_hist"}) {
    SCOPED_TRACE(name);
    auto v = attrs(name);
    ComPtr<_CType> type = v->TypeInfo();
    EXPECT_EQ(type->Kind(), ddvTEnumerator);
    EXPECT_EQ(type->Size(), 2);
    EXPECT_EQ(type->MaxEnumIndex(), 51);
    ASSERT_TRUE(type->Enumerators(51));
    EXPECT_FALSE(type->Enumerators(52));
    EXPECT_EQ(type->Enumerators(25)->Description(), "Dflt_Parm_Total");
    EXPECT_EQ(type->Enumerators(41)->Description(), "Unknown");
    EXPECT_EQ(type->Enumerators(32)->Description(), "Unknown");
    EXPECT_EQ(type->Enumerators(51)->Description(), "No Event");
    EXPECT_EQ(type->Enumerators(0)->Help(), "");
    EXPECT_TRUE(v->Handling(ddvhTRead));
    EXPECT_FALSE(v->Handling(ddvhTWrite));
  }
  auto status = attrs("Status_event");
  EXPECT_EQ(actionsOf(status->PostReadActions()),
            std::vector<std::string>{"copy_status_event_value"});
  EXPECT_EQ(classesOf(status.get()),
            (std::vector<enumDDVariableClassType>{ddvCDevice, ddvCDiagnostic}));
  EXPECT_EQ(attrs("Current_status_hist")->Label(), "Present Status");
  EXPECT_EQ(attrs("Status_event_local")->Label(), "Dev. Status");
}

std::vector<std::int32_t> valuesOf(const ComPtr<_CType>& type) {
  std::vector<std::int32_t> out;
  ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
  return out;
}

TEST_F(KestrelVariables, TheRateOfChangeOffersTheLevelsUnitOfLength) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t unit;
    const char* first;
    std::size_t reads;
  };
  for (const Case c : {Case{47, " < 5  in/min", 2}, Case{44, " < 5  in/min", 2},
                       Case{45, " < 13  cm/min", 2}, Case{0, " < 13  cm/min", 2}}) {
    SCOPED_TRACE(c.unit);
    freshKernel();
    holds("level_units", c.unit);
    auto v = attrs("RateChange");
    EXPECT_EQ(v->TypeInfo()->Enumerators(0)->Description(), c.first);
    EXPECT_EQ(valuesOf(v->TypeInfo()), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(readsOf("level_units"), c.reads);
  }
}

TEST_F(KestrelVariables, ASecondFillOfAChosenListHoldsOnlyItsChoices) {
  ASSERT_TRUE(dm);
  auto v = create<_CVariable>();
  holds("PeakDetectReference", 1);
  attrs("PeakDetectThreshold", v);
  EXPECT_EQ(v->TypeInfo()->Enumerators(2)->Description(), "250 mV");
  holds("PeakDetectReference", 0);
  attrs("PeakDetectThreshold", v);
  EXPECT_EQ(valuesOf(v->TypeInfo()), (std::vector<std::int32_t>{0, 1, 2, 3}));
  for (const auto& [value, text] : std::vector<std::pair<std::int32_t, const char*>>{
           {0, "11%"}, {1, "16%"}, {2, "25%"}, {3, "44%"}})
    EXPECT_EQ(v->TypeInfo()->Enumerators(value)->Description(), text);
  EXPECT_EQ(readsOf("PeakDetectReference"), 2u);
}

// Listed out of order, a list reads as its first row while it holds no value.
TEST_F(KestrelVariables, ConfigurationListsKeepTheirOrderAndTheirTexts) {
  ASSERT_TRUE(dm);
  auto vessel = attrs("vessel_type");
  EXPECT_EQ(valuesOf(vessel->TypeInfo()),
            (std::vector<std::int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(vessel->Value().toI4(), 9);
  EXPECT_EQ(vessel->TypeInfo()->Enumerators(7)->Help(), "Horizontal with Elliptical Ends");
  auto top = attrs("TankTop");
  EXPECT_EQ(valuesOf(top->TypeInfo()), (std::vector<std::int32_t>{1, 2, 3, 4, 0}));
  EXPECT_EQ(top->Value().toI4(), 1);
  EXPECT_TRUE(top->Validity());
  auto dielectric = attrs("Dielectric");
  EXPECT_EQ(dielectric->TypeInfo()->Enumerators(0)->Description(), "1.7 - 3  ");
  EXPECT_EQ(dielectric->TypeInfo()->Enumerators(1)->Description(), "  3 - 10 ");
  EXPECT_EQ(dielectric->TypeInfo()->Enumerators(2)->Description(), " 10 - 100");
  EXPECT_EQ(attrs("Foam")->TypeInfo()->Enumerators(0)->Description(), "None  ");
  auto element = attrs("flow_element");
  EXPECT_EQ(element->TypeInfo()->MaxEnumIndex(), 36);
  EXPECT_EQ(element->TypeInfo()->Enumerators(15)->Description(), "Palmer-Bowlus 30\"");
  EXPECT_EQ(element->TypeInfo()->Enumerators(36)->Help(), "Parshall 144\" flume");
  EXPECT_EQ(element->TypeInfo()->Enumerators(16)->Help(), "V-notch 22.5 degree weir");
  EXPECT_EQ(attrs("RunAverage")->TypeInfo()->Enumerators(7)->Description(), "128");
  auto measure = attrs("measure_type");
  EXPECT_EQ(actionsOf(measure->PostEditActions()),
            std::vector<std::string>{"update_measure_type_change"});
  EXPECT_EQ(measure->Value().toI4(), 0);
  EXPECT_NE(attrs("vol_tbl_type")->Help(), attrs("flow_tbl_type")->Help());
}

TEST_F(KestrelVariables, TheTransferFunctionsCopyTheirDescriptionFromTheCodeTable) {
  ASSERT_TRUE(dm);
  auto table = create<_CVariable>();
  table->TypeInfo()->Kind(ddvTEnumerator);
  auto linear = create<_CEnumerator>();
  linear->Value(0);
  linear->Description("Linear|fr|Linéaire");
  linear->Help("Linear help");
  table->TypeInfo()->Enumerators(0, linear.get());
  kernel->variable("transfer_function_code", table);
  for (const char* name : {"transfer_function", "level_transfer_function"}) {
    SCOPED_TRACE(name);
    auto v = attrs(name);
    EXPECT_EQ(v->TypeInfo()->Enumerators(0)->Description(), "Linear|fr|Linéaire");
    EXPECT_EQ(v->TypeInfo()->Enumerators(0)->Help(), "");
    EXPECT_EQ(classesOf(v.get()), std::vector<enumDDVariableClassType>{ddvCInput});
    EXPECT_FALSE(v->Handling(ddvhTWrite));
  }
  EXPECT_EQ(attrs("transfer_function")->Label(),
            "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu");
  EXPECT_EQ(attrs("level_transfer_function")->Label(), "");
}

// A code table the kernel answers: an enumeration with the given rows.
ComPtr<_CVariable> codeTable(std::vector<std::pair<std::int32_t, std::string>> rows) {
  auto table = create<_CVariable>();
  table->TypeInfo()->Kind(ddvTEnumerator);
  for (const auto& [value, text] : rows) {
    auto e = create<_CEnumerator>();
    e->Value(value);
    e->Description(text);
    e->Help("a help of the table");
    table->TypeInfo()->Enumerators(value, e.get());
  }
  return table;
}

TEST_F(KestrelVariables, IdentityAndTextsKeepOrSetTheirHandling) {
  ASSERT_TRUE(dm);
  struct Case {
    const char* name;
    enumDDVariableType kind;
    std::int16_t size;
    std::vector<enumDDVariableClassType> classes;
    H handling;
    const char* label;
  };
  const Case cases[] = {
      {"tag",
       ddvTPackedASCII,
       8,
       {ddvCDevice},
       H::Both,
       "Tag|fr|Référence|de|Instr.kennzeichen|kt|tagu"},
      {"message",
       ddvTPackedASCII,
       32,
       {ddvCDevice},
       H::Both,
       "Message|fr|Message|de|Nachricht|kt|meltuse-zi"},
      {"descriptor",
       ddvTPackedASCII,
       16,
       {ddvCDevice},
       H::Both,
       "Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu"},
      {"date", ddvTDate, 3, {ddvCDevice}, H::Both, "Date|fr|Date|de|Datum|kt|hiduke"},
      {"local_tag", ddvTASCII, 12, {ddvCDevice}, H::Both, "Local Tag"},
      {"CorvaneSerialNo", ddvTASCII, 11, {ddvCDevice, ddvCService}, H::Both, "Corvane S/N"},
      {"FirmwareVersion", ddvTASCII, 24, {ddvCDevice, ddvCService}, H::Read, "Firmware Version"},
      {"manufacturer_id",
       ddvTEnumerator,
       1,
       {ddvCHart},
       H::Read,
       "Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-"},
      {"device_type",
       ddvTEnumerator,
       1,
       {ddvCHart},
       H::Read,
       "Model|fr|Type d'instrument|de|Modell|kt|moderu"},
      {"private_label_distributor",
       ddvTEnumerator,
       1,
       {ddvCDevice},
       H::Read,
       "Distributor|fr|Distributeur|de|Vertreiber|kt|hannbaimoto"},
      {"device_status",
       ddvTBitEnumerator,
       1,
       {ddvCHart, ddvCDynamic, ddvCDiagnostic},
       H::Read,
       "Device Status"},
      {"comm_status", ddvTBitEnumerator, 1, {ddvCHart, ddvCDynamic, ddvCDiagnostic}, H::Both, ""},
      {"response_code", ddvTEnumerator, 1, {ddvCLocal}, H::Both, "Response code"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = create<_CVariable>();
    v->Class()->ClassInfo(ddvCLocal, true);
    v->Class()->ClassInfo(ddvCInput, true);
    attrs(c.name, v);
    EXPECT_EQ(v->TypeInfo()->Kind(), c.kind);
    EXPECT_EQ(v->TypeInfo()->Size(), c.size);
    EXPECT_EQ(classesOf(v.get()), c.classes);
    EXPECT_EQ(v->Handling(ddvhTRead), c.handling != H::Write);
    EXPECT_EQ(v->Handling(ddvhTWrite), c.handling != H::Read);
    EXPECT_EQ(v->Label(), c.label);
  }
  auto type = attrs("device_type");
  EXPECT_EQ(actionsOf(type->PostReadActions()),
            (std::vector<std::string>{"TK_check_transmitter_rev", "set_online_flag"}));
  EXPECT_EQ(valuesOf(type->TypeInfo()), std::vector<std::int32_t>{226});
  EXPECT_EQ(valuesOf(attrs("manufacturer_id")->TypeInfo()), std::vector<std::int32_t>{86});
  EXPECT_EQ(attrs("response_code")->TypeInfo()->Enumerators(0)->Description(),
            "Success|fr|Succès|de|Erfolg|kt|seikou");
}

TEST_F(KestrelVariables, StatusBitsCarryTheirClasses) {
  ASSERT_TRUE(dm);
  ComPtr<_CType> status = attrs("device_status")->TypeInfo();
  struct Out {
    std::int32_t bit;
    std::int32_t outputs;
    enumDDOutputStatusClass kind;
    bool mode0, mode1;
  };
  for (const Out o : {Out{0x01, 1, ddosCDV, false, true}, Out{0x02, 1, ddosCDV, false, true},
                      Out{0x04, 1, ddosCAO, false, true}, Out{0x08, 1, ddosCAO, true, false},
                      Out{0x10, 0, ddosCDV, false, false}, Out{0x20, 0, ddosCDV, false, false},
                      Out{0x40, 0, ddosCDV, false, false}, Out{0x80, 0, ddosCDV, false, false}}) {
    SCOPED_TRACE(o.bit);
    ComPtr<_CBitEnumerator> bit = status->BitEnumerators(o.bit);
    ASSERT_TRUE(bit);
    ASSERT_TRUE(bit->Status());
    ComPtr<_COutputStatusClassSet> outputs = bit->Status()->Output();
    ASSERT_EQ(outputs->Count(), o.outputs);
    if (o.outputs == 1) {
      ComPtr<_COutputStatusClass> out = outputs->Item(1);
      EXPECT_EQ(out->Kind(), o.kind);
      EXPECT_EQ(out->Mode(ddosMode0), o.mode0);
      EXPECT_EQ(out->Mode(ddosMode1), o.mode1);
    }
  }
  EXPECT_TRUE(status->BitEnumerators(0x10)->Status()->Other(ddsoTMore));
  EXPECT_TRUE(status->BitEnumerators(0x80)->Status()->Other(ddsoTMore));
  EXPECT_TRUE(status->BitEnumerators(0x40)->Status()->Other(ddsoTIgnoreInHandheld));
  EXPECT_FALSE(status->BitEnumerators(0x20)->Status()->Other(ddsoTIgnoreInHandheld));
  ComPtr<_CType> comm = attrs("comm_status")->TypeInfo();
  for (std::int32_t missing : {0x01, 0x04, 0x80}) EXPECT_FALSE(comm->BitEnumerators(missing));
  for (std::int32_t bit : {0x02, 0x08, 0x10, 0x20, 0x40}) {
    ComPtr<_CStatusClass> s = comm->BitEnumerators(bit)->Status();
    EXPECT_TRUE(s->Other(ddsoTHardware) && s->Other(ddsoTCorrectable)) << bit;
    EXPECT_EQ(s->Output()->Count(), 0) << bit;
  }
}

// One read of the code table per value; the table's helps stay behind.
TEST_F(KestrelVariables, CopiedDescriptionsAreReadFromTheirCodeTableForEachValue) {
  ASSERT_TRUE(dm);
  kernel->variable("flag_assignment", codeTable({{1, "Multisnsr dev"},
                                                 {2, "Command #39, EEPROM cntrl, required"},
                                                 {4, "Protocol bridge dev"}}));
  auto flags = attrs("device_flags");
  EXPECT_EQ(readsOf("flag_assignment"), 3u);
  EXPECT_EQ(flags->TypeInfo()->BitEnumerators(2)->Description(),
            "Command #39, EEPROM cntrl, required");
  EXPECT_EQ(flags->TypeInfo()->BitEnumerators(4)->Help(), "");
  EXPECT_FALSE(flags->TypeInfo()->BitEnumerators(1)->Status());
  kernel->variable("write_protect_code", codeTable({{0, "No"},
                                                    {1, "Yes"},
                                                    {250, "Not used"},
                                                    {251, "None"},
                                                    {252, "Unknown"},
                                                    {253, "Spcl"}}));
  auto protect = attrs("write_protect");
  EXPECT_EQ(readsOf("write_protect_code"), 6u);
  EXPECT_EQ(protect->TypeInfo()->Enumerators(1)->Description(), "Yes");
  EXPECT_EQ(protect->TypeInfo()->Enumerators(1)->Help(), "");
  EXPECT_EQ(valuesOf(protect->TypeInfo()), (std::vector<std::int32_t>{0, 1, 250, 251, 252, 253}));
  // A table without the value is an error of the fill.
  kernel->variable("write_protect_code", codeTable({{0, "No"}, {1, "Yes"}}));
  EXPECT_ANY_THROW(attrs("write_protect"));
}

TEST_F(KestrelVariables, UnitListsHoldTheirCodesInTheirOrder) {
  ASSERT_TRUE(dm);
  struct Case {
    const char* name;
    std::vector<std::int32_t> values;
    enumDDVariableClassType cls;
    bool writable;
  };
  const Case cases[] = {
      {"level_units", {47, 44, 48, 45}, ddvCCorrection, true},
      {"volume_units", {112, 113, 40, 241, 41}, ddvCInput, true},
      {"flow_units", {26, 15, 130, 16, 136, 23, 24, 17, 138, 19}, ddvCInput, true},
      {"totalizer_units", {112, 40, 240, 41, 242, 43}, ddvCDevice, true},
      {"pv_digital_units",
       {47, 48, 45, 44, 40, 41, 26, 15, 130, 16, 136, 23, 24, 17, 138, 19},
       ddvCInput,
       false},
      {"LevelUnitAlternate",
       {47, 44, 48, 45, 112, 113, 40, 241, 41, 26, 24, 15, 16, 17, 130, 136, 23, 138, 19},
       ddvCDevice,
       true},
      {"primary_variable_code", {0, 1, 4}, ddvCHart, true},
      {"secondary_variable_code", {0, 1, 2, 3, 4, 5, 7, 6}, ddvCHart, true},
      {"totalizerR_mult", {0, 1, 2, 3, 4, 5}, ddvCDevice, true},
      {"echo_strength_units", {251}, ddvCInput, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = attrs(c.name);
    EXPECT_EQ(valuesOf(v->TypeInfo()), c.values);
    EXPECT_EQ(classesOf(v.get()), std::vector<enumDDVariableClassType>{c.cls});
    EXPECT_EQ(v->Handling(ddvhTWrite), c.writable);
  }
  auto shown = attrs("disp_signal_units")->TypeInfo()->Enumerators(0);
  EXPECT_EQ(shown->Description(), "");
  EXPECT_EQ(shown->Help(), "Strength");
  EXPECT_EQ(attrs("echo_list_units")->TypeInfo()->Enumerators(0)->Description(), "Strength");
  EXPECT_EQ(attrs("pv_digital_units")->TypeInfo()->Enumerators(40)->Description(), "g");
  EXPECT_EQ(attrs("secondary_variable_code")->Label(),
            "SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha");
  EXPECT_EQ(attrs("totalizerNR_mult")->TypeInfo()->Enumerators(3)->Description(), "1,000");
}

std::vector<std::int32_t> bitsOf(const ComPtr<_CType>& type) {
  std::vector<std::int32_t> out;
  ComPtr<_CBitEnumeratorSet> set = type->BitEnumeratorSet();
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
  return out;
}

TEST_F(KestrelVariables, TheHeadersStateCodeFollowsTheFaultsAndWarnings) {
  ASSERT_TRUE(dm);
  std::vector<std::int32_t> order{0};
  for (std::int32_t v = 16; v >= 1; --v) order.push_back(v);
  for (std::int32_t v = 31; v >= 17; --v) order.push_back(v);
  struct Case {
    std::int32_t colour;
    bool read, write;
    std::size_t reads;
  };
  for (const Case c : {Case{1, true, false, 1}, Case{2, false, true, 2}, Case{3, true, true, 2},
                       Case{0, true, true, 2}}) {
    SCOPED_TRACE(c.colour);
    freshKernel();
    holds("DTM_LED_Handling", c.colour);
    auto v = attrs("DTM_Header_LED");
    EXPECT_EQ(v->Handling(ddvhTRead), c.read);
    EXPECT_EQ(v->Handling(ddvhTWrite), c.write);
    EXPECT_EQ(readsOf("DTM_LED_Handling"), c.reads);
    EXPECT_EQ(valuesOf(v->TypeInfo()), order);
    EXPECT_EQ(v->TypeInfo()->Enumerators(10)->Description(), "Dflt_Parm_Total");
    EXPECT_EQ(v->TypeInfo()->Enumerators(1)->Description(), "Fault 1");
    EXPECT_EQ(v->TypeInfo()->Enumerators(16)->Description(), "Dflt Parm Fact");
    EXPECT_EQ(v->TypeInfo()->Enumerators(17)->Description(), "System Code");
    EXPECT_EQ(v->TypeInfo()->Enumerators(31)->Description(), "Initializing");
    EXPECT_FALSE(v->TypeInfo()->Enumerators(32));
  }
}

TEST_F(KestrelVariables, DeviceStatusWordsCarryTheirBitsAndClasses) {
  ASSERT_TRUE(dm);
  ComPtr<_CType> faults = attrs("xmtr_specific_status_0")->TypeInfo();
  ASSERT_EQ(bitsOf(faults).size(), 16u);
  EXPECT_EQ(bitsOf(faults).front(), 0x8000);
  ComPtr<_CStatusClass> fact = faults->BitEnumerators(0x8000)->Status();
  EXPECT_TRUE(fact->Other(ddsoTHardware) && fact->Other(ddsoTSelfCorrecting));
  EXPECT_EQ(fact->Output()->Count(), 0);
  EXPECT_TRUE(faults->BitEnumerators(0x0008)->Status()->Other(ddsoTCorrectable));
  ComPtr<_CType> warnings = attrs("xmtr_specific_status_1")->TypeInfo();
  EXPECT_EQ(bitsOf(warnings).size(), 15u);
  EXPECT_FALSE(warnings->BitEnumerators(0x8000));
  EXPECT_TRUE(warnings->BitEnumerators(0x0008)->Status()->Other(ddsoTMisc));
  auto group = attrs("xmtr_specific_status_2");
  EXPECT_EQ(bitsOf(group->TypeInfo()), (std::vector<std::int32_t>{1, 2, 4, 8, 16, 32, 64, 128}));
  EXPECT_EQ(group->TypeInfo()->BitEnumerators(1)->Description().substr(0, 15), "Fld dev stat3-1");
  EXPECT_EQ(group->Label().substr(0, 30), "Status group 3|de|Statusgruppe");
  auto info = attrs("diag_info_bits")->TypeInfo()->BitEnumerators(0x80);
  EXPECT_EQ(info->Help(), info->Description());
  auto reset = attrs("reset_type");
  EXPECT_FALSE(reset->Handling(ddvhTRead));
  EXPECT_TRUE(reset->Handling(ddvhTWrite));
  auto fault = attrs("SysFault");
  EXPECT_EQ(valuesOf(fault->TypeInfo()), (std::vector<std::int32_t>{1, 0, 239}));
  EXPECT_EQ(fault->Value().toI4(), 1);
  EXPECT_EQ(classesOf(fault.get()),
            (std::vector<enumDDVariableClassType>{ddvCAnalogOutput, ddvCDiagnostic}));
  EXPECT_EQ(valuesOf(attrs("SZFault")->TypeInfo()), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(attrs("echo_rejection_status")->Help(), "");
}

// The texts copied at fill come from the driver's own code tables.
TEST_F(KestrelVariables, CopiedDescriptionsAreTheCodeTablesOwn) {
  ASSERT_TRUE(dm);
  for (const char* table : {"physical_signaling_codes", "write_protect_code", "flag_assignment",
                            "transfer_function_code"})
    kernel->variable(table, attrs(table));
  auto signaling = attrs("physical_signaling_code");
  EXPECT_EQ(valuesOf(signaling->TypeInfo()), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_FALSE(signaling->TypeInfo()->Enumerators(3));
  EXPECT_FALSE(signaling->TypeInfo()->Enumerators(6));
  EXPECT_EQ(signaling->TypeInfo()->Enumerators(2)->Description(),
            "RS-485|fr|RS-485|kt|.b.RS-485.e.");
  EXPECT_FALSE(signaling->Handling(ddvhTWrite));
  auto protect = attrs("write_protect");
  EXPECT_EQ(protect->TypeInfo()->Enumerators(0)->Description(), "No|fr|Non|de|Nein|kt|iie");
  EXPECT_EQ(protect->TypeInfo()->Enumerators(0)->Help(), "");
  EXPECT_EQ(attrs("device_flags")->TypeInfo()->BitEnumerators(1)->Description().substr(0, 13),
            "Multisnsr dev");
  EXPECT_EQ(attrs("transfer_function")->TypeInfo()->Enumerators(0)->Description(),
            "Linear|fr|Linéaire|de|Linear|kt|rinia");
  auto table = attrs("transfer_function_code");
  EXPECT_EQ(table->TypeInfo()->MaxEnumIndex(), 253);
  EXPECT_EQ(table->TypeInfo()->Enumerators(233)->Description().substr(0, 20),
            "Sq R to 5th P+SC|de|");
  EXPECT_EQ(classesOf(table.get()), std::vector<enumDDVariableClassType>{ddvCLocal});
  EXPECT_TRUE(table->Handling(ddvhTRead) && table->Handling(ddvhTWrite));
  EXPECT_EQ(attrs("rezezared_model_code")->TypeInfo()->MaxEnumIndex(), 45);
  EXPECT_EQ(attrs("unique_device_type_code")->TypeInfo()->MaxEnumIndex(), 254);
}

TEST_F(KestrelVariables, TheMaterialsStandInValueOrderWithoutTheirGaps) {
  ASSERT_TRUE(dm);
  ComPtr<_CType> materials = attrs("material_code")->TypeInfo();
  const std::vector<std::int32_t> values = valuesOf(materials);
  EXPECT_EQ(values.size(), 47u);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_FALSE(materials->Enumerators(29));
  EXPECT_FALSE(materials->Enumerators(238));
  EXPECT_EQ(materials->MaxEnumIndex(), 253);
  for (std::int32_t englishOnly : {38, 234, 235})
    EXPECT_EQ(materials->Enumerators(englishOnly)->Description().find('|'), std::string::npos);
  EXPECT_EQ(materials->Enumerators(28)->Help(),
            "316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan.");
  EXPECT_EQ(materials->Enumerators(4)->Help(), "Monel");
  EXPECT_EQ(materials->Enumerators(251)->Help(), "");
}

TEST_F(KestrelVariables, TheUnitsStandGroupedByQuantityWithTheirLanguagesCounted) {
  using testing_support::languagesOf;
  ASSERT_TRUE(dm);
  ComPtr<_CVariable> units = attrs("units_code");
  ComPtr<_CType> type = units->TypeInfo();
  EXPECT_EQ(type->Kind(), ddvTEnumerator);
  EXPECT_EQ(type->Size(), 1);
  EXPECT_EQ(type->MaxEnumIndex(), 253);
  EXPECT_EQ(classesOf(units.get()), std::vector<enumDDVariableClassType>{ddvCLocal});
  EXPECT_TRUE(units->Handling(ddvhTRead) && units->Handling(ddvhTWrite));
  EXPECT_EQ(units->Label(), "");
  const std::vector<std::int32_t> values = valuesOf(type);
  ASSERT_EQ(values.size(), 174u);
  EXPECT_EQ(std::vector<std::int32_t>(values.begin(), values.begin() + 6),
            (std::vector<std::int32_t>{32, 33, 34, 35, 1, 2}));
  EXPECT_EQ(std::vector<std::int32_t>(values.end() - 5, values.end()),
            (std::vector<std::int32_t>{160, 250, 251, 252, 253}));
  std::vector<std::int32_t> codes = values;
  std::sort(codes.begin(), codes.end());
  std::vector<std::int32_t> expected;
  for (std::int32_t c = 1; c <= 253; ++c)
    if (c <= 155 || (c >= 160 && c <= 169) || (c >= 235 && c <= 239) || c >= 250)
      expected.push_back(c);
  EXPECT_EQ(codes, expected);

  std::map<std::string, int> descriptions, helps;
  std::vector<std::int32_t> englishDescriptions, englishHelps, emptyHelps;
  for (std::int32_t i = 1; i <= type->EnumeratorSet()->Count(); ++i) {
    ComPtr<_CEnumerator> e = type->EnumeratorSet()->Item(i);
    const std::string d = languagesOf(e->Description()), h = languagesOf(e->Help());
    ++descriptions[d];
    ++helps[h];
    if (d == "en") englishDescriptions.push_back(e->Value());
    if (h == "en") englishHelps.push_back(e->Value());
    if (h.empty()) emptyHelps.push_back(e->Value());
  }
  EXPECT_EQ(
      descriptions,
      (std::map<std::string, int>{
          {"fr+de+kt", 77}, {"de+kt", 37}, {"fr+kt", 13}, {"fr+de", 3}, {"kt", 28}, {"en", 16}}));
  EXPECT_EQ(helps,
            (std::map<std::string, int>{
                {"fr+de+kt", 146}, {"fr+de", 9}, {"de+kt", 2}, {"fr+kt", 1}, {"en", 11}, {"", 5}}));
  std::sort(englishDescriptions.begin(), englishDescriptions.end());
  EXPECT_EQ(englishDescriptions,
            (std::vector<std::int32_t>{68, 69, 114, 115, 116, 143, 144, 145, 146, 147, 148, 149,
                                       154, 155, 161, 169}));
  std::sort(englishHelps.begin(), englishHelps.end());
  EXPECT_EQ(englishHelps,
            (std::vector<std::int32_t>{68, 144, 145, 146, 147, 148, 149, 154, 155, 161, 169}));
  EXPECT_EQ(emptyHelps, (std::vector<std::int32_t>{151, 250, 251, 252, 253}));

  const struct {
    std::int32_t code;
    const char* description;
    const char* help;
  } rows[] = {
      {32, "degC|fr|°C|de|°C|kt|.b.degC.e.",
       "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
      {35, "Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
       "Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
      {1, "inH2O|fr|inH20|kt|.b.inH2O.e.",
       "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch "
       "Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
      {13, "torr|de|Torr|kt|.b.torr.e.",
       "Torr @ 0 Degrees Celsius|fr|torrs à 0°C|de|Torr bei 0°C|kt|to-ru .b.at 0 deg "
       ".e.serusiusu"},
      {47, "in|fr|p|de|Zoll|kt|.b.in.e.", "Inches|fr|Pouces|de|Inch|kt|innti"},
      {57, "%|kt|%", "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
      {68, "N", "Newton- Unit of force."},
      {114, "in/s", "Inches per Second- Unit for speed.|fr|Pouces par seconde|de|Inch pro Sekunde"},
      {129, "hp|de|PS|kt|.b.hp.e.",
       "UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|Pferdestärke (0,74570 "
       "kW).|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
      {145, "inH2O @60DegF", "Inches of Water at 60 Degrees Fahrenheit"},
      {151, "ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", ""},
      {163, "kO|kt|.b.kO.e.", "Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
      {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
      {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    ComPtr<_CEnumerator> e = type->Enumerators(row.code);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Description(), row.description);
    EXPECT_EQ(e->Help(), row.help);
  }
  EXPECT_EQ(type->Enumerators(123)->Help().find(
                "Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute.|fr|"),
            0u);
  EXPECT_EQ(type->Enumerators(143)->Help().find("Degrees- Unit of angular measurement.|fr|"), 0u);
}

}  // namespace
