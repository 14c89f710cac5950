// The bar graph's markers of the recent and the overall extremes, on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "platform/com/classes.h"
#include "platform/draw/font_object.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control.h"
#include "stdctrl/observe/src/bar_graph.h"
#include "stdctrl/observe/src/chart_members.h"
#include "stdctrl/observe/tests/observe_fixture.h"
#include "testing/registered_servers.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

constexpr double kMarkNaN = std::numeric_limits<double>::quiet_NaN();

class MarkersTest : public observe_fixture::ObserveHostTest {
 protected:
  MarkersTest() {
    g = add<ctrlBarGraph>(kBarGraphProgId, "Graph", plat::RECT{0, 0, 300, 100});
    g->IndicatorsVisible(true);
    g->SetRange(0, 100);
    ui.pump();
  }
  // Left edge of a marker, or nothing while it is hidden.
  std::optional<double> marker(std::string_view name) {
    plat::ControlHost& c = g->Controls();
    if (!c.Visible(name)) return std::nullopt;
    EXPECT_EQ(c.Top(name), 0) << name;
    return c.Left(name);
  }
  std::optional<std::array<double, 3>> line(std::string_view name) {
    plat::ControlHost& c = g->Controls();
    if (!c.Visible(name)) return std::nullopt;
    plat::Unknown* l = c.Item(name);
    EXPECT_EQ(plat::getProperty(l, "Y1").toR8(), plat::getProperty(l, "Y2").toR8());
    return std::array<double, 3>{plat::getProperty(l, "X1").toR8(),
                                 plat::getProperty(l, "X2").toR8(),
                                 plat::getProperty(l, "Y1").toR8()};
  }
  // The left edge a number's marker takes on 0 to 100 over the axis from 20 to 280.
  static double at(double v) { return 20 + v * 2.6 - 6; }
  void seconds(std::uint64_t s) { ui.clock().advance(s * 1000); }

  testing_support::RegisteredServers chart_{{"CURVIXLib"}};
  ctrlBarGraph* g = nullptr;
};

TEST_F(MarkersTest, TheFirstNumberPutsAllFourMarkersOnOneSpot) {
  for (const char* name : {"ImgTempMin", "ImgTempMax", "ImgFullMin", "ImgFullMax"})
    EXPECT_FALSE(marker(name)) << "nothing before the first number";
  g->Value(50);
  for (const char* name : {"ImgTempMin", "ImgTempMax", "ImgFullMin", "ImgFullMax"})
    EXPECT_EQ(marker(name), at(50)) << name;
  EXPECT_EQ(line("lnRangeTemp"), (std::array<double, 3>{150, 150, 4}));
  EXPECT_EQ(line("lnRangeFull"), (std::array<double, 3>{150, 150, 1}));
  EXPECT_EQ(plat::getProperty(g->Controls().Extender("ImgTempMax").get(), "ToolTipText").toText(),
            "50.0")
      << "in the bar's format";
}

TEST_F(MarkersTest, ANumberShown300SecondsAgoCountsAnd301DoNot) {
  g->Value(10);
  seconds(300);
  g->Value(50);
  EXPECT_EQ(marker("ImgTempMin"), at(10)) << "300 seconds old";
  EXPECT_EQ(marker("ImgTempMax"), at(50));
  seconds(1);
  g->Value(40);
  EXPECT_EQ(marker("ImgTempMin"), at(40)) << "301 seconds old: gone";
  EXPECT_EQ(marker("ImgTempMax"), at(50));
  EXPECT_EQ(marker("ImgFullMin"), at(10)) << "overall since the start";
  EXPECT_EQ(line("lnRangeTemp"), (std::array<double, 3>{at(40) + 6, at(50) + 6, 4}));
  EXPECT_EQ(line("lnRangeFull"), (std::array<double, 3>{at(10) + 6, at(50) + 6, 1}));
}

TEST_F(MarkersTest, MarkersBeyondTheEdgesStopTwelvePixelsOut) {
  g->Value(200);
  g->Value(-100);
  EXPECT_EQ(marker("ImgFullMax"), 312);
  EXPECT_EQ(marker("ImgFullMin"), -12);
  EXPECT_EQ(line("lnRangeFull"), (std::array<double, 3>{-6, 318, 1}));
}

TEST_F(MarkersTest, NumbersThatAreNotFiniteReachOnlyTheBar) {
  g->Value(30);
  g->Value(kMarkNaN);
  g->Value(std::numeric_limits<double>::infinity());
  EXPECT_EQ(marker("ImgFullMin"), at(30));
  EXPECT_EQ(marker("ImgFullMax"), at(30));
  EXPECT_TRUE(std::isinf(g->Value()));
}

TEST_F(MarkersTest, BelowTwoHundredFortyPixelsAllAreHiddenUntilWiderAgain) {
  g->Value(30);
  g->Value(60);
  form.Controls().Move("Graph", 0, 0, 239 * 15, 1500);
  ui.pump();
  for (const char* name : {"ImgTempMin", "ImgTempMax", "ImgFullMin", "ImgFullMax"})
    EXPECT_FALSE(marker(name)) << name;
  EXPECT_FALSE(line("lnRangeTemp"));
  EXPECT_FALSE(line("lnRangeFull"));
  form.Controls().Move("Graph", 0, 0, 300 * 15, 1500);
  ui.pump();
  EXPECT_EQ(marker("ImgTempMin"), at(30));
  EXPECT_EQ(marker("ImgFullMax"), at(60));
}

TEST_F(MarkersTest, SwitchingTheMarkingOffAndOnForgetsEveryExtreme) {
  g->Value(10);
  g->Value(90);
  g->IndicatorsVisible(false);
  EXPECT_FALSE(marker("ImgFullMin"));
  EXPECT_EQ(g->ScaleHeight(), 56 + 2) << "the band shrinks without markers";
  g->Value(20);
  g->IndicatorsVisible(true);
  EXPECT_FALSE(marker("ImgFullMin")) << "until the next number";
  g->Value(50);
  for (const char* name : {"ImgTempMin", "ImgTempMax", "ImgFullMin", "ImgFullMax"})
    EXPECT_EQ(marker(name), at(50)) << name;
}

// An axis that cannot place numbers above 1000: everything else as the chart's.
struct _RefusingScale : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5AF1}",
                       "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5AF2}");
};
class RefusingScale final : public plat::UserControl, public _RefusingScale {
 public:
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == plat::IDispatch::iid || iid == _RefusingScale::iid) {
      *out = static_cast<_RefusingScale*>(this);
      AddRef();
      return plat::S_OK;
    }
    return plat::UserControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }
  plat::HRESULT GetIDsOfNames(std::string_view, plat::DispId*) override {
    return plat::DISP_E_UNKNOWNNAME;
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t flags, std::vector<plat::Variant>& args,
                       plat::Variant* result) override {
    if (id == chart::kValueToPoint) {
      const double v = args[1].deref().toR8();
      const bool placed = v <= 1000;
      if (placed) {
        args[2].assign(plat::Variant(20 + v * 2.6));
        args[3].assign(plat::Variant(0.0));
      }
      if (result) *result = plat::Variant(placed);
      return plat::S_OK;
    }
    if (id == chart::kFont) {
      if (result) *result = plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(font_));
      return plat::S_OK;
    }
    if (flags & plat::DISPATCH_PROPERTYPUT)
      values_[id] = args.back().deref();
    else if (result)
      *result = values_.count(id) ? values_[id] : plat::Variant(0.0);
    return plat::S_OK;
  }

 private:
  std::map<plat::DispId, plat::Variant> values_;
  plat::ComPtr<plat::IFontObject> font_ = plat::makeFont();
};

TEST(BarGraphMarkers, APairTheAxisCannotPlaceIsHiddenAlone) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::UiHarness ui;
  // The double stands in for the chart's class while the test runs (a ProgID already present
  // keeps its first class).
  std::optional<plat::ClassEntry> chartScale;
  if (const auto loaded = plat::findClass(chart::kScaleProgId)) {
    chartScale = *loaded;
    plat::removeClass(loaded->clsid);
  }
  plat::addClass(plat::classEntry<RefusingScale, _RefusingScale>("Scale", chart::kScaleProgId));
  {
    plat::Form form;
    form.Move(0, 0, 6000, 3000);
    form.Show();
    plat::AddOptions options;
    const plat::RECT place{0, 0, 300, 100};
    options.place = &place;
    auto* g = dynamic_cast<ctrlBarGraph*>(form.Controls().Add(kBarGraphProgId, "Graph", options));
    ASSERT_TRUE(g);
    g->IndicatorsVisible(true);
    g->Value(5000);  // placed by no axis
    ui.clock().advance(301 * 1000);
    g->Value(10);
    plat::ControlHost& c = g->Controls();
    EXPECT_TRUE(c.Visible("ImgTempMin"));
    EXPECT_TRUE(c.Visible("ImgTempMax"));
    EXPECT_TRUE(c.Visible("lnRangeTemp"));
    EXPECT_EQ(c.Left("ImgTempMin"), 20 + 26 - 6);
    EXPECT_FALSE(c.Visible("ImgFullMin"));
    EXPECT_FALSE(c.Visible("ImgFullMax"));
    EXPECT_FALSE(c.Visible("lnRangeFull"));
  }
  plat::removeClass(_RefusingScale::clsid);
  if (chartScale) plat::addClass(*chartScale);
}

}  // namespace
