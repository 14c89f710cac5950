// The trend page on the Vireo 3x R2's "trend_chart_menu", opened by a registry function of the
// driver on its offline model: the menu's first six valid variables become the curves.
#include <gtest/gtest.h>

#include "interfaces/hartcomps/kernel.h"
#include "platform/draw/text_metric.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/trend/src/trend_chart.h"
#include "stdctrl/trend/tests/vireo_trend_window.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace {

using plat::ComPtr;
using plat::Variant;
namespace tc = VXRHCRVH__000Ctrl::trend;

class VireoTrendTest : public ::testing::Test {
 protected:
  testing_support::RegisteredServers servers_{trend_fixture::kVireoTrendServers};
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  trend_fixture::VireoTrendWindow vireo;
};

TEST_F(VireoTrendTest, TheTrendMenusFirstSixValidVariablesBecomeTheCurvesInMenuOrder) {
  VXRHCRVH__000Ctrl::ctrlStdTrend* page = vireo.page();
  ASSERT_NE(page, nullptr);
  // What the menu offers, read from the window's model.
  ComPtr<VXRHartComps::IDDComponents> model = vireo.container->ComponentModel();
  auto menuDefinition = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  menuDefinition->Initialize("trend_chart_menu", VXRHartTypes::ddoKMenuDef);
  ComPtr<VXRHartTypes::_CMenuItemList> items =
      model->DDKernelExtension()->GetMenu(menuDefinition.get())->Items();
  std::vector<ComPtr<VXRHartTypes::_CVariable>> expected;
  for (std::int32_t k = 1; k <= items->Count() && expected.size() < 6; ++k) {
    ComPtr<VXRHartTypes::_CDefinition> d = items->Item(Variant(k))->Definition();
    if (d->Kind() != VXRHartTypes::ddoKVariableDef) continue;
    ComPtr<VXRHartTypes::_CVariable> v = model->DDKernelExtension()->GetVariable(d.get());
    if (v && v->Validity()) expected.push_back(v);
  }
  ASSERT_EQ(expected.size(), 6u);
  const auto& vars = page->curveVariables();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(vars[static_cast<std::size_t>(i)]);
    EXPECT_EQ(vars[static_cast<std::size_t>(i)]->Definition()->Name(),
              expected[static_cast<std::size_t>(i)]->Definition()->Name());
    const std::string label =
        VXRHCRVH__000Ctrl::ToolsModule::GetLangText(expected[static_cast<std::size_t>(i)]->Label());
    EXPECT_EQ(tc::get(page->chart(), tc::id::CurveLabel, {Variant(i)}).toText(), label);
    EXPECT_EQ(tc::get(page->chart(), tc::id::ScaleTitle, {Variant(i + 1)}).toText().rfind(label, 0),
              0u);
    EXPECT_EQ(tc::get(page->chart(), tc::id::CurveScale, {Variant(i)}).toI4(), i + 1);
  }
  EXPECT_FALSE(static_cast<VXRHCRVH__000Vav::IGuiCtrl*>(page)->Title().empty());
}

}  // namespace
