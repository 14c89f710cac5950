// The observe page in the online window of a Vireo 3x R2 function, its device emulated on the
// frame's channel: the GUI container hosts the page, and the GUI manager's own observed-data
// cycle, on the manual clock, reads the page's variables from the device, so that its bars
// follow the device's values.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stdctrl/observe/src/bar_graph.h"
#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/tests/bar_holder_probe.h"
#include "stdctrl/observe/tests/observe_page_probe.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"

namespace {

using namespace VXRHCRVH__000Ctrl;
using plat::ComPtr;

constexpr std::string_view kObserveFunction = "70";
constexpr std::string_view kObservedMenu = "DTM_DynamicParameters";
constexpr std::int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kMagenta = 0xFF00FF, kYellow = 0x00FFFF;

class OnlineObservePageTest : public param_tests::ParamPageTest {
 protected:
  static void SetUpTestSuite() { registerServers({"CURVIXLib"}); }
  // The online window of a function of the Vireo's registry key that opens its dynamic
  // parameters on the observe page, and that page.
  ctrlObserve* openObserve() {
    driverFunction(param_tests::kVireoServer, "Observe", 70, true, kObservedMenu, kObserveProgId);
    openOnline(kObserveFunction);
    if (HasFatalFailure()) return nullptr;
    for (const std::string& k : VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container))
      if (auto* p = dynamic_cast<ctrlObserve*>(container->Controls().Item(k))) return p;
    ADD_FAILURE() << "no observe page";
    return nullptr;
  }
  // The GUI manager's cycles for a while of the manual clock.
  static void cycles(int seconds) {
    for (int i = 0; i < seconds * 10; ++i) plat::pumpMessagesFor(100);
  }
  // Cycles until every shown bar's variable is available (at most a minute).
  static bool allRead(ctrlObserve* p) {
    for (int s = 0; s < 60; ++s) {
      bool all = true;
      for (const auto& b : p->Bars()) {
        ComPtr<VXRHartTypes::_CVariable> v = b->CurrentVariable();
        if (b->BarVisible() && v && v->Validity() && !v->GetAvailablePlain()) all = false;
      }
      if (all) return true;
      cycles(1);
    }
    return false;
  }
  double deviceValue(std::string_view name) {
    return std::stod(line->device.driver()->value(name));
  }
  // The left edge of a marker of a bar graph, or nothing while it is hidden.
  static std::optional<double> marker(_ctrlBarGraph* graph, std::string_view name) {
    auto* g = dynamic_cast<ctrlBarGraph*>(graph);
    if (!g || !g->Controls().Visible(name)) return std::nullopt;
    return g->Controls().Left(name);
  }
};

TEST_F(OnlineObservePageTest, TheGuiManagersCycleKeepsTheBarsOnTheDevicesValues) {
  ctrlObserve* p = openObserve();
  ASSERT_TRUE(p);
  EXPECT_EQ(ObservePageProbe::startMenu(*p), kObservedMenu);
  std::vector<std::string> names;
  std::vector<std::int32_t> colors;
  for (const auto& b : p->Bars()) {
    names.push_back(b->Index());
    colors.push_back(b->BarColor());
  }
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names.front(), "level_value") << "in menu order";
  EXPECT_EQ(std::vector<std::int32_t>(colors.begin(), colors.begin() + 4),
            (std::vector<std::int32_t>{kRed, kGreen, kMagenta, kYellow}));
  EXPECT_FALSE(p->LockUpdate());

  // The container's refresh told the GUI manager what the page observes; its cycle reads it.
  ASSERT_TRUE(allRead(p)) << "the cycle reads every observed variable";
  ctrlBarHolder* level = p->bar("level_value");
  ASSERT_TRUE(level);
  const double first = deviceValue("level_value");
  EXPECT_NEAR(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level)->Value(), first, 1e-4)
      << "the device's level";
  double low = 0, high = 0;
  level->GetRange(low, high);
  EXPECT_LT(low, first);
  EXPECT_GT(high, first) << "the range taken from the first value";
  for (const auto& b : p->Bars()) {
    if (!b->BarVisible() || !b->CurrentVariable() || !b->CurrentVariable()->Validity()) continue;
    EXPECT_TRUE(b->CurrentVariable()->GetAvailablePlain()) << b->Index();
  }

  // The device's level rises: a later cycle moves the bar and the marker of the recent largest
  // value, and keeps the range.
  const std::optional<double> minBefore =
      marker(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level), "ImgTempMin");
  const std::optional<double> maxBefore =
      marker(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level), "ImgTempMax");
  const double risen = first + (high - first) / 2;
  line->device.driver()->setValue("level_value", std::to_string(risen));
  double shown = VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level)->Value();
  for (int s = 0; s < 60 && std::abs(shown - risen) > 1e-3; ++s) {
    cycles(1);
    shown = VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level)->Value();
  }
  EXPECT_NEAR(shown, risen, 1e-3) << "the bar follows the device";
  // The markers of the recent smallest and largest values stood together at the first value;
  // the largest one moves up the axis with the level, the smallest one stays.
  ASSERT_TRUE(minBefore && maxBefore) << "the markers are on";
  EXPECT_NEAR(*minBefore, *maxBefore, 1);
  const std::optional<double> minAfter =
      marker(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level), "ImgTempMin");
  const std::optional<double> maxAfter =
      marker(VXRHCRVH__000Ctrl::BarHolderProbe::barGraph(*level), "ImgTempMax");
  ASSERT_TRUE(minAfter && maxAfter);
  EXPECT_NEAR(*minAfter, *minBefore, 1);
  EXPECT_GT(*maxAfter, *minAfter + 20) << "the largest marker moved up the axis";
  double lowAfter = 0, highAfter = 0;
  level->GetRange(lowAfter, highAfter);
  EXPECT_EQ(lowAfter, low);
  EXPECT_EQ(highAfter, high);
}

}  // namespace
