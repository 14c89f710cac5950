// The trend page on the Vireo 3x R2's "trend_chart_menu", opened by a registry function of the
// driver in a function window of the parameter pages' fixture: the menu's first six valid
// variables become the curves; online, on the emulated device, the GUI manager's own refresh
// cycle feeds them on the manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/text.h"
#include "platform/win/prompt.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/trend/src/std_trend.h"
#include "stdctrl/trend/src/trend_chart.h"
#include "stdctrl/trend/src/trend_data_file.h"
#include "stdctrl/trend/tests/chart_time.h"
#include "stdctrl/trend/tests/trend_page_probe.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"

namespace {

using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Ctrl::ctrlStdTrend;
using VXRHCRVH__000Ctrl::TrendPageProbe;
using VXRHCRVH__000Ctrl::ToolsModule::GetLangText;
namespace tc = VXRHCRVH__000Ctrl::trend;

constexpr std::string_view kTrendFunction = "20";

class VireoTrendTest : public param_tests::ParamPageTest {
 protected:
  static void SetUpTestSuite() { registerServers({"CURVIXLib"}); }

  // The driver's function that shows "trend_chart_menu" on a trend page.
  static void trendFunction(bool online) {
    driverFunction(param_tests::kVireoServer, "Trend", 20, online, "trend_chart_menu",
                   VXRHCRVH__000Ctrl::kStdTrendProgId);
  }
  // The window's trend page, its first refresh done.
  ctrlStdTrend* trendPage() {
    const std::vector<std::string> keys =
        VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container);
    if (keys.empty()) return nullptr;
    return dynamic_cast<ctrlStdTrend*>(container->Controls().Item(keys.front()));
  }
  // The first six valid variables of the menu, read from the window's model.
  std::vector<ComPtr<VXRHartTypes::_CVariable>> menuCurves() {
    ComPtr<VXRHartComps::IDDComponents> model = container->ComponentModel();
    auto menu = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    menu->Initialize("trend_chart_menu", VXRHartTypes::ddoKMenuDef);
    ComPtr<VXRHartTypes::_CMenuItemList> items =
        model->DDKernelExtension()->GetMenu(menu.get())->Items();
    std::vector<ComPtr<VXRHartTypes::_CVariable>> valid;
    for (std::int32_t k = 1; k <= items->Count() && valid.size() < 6; ++k) {
      ComPtr<VXRHartTypes::_CDefinition> d = items->Item(Variant(k))->Definition();
      if (d->Kind() != VXRHartTypes::ddoKVariableDef) continue;
      ComPtr<VXRHartTypes::_CVariable> v = model->DDKernelExtension()->GetVariable(d.get());
      if (v && v->Validity()) valid.push_back(v);
    }
    return valid;
  }
  // The scale title a variable's curve shows: "Label [unit]", the variable unit first, without
  // the blanks of the unit's text (the Vireo's percent is "% ": "%Range [%]").
  static std::string scaleTitleOf(VXRHartTypes::_CVariable* v) {
    const std::string label = GetLangText(v->Label());
    std::string unit = GetLangText(v->VariableUnit());
    if (unit.empty()) unit = GetLangText(v->ConstantUnit());
    return unit.empty() ? label : label + " [" + plat::Trim(unit) + "]";
  }
  // Checks that curves 0 to 5 show the menu's first six valid variables, labelled.
  void expectMenuCurves(ctrlStdTrend* p) {
    const std::vector<ComPtr<VXRHartTypes::_CVariable>> expected = menuCurves();
    ASSERT_EQ(expected.size(), 6u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      const int curve = static_cast<int>(i);
      ASSERT_TRUE(TrendPageProbe::curveVariables(*p)[i]);
      EXPECT_EQ(TrendPageProbe::curveVariables(*p)[i]->Definition()->Name(),
                expected[i]->Definition()->Name());
      EXPECT_EQ(chartGet(p, tc::id::CurveLabel, {Variant(curve)}).toText(),
                GetLangText(expected[i]->Label()));
      EXPECT_EQ(chartGet(p, tc::id::ScaleTitle, {Variant(curve + 1)}).toText(),
                scaleTitleOf(expected[i].get()));
      EXPECT_EQ(chartGet(p, tc::id::CurveScale, {Variant(curve)}).toI4(), curve + 1);
    }
  }

  static Variant chartGet(ctrlStdTrend* p, plat::DispId id, std::initializer_list<Variant> a = {}) {
    return tc::get(p->chart(), id, a);
  }
  static std::int32_t points(ctrlStdTrend* p, int curve) {
    return chartGet(p, tc::id::CurvePointCount, {Variant(curve)}).toI4();
  }
  // Point k (from 1) of a curve: its value and status.
  static std::pair<double, std::int32_t> point(ctrlStdTrend* p, int curve, int k) {
    double value = 0;
    std::int32_t status = 0;
    tc::call(p->chart(), tc::id::GetPointValue,
             {Variant(curve), Variant(k), Variant::byRef(&value), Variant::byRef(&status),
              Variant(false), Variant(1)});
    return {value, status};
  }
  // The stored variable of the window's model, read without asking the device.
  ComPtr<VXRHartTypes::_CVariable> storedVariable(std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return container->ComponentModel()->DDWorkerDB()->ReadObject(d.get())->MakeVariable();
  }
  // Seconds a stored dynamic variable stays available after a read.
  std::int32_t availabilitySeconds(std::string_view name) {
    return storedVariable(name)->DynAvailability();
  }
  // Runs the cycle in steps of 50 ms until every curve has more points than `than` gives,
  // at most `ms`; false when one never has.
  bool cycleUntil(ctrlStdTrend* p, const std::vector<std::int32_t>& than, std::uint32_t ms) {
    for (std::uint32_t t = 0; t <= ms; t += 50) {
      bool all = true;
      for (int i = 0; i < 6; ++i) all = all && points(p, i) > than[static_cast<std::size_t>(i)];
      if (all) return true;
      ui.advance(50);
    }
    return false;
  }
  std::vector<std::int32_t> pointCounts(ctrlStdTrend* p) {
    std::vector<std::int32_t> n;
    for (int i = 0; i < 6; ++i) n.push_back(points(p, i));
    return n;
  }
  // The online trend window with one sample on every curve; null after a failure.
  ctrlStdTrend* recordingPage() {
    trendFunction(true);
    openOnline(kTrendFunction);
    if (HasFatalFailure()) return nullptr;
    ctrlStdTrend* p = trendPage();
    EXPECT_TRUE(p);
    if (!p) return nullptr;
    EXPECT_TRUE(p->IsOnline());
    // A sample comes when the cycle has read an expired variable: within two availability
    // times of the window's start.
    const std::uint32_t wait =
        2000u * static_cast<std::uint32_t>(availabilitySeconds("level_value"));
    EXPECT_TRUE(cycleUntil(p, std::vector<std::int32_t>(6, 0), wait));
    return p;
  }

  testing_support::TempFolder folder_;
  testing_support::ScopedScriptedPrompt prompt_;
};

TEST_F(VireoTrendTest, TheMenusFirstSixValidVariablesBecomeTheCurvesInMenuOrder) {
  trendFunction(false);
  open(kTrendFunction);
  ASSERT_FALSE(HasFatalFailure());
  ctrlStdTrend* p = trendPage();
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->IsOnline());
  expectMenuCurves(p);
  EXPECT_FALSE(static_cast<VXRHCRVH__000Vav::IGuiCtrl*>(p)->Title().empty());
}

TEST_F(VireoTrendTest, OnlineTheCycleAppendsOnePointPerReadOfAnExpiredVariable) {
  ctrlStdTrend* p = recordingPage();
  ASSERT_TRUE(p);
  expectMenuCurves(p);
  // Each curve's first sample is a normal point inside its fitted scale.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto [value, status] = point(p, i, 1);
    EXPECT_EQ(status, 0);
    EXPECT_LE(chartGet(p, tc::id::ScaleMin, {Variant(i + 1)}).toR8(), value);
    EXPECT_GE(chartGet(p, tc::id::ScaleMax, {Variant(i + 1)}).toR8(), value);
  }
  // The sample already drawn, shown again, appends nothing.
  const std::string level = TrendPageProbe::curveVariables(*p)[0]->Definition()->Name();
  const std::int32_t before = points(p, 0);
  p->ShowObject(storedVariable(level)->MakeObject().get());
  EXPECT_EQ(points(p, 0), before);

  // The cycle reads a variable again only once its value has expired, and every read draws
  // exactly one point.
  const double availableDays = availabilitySeconds(level) / 86400.0;
  double lastSet = storedVariable(level)->LastSetTime();
  std::int32_t reads = 0;
  for (int step = 0; step < 1200 && reads < 3; ++step) {
    ui.advance(50);
    const double setTime = storedVariable(level)->LastSetTime();
    if (setTime != lastSet) {
      ++reads;
      EXPECT_GT(setTime - lastSet, availableDays) << "read before its value expired";
      lastSet = setTime;
    }
    ASSERT_EQ(points(p, 0), before + reads) << step;
  }
  EXPECT_EQ(reads, 3);
}

// The trend opened online shows its variables at once: the value of each curve whose variable
// is available is its first point, at the present second, inside the scale it fitted.
TEST_F(VireoTrendTest, AnOnlineTrendShowsItsVariablesFromTheMomentItOpens) {
  trendFunction(true);
  openOnline(kTrendFunction);
  ASSERT_FALSE(HasFatalFailure());
  ctrlStdTrend* p = trendPage();
  ASSERT_TRUE(p);
  ui.pump();
  const double second = std::floor(trend_tests::chartTimeOfDate(ui.clock().now()));
  int shown = 0;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(TrendPageProbe::curveVariables(*p)[static_cast<std::size_t>(i)]);
    if (!TrendPageProbe::curveVariables(*p)[static_cast<std::size_t>(i)]->Available()) {
      EXPECT_EQ(points(p, i), -1) << "no points to show until it is read";
      continue;
    }
    ++shown;
    ASSERT_EQ(points(p, i), 1);
    double time = 0;
    tc::call(p->chart(), tc::id::GetPointTime,
             {Variant(i), Variant(1), Variant::byRef(&time), Variant(1)});
    EXPECT_NEAR(time, second, 1e-9);
    const auto [value, status] = point(p, i, 1);
    EXPECT_EQ(status, 0);
    EXPECT_LE(chartGet(p, tc::id::ScaleMin, {Variant(i + 1)}).toR8(), value);
    EXPECT_GE(chartGet(p, tc::id::ScaleMax, {Variant(i + 1)}).toR8(), value);
  }
  EXPECT_GT(shown, 0) << "the upload read the level and volumes";
}

// Twenty seconds of the cycle: each curve's samples a second apart at least, so a saved
// recording holds each sample once; the time axis ends at the present (it moves on with the
// clock) and shows the two minutes before it, every curve's latest point in view.
TEST_F(VireoTrendTest, ARecordingHoldsEachSampleOnceAndItsTimeAxisEndsAtThePresent) {
  ctrlStdTrend* p = recordingPage();
  ASSERT_TRUE(p);
  ui.advance(20000);
  double latest = 0;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const std::int32_t n = points(p, i);
    ASSERT_GT(n, 1);
    double before = 0;
    for (int k = 1; k <= n; ++k) {
      double time = 0;
      tc::call(p->chart(), tc::id::GetPointTime,
               {Variant(i), Variant(k), Variant::byRef(&time), Variant(1)});
      EXPECT_GT(time, before) << "point " << k;
      before = time;
    }
    latest = std::max(latest, before);
  }
  // The saved text: in each curve's block no sample's line twice.
  const std::string text = tc::trendDataText(p->chart());
  std::size_t at = 0;
  for (int block = 0; block < 6; ++block) {
    for (int line = 0; line < 7; ++line) at = text.find("\r\n", at) + 2;  // head and count
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find("\r\n", at)) != at; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    at += 4;
    for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_NE(lines[k], lines[k - 1]) << block;
  }
  const double timeMax = chartGet(p, tc::id::TimeMax).toR8();
  const double timeMin = chartGet(p, tc::id::TimeMin).toR8();
  EXPECT_GE(timeMax, latest) << "the latest sample in view";
  const double now = trend_tests::chartTimeOfDate(ui.clock().now());
  EXPECT_LE(timeMax, now);
  EXPECT_GT(timeMax, now - 1) << "the present, a second at most ago";
  EXPECT_NEAR(timeMax - timeMin, 120, 1e-6) << "two minutes";
}

TEST_F(VireoTrendTest, GoingOfflineBreaksEachDrawnCurveOnceAndTheNextLivePointIsNormal) {
  ctrlStdTrend* p = recordingPage();
  ASSERT_TRUE(p);
  const std::vector<std::int32_t> drawn = pointCounts(p);
  // The frame ends the connection; the window stays, offline.
  FDT::FdtBool ok = 0;
  std::size_t from = mark();
  ASSERT_EQ(dtm->PrepareToReleaseCommunication(&ok), plat::S_OK);
  ASSERT_TRUE(frameTold("OnPreparedToReleaseCommunication", from));
  ASSERT_EQ(dtm->ReleaseCommunication(&ok), plat::S_OK);
  ui.pump();
  ASSERT_FALSE(p->IsOnline());
  ui.advance(3000 * static_cast<std::uint32_t>(availabilitySeconds("level_value")));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(points(p, i), drawn[static_cast<std::size_t>(i)] + 1);
    EXPECT_EQ(point(p, i, points(p, i)).second, -1);
  }
  // Connected again: the next sample of each curve is a normal point.
  frame->clearCalls();
  from = mark();
  ASSERT_EQ(dtm->SetCommunication(line->channel.get(), &ok), plat::S_OK);
  ASSERT_TRUE(frameTold("OnOnlineStateChanged DTM1 1", from));
  for (int i = 0; i < 30 && !p->IsOnline(); ++i) ui.advance(100);
  ASSERT_TRUE(p->IsOnline());
  const std::vector<std::int32_t> broken = pointCounts(p);
  ASSERT_TRUE(cycleUntil(p, broken,
                         3000u * static_cast<std::uint32_t>(availabilitySeconds("level_value"))));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(point(p, i, broken[static_cast<std::size_t>(i)] + 1).second, 0) << i;
}

TEST_F(VireoTrendTest, AHiddenObjectsCurveIsFedNoMoreAndKeepsItsPoints) {
  ctrlStdTrend* p = recordingPage();
  ASSERT_TRUE(p);
  const std::string level = TrendPageProbe::curveVariables(*p)[0]->Definition()->Name();
  p->HideObject(storedVariable(level)->MakeObject().get());
  EXPECT_FALSE(TrendPageProbe::curveVariables(*p)[0]);
  EXPECT_EQ(chartGet(p, tc::id::CurveScale, {Variant(0)}).toI4(), 0);
  const std::int32_t released = points(p, 0);
  EXPECT_GT(released, 0);
  // Two more reads of the other curves' variables: the released curve stays as it was.
  std::vector<std::int32_t> others = pointCounts(p);
  others[0] = -1;
  ASSERT_TRUE(cycleUntil(p, others,
                         3000u * static_cast<std::uint32_t>(availabilitySeconds("level_value"))));
  EXPECT_EQ(points(p, 0), released);
}

// A file loaded: the page shows the recording as the file gives it (a curve with points on its
// scale under its block's title, one without off), fitted to it; the cycle goes on reading the
// variables, but nothing is drawn, no break is added offline, and a refresh sets up nothing
// over the recording.
TEST_F(VireoTrendTest, ALoadedFileStopsTheRecordingAndARefreshKeepsItsCurves) {
  ctrlStdTrend* p = recordingPage();
  ASSERT_TRUE(p);
  const std::string file =
      folder_.make("loaded.txt",
                   "T\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n1\t2\r\n\r\n1\t10\r\n\r\n\r\n"
                   "D\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n1\t1\r\n\r\n1\t3\r\n\r\n\r\n"
                   "E\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n"
                   "F\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n"
                   "G\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n"
                   "H\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n");
  prompt_->answer(plat::PromptAnswer(plat::IDOK, file)).answerButton(plat::IDNO);
  p->loadTrendData();
  ASSERT_TRUE(TrendPageProbe::dataLoaded(*p));
  const std::vector<std::int32_t> loaded = pointCounts(p);
  const auto expectLoaded = [&] {
    EXPECT_EQ(pointCounts(p), loaded);
    EXPECT_EQ(chartGet(p, tc::id::ScaleTitle, {Variant(1)}).toText(), "T");
    EXPECT_EQ(chartGet(p, tc::id::ScaleTitle, {Variant(2)}).toText(), "D");
    EXPECT_EQ(chartGet(p, tc::id::CurveLabel, {Variant(1)}).toText(), "D");
    for (int c = 0; c < 6; ++c)
      EXPECT_EQ(chartGet(p, tc::id::CurveScale, {Variant(c)}).toI4(), c < 2 ? c + 1 : 0) << c;
  };
  EXPECT_EQ(loaded[0], 1);
  EXPECT_EQ(loaded[1], 1);
  expectLoaded();
  const std::string level = TrendPageProbe::curveVariables(*p)[0]->Definition()->Name();
  const double setTime = storedVariable(level)->LastSetTime();
  ui.advance(3000 * static_cast<std::uint32_t>(availabilitySeconds(level)));
  EXPECT_NE(storedVariable(level)->LastSetTime(), setTime);
  p->RefreshAllData();
  expectLoaded();
  // Offline no break point joins the recording.
  p->IsOnline(false);
  auto offline = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  p->CollectRefreshData(offline.get());
  expectLoaded();
}

// Twenty seconds recorded and saved; loaded again an hour, a day and a year later (the clock
// set on), the page shows the recording: every curve under its own block's title with its own
// points, the time axis over the recording's span, and it stays there while the clock runs on.
TEST_F(VireoTrendTest, ASavedRecordingLoadsIntoViewAnHourADayAndAYearLater) {
  ctrlStdTrend* p = recordingPage();
  ASSERT_TRUE(p);
  ui.advance(20000);
  struct Curve {
    std::string title;
    std::vector<std::pair<double, double>> points;
  };
  const auto curvesOf = [&] {
    std::vector<Curve> out;
    for (int c = 0; c < 6; ++c) {
      Curve curve{chartGet(p, tc::id::ScaleTitle, {Variant(c + 1)}).toText(), {}};
      for (int k = 1; k <= points(p, c); ++k) {
        double time = 0;
        tc::call(p->chart(), tc::id::GetPointTime,
                 {Variant(c), Variant(k), Variant::byRef(&time), Variant(1)});
        curve.points.emplace_back(time, point(p, c, k).first);
      }
      out.push_back(std::move(curve));
    }
    return out;
  };
  const std::vector<Curve> recorded = curvesOf();
  double first = 1e300, last = 0;
  for (const Curve& c : recorded) {
    ASSERT_GE(c.points.size(), 2u) << c.title;
    first = std::min(first, c.points.front().first);
    last = std::max(last, c.points.back().first);
  }
  const std::string path = folder_ / "recording.txt";
  prompt_->answer(plat::PromptAnswer(plat::IDOK, path));
  p->saveTrendData();
  const double saved = ui.clock().now();
  for (double days : {1.0 / 24, 1.0, 365.0}) {
    SCOPED_TRACE(days);
    ui.clock().setNow(saved + days);
    prompt_->answer(plat::PromptAnswer(plat::IDOK, path)).answerButton(plat::IDNO);
    p->loadTrendData();
    ASSERT_TRUE(TrendPageProbe::dataLoaded(*p));
    const std::vector<Curve> shown = curvesOf();
    for (int c = 0; c < 6; ++c) {
      SCOPED_TRACE(c);
      const Curve& a = recorded[static_cast<std::size_t>(c)];
      const Curve& b = shown[static_cast<std::size_t>(c)];
      EXPECT_EQ(b.title, a.title);
      EXPECT_EQ(chartGet(p, tc::id::CurveLabel, {Variant(c)}).toText(), a.title);
      EXPECT_EQ(chartGet(p, tc::id::CurveScale, {Variant(c)}).toI4(), c + 1);
      ASSERT_EQ(b.points.size(), a.points.size());
      for (std::size_t k = 0; k < a.points.size(); ++k) {
        EXPECT_EQ(b.points[k].first, a.points[k].first);
        EXPECT_NEAR(b.points[k].second, a.points[k].second, 1e-9 * std::fabs(a.points[k].second));
      }
    }
    for (int wait = 0; wait < 2; ++wait) {
      EXPECT_EQ(chartGet(p, tc::id::TimeMin).toR8(), first) << "the recording's start";
      EXPECT_EQ(chartGet(p, tc::id::TimeMax).toR8(), last) << "the recording's end";
      ui.advance(5000);
    }
  }
}

}  // namespace
