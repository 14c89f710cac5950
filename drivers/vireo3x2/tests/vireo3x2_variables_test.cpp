// The model's own variables filled through its dispatch table on the listed kernel, the reads
// they make counted: the level values' formats by the level unit, the level's read actions by
// the measurement type, the trends' ranges, the twins' handling by the extended download's
// marker, the probe and history codes; and the variables it binds from other models under
// names of their own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/vireo3x2/tests/vireo_r2_tables.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"
#include "drivers/vireo3xr2/content.h"

namespace {

using vireo3x2_tests::vireoTables;

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using Values = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

class Vireo3x2Variables : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  Vireo3x2Variables() {
    kernel->ComponentModel(model.get());
    // Metres and litres, a level and volume measurement, the twins writable, unless a case
    // says otherwise.
    for (const auto& [name, value] : {std::pair{"level_units", 45},
                                      {"MeasType", 1},
                                      {"ProbeLength2", 6},
                                      {"vol_set4mA", 0},
                                      {"vol_set20mA", 100},
                                      {"VXRsingleStorage___ExtendedDownload_rw_marker", 0}})
      kernel->value(name, value);
  }
  ComPtr<_CVariable> fill(std::string_view name, ComPtr<_CVariable> v = create<_CVariable>()) {
    return dispatch(driver.dispatch.variables, Context{kernel.get(), model.get(), name, driver},
                    v.get());
  }
  bool valid(std::string_view name) {
    auto v = create<_CVariable>();
    return dispatch(driver.dispatch.variableValidity,
                    Context{kernel.get(), model.get(), name, driver}, v.get())
        ->Validity();
  }
  // A variable of the driver's own attributes that holds no value yet.
  void unset(const std::string& name) {
    auto v = fill(name);
    v->Definition(definition(name, ddoKVariableDef).get());
    kernel->variable(name, v);
  }
  static Values valuesOf(const ComPtr<_CVariable>& v) {
    Values out;
    ComPtr<_CEnumeratorSet> set = v->TypeInfo()->EnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
    return out;
  }
  static Texts actionsOf(const ComPtr<_CDefinitionList>& list) {
    Texts out;
    for (std::int32_t i = 1; i <= list->Count(); ++i)
      out.push_back(list->Item(plat::Variant(i))->Name());
    return out;
  }

  const Driver& driver = prepared(VXRHCRV56E50101A::kDriver);
  ComPtr<driver_framework_tests::ListedKernel> kernel =
      plat::makeObject<driver_framework_tests::ListedKernel>(driver);
};

// Inches and centimetres one decimal, feet two, metres and any other value three; a unit that
// holds no value reads as its first enumerator, inches. Each comparison reads the unit anew.
TEST_F(Vireo3x2Variables, LevelFormatsFollowTheLevelUnit) {
  const struct Case {
    std::int32_t unit;  // -1: no value yet
    const char* format;
  } cases[] = {{47, ".1f"}, {48, ".1f"}, {44, ".2f"}, {45, ".3f"}, {46, ".3f"}, {-1, ".1f"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    if (c.unit < 0)
      unset("level_units");
    else
      kernel->value("level_units", c.unit);
    for (const char* name :
         {"level_value", "ifclvl_value", "level_value_Trend", "ifclvl_value_Trend", "ProbeLength",
          "ProbeLength2", "TrimLevel2", "LvlPt01", "LvlPt20"}) {
      const std::size_t before = kernel->readsOf("level_units");
      ComPtr<_CType> t = fill(name)->TypeInfo();
      EXPECT_EQ(t->DisplayFormat(), c.format) << name;
      const bool editsByUnit = std::string_view(name).find("value") == std::string_view::npos;
      EXPECT_EQ(t->EditFormat(), editsByUnit ? c.format : "%G") << name;
      // Inches and centimetres take two reads per format (both compared), the rest three.
      const std::size_t perFormat = c.unit == 47 || c.unit == 48 || c.unit < 0 ? 2 : 3;
      EXPECT_EQ(kernel->readsOf("level_units") - before, perFormat * (editsByUnit ? 2 : 1)) << name;
    }
  }
  for (const char* name : {"volume_value", "ifcvol_value", "IfcVol", "VolPt01", "VolPt20",
                           "vol_minimum_span", "vol_upper_sensor_limit"})
    EXPECT_EQ(fill(name)->TypeInfo()->DisplayFormat(), ".2f") << name;
  EXPECT_EQ(fill("volume_value_Trend")->TypeInfo()->DisplayFormat(), ".1f");
  EXPECT_EQ(fill("VolPt07")->TypeInfo()->EditFormat(), ".2f");
  EXPECT_EQ(fill("volume_value")->TypeInfo()->EditFormat(), "%G");
}

TEST_F(Vireo3x2Variables, TheLevelUpdatesTheVolumeHeaderOnlyWhereAVolumeIsMeasured) {
  const struct Case {
    std::int32_t measType;
    Texts actions;
  } cases[] = {{0, {"Trigger_Header_LED"}},
               {1, {"update_volume_value_header", "Trigger_Header_LED"}},
               {2, {"Trigger_Header_LED"}},
               {3, {"update_volume_value_header", "Trigger_Header_LED"}}};
  for (const Case& c : cases) {
    kernel->value("MeasType", c.measType);
    const std::size_t before = kernel->readsOf("MeasType");
    EXPECT_EQ(actionsOf(fill("level_value")->PostReadActions()), c.actions) << c.measType;
    EXPECT_EQ(kernel->readsOf("MeasType") - before, 2u) << c.measType;
  }
  EXPECT_EQ(fill("ifclvl_value")->PostReadActions()->Count(), 0);
  // Only the primary variable's code warns after an edit.
  EXPECT_EQ(actionsOf(fill("primary_variable_code")->PostEditActions()), Texts{"warning_message"});
  for (const char* code :
       {"secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"}) {
    ComPtr<_CVariable> v = fill(code);
    EXPECT_EQ(v->PostEditActions()->Count(), 0) << code;
    EXPECT_EQ(valuesOf(v), (Values{0, 1, 2, 3})) << code;
    // The handling stays as the variable has it.
    EXPECT_TRUE(v->Handling(ddvhTRead) && v->Handling(ddvhTWrite)) << code;
  }
  EXPECT_EQ(fill("fourth_variable_code")->Label(), "QV is");
  EXPECT_EQ(actionsOf(fill("ProbeLength")->PostReadActions()), Texts{"sync1"});
  EXPECT_EQ(actionsOf(fill("ProbeLength")->PostEditActions()), Texts{"sync1"});
  EXPECT_EQ(actionsOf(fill("Status_event")->PostReadActions()), Texts{"copy_status_event_value"});
  EXPECT_EQ(actionsOf(fill("device_id")->PostReadActions()), Texts{"assign_dev_id_lcl"});
  EXPECT_EQ(actionsOf(fill("VXRsingleStorage___ExtendedDownload")->PostEditActions()),
            Texts{"Ext_download_warning_msg"});
  EXPECT_EQ(fill("ExtendedDownload")->PostEditActions()->Count(), 0);
}

// The volume trends run to the larger set point either way round, the level trends to the
// probe's length.
TEST_F(Vireo3x2Variables, TrendsRunFromZeroToTheirTop) {
  for (const auto& [low, high] : {std::pair{500, 100}, {100, 500}}) {
    kernel->value("vol_set4mA", low);
    kernel->value("vol_set20mA", high);
    for (const char* name : {"volume_value_Trend", "IfcVol"}) {
      ComPtr<_CType> t = fill(name)->TypeInfo();
      EXPECT_EQ(t->MinValues(0).toI4(), 0) << name;
      EXPECT_EQ(t->MaxValues(0).toI4(), 500) << name << " " << low;
    }
  }
  for (const char* name : {"level_value_Trend", "ifclvl_value_Trend"})
    EXPECT_EQ(fill(name)->TypeInfo()->MaxValues(0).toI4(), 6) << name;
  EXPECT_EQ(kernel->readsOf("ProbeLength2"), 2u);
}

// 0 (or a marker that holds no value: its first enumerator) read and write, 1 read only; the
// parameters themselves and the probe's copy do not follow the marker.
TEST_F(Vireo3x2Variables, TwinsAreWritableOnlyWhileTheMarkerAllowsIt) {
  const char* twins[] = {"Fid_Gain2",  "NegThreshAmpl2", "PosThreshAmpl2", "Sensitivity2",
                         "MZq3_Corr2", "TargOperMode2",  "CompMode2",      "TrimLevel2"};
  for (std::int32_t marker : {0, 1, -1}) {
    SCOPED_TRACE(marker);
    if (marker < 0)
      unset("VXRsingleStorage___ExtendedDownload_rw_marker");
    else
      kernel->value("VXRsingleStorage___ExtendedDownload_rw_marker", marker);
    for (const char* name : twins) {
      const std::size_t before = kernel->readsOf("VXRsingleStorage___ExtendedDownload_rw_marker");
      ComPtr<_CVariable> v = create<_CVariable>();
      v->Handling(ddvhTWrite, marker != 1);
      fill(name, v);
      EXPECT_TRUE(v->Handling(ddvhTRead)) << name;
      EXPECT_EQ(v->Handling(ddvhTWrite), marker != 1) << name;
      EXPECT_EQ(kernel->readsOf("VXRsingleStorage___ExtendedDownload_rw_marker") - before, 1u);
    }
    ComPtr<_CVariable> copy = fill("ProbeLength2");
    EXPECT_TRUE(copy->Handling(ddvhTRead));
    EXPECT_FALSE(copy->Handling(ddvhTWrite));
  }
  // A twin has its parameter's label and type.
  ComPtr<_CVariable> zq3 = fill("MZq3_Corr2");
  EXPECT_EQ(zq3->Label(), "Zq3 Correction");
  EXPECT_EQ(zq3->TypeInfo()->Kind(), ddvTInt);
  EXPECT_EQ(zq3->TypeInfo()->DisplayFormat(), "4i");
  EXPECT_EQ(zq3->ConstantUnit(), "");
  EXPECT_EQ(valuesOf(fill("TargOperMode2")), (Values{0, 1, 2}));
  EXPECT_EQ(fill("CompMode2")->TypeInfo()->Enumerators(2)->Description(), "Auto");
}

TEST_F(Vireo3x2Variables, EnumerationsListTheirValuesInTableOrder) {
  EXPECT_EQ(valuesOf(fill("ProbeModel")),
            (Values{0,  1,  2,  3,  4,  5,  6,  7,  8,  22, 9,  10, 19,
                    20, 21, 11, 12, 13, 14, 15, 16, 17, 18, 23, 24}));
  EXPECT_EQ(fill("ProbeModel")->TypeInfo()->Enumerators(24)->Description(), "Type 25");
  ComPtr<_CVariable> fault = fill("sysfault");
  EXPECT_EQ(valuesOf(fault), (Values{0, 1, 239}));
  EXPECT_EQ(fault->TypeInfo()->MaxEnumIndex(), 239);
  EXPECT_TRUE(fault->Class()->ClassInfo(ddvCAnalogOutput));
  EXPECT_TRUE(fault->Class()->ClassInfo(ddvCDiagnostic));
  ComPtr<_CType> medium = fill("IfcMedium")->TypeInfo();
  EXPECT_EQ(medium->Enumerators(0)->Description(), "Unknown  ");
  EXPECT_EQ(medium->Enumerators(1)->Description(), "Oil Only ");
  EXPECT_EQ(medium->Enumerators(4)->Help(), "Waveform indicates no liquid on probe");
  EXPECT_EQ(valuesOf(fill("level_units")), (Values{47, 48, 45, 44}));
  EXPECT_EQ(valuesOf(fill("volume_units")), (Values{40, 41}));
  EXPECT_EQ(valuesOf(fill("VXRsingleStorage___ExtendedDownload_marker")), (Values{0, 1, 2}));
  // The 34 codes of the history, for the device's event and its local copy.
  Values codes;
  for (std::int32_t n = 0; n <= 33; ++n) codes.push_back(n);
  for (const char* name : {"Status_event", "Status_event_local"}) {
    ComPtr<_CVariable> v = fill(name);
    EXPECT_EQ(valuesOf(v), codes) << name;
    EXPECT_EQ(v->TypeInfo()->Size(), 2) << name;
    EXPECT_FALSE(v->Handling(ddvhTWrite)) << name;
    EXPECT_EQ(v->TypeInfo()->Enumerators(33)->Description(), "Unknown Status");
    EXPECT_EQ(v->TypeInfo()->Enumerators(31)->Description(), "EOP < Probe Length");
  }
  EXPECT_EQ(fill("Status_event")->Label(), "Status");
  EXPECT_EQ(fill("Status_event_local")->Label(), "Dev. Status");
  EXPECT_TRUE(fill("Status_event_local")->Class()->ClassInfo(ddvCLocal));
}

// Filled twice on one object, every enumerated variable the driver binds keeps the set it had
// after the first fill.
TEST_F(Vireo3x2Variables, EveryEnumerationFilledTwiceKeepsItsSet) {
  std::size_t enumerations = 0;
  for (const auto& b : driver.dispatch.variables) {
    auto v = create<_CVariable>();
    try {
      fill(b.name, v);
    } catch (const plat::ComError&) {
      continue;  // a rule that needs a variable this kernel does not hold
    }
    if (v->TypeInfo()->Kind() != ddvTEnumerator) continue;
    ++enumerations;
    const Values first = valuesOf(v);
    fill(b.name, v);
    EXPECT_EQ(valuesOf(v), first) << b.name;
  }
  EXPECT_GE(enumerations, 100u);
}

TEST_F(Vireo3x2Variables, AccessAndDeviceIdentity) {
  ComPtr<_CVariable> password = fill("VXRsingleStorage___EnteredPassword");
  EXPECT_EQ(password->Label(), "Enter Password");
  EXPECT_EQ(password->TypeInfo()->Kind(), ddvTUnsigned);
  EXPECT_EQ(password->TypeInfo()->Size(), 2);
  EXPECT_EQ(password->TypeInfo()->DisplayFormat(), "3u");
  EXPECT_EQ(password->TypeInfo()->EditFormat(), "3u");
  EXPECT_TRUE(password->Class()->ClassInfo(ddvCLocal));
  EXPECT_NE(password->Help().find("password.  Some parameters"), std::string::npos);
  EXPECT_EQ(password->Help(), fill("EnteredPassword")->Help());
  ComPtr<_CVariable> id = fill("device_id");
  EXPECT_EQ(id->TypeInfo()->Size(), 3);
  EXPECT_TRUE(id->Class()->ClassInfo(ddvCHart));
  EXPECT_TRUE(id->Handling(ddvhTRead) && id->Handling(ddvhTWrite));
  ComPtr<_CVariable> ticks = fill("IfcLvlTicks");
  EXPECT_EQ(ticks->ConstantUnit(), "Ticks");
  EXPECT_EQ(ticks->TypeInfo()->DisplayFormat(), "5u");
  EXPECT_EQ(ticks->TypeInfo()->EditFormat(), "%G");
  // Labels of the points carry two digits.
  EXPECT_EQ(fill("LvlPt09")->Label(), "Point 09 Level");
  EXPECT_EQ(fill("VolPt20")->Help(), "Strapping table volume entry corresponding to LvlPt20.");
}

// The strapping table's points and the interface's values are valid whatever the measurement
// type; the volume header keeps the Vireo's condition.
TEST_F(Vireo3x2Variables, PointsAreValidWhateverTheMeasurementType) {
  for (std::int32_t measType : {0, 1, 2, 3}) {
    kernel->value("MeasType", measType);
    for (const char* name : {"LvlPt01", "VolPt20", "IfcLvlTicks", "IfcMedium"})
      EXPECT_TRUE(valid(name)) << name << " " << measType;
    EXPECT_EQ(valid("volume_value_header"), measType == 1 || measType == 3) << measType;
    EXPECT_TRUE(valid("no_such_variable"));
  }
}

// A procedure bound under another name fills as it does under its own.
TEST_F(Vireo3x2Variables, AliasesFillAsTheProceduresTheyName) {
  const std::pair<const char*, const char*> aliases[] = {
      {"xmtr_specific_status_0", "device_specific_status_0"},
      {"xmtr_specific_status_1", "device_specific_status_1"},
      {"percent_range", "pv_percent_range"},
      {"Occurred_units", "Runtime_units"},
      {"Duration_units", "Runtime_units"}};
  kernel->value("primary_variable_code", 0);
  kernel->value("pv_digital_units", 45);
  for (const auto& [ours, theirs] : aliases) {
    ComPtr<_CVariable> mine = fill(ours);
    auto other = create<_CVariable>();
    dispatch(std::span<const DriverFramework::Binding<_CVariable>>(vireoTables().variables),
             Context{kernel.get(), model.get(), theirs, driver}, other.get());
    EXPECT_EQ(mine->Label(), other->Label()) << ours;
    EXPECT_EQ(mine->Help(), other->Help()) << ours;
    EXPECT_EQ(mine->TypeInfo()->Kind(), other->TypeInfo()->Kind()) << ours;
    if (mine->TypeInfo()->Kind() == ddvTFloat)
      EXPECT_EQ(mine->TypeInfo()->DisplayFormat(), other->TypeInfo()->DisplayFormat()) << ours;
    else
      EXPECT_EQ(valuesOf(mine), valuesOf(other)) << ours;
    EXPECT_EQ(mine->Handling(ddvhTWrite), other->Handling(ddvhTWrite)) << ours;
  }
}

// The unit codes are the Kestrel R2's table: 174 rows grouped by quantity, degrees Celsius
// first, no text for the codes the table leaves out.
TEST_F(Vireo3x2Variables, UnitCodesAreTheCommonTablesRows) {
  ComPtr<_CVariable> units = fill("units_code");
  const Values values = valuesOf(units);
  ASSERT_EQ(values.size(), 174u);
  EXPECT_EQ(values.front(), 32);
  EXPECT_EQ(values.back(), 253);
  EXPECT_EQ(units->TypeInfo()->MaxEnumIndex(), 253);
  EXPECT_TRUE(units->Class()->ClassInfo(ddvCLocal));
  for (std::int32_t absent : {0, 156, 159, 170, 200, 234, 240, 249})
    EXPECT_EQ(std::count(values.begin(), values.end(), absent), 0) << absent;
  ComPtr<_CType> t = units->TypeInfo();
  EXPECT_EQ(t->Enumerators(32)->Description(), "degC|fr|°C|de|°C|kt|.b.degC.e.");
  EXPECT_EQ(t->Enumerators(47)->Description(), "in|fr|p|de|Zoll|kt|.b.in.e.");
  EXPECT_EQ(t->Enumerators(68)->Help(), "Newton- Unit of force.");
  EXPECT_EQ(t->Enumerators(251)->Help(), "");
}

}  // namespace
