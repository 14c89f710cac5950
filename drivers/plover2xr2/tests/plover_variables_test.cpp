// The attributes and validity of the model's variables through the deliverable's data model,
// the kernel's reads of other variables scripted and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/var_record.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "drivers/shared/shared_content.h"
#include "interfaces/hartcomps/driver.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/language_text.h"

namespace {

using namespace VXRHartTypes;
using namespace VXRHartComps;
using plat::ComPtr;
using testing_support::ScriptedKernel;

class PloverVariables : public ::testing::Test {
 protected:
  ComPtr<_CVariable> attrs(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dm->ComputeVarAttrs(kernel.get(), nullptr, name, v.get());
  }
  bool validity(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dm->ComputeVarValidity(kernel.get(), nullptr, name, v.get());
  }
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
  void freshKernel() { kernel = plat::makeObject<ScriptedKernel>(); }

  ComPtr<IDDDataModel> dm =
      plat::query<IDDDataModel>(plat::CreateObject("VXRHCRV56E10201.DDDataModel"));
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
// The enumerators in the order they were added.
std::vector<std::int32_t> valuesOf(const ComPtr<_CType>& type) {
  std::vector<std::int32_t> out;
  ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
  return out;
}

enum class H { Read, Write, Both };
struct Shape {
  const char* name;
  enumDDVariableType kind;
  std::int16_t size;  // 0: none
  std::vector<enumDDVariableClassType> classes;
  H handling;  // on a new variable, whose bits are both set
  const char* englishLabel;
  std::vector<std::int32_t> enumerators;  // in the order added; empty: none checked
  const char* displayFormat = "";         // empty: not a numeric kind
  const char* editFormat = "";
  std::optional<std::int32_t> min = {};
  std::optional<std::int32_t> max = {};
};

TEST_F(PloverVariables, FillEveryShapeOfTheIdentityAndUnitCodes) {
  ASSERT_TRUE(dm);
  holds("sensor_type", 0);
  const Shape shapes[] = {
      {"__VXR__DynAvailTime",
       ddvTEnumerator,
       1,
       {ddvCLocal},
       H::Both,
       "Dynamic Parameter Refresh",
       {0, 5, 10, 20, 30, 60}},
      {"__VXR__StaticAvailTime",
       ddvTEnumerator,
       2,
       {ddvCLocal},
       H::Both,
       "Static Parameter Refresh",
       {0, 120, 300, 600, 1200, 1800, 3600}},
      {"__VXR__RefreshOnConnect",
       ddvTEnumerator,
       1,
       {ddvCLocal},
       H::Both,
       "Refresh on Connect",
       {1, 0}},
      {"manufacturer_id", ddvTEnumerator, 1, {ddvCHart}, H::Read, "Manufacturer", {86}},
      {"device_type", ddvTEnumerator, 1, {ddvCHart}, H::Read, "Model Number", {225}},
      {"request_preambles",
       ddvTUnsigned,
       1,
       {ddvCHart},
       H::Read,
       "Num req preams",
       {},
       "%G",
       "%G",
       2,
       20},
      {"universal_revision",
       ddvTUnsigned,
       1,
       {ddvCHart},
       H::Read,
       "Universal rev",
       {},
       "%G",
       "%G",
       {},
       253},
      {"transmitter_revision",
       ddvTUnsigned,
       1,
       {ddvCHart},
       H::Read,
       "Fld dev rev",
       {},
       "%G",
       "%G",
       {},
       253},
      {"software_revision",
       ddvTUnsigned,
       1,
       {ddvCDevice},
       H::Read,
       "Software rev",
       {},
       "%G",
       "%G",
       {},
       253},
      {"device_id", ddvTUnsigned, 3, {ddvCHart}, H::Read, "Device ID", {}, "%G", "%G"},
      {"polling_address",
       ddvTUnsigned,
       1,
       {ddvCHart},
       H::Write,
       "Poll Address",
       {},
       "%G",
       "%G",
       {},
       15},
      {"tag", ddvTPackedASCII, 8, {ddvCDevice}, H::Both, "HART Tag", {}},
      {"message", ddvTPackedASCII, 32, {ddvCDevice}, H::Both, "Message", {}},
      {"descriptor", ddvTPackedASCII, 16, {ddvCDevice}, H::Both, "Descriptor", {}},
      {"date", ddvTDate, 3, {ddvCDevice}, H::Both, "Date", {}},
      {"final_assembly_number",
       ddvTUnsigned,
       3,
       {ddvCDevice},
       H::Both,
       "Final asmbly num",
       {},
       "%G",
       "8u",
       {},
       16777215},
      {"primary_variable_code", ddvTEnumerator, 1, {ddvCHart}, H::Both, "PV is", {0, 1}},
      {"secondary_variable_code", ddvTEnumerator, 1, {ddvCHart}, H::Both, "SV is", {0, 1, 2}},
      {"tertiary_variable_code",
       ddvTEnumerator,
       1,
       {ddvCHart},
       H::Both,
       "TV is",
       {1, 0, 2, 4, 3, 5}},
      {"fourth_variable_code", ddvTEnumerator, 1, {ddvCHart}, H::Both, "QV is", {1, 0, 2, 4, 3, 5}},
      {"mass_units",
       ddvTEnumerator,
       1,
       {ddvCComputation},
       H::Both,
       "Mass Units",
       {83, 82, 81, 76, 75, 74}},
      {"temperature_units",
       ddvTEnumerator,
       1,
       {ddvCComputation},
       H::Both,
       "Temperature Units",
       {32, 33}},
      {"totalizer_units",
       ddvTEnumerator,
       1,
       {ddvCComputation},
       H::Both,
       "Totalizer Units",
       {168, 166, 167, 63, 61}},
      {"diameter_units",
       ddvTEnumerator,
       1,
       {ddvCComputation},
       H::Both,
       "Diameter Units",
       {47, 44, 45, 49}},
      {"area_units",
       ddvTEnumerator,
       1,
       {ddvCComputation},
       H::Both,
       "Area Units",
       {241, 242, 243, 244}},
      {"density_units", ddvTEnumerator, 1, {ddvCComputation}, H::Both, "Density Units", {94, 92}},
      {"stp_pressure", ddvTEnumerator, 1, {ddvCComputation}, H::Both, "STP Pressure", {1, 0}},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    auto v = attrs(s.name);
    ComPtr<_CType> type = v->TypeInfo();
    EXPECT_EQ(type->Kind(), s.kind);
    if (s.size != 0) EXPECT_EQ(type->Size(), s.size);
    EXPECT_EQ(classesOf(v.get()), s.classes);
    EXPECT_EQ(v->Handling(ddvhTRead), s.handling != H::Write);
    EXPECT_EQ(v->Handling(ddvhTWrite), s.handling != H::Read);
    const std::string label = v->Label();
    EXPECT_EQ(label.substr(0, label.find('|')), s.englishLabel);
    if (!s.enumerators.empty()) {
      EXPECT_EQ(valuesOf(type), s.enumerators);
      EXPECT_EQ(type->MaxEnumIndex(),
                *std::max_element(s.enumerators.begin(), s.enumerators.end()));
    }
    if (*s.displayFormat) {
      EXPECT_EQ(type->DisplayFormat(), s.displayFormat);
      EXPECT_EQ(type->EditFormat(), s.editFormat);
      EXPECT_EQ(type->MaxRangeNo(), 0);
      EXPECT_EQ(type->MinValues(0).vt() == plat::VT_NULL, !s.min.has_value());
      if (s.min) EXPECT_EQ(type->MinValues(0).toI4(), *s.min);
      if (s.max) EXPECT_EQ(type->MaxValues(0).toI4(), *s.max);
      EXPECT_EQ(type->MaxValues(0).vt() == plat::VT_NULL, !s.max.has_value());
    }
  }
}

TEST_F(PloverVariables, FillEveryShapeOfTheReadingsConfigurationAndCalibration) {
  ASSERT_TRUE(dm);
  for (const char* n : {"flow_places", "mass_places", "sensor_type", "temp_set4mA", "temp_set20mA"})
    holds(n, 0);
  holds("transfer_function_code", 0);
  const Shape shapes[] = {
      {"temperature_value",
       ddvTFloat,
       0,
       {ddvCCorrection, ddvCDynamic},
       H::Read,
       "SV Process Temperature",
       {},
       ".2f",
       "%G"},
      {"custom_unit_text_fake",
       ddvTEnumerator,
       1,
       {ddvCComputation},
       H::Both,
       "Custom Unit Text",
       {47, 44, 48, 45}},
      {"custom_unit_mult",
       ddvTFloat,
       0,
       {ddvCComputation},
       H::Both,
       "Custom Unit Mult",
       {},
       ".6f",
       "%G"},
      {"sensor_serial_number",
       ddvTUnsigned,
       3,
       {ddvCDevice},
       H::Read,
       "PV Snsr s/n",
       {},
       "%G",
       "%G"},
      {"damping", ddvTFloat, 0, {ddvCCorrection}, H::Both, "Damping", {}, "4.0f", "4.0f"},
      {"temp_upper_transducer_limit",
       ddvTFloat,
       0,
       {ddvCCorrection},
       H::Both,
       "Upper Xducer Limit",
       {},
       ".2f",
       ".2f"},
      {"SV_current",
       ddvTFloat,
       0,
       {ddvCAnalogOutput, ddvCDynamic},
       H::Both,
       "SV Loop",
       {},
       "5.2f",
       "5.2f"},
      {"fault",
       ddvTEnumerator,
       1,
       {ddvCAnalogOutput, ddvCDiagnostic},
       H::Both,
       "Fault State",
       {1, 0, 239}},
      {"mass2_set20mA",
       ddvTFloat,
       0,
       {ddvCAnalogOutput},
       H::Both,
       "SV Upr Range Val",
       {},
       ".2f",
       ".2f"},
      {"percent_range",
       ddvTFloat,
       0,
       {ddvCAnalogOutput, ddvCDynamic},
       H::Read,
       "PV % Range",
       {},
       ".2f",
       "%G"},
      {"specific_model", ddvTEnumerator, 1, {ddvCDevice}, H::Read, "Specific Model", {2, 1, 0}},
      {"calareaB", ddvTFloat, 0, {ddvCComputation}, H::Both, "Cal Pipe Area", {}, ".5f", "%G"},
      {"AutoSwitching", ddvTEnumerator, 1, {ddvCDevice}, H::Both, "Auto Switching", {0, 1}},
      {"pulse_mode", ddvTEnumerator, 1, {ddvCDevice}, H::Both, "Output Function", {2, 1, 0}},
      {"pulse_units",
       ddvTEnumerator,
       1,
       {ddvCDevice},
       H::Both,
       "Pulse Units",
       {168, 166, 167, 63, 61}},
      {"alarm_mode", ddvTEnumerator, 1, {ddvCDevice}, H::Both, "Alarm Operation", {1, 0}},
      {"initials",
       ddvTPackedASCII,
       16,
       {ddvCDevice, ddvCService},
       H::Both,
       "Date/Time/Initials",
       {}},
      {"NSPValue",
       ddvTUnsigned,
       2,
       {ddvCDevice, ddvCService},
       H::Both,
       "NSP Value",
       {},
       "%G",
       "%G"},
      {"signal", ddvTFloat, 0, {ddvCDevice, ddvCDynamic}, H::Read, "Signal", {}, ".1f", "%G"},
      {"firmware_version",
       ddvTASCII,
       24,
       {ddvCDevice, ddvCService},
       H::Read,
       "Firmware Version",
       {}},
      {"totalizerR_mult",
       ddvTEnumerator,
       1,
       {ddvCDevice},
       H::Both,
       "R Totalizer Mult",
       {0, 1, 2, 3, 4, 5}},
      {"totalizerNR_time",
       ddvTFloat,
       0,
       {ddvCDevice, ddvCDynamic},
       H::Read,
       "NR Totalizer Time",
       {},
       ".2f",
       "%G"},
      {"trim20mA_AO2",
       ddvTUnsigned,
       2,
       {ddvCDevice, ddvCDynamic},
       H::Read,
       "AO2 20mA Trim Value",
       {},
       "4u",
       "%G"},
      {"user_password",
       ddvTUnsigned,
       2,
       {ddvCDevice},
       H::Both,
       "New User Password",
       {},
       "%G",
       "%G"},
      {"install_factor_A", ddvTFloat, 0, {ddvCDevice}, H::Both, "A", {}, ".2f", ".2f"},
      {"install_factor_C", ddvTFloat, 0, {ddvCDevice}, H::Both, "C", {}, ".6f", ".6f"},
      {"sensor_type",
       ddvTEnumerator,
       1,
       {ddvCDevice},
       H::Both,
       "Sensor Type",
       {6, 5, 4, 3, 2, 1, 0}},
      {"To", ddvTInt, 4, {ddvCDevice}, H::Both, "To", {}, "%G", "%G"},
      {"Fo", ddvTInt, 4, {ddvCDevice}, H::Both, "Fo", {}, "%G", "%G"},
      {"gas_coefficient_E_B", ddvTFloat, 0, {ddvCDevice}, H::Both, "Eg", {}, ".6e", ".6e"},
      {"entered_password",
       ddvTUnsigned,
       2,
       {ddvCDevice, ddvCService},
       H::Write,
       "Enter Password",
       {},
       "4u",
       "4u"},
      {"local_entered_password",
       ddvTUnsigned,
       2,
       {ddvCLocal},
       H::Both,
       "Enter Password",
       {},
       "4u",
       "4u"},
      {"max_process_temp",
       ddvTFloat,
       0,
       {ddvCDevice, ddvCDynamic, ddvCDiagnostic},
       H::Read,
       "Max Temperature",
       {},
       ".0f",
       "%G"},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    auto v = attrs(s.name);
    ComPtr<_CType> type = v->TypeInfo();
    EXPECT_EQ(type->Kind(), s.kind);
    if (s.size != 0) EXPECT_EQ(type->Size(), s.size);
    EXPECT_EQ(classesOf(v.get()), s.classes);
    EXPECT_EQ(v->Handling(ddvhTRead), s.handling != H::Write);
    EXPECT_EQ(v->Handling(ddvhTWrite), s.handling != H::Read);
    const std::string label = v->Label();
    EXPECT_EQ(label.substr(0, label.find('|')), s.englishLabel);
    if (!s.enumerators.empty()) EXPECT_EQ(valuesOf(type), s.enumerators);
    if (*s.displayFormat) {
      EXPECT_EQ(type->DisplayFormat(), s.displayFormat);
      EXPECT_EQ(type->EditFormat(), s.editFormat);
    }
  }
  EXPECT_EQ(attrs("percent_range")->ConstantUnit(), "% ");
  EXPECT_EQ(attrs("signal")->ConstantUnit(), "mW|ru|мВт");
  EXPECT_EQ(actionsOf(attrs("local_entered_password")->PostEditActions()),
            std::vector<std::string>{"clear_entered_password"});
  EXPECT_EQ(actionsOf(attrs("specific_model")->PostReadActions()),
            std::vector<std::string>{"SyncLocal_specific_model"});
  auto alarm = attrs("alarm_mode")->TypeInfo()->EnumeratorSet();
  EXPECT_EQ(std::string(alarm->Item(1)->Description()), "Low Flow|ru|Низкий расход");
  EXPECT_EQ(std::string(alarm->Item(2)->Description()), "High Flow|ru|Высокий расход");
  // Variables without a handling step keep what the object holds.
  for (const char* n : {"damping", "fault", "user_password", "diameter", "flow1_set4mA"}) {
    auto kept = create<_CVariable>();
    kept->Handling(ddvhTWrite, false);
    attrs(n, kept);
    EXPECT_FALSE(kept->Handling(ddvhTWrite)) << n;
    EXPECT_TRUE(kept->Handling(ddvhTRead)) << n;
  }
}

// Each places comparison reads the places variable anew: 1 read for 1, else 2.
TEST_F(PloverVariables, ReadingsShowTheDecimalsTheirPlacesVariableHolds) {
  ASSERT_TRUE(dm);
  struct Case {
    plat::Variant places;
    const char* format;
    std::size_t reads;
  };
  const Case cases[] = {{plat::Variant(1), ".1f", 1},
                        {plat::Variant(2), ".2f", 2},
                        {plat::Variant(0), "0.0f", 2},
                        {plat::Variant(3), "0.0f", 2},
                        {plat::Variant(), "0.0f", 2}};
  for (const Case& c : cases) {
    for (const char* reading : {"flow1_value", "flow2_value", "mass1_value", "mass2_value"}) {
      SCOPED_TRACE(std::string(reading) + " " + c.format);
      freshKernel();
      const std::string places = reading[0] == 'f' ? "flow_places" : "mass_places";
      holds(places, c.places);
      auto v = attrs(reading);
      EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.format);
      EXPECT_EQ(v->TypeInfo()->EditFormat(), "%G");
      EXPECT_EQ(readsOf(places), c.reads);
    }
  }
}

// Minimum 0, maximum the larger set point read a third time.
TEST_F(PloverVariables, TheTemperatureTrendRunsUpToTheLargerSetPoint) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t at4, at20, max;
  };
  for (const Case& c :
       {Case{0, 150, 150}, Case{150, 0, 150}, Case{50, 50, 50}, Case{-20, -10, -10}}) {
    SCOPED_TRACE(std::to_string(c.at4) + "/" + std::to_string(c.at20));
    freshKernel();
    holds("temp_set4mA", c.at4);
    holds("temp_set20mA", c.at20);
    auto t = attrs("temperature_value_TREND")->TypeInfo();
    EXPECT_EQ(t->MinValues(0).toI4(), 0);
    EXPECT_EQ(t->MaxValues(0).toI4(), c.max);
    EXPECT_EQ(t->DisplayFormat(), ".2f");
    EXPECT_EQ(readsOf("temp_set4mA") + readsOf("temp_set20mA"), 3u);
  }
}

TEST_F(PloverVariables, TheBoreIsNamedByTheSensorOfEachRead) {
  ASSERT_TRUE(dm);
  for (const std::int32_t type : {3, 0, 6}) {
    freshKernel();
    holds("sensor_type", type);
    auto v = attrs("diameter");
    EXPECT_EQ(std::string(v->Label()).rfind(type == 3 ? "Flow Body ID|ru|" : "Pipe ID|ru|", 0), 0u);
    EXPECT_EQ(std::string(v->Help()).rfind(type == 3 ? "Flow Body Inside" : "Pipe Inside", 0), 0u);
    EXPECT_EQ(readsOf("sensor_type"), 2u);
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), ".4f");
  }
}

TEST_F(PloverVariables, TheTransferFunctionCopiesValueZeroOfTheCodeTable) {
  ASSERT_TRUE(dm);
  auto table = create<_CVariable>();
  table->TypeInfo()->Kind(ddvTEnumerator);
  table->TypeInfo()->Size(1);
  table->TypeInfo()->MaxEnumIndex(1);
  for (const auto& [value, text] :
       {std::pair{1, "Square root"}, std::pair{0, "Linear|de|Linear"}}) {
    auto e = create<_CEnumerator>();
    e->Value(value);
    e->Description(text);
    table->TypeInfo()->Enumerators(value, e.get());
  }
  kernel->variable("transfer_function_code", table);
  auto t = attrs("transfer_function")->TypeInfo();
  EXPECT_EQ(t->MaxEnumIndex(), 0);
  ASSERT_EQ(t->EnumeratorSet()->Count(), 1);
  EXPECT_EQ(std::string(t->EnumeratorSet()->Item(1)->Description()), "Linear|de|Linear");
}

// Display and edit format are decided apart: two reads for 1, four for anything but 1 and 2.
TEST_F(PloverVariables, CalibrationPointsCarryTheirNumberAndTheFlowPlaces) {
  ASSERT_TRUE(dm);
  struct Case {
    plat::Variant places;
    const char* format;
    std::size_t reads;
  };
  for (const Case& c : {Case{plat::Variant(1), ".1f", 2}, Case{plat::Variant(2), ".2f", 4},
                        Case{plat::Variant(0), "0.0f", 4}, Case{plat::Variant(3), "0.0f", 4},
                        Case{plat::Variant(), "0.0f", 4}}) {
    SCOPED_TRACE(c.format);
    freshKernel();
    holds("flow_places", c.places);
    auto flow = attrs("FlowBPt30");
    EXPECT_EQ(flow->TypeInfo()->DisplayFormat(), c.format);
    EXPECT_EQ(flow->TypeInfo()->EditFormat(), c.format);
    EXPECT_EQ(readsOf("flow_places"), c.reads);
    auto power = attrs("PowerAPt07");
    EXPECT_EQ(power->TypeInfo()->DisplayFormat(), "0.1f");
    EXPECT_EQ(power->TypeInfo()->EditFormat(), "6.1f");
    EXPECT_EQ(readsOf("flow_places"), c.reads);
  }
  EXPECT_EQ(attrs("PowerBPt12")->Label(), "Pt 12 Power|ru|Мощность Pt 12");
  EXPECT_EQ(attrs("PowerAPt12")->Help(), attrs("PowerBPt12")->Help());
  EXPECT_EQ(attrs("FlowBPt30")->Label(), "Pt 30 Vel|ru|Скорость Pt 30");
  EXPECT_EQ(attrs("FlowAPt01")->ConstantUnit(), "SFPM|ru|SFPM");
  EXPECT_EQ(attrs("PowerAPt01")->ConstantUnit(), "mW|ru|мВт");
  auto length = attrs("flow_tbl_B_length");
  EXPECT_EQ(length->Label(), "Table Length|ru|Размер Таблицы");
  EXPECT_FALSE(length->Handling(ddvhTWrite));
  EXPECT_EQ(classesOf(length.get()),
            (std::vector<enumDDVariableClassType>{ddvCDevice, ddvCDynamic}));
}

// Each entry reads its own unit variable, once.
TEST_F(PloverVariables, AnEntrysTimesShowInTheUnitOfItsOwnUnitVariable) {
  ASSERT_TRUE(dm);
  for (int n = 1; n <= 10; ++n) {
    holds("Occurred_units" + std::to_string(n), n == 3 ? 52 : 51);
    holds("Duration_units" + std::to_string(n), n == 5 ? 0 : 51);
  }
  for (int n = 1; n <= 10; ++n) {
    const std::string entry = std::to_string(n);
    EXPECT_EQ(attrs("Time_Occurred" + entry)->ConstantUnit(), n == 3 ? "h|ru|ч" : "s|ru|с") << n;
    EXPECT_EQ(attrs("Duration" + entry)->ConstantUnit(), "s|ru|с") << n;
    EXPECT_EQ(readsOf("Occurred_units" + entry), 1u);
  }
  holds("Duration_units10", 52);
  EXPECT_EQ(attrs("Duration10")->ConstantUnit(), "h|ru|ч");
  auto text = attrs("Duration_real7");
  EXPECT_EQ(text->TypeInfo()->Kind(), ddvTASCII);
  EXPECT_EQ(text->TypeInfo()->Size(), 64);
  EXPECT_EQ(text->Help(), attrs("Duration7")->Help());
  EXPECT_EQ(std::string(text->Help()).front(), ' ');
  EXPECT_EQ(attrs("reset_type")->Label(), "");
  auto units = attrs("Runtime_units");
  EXPECT_EQ(valuesOf(units->TypeInfo()), (std::vector<std::int32_t>{51, 52}));
  EXPECT_EQ(units->TypeInfo()->MaxEnumIndex(), 52);
  auto unlabelled = create<_CVariable>();
  unlabelled->Label("kept");
  EXPECT_EQ(attrs("Occurred_units4", unlabelled)->Label(), "kept");
}

// The secondary reading: its validity reads the model once, its format and label the
// assignment two or three times.
TEST_F(PloverVariables, TheDigitalValuesFollowTheirAssignmentAndTheModel) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t code;
    const char* label;
    const char* format;
    std::size_t reads;
  };
  for (const std::int32_t model : {0, 1, 2}) {
    for (const Case& c :
         {Case{0, "SV Mass", ".0f", 2}, Case{1, "SV Flow", ".0f", 3},
          Case{2, "SV Process Temperature", ".2f", 3}, Case{5, "SV Flow", ".0f", 3}}) {
      SCOPED_TRACE(std::to_string(model) + " " + c.label);
      freshKernel();
      holds("specific_model", model);
      holds("secondary_variable_code", c.code);
      auto v = attrs("sv_digital_value");
      EXPECT_EQ(v->Validity(), model == 0);
      const std::string label = v->Label();
      EXPECT_EQ(label.substr(0, label.find('|')), c.label);
      EXPECT_EQ(v->TypeInfo()->DisplayFormat(), c.format);
      EXPECT_EQ(v->TypeInfo()->EditFormat(), "%G");
      EXPECT_EQ(readsOf("secondary_variable_code"), c.reads);
      EXPECT_EQ(readsOf("specific_model"), 1u);
    }
  }
  for (const std::int32_t code : {0, 1}) {
    freshKernel();
    holds("primary_variable_code", code);
    auto v = attrs("pv_digital_value");
    const std::string label = v->Label();
    EXPECT_EQ(label.substr(0, label.find('|')), code == 0 ? "PV Mass" : "PV Flow");
    EXPECT_EQ(actionsOf(v->PostReadActions()), std::vector<std::string>{"Trigger_Header_LED"});
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), ".0f");
  }
}

TEST_F(PloverVariables, ServiceListsKeepTheirTextsAndOrder) {
  ASSERT_TRUE(dm);
  auto pulses = attrs("lcl_num_test_pulses2")->TypeInfo();
  EXPECT_EQ(valuesOf(pulses), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(std::string(pulses->EnumeratorSet()->Item(1)->Description()), "    5");
  EXPECT_EQ(std::string(pulses->EnumeratorSet()->Item(8)->Description()), " 1000");
  EXPECT_EQ(valuesOf(attrs("lcl_num_test_pulses0")->TypeInfo()), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(valuesOf(attrs("probe_check_status")->TypeInfo()),
            (std::vector<std::int32_t>{0, 1, 3, 4}));
  EXPECT_EQ(valuesOf(attrs("htr_calib_result_lcl")->TypeInfo()),
            (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(valuesOf(attrs("__VXR__abort_process")->TypeInfo()),
            (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  auto bath = attrs("BathTemperature");
  EXPECT_FALSE(bath->Handling(ddvhTRead));
  EXPECT_TRUE(bath->Handling(ddvhTWrite));
  EXPECT_EQ(actionsOf(attrs("local_specific_model")->PostEditActions()),
            std::vector<std::string>{"SynCDevice_specific_model"});
  EXPECT_EQ(attrs("pc_lo_saved_delta_temp")->Label(), attrs("pc_hi_saved_delta_temp")->Label());
}

// A trend reads its places once for 1, twice else, and its set points three times.
TEST_F(PloverVariables, TrendValuesFollowTheirPlacesAndRunUpToTheLargerSetPoint) {
  ASSERT_TRUE(dm);
  struct Range {
    std::int32_t at20, at4, max;
  };
  for (const Range& r :
       {Range{100, 0, 100}, Range{0, 100, 100}, Range{50, 50, 50}, Range{-10, -20, -10}}) {
    for (const std::int32_t places : {1, 2, 3}) {
      SCOPED_TRACE(std::to_string(r.at20) + "/" + std::to_string(r.at4) + " " +
                   std::to_string(places));
      freshKernel();
      holds("mass_places", places);
      holds("mass1_set20mA", r.at20);
      holds("mass1_set4mA", r.at4);
      auto v = attrs("mass1_value_TREND");
      auto t = v->TypeInfo();
      EXPECT_EQ(t->DisplayFormat(), places == 1 ? ".1f" : places == 2 ? ".2f" : "0.0f");
      EXPECT_EQ(t->MinValues(0).toI4(), 0);
      EXPECT_EQ(t->MaxValues(0).toI4(), r.max);
      EXPECT_EQ(kernel->reads().size(), places == 1 ? 4u : 5u);
      EXPECT_EQ(classesOf(v.get()),
                (std::vector<enumDDVariableClassType>{ddvCCorrection, ddvCDynamic}));
    }
  }
  holds("flow_places", 2);
  holds("flow1_set20mA", 10);
  holds("flow1_set4mA", 0);
  auto flow = attrs("flow1_value_TREND");
  EXPECT_EQ(classesOf(flow.get()), (std::vector<enumDDVariableClassType>{ddvCDevice, ddvCDynamic}));
  EXPECT_EQ(flow->TypeInfo()->DisplayFormat(), ".2f");
}

TEST_F(PloverVariables, TotalizersShowUpToSixPlacesAndCutOffsTheUnitOfThePrimaryVariable) {
  ASSERT_TRUE(dm);
  for (const auto& [places, format] :
       {std::pair{3, ".3f"}, std::pair{6, ".6f"}, std::pair{0, "0.0f"}, std::pair{7, "0.0f"}}) {
    freshKernel();
    holds("totalizerR_places", places);
    holds("totalizerNR_places", places);
    EXPECT_EQ(attrs("totalizerR_value")->TypeInfo()->DisplayFormat(), format) << places;
    EXPECT_EQ(attrs("totalizerNR_value")->TypeInfo()->DisplayFormat(), format) << places;
    EXPECT_EQ(readsOf("totalizerR_places"),
              static_cast<std::size_t>(places >= 1 && places <= 6 ? places : 6));
  }
  struct Case {
    std::int32_t code, unit;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 74, "kg/min|ru|кг/мин"}, Case{0, 73, "lbs/H"}, Case{1, 130, "SCFH|ru|SCFH"},
        Case{1, 241, "MSCFD"}, Case{2, 123, "SCFM|ru|SCFM"}, Case{1, 1, "SCFM|ru|SCFM"}}) {
    for (const char* cutoff : {"low_pv_cutoff_A", "low_pv_cutoff_B"}) {
      SCOPED_TRACE(std::string(cutoff) + " " + std::to_string(c.code) + " " +
                   std::to_string(c.unit));
      freshKernel();
      holds("primary_variable_code", c.code);
      holds("mass_units", c.unit);
      holds("flow_units", c.unit);
      auto v = attrs(cutoff);
      EXPECT_EQ(v->ConstantUnit(), c.text);
      EXPECT_EQ(v->TypeInfo()->DisplayFormat(), ".2f");
      EXPECT_EQ(v->TypeInfo()->EditFormat(), ".2f");
      EXPECT_EQ(kernel->reads().size(), 2u);
    }
  }
  auto local = create<_CVariable>();
  local->Handling(ddvhTWrite, false);
  attrs("lcl_num_test_pulses3", local);
  EXPECT_FALSE(local->Handling(ddvhTWrite));
  EXPECT_EQ(valuesOf(local->TypeInfo()).size(), 11u);
  EXPECT_EQ(std::string(local->TypeInfo()->EnumeratorSet()->Item(11)->Description()), "10000");
  EXPECT_TRUE(attrs("num_test_pulses")->Handling(ddvhTWrite));
}

TEST_F(PloverVariables, ReadingUnitsOfferTheGasFlowRowsInTheirOrder) {
  ASSERT_TRUE(dm);
  const std::vector<std::int32_t> gas = {240, 241, 242, 130, 123, 244, 121, 243, 249, 122, 248};
  const std::vector<std::int32_t> mass = {83, 82, 81, 76, 75, 74};
  auto flow = attrs("flow_units");
  EXPECT_EQ(valuesOf(flow->TypeInfo()), gas);
  EXPECT_EQ(flow->TypeInfo()->MaxEnumIndex(), 249);
  EXPECT_EQ(flow->Label(), "Flow Units|ru|Единицы расхода");
  EXPECT_EQ(testing_support::languagePart(flow->Label(), "ru"), "Единицы расхода");
  EXPECT_EQ(testing_support::languagePart(flow->Label(), "en"), "Flow Units");
  std::vector<std::int32_t> pv = gas;
  pv.insert(pv.end(), mass.begin(), mass.end());
  EXPECT_EQ(valuesOf(attrs("pv_digital_units")->TypeInfo()), pv);
  std::vector<std::int32_t> sv = {32, 33};
  sv.insert(sv.end(), pv.begin(), pv.end());
  auto secondary = attrs("sv_digital_units");
  EXPECT_EQ(valuesOf(secondary->TypeInfo()), sv);
  EXPECT_FALSE(secondary->Handling(ddvhTWrite));
  // A second fill rebuilds, never doubles.
  attrs("sv_digital_units", secondary);
  EXPECT_EQ(valuesOf(secondary->TypeInfo()).size(), 19u);
  auto cutoff = attrs("low_pv_cutoff_units")->TypeInfo();
  EXPECT_EQ(valuesOf(cutoff), (std::vector<std::int32_t>{123, 130, 121, 122, 240, 82, 81, 75, 74}));
  EXPECT_EQ(cutoff->MaxEnumIndex(), 240);
  EXPECT_EQ(std::string(cutoff->EnumeratorSet()->Item(9)->Description()), "kg/min|kt|.b.kg/min.e.");
  EXPECT_EQ(valuesOf(attrs("mass_units")->TypeInfo()), mass);
}

std::vector<std::int32_t> bitsOf(const ComPtr<_CType>& type) {
  std::vector<std::int32_t> out;
  ComPtr<_CBitEnumeratorSet> set = type->BitEnumeratorSet();
  for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
  return out;
}

TEST_F(PloverVariables, StatusBitsStandInTheirOrderWithTheirClasses) {
  ASSERT_TRUE(dm);
  auto status = attrs("device_status")->TypeInfo();
  EXPECT_EQ(bitsOf(status), (std::vector<std::int32_t>{1, 2, 4, 8, 16, 32, 64, 128}));
  EXPECT_EQ(status->MaxBitEnumIndex(), 128);
  for (std::int32_t i = 1; i <= 8; ++i) {
    ComPtr<_CBitEnumerator> bit = status->BitEnumeratorSet()->Item(i);
    ComPtr<_COutputStatusClassSet> outputs = bit->Status()->Output();
    EXPECT_EQ(outputs->Count(), i <= 4 ? 1 : 0) << i;
    if (i <= 4) {
      ComPtr<_COutputStatusClass> out = outputs->Item(1);
      EXPECT_EQ(out->Mode(ddosMode0), i == 4) << i;
      EXPECT_EQ(out->Mode(ddosMode1), i != 4) << i;
    }
  }
  const std::vector<std::int32_t> highestFirst = {0x8000, 0x4000, 0x2000, 0x1000, 0x800, 0x400,
                                                  0x200,  0x100,  0x80,   0x40,   0x20,  0x10,
                                                  8,      4,      2,      1};
  EXPECT_EQ(bitsOf(attrs("xmtr_specific_status_0")->TypeInfo()), highestFirst);
  auto warnings = attrs("xmtr_specific_status_1")->TypeInfo();
  EXPECT_EQ(bitsOf(warnings), highestFirst);
  EXPECT_EQ(std::string(warnings->BitEnumerators(0x400)->Description()),
            "RTD Drive Circuit|ru|Цепь сенсоров RTD ");
  EXPECT_TRUE(warnings->BitEnumerators(0x8000)->Status()->Other(ddsoTSelfCorrecting));
  EXPECT_EQ(bitsOf(attrs("diag_info_bits")->TypeInfo()),
            (std::vector<std::int32_t>{0x80, 0x40, 0x20, 0x10, 8, 4, 2, 1}));
}

// Read only for red (1), write only for green (2), both else; the handling follows a change.
TEST_F(PloverVariables, TheHeaderLedsHandlingFollowsTheLedColour) {
  ASSERT_TRUE(dm);
  struct Case {
    std::int32_t colour;
    bool read, write;
    std::size_t reads;
  };
  auto v = create<_CVariable>();
  for (const Case& c : {Case{1, true, false, 1}, Case{2, false, true, 2}, Case{0, true, true, 2},
                        Case{3, true, true, 2}, Case{1, true, false, 1}}) {
    freshKernel();
    holds("DTM_LED_Handling", c.colour);
    attrs("DTM_Header_LED", v);
    EXPECT_EQ(v->Handling(ddvhTRead), c.read) << c.colour;
    EXPECT_EQ(v->Handling(ddvhTWrite), c.write) << c.colour;
    EXPECT_EQ(readsOf("DTM_LED_Handling"), c.reads);
  }
  auto type = v->TypeInfo();
  EXPECT_EQ(valuesOf(type).size(), 33u);
  EXPECT_EQ(type->MaxEnumIndex(), 32);
  // Values 1-16 and 17-32 name the Faults and the Warnings bits, numbered through.
  auto faults = attrs("xmtr_specific_status_0")->TypeInfo();
  auto warnings = attrs("xmtr_specific_status_1")->TypeInfo();
  for (std::int32_t n = 1; n <= 32; ++n) {
    const std::int32_t mask = 1 << ((n - 1) % 16);
    const auto& bits = n <= 16 ? faults : warnings;
    EXPECT_EQ(std::string(type->Enumerators(n)->Description()),
              std::string(bits->BitEnumerators(mask)->Description()))
        << n;
  }
}

TEST_F(PloverVariables, EventStatusesNameTheCodesOfTheStatusBits) {
  ASSERT_TRUE(dm);
  for (const auto& [marker, label] :
       {std::pair{0, "Status|ru|Статус"}, std::pair{1, "#1 Status|ru|#1 Статус"},
        std::pair{11, "#11 Status|ru|#11 Статус"}, std::pair{12, ""}, std::pair{-1, ""}}) {
    freshKernel();
    holds("Marker7", marker);
    auto v = attrs("Status_event7");
    EXPECT_EQ(v->Label(), label) << marker;
    EXPECT_EQ(std::string(v->Help()).rfind("Describes a fault,warning", 0), 0u);
    EXPECT_EQ(readsOf("Marker7"), 1u);
    EXPECT_EQ(kernel->reads().size(), 1u);
  }
  auto type = attrs("Status_event")->TypeInfo();
  EXPECT_EQ(type->Size(), 2);
  EXPECT_EQ(type->MaxEnumIndex(), 42);
  EXPECT_EQ(valuesOf(type).size(), 42u);
  EXPECT_FALSE(type->Enumerators(41));
  auto faults = attrs("xmtr_specific_status_0")->TypeInfo();
  auto warnings = attrs("xmtr_specific_status_1")->TypeInfo();
  auto info = attrs("diag_info_bits")->TypeInfo();
  const auto text = [&](const ComPtr<_CType>& bits, std::int32_t mask) {
    return std::string(bits->BitEnumerators(mask)->Description());
  };
  for (std::int32_t n = 1; n <= 16; ++n)
    EXPECT_EQ(std::string(type->Enumerators(n)->Description()), text(warnings, 1 << (n - 1))) << n;
  for (std::int32_t n = 18; n <= 33; ++n)
    EXPECT_EQ(std::string(type->Enumerators(n)->Description()), text(faults, 1 << (n - 18))) << n;
  for (std::int32_t n = 35; n <= 39; ++n)
    EXPECT_EQ(std::string(type->Enumerators(n)->Description()), text(info, 1 << (n - 35))) << n;
  EXPECT_EQ(classesOf(attrs("Status_event0").get()),
            std::vector<enumDDVariableClassType>{ddvCDiagnostic});
  EXPECT_EQ(valuesOf(attrs("CRV_History_Status_viewer")->TypeInfo()),
            (std::vector<std::int32_t>{33, 34, 35, 36, 129, 130, 131, 37, 132, 133, 38, 134, 65, 66,
                                       67, 1, 2, 3}));
}

// The distributors copy each text from the manufacturer table the kernel gives, a read each.
TEST_F(PloverVariables, DistributorsCopyTheManufacturersTexts) {
  ASSERT_TRUE(dm);
  auto companies = attrs("company_identification_code");
  auto table = companies->TypeInfo();
  EXPECT_EQ(valuesOf(table).size(), 144u);
  EXPECT_EQ(std::string(table->Enumerators(86)->Description()), "Corvane|kt|.b.Corvane.e.");
  for (const std::int32_t absent : {0, 141, 200, 249}) EXPECT_FALSE(table->Enumerators(absent));
  kernel->variable("company_identification_code", companies);
  auto distributor = attrs("private_label_distributor");
  auto type = distributor->TypeInfo();
  EXPECT_EQ(readsOf("company_identification_code"), 79u);
  EXPECT_EQ(valuesOf(type).size(), 79u);
  EXPECT_EQ(type->MaxEnumIndex(), 253);
  EXPECT_EQ(std::string(type->Enumerators(5)->Description()),
            std::string(table->Enumerators(5)->Description()));
  EXPECT_EQ(std::string(type->Enumerators(5)->Description()),
            std::string(table->Enumerators(18)->Description()));
  EXPECT_EQ(std::string(type->Enumerators(5)->Description()),
            std::string(table->Enumerators(22)->Description()));
  EXPECT_FALSE(type->Enumerators(86));
  EXPECT_TRUE(type->Enumerators(100));
  EXPECT_EQ(classesOf(distributor.get()), std::vector<enumDDVariableClassType>{ddvCDevice});
}

TEST_F(PloverVariables, CodeTablesHoldTheirRowsInValueOrder) {
  ASSERT_TRUE(dm);
  auto materials = attrs("material_code")->TypeInfo();
  const auto values = valuesOf(materials);
  EXPECT_EQ(values.size(), 47u);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_FALSE(materials->Enumerators(29));
  EXPECT_FALSE(materials->Enumerators(238));
  EXPECT_EQ(std::string(materials->Enumerators(0)->Description()),
            "Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru");
  EXPECT_EQ(std::string(materials->Enumerators(237)->Help()), "Gold Plated Stainless Steel");
  auto functions = attrs("transfer_function_code")->TypeInfo();
  EXPECT_EQ(valuesOf(functions),
            (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 230, 231, 232, 233, 250, 251, 252, 253}));
  EXPECT_EQ(std::string(functions->Enumerators(230)->Description()), "discrete (switch)");
  EXPECT_EQ(std::string(functions->Enumerators(5)->Help()), "Square");
  EXPECT_EQ(functions->MaxEnumIndex(), 253);
}

TEST_F(PloverVariables, TheUnitTableHoldsItsRowsInItsOwnOrder) {
  ASSERT_TRUE(dm);
  auto v = attrs("units_code");
  auto units = v->TypeInfo();
  const auto values = valuesOf(units);
  EXPECT_EQ(values.size(), 174u);
  EXPECT_EQ(values.front(), 32);
  EXPECT_EQ(values.back(), 253);
  EXPECT_EQ(units->MaxEnumIndex(), 253);
  for (std::int32_t code = 240; code <= 249; ++code) EXPECT_FALSE(units->Enumerators(code)) << code;
  EXPECT_EQ(std::string(units->Enumerators(32)->Description()), "degC|fr|°C|de|°C|kt|.b.degC.e.");
  EXPECT_EQ(std::string(units->Enumerators(51)->Help()),
            "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo|ru|Секунд(а)");
  EXPECT_EQ(std::string(units->Enumerators(130)->Description()).substr(0, 7), "Cuft/h|");
  EXPECT_EQ(std::string(units->Enumerators(114)->Help()), "");
  EXPECT_EQ(classesOf(v.get()), std::vector<enumDDVariableClassType>{ddvCLocal});
  attrs("units_code", v);
  EXPECT_EQ(valuesOf(v->TypeInfo()).size(), 174u);
}

// Every row of the unit table: its code and English name in table order, the languages of its
// description and of its help, the kt part a symbol, and the rows whose texts are fixed whole.
TEST_F(PloverVariables, EveryUnitTableRowCarriesItsNameLanguagesAndTexts) {
  using testing_support::languagesOf;
  ASSERT_TRUE(dm);
  // Code and English name of each row, in table order.
  const std::string_view kNames =
      "32 degC; 33 degF; 34 degR; 35 Kelvin; 1 inH2O; 2 inHg; 3 ftH2O; 4 mmH2O; 5 mmHg; 6 psi; "
      "7 bar; 8 mbar; 9 g/Sqcm; 10 kg/Sqcm; 11 Pa; 12 kPa; 13 torr; 14 atm; 145 inH2O @60DegF; "
      "237 MPa; 238 inH2O @4DegC; 239 mmH2O @4DegC; 15 Cuft/min; 16 gal/min; 17 L/min; "
      "18 Impgal/min; 19 Cum/h; 22 gal/s; 23 MMgal/d; 24 L/s; 25 ML/d; 26 Cuft/s; 27 Cuft/d; "
      "28 Cum/s; 29 Cum/d; 30 Impgal/h; 31 Impgal/d; 121 NmlCum/h; 122 NmlL/h; "
      "123 StdCuft/min; 130 Cuft/h; 131 Cum/min; 132 bbl/s; 133 bbl/min; 134 bbl/h; 135 bbl/d; "
      "136 gal/h; 137 Impgal/s; 138 L/h; 235 gal/d; 20 ft/s; 21 m/s; 114 in/s; 115 in/min; "
      "116 ft/min; 120 m/h; 40 gal; 41 L; 42 Impgal; 43 Cum; 46 bbl; 110 bush; 111 Cuyd; "
      "112 Cuft; 113 Cuin; 124 bbl(liq); 166 NmlCum; 167 NmlL; 168 StdCuft; 236 hL; 44 ft; "
      "45 m; 47 in; 48 cm; 49 mm; 50 min; 51 s; 52 h; 53 d; 60 g; 61 kg; 62 MetTon; 63 lb; "
      "64 STon; 65 LTon; 125 ounce; 70 g/s; 71 g/min; 72 g/h; 73 kg/s; 74 kg/min; 75 kg/h; "
      "76 kg/d; 77 MetTon/min; 78 MetTon/h; 79 MetTon/d; 80 lb/s; 81 lb/min; 82 lb/h; 83 lb/d; "
      "84 STon/min; 85 STon/h; 86 STon/d; 87 LTon/h; 88 LTon/d; 90 SGU; 91 g/Cucm; 92 kg/Cum; "
      "93 lb/gal; 94 lb/Cuft; 95 g/mL; 96 kg/L; 97 g/L; 98 lb/Cuin; 99 STon/Cuyd; 100 degTwad; "
      "102 degBaum hv; 103 degBaum lt; 104 degAPI; 146 ug/L; 147 ug/Cum; 54 cSt; 55 cP; 36 mV; "
      "58 V; 39 mA; 37 ohm; 163 kO; 69 Nm; 89 datherm; 126 ft lbf; 128 kWh; 164 MJ; 165 Btu; "
      "162 Mcal; 127 kW; 129 hp; 140 Mcal/h; 141 MJ/h; 142 Btu/h; 117 deg/s; 118 rev/s; "
      "119 rpm; 38 Hz; 56 uMho; 57 Percent; 59 pH; 66 mS/cm; 67 uS/cm; 68 N; 101 degBrix; "
      "105 % sol-wt; 106 % sol-vol; 107 degBall; 108 proof/vol; 109 proof/mass; 139 ppm; "
      "143 deg; 144 rad; 148 %Cs; 149 Vol%; 154 mL/L; 155 uL/L; 161 %LEL; 169 ppb; "
      "150 % Stm Qual; 151 ft.in16; 152 Cuft/lb; 153 pF; 160 % plato; 250 Not used; 251 None; "
      "252 Unknown; 253 Spcl";
  struct Languages {
    const char* codes;
    std::vector<std::int32_t> rows;
  };
  // Every description carries the parts of its group.
  const Languages kDescriptionLanguages[] = {
      {"fr+de+kt", {9,   10,  12,  15,  17,  18,  19,  23,  24,  25,  26,  27,  28,  29,  30,  31,
                    32,  33,  34,  41,  42,  43,  47,  53,  55,  56,  57,  58,  62,  64,  76,  77,
                    78,  79,  83,  84,  85,  86,  88,  89,  91,  92,  93,  94,  95,  96,  97,  98,
                    99,  105, 106, 111, 112, 113, 121, 122, 123, 124, 125, 130, 131, 135, 137, 138,
                    150, 152, 160, 166, 167, 168, 235, 236, 238, 239, 250, 251, 252, 253}},
      {"de+kt",
       {11, 13, 14, 16, 20, 21,  22,  35,  37,  40,  44,  45,  50,  52,  60,  63,  65,  71, 72,
        75, 80, 81, 82, 87, 120, 126, 127, 128, 129, 136, 139, 140, 141, 142, 162, 164, 165}},
      {"fr+kt", {1, 2, 46, 100, 101, 102, 103, 104, 107, 108, 109, 110, 151}},
      {"kt", {3,  4,  5,  6,  7,  8,  36, 38,  39,  48,  49,  51,  54, 59,
              61, 66, 67, 70, 73, 74, 90, 132, 133, 134, 153, 163, 237}},
      {"fr+de", {117, 118, 119}},
      {"en", {68, 69, 114, 115, 116, 143, 144, 145, 146, 147, 148, 149, 154, 155, 161, 169}}};
  // Helps outside these groups carry fr, de and kt parts; "" stands for no help at all.
  const Languages kHelpLanguages[] = {
      {"", {114, 115, 116, 117, 151, 250, 251, 252, 253}},
      {"en", {68, 144, 145, 146, 147, 148, 149, 154, 155, 161, 169}},
      {"fr+de", {69, 118, 119, 125, 143}},
      {"fr+de+kt+ru", {51, 52}},
      {"de+kt", {163, 165}},
      {"fr+kt", {38}}};
  struct Whole {
    std::int32_t code;
    const char* description;
    const char* help;
  };
  static const Whole kWhole[] = {
      {32, "degC|fr|°C|de|°C|kt|.b.degC.e.",
       "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
      {1, "inH2O|fr|inH20|kt|.b.inH2O.e.",
       "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
      {35, "Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
       "Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
      {121, "NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.",
       "Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure.|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
      {123, "StdCuft/min|fr|Stdft3/min|de|Stdft3/min|kt|.b.Std ft3/min.e.",
       "Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute.|fr|Pieds cubes standard (32°F, 1 atm) par minute.|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck) pro Minute.|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm) .e.pa- miniltutu."},
      {51, "s|kt|.b.s.e.", "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo|ru|Секунд(а)"},
      {52, "h|de|h|kt|.b.h.e.", "Hours|fr|Heures|de|Stunden|kt|awa-|ru|часа(ов)"},
      {57, "Percent|fr|Pourcentage|de|Prozent|kt|pa-sennto",
       "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
      {125, "ounce|fr|once|de|Unze|kt|.b.ounce.e.",
       "Ounce of weight, on Earth (Avoirdupois).|fr|Once de poids, sur terre (avoirdupoids).|de|Gewichtsunze, auf Erde (Avoirdupois)."},
      {38, "Hz|kt|.b.Hz.e.", "Hertz|fr|Hertz|kt|herutu"},
      {163, "kO|kt|.b.kO.e.", "Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
      {165, "Btu|de|Btu|kt|.b.Btu.e.",
       "British thermal unit.|de|British thermal unit.|kt|igirisu onndo tanni."},
      {69, "Nm", "Newton meter- Unit for torque.|fr|Newtonmètre|de|Newtonmeter"},
      {143, "deg",
       "Degrees- Unit of angular measurement.|fr|Degré : unité de mesure angulaire.|de|Grad: Einheit für Winkelmessung."},
      {117, "deg/s|fr|Degrés/s|de|Grad/s", ""},
      {118, "rev/s|fr|t/s|de|1/s",
       "Revolutions per Second- Unit for rotation.|fr|Rotations par seconde : unité de rotation.|de|Umdrehungen pro Sekunde: Einheit für Rotation."},
      {119, "rpm|fr|t/min|de|1/min",
       "Revolutions per Minute- Unit for rotation.|fr|Rotations par minute : unité de rotation.|de|Umdrehungen pro Minute: Einheit für Rotation."},
      {114, "in/s", ""},
      {115, "in/min", ""},
      {116, "ft/min", ""},
      {151, "ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", ""},
      {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
      {251, "None|fr|Néant|de|Kein|kt|nasi", ""},
      {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", ""},
      {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
      {68, "N", "Newton- Unit of force."},
      {144, "rad", "Radian- Unit of angular measurement."},
      {145, "inH2O @60DegF", "Inches of Water at 60 Degrees Fahrenheit"},
      {146, "ug/L", "Micrograms per Liter"},
      {147, "ug/Cum", "Micrograms per Cubic Meter"},
      {148, "%Cs", "Percent consistency"},
      {149, "Vol%", "Volume Percent"},
      {154, "mL/L", "Mililiters per Liter"},
      {155, "uL/L", "Microliters per Liter"},
      {161, "%LEL", "Percent Lower Explosion Level"},
      {169, "ppb", "Parts per Billion"},
  };

  std::vector<std::pair<std::int32_t, std::string>> names;
  for (std::size_t at = 0; at < kNames.size();) {
    const std::size_t end = std::min(kNames.find("; ", at), kNames.size());
    const std::string_view row = kNames.substr(at, end - at);
    const std::size_t blank = row.find(' ');
    names.emplace_back(std::stoi(std::string(row.substr(0, blank))), row.substr(blank + 1));
    at = end + 2;
  }
  auto units = attrs("units_code")->TypeInfo();
  const auto values = valuesOf(units);
  ASSERT_EQ(names.size(), 174u);
  ASSERT_EQ(values.size(), names.size());
  std::map<std::int32_t, std::string> descriptionLanguages, helpLanguages;
  for (const Languages& g : kDescriptionLanguages)
    for (std::int32_t code : g.rows) descriptionLanguages[code] = g.codes;
  for (const Languages& g : kHelpLanguages)
    for (std::int32_t code : g.rows) helpLanguages[code] = g.codes;
  ASSERT_EQ(descriptionLanguages.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto& [code, english] = names[i];
    SCOPED_TRACE(code);
    EXPECT_EQ(values[i], code);
    ComPtr<_CEnumerator> e = units->Enumerators(code);
    ASSERT_TRUE(e);
    const std::string description(e->Description()), help(e->Help());
    EXPECT_EQ(description.substr(0, description.find('|')), english);
    EXPECT_EQ(languagesOf(description), descriptionLanguages[code]);
    const auto h = helpLanguages.find(code);
    EXPECT_EQ(languagesOf(help), h == helpLanguages.end() ? "fr+de+kt" : h->second);
    if (!help.empty()) EXPECT_NE(help.front(), '|') << "an English name first";
    // The kt part is the unit's symbol between its markers; a few rows have a word.
    const std::string kt = testing_support::languagePart(description, "kt");
    if (code != 57 && code < 250 && languagesOf(description).find("kt") != std::string::npos)
      EXPECT_TRUE(kt.find(".b.") != std::string::npos && kt.ends_with(".e.")) << kt;
  }
  for (const Whole& w : kWhole) {
    SCOPED_TRACE(w.code);
    ComPtr<_CEnumerator> e = units->Enumerators(w.code);
    ASSERT_TRUE(e);
    EXPECT_EQ(std::string(e->Description()), w.description);
    EXPECT_EQ(std::string(e->Help()), w.help);
  }
}

// The three password numbers fall under the library's one secret rule, which masks their values
// in every document, trace, dump and audit text.
TEST_F(PloverVariables, PasswordsAreSecretUnderTheLibrarysRule) {
  ASSERT_TRUE(dm);
  for (const char* n : {"user_password", "entered_password", "local_entered_password"}) {
    auto v = attrs(n);
    EXPECT_EQ(v->TypeInfo()->Kind(), ddvTUnsigned) << n;
    EXPECT_TRUE(isSecretVariable(v->TypeInfo()->Kind(), n)) << n;
  }
  EXPECT_FALSE(isSecretVariable(ddvTUnsigned, "NSPValue"));
}

// A type the object keeps refuses a second, different kind; the fill passes that error on.
TEST_F(PloverVariables, AKeptTypeOfAnotherKindRaises) {
  ASSERT_TRUE(dm);
  auto v = create<_CVariable>();
  v->TypeInfo()->Kind(ddvTASCII);
  try {
    attrs("sensor_type", v);
    FAIL() << "no error";
  } catch (const plat::ComError& e) {
    EXPECT_EQ(e.source(), "Type.Kind");
    EXPECT_EQ(e.description(), "Once a Kind is initialized, it must not be changed anymore!");
  }
  // A Float gets a new type whatever the object held.
  auto f = create<_CVariable>();
  f->TypeInfo()->Kind(ddvTASCII);
  EXPECT_EQ(attrs("damping", f)->TypeInfo()->Kind(), ddvTFloat);
}

// Every text the records hold: parts well formed, none empty, symbols closed, and no Russian
// part holding a Latin-1 rendering of Cyrillic.
TEST(PloverVariableTexts, EveryRecordsTextsAreWellFormed) {
  using namespace DriverFramework;
  constexpr std::string_view kLanguages[] = {"fr", "de", "kt", "ru"};
  std::size_t records = 0;
  EXPECT_EQ(variableTextFindings(prepared(VXRHCRV56E10201::kDriver), kLanguages, &records),
            std::vector<std::string>{});
  EXPECT_GT(records, 390u);
}

TEST_F(PloverVariables, TheOperatingModeLeavesLabelAndHelpAndTheModelChecksItsRevision) {
  ASSERT_TRUE(dm);
  auto v = create<_CVariable>();
  v->Label("kept");
  v->Help("kept too");
  attrs("operating_mode_code", v);
  EXPECT_EQ(v->Label(), "kept");
  EXPECT_EQ(v->Help(), "kept too");
  EXPECT_EQ(valuesOf(v->TypeInfo()), (std::vector<std::int32_t>{0, 250, 251, 252, 253}));
  EXPECT_EQ(actionsOf(attrs("device_type")->PostReadActions()),
            std::vector<std::string>{"TK_check_transmitter_rev"});
  EXPECT_EQ(
      std::string(attrs("manufacturer_id")->TypeInfo()->EnumeratorSet()->Item(1)->Description()),
      "CORVANE|ru|КОРВЕЙН");
}

TEST_F(PloverVariables, TheFlowAreaAndTheSecondaryReadingFollowSensorAndModel) {
  ASSERT_TRUE(dm);
  for (const std::int32_t type : {0, 1, 2, 3, 4, 5, 6}) {
    freshKernel();
    holds("sensor_type", type);
    EXPECT_EQ(validity("area"), type != 3) << type;
    EXPECT_EQ(validity("area_units"), type != 3) << type;
    EXPECT_EQ(attrs("area_units")->Validity(), type != 3) << type;
  }
  // An empty sensor type reads as 0: valid.
  freshKernel();
  holds("sensor_type", plat::Variant());
  EXPECT_TRUE(validity("area_units"));
  EXPECT_EQ(readsOf("sensor_type"), 1u);
  for (const std::int32_t model : {0, 1, 2}) {
    freshKernel();
    holds("specific_model", model);
    EXPECT_EQ(validity("sv_digital_value"), model == 0) << model;
    EXPECT_EQ(readsOf("specific_model"), 1u);
  }
}

TEST_F(PloverVariables, VariablesWithoutAConditionKeepTheirValidity) {
  ASSERT_TRUE(dm);
  EXPECT_TRUE(validity("sensor_type"));
  auto v = create<_CVariable>();
  v->Validity(false);
  EXPECT_FALSE(validity("sensor_type", v));
  // A name of another case is no variable of the model: the object keeps its validity.
  EXPECT_FALSE(validity("Area", v));
  EXPECT_TRUE(kernel->reads().empty());
}

TEST_F(PloverVariables, AReadThatRaisesLeavesTheValidityTrueAndPassesTheError) {
  ASSERT_TRUE(dm);
  // The kernel knows no sensor type: its read raises.
  auto v = create<_CVariable>();
  v->Validity(false);
  EXPECT_ANY_THROW(validity("area", v));
  EXPECT_TRUE(v->Validity());
}

TEST_F(PloverVariables, ASecondFillGivesTheSameAttributes) {
  ASSERT_TRUE(dm);
  holds("sensor_type", 0);
  for (const char* name : {"tertiary_variable_code", "mass_units", "area_units", "device_type",
                           "request_preambles", "__VXR__StaticAvailTime"}) {
    SCOPED_TRACE(name);
    auto v = attrs(name);
    const auto first = valuesOf(v->TypeInfo());
    const auto classes = classesOf(v.get());
    attrs(name, v);
    EXPECT_EQ(valuesOf(v->TypeInfo()), first);
    EXPECT_EQ(classesOf(v.get()), classes);
    EXPECT_EQ(v->PostReadActions() ? v->PostReadActions()->Count() : 0,
              std::string(name) == "device_type" ? 1 : 0);
  }
}

// The procedures the model shares run as the Kestrel's and the Vireo's own.
TEST_F(PloverVariables, SharedVariablesRunTheKestrelsAndTheVireosProcedures) {
  const auto& d = DriverFramework::prepared(VXRHCRV56E10201::kDriver).dispatch;
  const auto same = [&](std::string_view name,
                        std::span<const DriverFramework::Binding<_CVariable>> theirs) {
    const auto* ours = DriverFramework::findBinding(d.variables, name);
    const auto* them = DriverFramework::findBinding(theirs, name);
    ASSERT_TRUE(ours && them) << name;
    EXPECT_EQ(ours->procedure, them->procedure) << name;
    EXPECT_EQ(ours->record, them->record) << name;
  };
  for (const char* n : {"unique_device_type_code", "comm_status", "device_flags", "write_protect",
                        "transmitter_variable_code_4", "hardware_revision"})
    same(n, SharedContent::kKestrelR2Variables);
  for (const char* n : {"Marker1", "Marker10", "Lastread", "__VXR__InterfaceVersion", "online_flag",
                        "DTM_LED_Handling"})
    same(n, SharedContent::kVireo3xR2Variables);
  EXPECT_EQ(d.variableValidity.size(), 437u);
  EXPECT_EQ(d.variables.size(), 437u);
  // Every variable's validity keeps the object's but for the three that read the sensor or the
  // model.
  std::size_t conditional = 0;
  for (const auto& b : d.variableValidity)
    conditional += b.procedure != d.variableValidity[0].procedure;
  EXPECT_EQ(conditional, 3u);
}

}  // namespace
