// The host variables as the kernel computes them: labels, types, enumerators, ranges, defaults
// and the validity rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stdlib/hostdata/host_catalogue.h"
#include "stdlib/hostdata/tests/host_fixture.h"
#include "stdlib/infra/dd_constants.h"

namespace hostdata_tests {
namespace {

namespace Catalogue = VXRHCRVH__000Vav::HostCatalogue;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

class HostCatalogueTest : public ::testing::Test, public HostModel {
 protected:
  void SetUp() override { initializeDB(); }
  // The catalogue's attributes on a new variable (the driver owns two of the names, so the
  // record is applied directly).
  ComPtr<_CVariable> computed(std::string_view name) {
    auto v = create<_CVariable>();
    v->Definition(def(name).get());
    for (const auto& record : Catalogue::hostVariables())
      if (record.name == name) Catalogue::applyHostVariable(record, kernel.get(), v.get());
    return v;
  }
  std::vector<std::int32_t> enumeratorValues(std::string_view name) {
    std::vector<std::int32_t> out;
    ComPtr<_CEnumeratorSet> set = computed(name)->TypeInfo()->EnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
    return out;
  }
};

TEST_F(HostCatalogueTest, EveryHostVariableIsLocalWithALabel) {
  for (const auto& record : Catalogue::hostVariables()) {
    ComPtr<_CVariable> v = computed(record.name);
    EXPECT_TRUE(v->Class()->ClassInfo(ddvCLocal)) << record.name;
    EXPECT_FALSE(v->Class()->ClassInfo(ddvCDevice)) << record.name;
    EXPECT_FALSE(v->Label().empty()) << record.name;
  }
}

TEST_F(HostCatalogueTest, MaxEnumIndexIsTheLargestValueNotTheCount) {
  const struct {
    std::string_view name;
    std::int32_t max;
  } cases[] = {{"__VXR__StaticAvailTime", 3600}, {"__VXR__InterfaceVersion", 252},
               {"__VXR__DTMOnlineState", 100},   {"__VXR__DynAvailTime", 60},
               {"__VXR__FDTDTMState", 11},       {"__VXR__OnlineMode", 2}};
  for (const auto& c : cases)
    EXPECT_EQ(computed(c.name)->TypeInfo()->MaxEnumIndex(), c.max) << c.name;
}

TEST_F(HostCatalogueTest, EnumeratorsKeepTheirListedOrder) {
  EXPECT_THAT(enumeratorValues("__VXR__DTMOnlineState"),
              ElementsAreArray({0, 1, 2, 3, 20, 21, 10, 11, 100}));
  EXPECT_THAT(enumeratorValues("__VXR__InterfaceVersion"), ElementsAreArray({252, 0, 1}));
}

TEST_F(HostCatalogueTest, OnlineStateShowsNotConnectedForZeroAndOne) {
  ComPtr<_CEnumeratorSet> set = computed("__VXR__DTMOnlineState")->TypeInfo()->EnumeratorSet();
  EXPECT_THAT(set->FindItem(0)->Description(), StartsWith("Not Connected|"));
  EXPECT_THAT(set->FindItem(1)->Description(), StartsWith("Not Connected|"));
  EXPECT_EQ(computed("__VXR__DTMOnlineState")->Label(), computed("__VXR__OnlineMode")->Label());
}

TEST_F(HostCatalogueTest, RetryNumberRangesFromFiveToAHundred) {
  ComPtr<_CVariable> v = computed("__VXR__RETRYNO");
  ComPtr<_CType> t = v->TypeInfo();
  EXPECT_EQ(t->Kind(), ddvTUnsigned);
  EXPECT_EQ(t->Size(), 1);
  EXPECT_EQ(t->MaxRangeNo(), 1);
  EXPECT_EQ(t->MinValues(1).vt(), plat::VT_I2);
  EXPECT_EQ(t->MinValues(1).toI4(), 5);
  EXPECT_EQ(t->MaxValues(1).toI4(), 100);
  EXPECT_EQ(v->DefaultValue().toI4(), 5);
  EXPECT_EQ(v->Help(), "The number of retry read variables, when the device is busy");
}

TEST_F(HostCatalogueTest, BusCategoriesAreIdentifiersAsTheFrameWritesThem) {
  ComPtr<_CEnumeratorSet> set = computed("__VXR__BUSCATEGORY")->TypeInfo()->EnumeratorSet();
  EXPECT_EQ(set->FindItem(5)->Description(), "E7584C3F-B457-404d-AC58-CFEB3D3245BB");
  EXPECT_EQ(set->FindItem(5)->Help(), "P2P");
  EXPECT_EQ(set->FindItem(1)->Description(), "036D1498-387B-11D4-86E1-00E0987270B9");
}

TEST_F(HostCatalogueTest, ProgressSubtitleHasALabelAndNoType) {
  ComPtr<_CVariable> v = computed("__VXR__ProgressSubTitle");
  EXPECT_EQ(v->Label(), VXRHCRVH__000Vav::DDConstants::GetResString(1802));
  EXPECT_EQ(v->TypeInfo()->Kind(), ddvTUndefined);
  EXPECT_TRUE(v->DefaultValue().isEmpty());
}

TEST_F(HostCatalogueTest, DefaultsKeepTheirListedWidth) {
  const struct {
    std::string_view name;
    plat::VarType vt;
    double value;
  } cases[] = {{"__VXR__InterfaceVersion", plat::VT_I4, 252},
               {"__VXR__DATASETSTATE", plat::VT_I4, 0},
               {"__VXR__ProgressValue", plat::VT_R8, -1.0},
               {"__VXR__RefreshOnConnect", plat::VT_I2, 1},
               {"__VXR__VXRsingleStorage_RECONNECTRETRYNO", plat::VT_I2, 2}};
  for (const auto& c : cases) {
    const plat::Variant d = computed(c.name)->DefaultValue();
    EXPECT_EQ(d.vt(), c.vt) << c.name;
    EXPECT_EQ(d.toR8(), c.value) << c.name;
  }
  EXPECT_EQ(computed("__VXR__FDTUserName")->DefaultValue().vt(), plat::VT_BSTR);
}

TEST_F(HostCatalogueTest, RefreshOnConnectIsValidOnlyWhileTheInterfaceIsFdt12) {
  const struct {
    std::int32_t version;
    bool valid;
  } cases[] = {{252, false}, {0, false}, {1, true}};
  ComPtr<_CDefinition> version = def("__VXR__InterfaceVersion");
  for (const auto& c : cases) {
    db->WriteValue(version.get(), plat::Variant(c.version));
    db->SetVariableAvailable(version.get(), true);
    EXPECT_EQ(computed("__VXR__RefreshOnConnect")->Validity(), c.valid) << c.version;
  }
  EXPECT_TRUE(computed("__VXR__OnlineMode")->Validity());
}

}  // namespace
}  // namespace hostdata_tests
