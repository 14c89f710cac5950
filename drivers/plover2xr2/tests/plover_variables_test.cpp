// The attributes and validity of the model's variables through the deliverable's data model,
// the kernel's reads of other variables scripted and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/consistency.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/var_record.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "drivers/vireo3xr2/content.h"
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
    same(n, KestrelR2::kVariableBlock.attrs);
  for (const char* n : {"Marker1", "Marker10", "Lastread", "__VXR__InterfaceVersion", "online_flag",
                        "DTM_LED_Handling"})
    same(n, Vireo3xR2::kVariableBlock.attrs);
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
