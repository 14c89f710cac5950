// The model's own variables filled through its dispatch table on the listed kernel: the
// history's status events and their slot labels, the status words and the header, the
// assignments and outputs with their formats and ranges, and the tank settings.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/kestrel/kestrel1_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using Values = std::vector<std::int32_t>;

class KestrelVariables : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  KestrelVariables() {
    kernel->ComponentModel(model.get());
    // Metres and litres, a level and volume measurement with the level as primary variable,
    // unless a case says otherwise.
    for (const auto& [name, value] : {std::pair{"level_units", 45},
                                      {"volume_units", 41},
                                      {"header_unit", 41},
                                      {"pv_digital_units", 45},
                                      {"primary_variable_code", 0},
                                      {"measure_type", 1},
                                      {"DTM_LED_Handling", 0},
                                      {"Marker1", 1},
                                      {"TankHeight2", 6},
                                      {"vol_set4mA", 0},
                                      {"vol_set20mA", 100}})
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
  // The values of an enumeration or bit enumeration in the order they iterate.
  static Values valuesOf(const ComPtr<_CVariable>& v) {
    Values out;
    ComPtr<_CType> t = v->TypeInfo();
    if (t->Kind() == ddvTBitEnumerator) {
      ComPtr<_CBitEnumeratorSet> set = t->BitEnumeratorSet();
      for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
      return out;
    }
    ComPtr<_CEnumeratorSet> set = t->EnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
    return out;
  }

  const Driver& driver = prepared(VXRHCRV56E20101::kDriver);
  ComPtr<driver_framework_tests::ListedKernel> kernel =
      plat::makeObject<driver_framework_tests::ListedKernel>(driver);
};

TEST_F(KestrelVariables, ASlotsStatusIsLabelledByItsMarker) {
  const struct Case {
    std::int32_t marker;
    const char* label;
  } cases[] = {{0, "Status"},      {9, "#9  Status"}, {10, "#10 Status"},
               {19, "#19 Status"}, {20, ""},          {-1, ""}};
  for (const Case& c : cases) {
    kernel->value("Marker4", c.marker);
    ComPtr<_CVariable> v = fill("Status_event4");
    EXPECT_EQ(v->Label(), c.label) << c.marker;
    EXPECT_EQ(v->Help(), "Describes a fault,warning or informational event.");
    EXPECT_EQ(v->TypeInfo()->MaxEnumIndex(), 50);
  }
  for (const char* name : {"Status_event", "Status_event_local", "Status_event1"}) {
    ComPtr<_CVariable> v = fill(name);
    EXPECT_EQ(v->TypeInfo()->Size(), 2) << name;
    EXPECT_FALSE(v->Handling(ddvhTWrite)) << name;
    ComPtr<_CType> t = v->TypeInfo();
    EXPECT_EQ(t->Enumerators(32)->Description(), "Unknown");
    EXPECT_EQ(t->Enumerators(41)->Description(), "Unknown");
    EXPECT_EQ(t->Enumerators(50)->Description(), "BC Unknown");
  }
  ComPtr<_CVariable> device = fill("Status_event");
  EXPECT_EQ(device->Label(), "Dev. Status");
  EXPECT_TRUE(device->Class()->ClassInfo(ddvCDevice));
  EXPECT_TRUE(device->Class()->ClassInfo(ddvCDiagnostic));
  ASSERT_EQ(device->PostReadActions()->Count(), 1);
  EXPECT_EQ(device->PostReadActions()->Item(plat::Variant(1))->Name(), "copy_status_event_value");
  EXPECT_EQ(fill("Status_event_local")->PostReadActions()->Count(), 0);
}

TEST_F(KestrelVariables, TheStatusWordsAndTheHeaderShareOneVocabulary) {
  EXPECT_EQ(valuesOf(fill("device_status")), (Values{1, 2, 4, 8, 16, 32, 64, 128}));
  const Values warnings = valuesOf(fill("xmtr_specific_status_1"));
  EXPECT_EQ(warnings.size(), 15u);
  EXPECT_EQ(warnings.front(), 0x4000);  // no warning at 0x8000
  EXPECT_EQ(valuesOf(fill("xmtr_specific_status_0")).size(), 16u);
  EXPECT_EQ(fill("diag_info_bits")->TypeInfo()->BitEnumerators(8)->Help(),
            "Info 1 - consult Factory.");

  Values order{0};
  for (std::int32_t n = 16; n >= 1; --n) order.push_back(n);
  for (std::int32_t n = 31; n >= 17; --n) order.push_back(n);
  ComPtr<_CVariable> led = fill("DTM_Header_LED");
  EXPECT_EQ(valuesOf(led), order);
  ComPtr<_CType> faults = fill("xmtr_specific_status_0")->TypeInfo();
  ComPtr<_CType> warningWord = fill("xmtr_specific_status_1")->TypeInfo();
  for (std::int32_t n = 1; n <= 16; ++n)
    EXPECT_EQ(led->TypeInfo()->Enumerators(n)->Description(),
              faults->BitEnumerators(1 << (n - 1))->Description())
        << n;
  for (std::int32_t n = 17; n <= 31; ++n)
    EXPECT_EQ(led->TypeInfo()->Enumerators(n)->Description(),
              warningWord->BitEnumerators(1 << (n - 17))->Description())
        << n;
  const struct {
    std::int32_t setting;
    bool read, write;
  } handlings[] = {{1, true, false}, {2, false, true}, {0, true, true}, {3, true, true}};
  for (const auto& h : handlings) {
    kernel->value("DTM_LED_Handling", h.setting);
    ComPtr<_CVariable> v = fill("DTM_Header_LED");
    EXPECT_EQ(v->Handling(ddvhTRead), h.read) << h.setting;
    EXPECT_EQ(v->Handling(ddvhTWrite), h.write) << h.setting;
  }
}

TEST_F(KestrelVariables, TheHeaderValueIsAVolumeValidWithTheVolumeMeasurement) {
  for (std::int32_t type : {0, 1}) {
    kernel->value("measure_type", type);
    EXPECT_EQ(valid("header_meas_value"), type == 1);
    EXPECT_EQ(fill("header_meas_value")->Validity(), type == 1);
  }
  EXPECT_TRUE(valid("TankHeight"));
  const struct {
    std::int32_t unit;
    const char* format;
  } formats[] = {{113, ".0f"}, {241, ".0f"}, {41, ".1f"}, {47, ".1f"}};
  for (const auto& f : formats) {
    kernel->value("header_unit", f.unit);
    ComPtr<_CVariable> v = fill("header_meas_value");
    EXPECT_EQ(v->TypeInfo()->DisplayFormat(), f.format) << f.unit;
    EXPECT_EQ(v->Label(), "Volume");
  }
}

TEST_F(KestrelVariables, ThePrimaryValueAndTheTrendsFollowTheUnitsCodesAndSetPoints) {
  const struct {
    std::int32_t code;
    const char* label;
  } labels[] = {{0, "Level"}, {1, "Volume"}, {2, "Distance"}, {3, "Unknown"}};
  for (const auto& l : labels) {
    kernel->value("primary_variable_code", l.code);
    EXPECT_EQ(fill("pv_digital_value")->Label(), l.label) << l.code;
  }
  kernel->value("pv_digital_units", 44);
  EXPECT_EQ(fill("pv_digital_value")->TypeInfo()->DisplayFormat(), ".3f");
  kernel->value("level_units", 44);
  EXPECT_EQ(fill("pv_digital_value")->TypeInfo()->DisplayFormat(), ".2f");

  kernel->value("volume_units", 113);
  kernel->value("vol_set4mA", 500);
  kernel->value("vol_set20mA", 100);
  ComPtr<_CVariable> volume = fill("volume_value_Trend");
  EXPECT_EQ(volume->TypeInfo()->DisplayFormat(), ".0f");
  EXPECT_EQ(volume->TypeInfo()->EditFormat(), "%G");
  EXPECT_EQ(volume->TypeInfo()->MaxValues(0).toR8(), 500.0);
  kernel->value("TankHeight2", 6);
  for (const char* trend : {"level_Trend", "distance_value_Trend"}) {
    ComPtr<_CVariable> v = fill(trend);
    EXPECT_EQ(v->TypeInfo()->MaxValues(0).toR8(), 6.0) << trend;
    EXPECT_EQ(v->TypeInfo()->MinValues(0).toR8(), 0.0) << trend;
  }
  EXPECT_EQ(fill("level_Trend")->PostReadActions()->Item(plat::Variant(1))->Name(),
            "update_header");
  EXPECT_EQ(valuesOf(fill("primary_variable_code")), (Values{0, 1}));
  EXPECT_EQ(valuesOf(fill("fourth_variable_code")), (Values{0, 1, 2, 3}));
  EXPECT_EQ(valuesOf(fill("volume_units")), (Values{40, 41}));
}

TEST_F(KestrelVariables, TankSettingsTakeTheirLengthFormatHandlingAndActions) {
  const struct {
    std::int32_t unit;
    const char* format;
  } formats[] = {{48, ".1f"}, {44, ".2f"}, {45, ".3f"}};
  for (const auto& f : formats) {
    kernel->value("level_units", f.unit);
    for (const char* name :
         {"TankHeight", "TankHeight2", "SensorOffset", "LevelOffset", "PipeID"}) {
      ComPtr<_CVariable> v = fill(name);
      EXPECT_EQ(v->TypeInfo()->DisplayFormat(), f.format) << name << " " << f.unit;
      EXPECT_EQ(v->TypeInfo()->EditFormat(), f.format) << name << " " << f.unit;
    }
  }
  EXPECT_FALSE(fill("TankHeight2")->Handling(ddvhTWrite));
  EXPECT_FALSE(fill("reset_type")->Handling(ddvhTRead));
  EXPECT_FALSE(fill("vol_tbl_type")->Handling(ddvhTWrite));
  EXPECT_EQ(valuesOf(fill("TankTop")), (Values{1, 2, 3, 4, 0}));
  EXPECT_EQ(valuesOf(fill("measure_type")), (Values{0, 1}));
  EXPECT_EQ(valuesOf(fill("reset_type")), (Values{0, 1, 2, 3, 4, 5, 6}));
  ComPtr<_CVariable> height = fill("TankHeight");
  EXPECT_EQ(height->PostReadActions()->Item(plat::Variant(1))->Name(), "sync1");
  EXPECT_EQ(height->PostEditActions()->Item(plat::Variant(1))->Name(), "sync1");
  EXPECT_EQ(fill("TankHeight2")->PostReadActions()->Count(), 0);
  EXPECT_EQ(fill("ConversionFactor")->TypeInfo()->EditFormat(), "4i");
}

}  // namespace
