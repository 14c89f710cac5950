// The driver on the library's real kernel: the attributes, validity and arrays the kernel
// computes through it, with the kernel's reads counted.
#include <gtest/gtest.h>

#include <string>

#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

class VireoOnTheKernel : public ::testing::Test, public vireo_tests::VireoKernelModel {
 protected:
  void holds(std::string_view name, std::int32_t value) {
    VireoKernelModel::holds(name, plat::Variant(value));
  }
  ComPtr<VXRHartComps::IDDDataModel> dm =
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E50202.DDDataModel"));
  ComPtr<_CVariable> variable(std::string_view name) {
    return kernel->GetVariable(def(name).get());
  }
  std::string elementAt(_CArray* array, std::int32_t index) {
    ComPtr<_CObject> o = kernel->ReadArrayElement(array, plat::Variant(index));
    return o ? o->ObjectDefinition()->Name() : std::string("-");
  }
};

TEST_F(VireoOnTheKernel, TimesTakeTheUnitOfTheirRowAndRowsTheLabelOfTheirMarker) {
  holds("Occurred_units14", 52);
  holds("Marker7", 12);
  EXPECT_EQ(variable("Time_Occurred14")->ConstantUnit(), "h");
  EXPECT_EQ(variable("Status_event7")->Label(), "#12 Status");
  // A unit that holds no value reads its first enumerator, seconds.
  EXPECT_EQ(variable("Duration3")->ConstantUnit(), "s");
}

TEST_F(VireoOnTheKernel, SettingsCopyTheirTextsThroughTheKernel) {
  ComPtr<_CType> t = variable("write_protect")->TypeInfo();
  EXPECT_EQ(t->EnumeratorSet()->Count(), 3);
  EXPECT_EQ(t->Enumerators(0)->Description(), "No|fr|Non|de|Nein|kt|iie");
  EXPECT_EQ(t->Enumerators(251)->Description(), "None|fr|Aucun|de|Keine|kt|nasi");
  EXPECT_EQ(variable("transfer_function")->TypeInfo()->Enumerators(0)->Description(),
            "Linear|fr|Linéaire|de|Linear|kt|rinia");
}

TEST_F(VireoOnTheKernel, IndexVariablesChooseAmongTheirArraysElements) {
  auto domainOf = [&](std::string_view name) {
    ComPtr<_CValueSet> d = variable(name)->TypeInfo()->Domain();
    std::vector<std::int32_t> values;
    for (std::int32_t i = 1; i <= d->Count(); ++i) values.push_back(d->Item(i).toI4());
    return values;
  };
  EXPECT_EQ(domainOf("device_variable_code"), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(domainOf("device_variable_code_4"), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(domainOf("device_variable_trim_code"), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(variable("device_variable_trim_code")->TypeInfo()->ArrayObject()->Elements()->Count(),
            1);
  // Quality and family status take their texts from the device variables' status tables.
  ComPtr<_CType> pdq = variable("ifcvol_PDQ")->TypeInfo();
  EXPECT_EQ(pdq->Enumerators(2)->Description(), "Manual / Fixed");
  EXPECT_EQ(variable("ifcvol_PDQ")->Label(), "Volume PDQ");
  ComPtr<_CBitEnumerator> more = variable("ifclvl_Status")->TypeInfo()->BitEnumerators(8);
  EXPECT_EQ(more->Description(), "More device family status available");
  EXPECT_TRUE(more->Status()->Other(ddsoTMore));
  EXPECT_EQ(more->Status()->Output()->Count(), 0);
  EXPECT_EQ(variable("volume_Family")->TypeInfo()->Enumerators(250)->Description(),
            "Not used|fr|Non utilisé|de|Nicht benutzt|kt|misiyou");
}

TEST_F(VireoOnTheKernel, StatusBitsTakeTheirTextsAndRatings) {
  ComPtr<_CType> s0 = variable("standardized_status_0")->TypeInfo();
  EXPECT_EQ(s0->MaxBitEnumIndex(), 64);
  ComPtr<_CBitEnumerator> watchdog = s0->BitEnumerators(8);
  EXPECT_EQ(watchdog->Description(), "Watchdog reset executed");
  EXPECT_EQ(watchdog->Help(), "");
  EXPECT_TRUE(watchdog->Status()->Other(ddsoTHardware));
  EXPECT_TRUE(watchdog->Status()->Other(ddsoTSoftware));
  EXPECT_FALSE(watchdog->Status()->Other(ddsoTMisc));

  ComPtr<_CType> device = variable("device_status")->TypeInfo();
  ComPtr<_CBitEnumerator> fixed = device->BitEnumerators(8);
  ASSERT_EQ(fixed->Status()->Output()->Count(), 1);
  EXPECT_TRUE(variable("device_status")
                  ->TypeInfo()
                  ->BitEnumerators(0x40)
                  ->Status()
                  ->Other(ddsoTIgnoreInHandheld));
  ComPtr<_CType> comm = variable("comm_status")->TypeInfo();
  EXPECT_FALSE(comm->BitEnumerators(1));
  EXPECT_TRUE(comm->BitEnumerators(2));
  EXPECT_EQ(variable("device_flags")->TypeInfo()->BitEnumerators(1)->Description(),
            "Multisnsr dev|fr|App multicapt|de|Multisens.-Ger.|kt|maruti sennsa debaisu");
  EXPECT_FALSE(variable("device_flags")->TypeInfo()->BitEnumerators(1)->Status());
  ComPtr<_CType> faults = variable("device_specific_status_0")->TypeInfo();
  EXPECT_EQ(faults->BitEnumeratorSet()->Count(), 16);
  EXPECT_TRUE(faults->BitEnumerators(0x8000)->Status()->Other(ddsoTSelfCorrecting));
}

TEST_F(VireoOnTheKernel, ValidityFollowsMeasTypeAndThePrimaryVariable) {
  const struct {
    std::int32_t measType, pv;
    bool strapping, interfaceLevel, levelRange, volumeRange;
  } cases[] = {{0, 0, false, false, true, false},
               {1, 1, true, false, false, true},
               {2, 2, false, true, true, false},
               {3, 3, true, true, false, true},
               {7, 250, false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.measType);
    holds("MeasType", c.measType);
    holds("primary_variable_code", c.pv);
    auto check = [&](const char* name, bool valid) {
      auto v = create<_CVariable>();
      EXPECT_EQ(dm->ComputeVarValidity(kernel.get(), model.get(), name, v.get()), valid) << name;
    };
    check("LvlPt01", c.strapping);
    check("VolPt20", c.strapping);
    check("volume_value_header", c.strapping);
    check("IfcMedium", c.interfaceLevel);
    check("upperRange_value_1", c.levelRange);
    check("lowerRange_value_2", c.volumeRange);
  }
}

TEST_F(VireoOnTheKernel, ArraysFindTheirElementsByIndex) {
  ComPtr<_CArray> x = kernel->GetArray(def("xvalues", ddoKArrayDef).get());
  ASSERT_TRUE(x);
  EXPECT_EQ(x->Elements()->Count(), 384);
  EXPECT_EQ(elementAt(x.get(), 1), "echoXval1");
  EXPECT_EQ(elementAt(x.get(), 384), "echoXval384");
  EXPECT_EQ(elementAt(x.get(), 0), "-");
  EXPECT_EQ(elementAt(x.get(), 385), "-");
  EXPECT_EQ(x->Label(), "");

  ComPtr<_CArray> rows = kernel->GetArray(def("event_row", ddoKArrayDef).get());
  EXPECT_EQ(elementAt(rows.get(), 0), "EventRow1");
  EXPECT_EQ(elementAt(rows.get(), 9), "EventRow10");
  EXPECT_EQ(elementAt(rows.get(), 10), "-");

  ComPtr<_CArray> loop = kernel->GetArray(def("loop_warning_variables", ddoKArrayDef).get());
  EXPECT_EQ(elementAt(loop.get(), 36), "LvlPt01");
  EXPECT_EQ(elementAt(loop.get(), 75), "VolPt20");

  ComPtr<_CArray> markers = kernel->GetArray(def("MarkerArray", ddoKArrayDef).get());
  EXPECT_EQ(elementAt(markers.get(), 19), "Marker19");
  EXPECT_EQ(elementAt(markers.get(), 0), "-");
}

}  // namespace
