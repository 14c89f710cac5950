// The display row's figures:
// - 100 test rows made in a shown form by their ProgID, each bound to another variable of the
//   Vireo 3x R2's shipped description on the real reader and a real offline SDK manager (value,
//   unit, extended status and ranges observed), laid out and destroyed (a fresh manager each
//   iteration, made outside the measure).
// - 10,000 pointer moves over 50 rows, across their labels, values and state icons, each
//   dispatched with what it posts, a millisecond of the manual clock between two, so that the
//   hover tooltips' timers run and their ticks count the rest.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "guifw/base/bench/described_variables.h"
#include "guifw/base/tests/row_control.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "testing/benchmark_vireo.h"
#include "testing/hover_tooltip_probe.h"
#include "testing/manual_clock.h"

namespace {

using guifw_row_testing::TestRowControl;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;

constexpr std::size_t kBoundRows = 100;
constexpr int kHoveredRows = 50;
constexpr int kMoves = 10'000;
constexpr int kRowHeight = 25;

void pump() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    if (plat::preTranslateMessage(m)) continue;
    plat::TranslateMessage(m);
    plat::DispatchMessage(m);
  }
}

TestRowControl* addRow(plat::Form& form, const std::string& name, int index) {
  const plat::RECT place{0, index * kRowHeight, 240, index * kRowHeight + 23};
  plat::AddOptions options;
  options.place = &place;
  auto* row = dynamic_cast<TestRowControl*>(
      form.Controls().Add(guifw_row_testing::kRowProgId, name, options));
  if (!row) std::abort();
  form.Controls().Visible(name, true);
  return row;
}

void BM_AHundredRowsMadeBoundLaidOutAndDestroyed(benchmark::State& state) {
  // The instance's servers and the reader's, registered once for the program.
  testing_support::registerServersForProcess(
      {std::string(testing_support::BenchmarkVireo::kServer), "VXRHartTypes", "VXRHartComps",
       "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "VXRHCRVH__000Vav",
       "VXRHSDKCRVH__000Manager", "CRVH__000GuiXmlReader", "CRVH__000DtmBaseDisplayCtrl"});
  testing_support::BenchmarkVireo vireo;
  TestRowControl::registerClass();
  const std::string folder = testing_support::buildDir() + "/lib/VXRHCRV56E50202/";
  auto model = plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
  if (!model ||
      model->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en", 20010, 0) != plat::S_OK)
    std::abort();
  std::vector<std::string> names = guifw_base_bench::describedVariables(folder + "vadade.xml");
  if (names.size() < kBoundRows) std::abort();
  names.resize(kBoundRows);
  plat::Form form;
  form.Show();
  std::int64_t bound = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plat::ComPtr<SdkTypeCatalog::ISDKManager> manager = vireo.freshManager();
    plat::ComPtr<SdkTypeCatalog::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    state.ResumeTiming();
    for (std::size_t i = 0; i < names.size(); ++i) {
      TestRowControl* row = addRow(form, "Row" + std::to_string(i), static_cast<int>(i));
      auto* face = static_cast<contract::IBaseDisplayCtrl*>(row);
      if (face->SetVariableInfo(names[i], "", "", guixml::kDISPLAYALWAYS, "", "", model.get(),
                                manager.get(), processing.get(), 0) != plat::S_OK ||
          face->EnableObservers(0) != plat::S_OK)
        std::abort();
      std::int32_t label = 0, value = 0, unit = 0, height = 0;
      face->GetDimension(&label, &value, &unit, &height);
      face->SetLayout(label, 120, unit);
      bound += row->m_bVariableBound;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string name = "Row" + std::to_string(i);
      dynamic_cast<TestRowControl*>(form.Controls().Item(name))->Disconnect();
      form.Controls().Remove(name);
    }
    state.PauseTiming();
    testing_support::BenchmarkVireo::release(manager.get());
    pump();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(bound);
}
BENCHMARK(BM_AHundredRowsMadeBoundLaidOutAndDestroyed)->Unit(benchmark::kMillisecond);

void BM_TenThousandPointerMovesOverFiftyRowsWithTheirHoverTooltips(benchmark::State& state) {
  testing_support::ScopedManualClock clock;
  TestRowControl::registerClass();
  plat::Form form;
  form.Move(0, 0, 300 * 15, (kHoveredRows * kRowHeight + 40) * 15);
  form.Show();
  std::vector<TestRowControl*> rows;
  for (int i = 0; i < kHoveredRows; ++i) {
    rows.push_back(addRow(form, "Row" + std::to_string(i), i));
    rows.back()->labelLink.SetText("Level: ");
    rows.back()->m_labelTooltip.SetTooltipText("Level of the tank");
    rows.back()->m_stateTooltip.SetTooltipText("Error: Fault\r\nError code: 12");
  }
  pump();
  // Points over the labels, the values and the state icons of the rows, on the screen.
  std::vector<plat::POINT> path;
  for (int i = 0; i < kHoveredRows; ++i)
    for (int item : {guifw_row_testing::kLabelItem, guifw_row_testing::kValueItem,
                     guifw_row_testing::kIconItem}) {
      for (int step = 0; step < 4; ++step) {
        plat::POINT p{2 + step, 3 + step % 2};
        plat::ClientToScreen(rows[static_cast<std::size_t>(i)]->item(item), &p);
        path.push_back(p);
      }
    }
  std::int64_t shown = 0;
  for (auto _ : state) {
    for (int m = 0; m < kMoves; ++m) {
      plat::ui::Input::mouseMove(path[static_cast<std::size_t>(m) % path.size()]);
      clock->advance(1);
      pump();
    }
    for (TestRowControl* row : rows)
      shown += GuiFrameworkBase::HoverToolTipProbe::shown(row->m_labelTooltip);
  }
  benchmark::DoNotOptimize(shown);
  for (int i = 0; i < kHoveredRows; ++i) form.Controls().Remove("Row" + std::to_string(i));
}
BENCHMARK(BM_TenThousandPointerMovesOverFiftyRowsWithTheirHoverTooltips)
    ->Unit(benchmark::kMillisecond);

}  // namespace
