// The simulation page on the Vireo 3x R2 on the emulated line: commands 40 and 2 found in the
// driver, the fixed current sent from the switch and the slider, the device's answers, the lamp,
// the closing (the order of its steps in one run, on a driver of the tests in front of the Vireo
// that defines the post-simulation method), the switch's input and the layout.
#include "stdctrl/observe/src/simulation_page.h"
#include "stdctrl/observe/tests/simulation_page_probe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "platform/draw/raster_target.h"
#include "platform/ui/input_router.h"
#include "platform/ui/window_paint.h"
#include "stdctrl/observe/src/bar_graph.h"
#include "stdctrl/observe/src/observe_pictures.h"
#include "stdctrl/observe/tests/page_host_fixture.h"
#include "testing/error_of.h"
#include "testing/forwarding_data_model.h"
#include "testing/library_component_model.h"
#include "testing/test_driver/test_driver.h"

using namespace VXRHCRVH__000Ctrl;
using namespace VXRHartTypes;
using plat::Variant;

namespace {

class SimulationPageTest : public page_host::PageHostTest {
 protected:
  explicit SimulationPageTest(std::string_view dataModel = {}) : PageHostTest(dataModel) {}
  ctrlSimulation* simulation() {
    ctrlSimulation* p = page<ctrlSimulation>(kSimulationProgId, {0, 0, 447, 245});
    p->SetStartMenu("DTM_Simulation");
    p->RefreshAllData();
    ui.pump();
    return p;
  }
  // The currents command 40 carried since the last look, with the response codes.
  struct Sent {
    float current;
    int code;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> sent() {
    std::vector<Sent> out;
    for (const auto& e : emulated.line.device.transcript()) {
      if (e.command != 40 || e.requestSize < 4) continue;
      const std::uint32_t bits = std::uint32_t(e.request[0]) << 24 |
                                 std::uint32_t(e.request[1]) << 16 |
                                 std::uint32_t(e.request[2]) << 8 | e.request[3];
      out.push_back({std::bit_cast<float>(bits), e.reply.responseCode()});
    }
    emulated.line.device.clearTranscript();
    return out;
  }
  // Lets the asynchronous command run to its answer.
  void answer() {
    for (int i = 0; i < 20; ++i) ui.advance(50);
  }
  // The device status as the GUI manager reports it after reading it.
  void reportStatus(ctrlSimulation* p) {
    auto d = create<_CDefinition>();
    d->Initialize("device_status", ddoKVariableDef);
    auto v = emulated.model->DDKernel()->ReadVariable(
        pages_definition("pv_analog_value").get());  // command 2 answers with the status too
    (void)v;
    p->ShowObject(emulated.model->DDWorkerDB()->ReadObject(d.get()).get());
  }
  static plat::ComPtr<_CDefinition> pages_definition(std::string_view name) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKVariableDef);
    return d;
  }
  static double imageTop(ctrlSimulation* p, std::string_view image) {
    return plat::getProperty(p->Controls().Extender(image).get(), "Top").toR8();
  }
  static double imageLeft(ctrlSimulation* p, std::string_view image) {
    return plat::getProperty(p->Controls().Extender(image).get(), "Left").toR8();
  }
  plat::HWND switchWindow(ctrlSimulation* p) { return p->Controls().windowOf("picSimulation"); }
  std::string errorText(ctrlSimulation* p) {
    return plat::getProperty(p->Controls().Item("lblErrorReport"), "Text").toText();
  }
  bool loopCurrentAvailable() {
    return emulated.model->DDWorkerDB()
        ->ReadObject(pages_definition("pv_analog_value").get())
        ->MakeVariable()
        ->GetAvailablePlain();
  }
};

TEST_F(SimulationPageTest, ARefreshNamesTheCommandsItemsAndSetsUpTheBarGraph) {
  ctrlSimulation* p = simulation();
  ASSERT_TRUE(SimulationPageProbe::fixedCurrentCommand(*p));
  EXPECT_EQ(SimulationPageProbe::fixedCurrentCommand(*p)->Number(), 40);
  EXPECT_EQ(SimulationPageProbe::setPointName(*p), "pv_analog_value");
  EXPECT_EQ(SimulationPageProbe::loopCurrentName(*p), "pv_analog_value");
  EXPECT_EQ(SimulationPageProbe::deviceStatusName(*p), "device_status");
  _ctrlBarGraph* g = SimulationPageProbe::barGraph(*p);
  EXPECT_EQ(g->Label(), "Loop");
  EXPECT_EQ(g->Unit(), "mA");
  EXPECT_TRUE(g->SliderVisible());
  EXPECT_FALSE(g->SliderEnabled());
  EXPECT_EQ(g->BarColor(), 0x00FFFF);
  EXPECT_FALSE(g->ScaleInteractive());
  double low = 0, high = 0;
  g->GetRange(low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 22);
  EXPECT_FALSE(p->LockUpdate());
  EXPECT_TRUE(sent().empty()) << "a refresh sends nothing";
  auto refresh = create<_CDefinitionSet>();
  p->CollectRefreshData(refresh.get());
  ASSERT_EQ(refresh->Count(), 1);
  EXPECT_EQ(refresh->Item(1)->Name(), "pv_analog_value");
  p->LockUpdate(true);
  auto locked = create<_CDefinitionSet>();
  p->CollectRefreshData(locked.get());
  EXPECT_EQ(locked->Count(), 0) << "nothing asked while locked";
}

TEST_F(SimulationPageTest, TheFrameCaptionsAreThePagesLanguage) {
  struct Case {
    std::string language, simulation, fixed;
  };
  const Case cases[] = {
      {"en", "Simulation Switch", "Fixed Current Out Status"},
      {"de", "Simulations - Schalter", "Status des Feststrom - Ausgangs"},
  };
  for (const Case& c : cases) {
    page_host::hostState().language = c.language;
    ctrlSimulation* p = simulation();
    EXPECT_EQ(p->LanguageID(), c.language);
    EXPECT_EQ(property(p, "lblSimulation", "Caption").toText(), c.simulation);
    EXPECT_EQ(property(p, "lblFixedCurrent", "Caption").toText(), c.fixed);
    host->Controls().Remove("page");
  }
}

TEST_F(SimulationPageTest, TheSwitchSendsTheSliderValueOnAndZeroOffAndTheLampFollowsTheDevice) {
  ctrlSimulation* p = simulation();
  double twelve = 12;
  SimulationPageProbe::barGraph(*p)->SetSliderValue(twelve);
  ui.click(switchWindow(p), plat::vbLeftButton, 40, 12);
  EXPECT_TRUE(SimulationPageProbe::simulationOn(*p));
  EXPECT_TRUE(SimulationPageProbe::barGraph(*p)->SliderEnabled());
  EXPECT_EQ(imageTop(p, "imgSimulation"), -50) << "the on row";
  answer();
  EXPECT_EQ(sent(), (std::vector<Sent>{{12, 0}}));
  EXPECT_FALSE(loopCurrentAvailable()) << "marked after the answer";
  EXPECT_EQ(errorText(p), "");
  reportStatus(p);
  EXPECT_TRUE(SimulationPageProbe::outputFixed(*p));
  EXPECT_EQ(imageTop(p, "imgFixedCurrent"), -25) << "lit";
  // Enter on the focused switch turns it off: 0 ends the fixed current.
  EXPECT_EQ(plat::GetFocus(), switchWindow(p)) << "the release gave the switch the focus";
  EXPECT_EQ(imageLeft(p, "imgSimulation"), -93) << "the framed column";
  ui.key(plat::VK_RETURN);
  EXPECT_FALSE(SimulationPageProbe::simulationOn(*p));
  EXPECT_FALSE(SimulationPageProbe::barGraph(*p)->SliderEnabled());
  EXPECT_EQ(imageTop(p, "imgSimulation"), 0);
  answer();
  EXPECT_EQ(sent(), (std::vector<Sent>{{0, 0}}));
  reportStatus(p);
  EXPECT_FALSE(SimulationPageProbe::outputFixed(*p));
  EXPECT_EQ(imageTop(p, "imgFixedCurrent"), 0) << "out again";
  ui.key(plat::VK_SPACE);
  EXPECT_TRUE(SimulationPageProbe::simulationOn(*p)) << "Space toggles too";
  answer();
  EXPECT_EQ(sent(), (std::vector<Sent>{{12, 0}}));
}

// The runs of columns in which a window shows the colour inside the frame of its cell (three
// pixels in from each side): one a letter of a word.
int letterRuns(plat::HWND window, std::uint32_t rgb) {
  plat::RECT r{};
  plat::GetClientRect(window, &r);
  plat::RasterTarget image(r.width(), r.height());
  plat::renderWindow(window, image);
  int runs = 0;
  bool inRun = false;
  for (std::int32_t x = 3; x < r.width() - 3; ++x) {
    bool inked = false;
    for (std::int32_t y = 3; y < r.height() - 3 && !inked; ++y)
      inked = (image.pixels()[static_cast<std::size_t>(y * r.width() + x)] & 0xFFFFFF) == rgb;
    if (inked && !inRun) ++runs;
    inRun = inked;
  }
  return runs;
}

// What the switch and the lamp show in their windows: the word Simulation, dim while off and
// white while on, none while pressed; the lamp's words Current Fixed only while lit.
TEST_F(SimulationPageTest, TheSwitchAndTheLampShowTheirWords) {
  constexpr std::uint32_t kDim = 0x808080, kWhite = 0xFFFFFF, kYellow = 0xFFFF00;
  ctrlSimulation* p = simulation();
  double twelve = 12;
  SimulationPageProbe::barGraph(*p)->SetSliderValue(twelve);
  const plat::HWND lamp = p->Controls().windowOf("picFixedCurrent");
  EXPECT_EQ(letterRuns(switchWindow(p), kDim), 10) << "Simulation, off";
  EXPECT_EQ(letterRuns(lamp, kYellow), 0) << "unlit";
  ui.press(switchWindow(p), plat::vbLeftButton, 40, 12);
  EXPECT_EQ(letterRuns(switchWindow(p), kDim), 0) << "pressed";
  EXPECT_EQ(letterRuns(switchWindow(p), kWhite), 0) << "pressed";
  ui.release(switchWindow(p), plat::vbLeftButton, 40, 12);
  ASSERT_TRUE(SimulationPageProbe::simulationOn(*p));
  EXPECT_EQ(letterRuns(switchWindow(p), kWhite), 10) << "Simulation, on";
  answer();
  reportStatus(p);
  ASSERT_TRUE(SimulationPageProbe::outputFixed(*p));
  EXPECT_EQ(letterRuns(lamp, kYellow), 12) << "Current Fixed, lit";
}

TEST_F(SimulationPageTest, ACommittedSliderValueIsSentAndARefusalShowsItsDescription) {
  ctrlSimulation* p = simulation();
  p->ToggleSimulation();
  answer();
  sent();
  auto* slider = dynamic_cast<plat::UserControl*>(
      dynamic_cast<plat::UserControl*>(p->Controls().Item("ctrlBarGraph"))
          ->Controls()
          .Item("ctrlSlider"));
  ASSERT_TRUE(slider);
  auto button = plat::query<_ctrlSliderButton>(slider->Controls().Item("ctrlSliderButton"));
  const auto commit = [&](std::string_view text) {
    button->ValueText(text);
    ui.advance(3400);
    answer();
  };
  commit("22");
  EXPECT_EQ(sent(), (std::vector<Sent>{{22, 3}})) << "three seconds after the typing";
  EXPECT_EQ(errorText(p), "Value was too high");
  EXPECT_TRUE(p->Controls().Visible("lblErrorReport"));
  EXPECT_FALSE(loopCurrentAvailable());
  commit("10");
  EXPECT_EQ(sent(), (std::vector<Sent>{{10, 0}}));
  EXPECT_EQ(errorText(p), "");
  EXPECT_FALSE(p->Controls().Visible("lblErrorReport"));
  EXPECT_FALSE(loopCurrentAvailable());
}

TEST_F(SimulationPageTest, ClosingWhileOnSendsZeroAndWaitsClosingWhileOffSendsNothing) {
  ctrlSimulation* p = simulation();
  EXPECT_FALSE(p->QueryClose());
  EXPECT_TRUE(sent().empty());
  double eight = 8;
  SimulationPageProbe::barGraph(*p)->SetSliderValue(eight);
  p->ToggleSimulation();
  answer();
  EXPECT_EQ(sent(), (std::vector<Sent>{{8, 0}}));
  EXPECT_FALSE(p->QueryClose());
  EXPECT_EQ(sent(), (std::vector<Sent>{{0, 0}})) << "answered before QueryClose returned";
  EXPECT_FALSE(p->LockUpdate());
  EXPECT_TRUE(SimulationPageProbe::simulationOn(*p)) << "the switch is left as it is";
}

TEST_F(SimulationPageTest, ShowObjectMovesTheBarAndTheLampOnlyForAvailableValuesWhileUnlocked) {
  ctrlSimulation* p = simulation();
  const auto report = [&](std::string_view name, const Variant& value, bool available = true,
                          bool toBeWritten = false) {
    auto v = emulated.model->DDKernel()->GetVariable(pages_definition(name).get())->GetCopy();
    v->Value(value);
    v->Available(available);
    v->ToBeWritten(toBeWritten);
    p->ShowObject(v->MakeObject().get());
  };
  struct Case {
    const char* what;
    std::string_view name;
    Variant value;
    bool available, toBeWritten, locked;
    double bar;
    bool fixed;
  };
  const Case cases[] = {
      {"the loop current", "pv_analog_value", Variant(12.5), true, false, false, 12.5, false},
      {"status 8", "device_status", Variant(8), true, false, false, 12.5, true},
      {"status 0x40", "device_status", Variant(0x40), true, false, false, 12.5, false},
      {"status 0x48", "device_status", Variant(0x48), true, false, false, 12.5, true},
      {"not available", "pv_analog_value", Variant(4.0), false, false, false, 12.5, true},
      {"to be written", "pv_analog_value", Variant(4.0), true, true, false, 12.5, true},
      {"locked", "device_status", Variant(0), true, false, true, 12.5, true},
      {"another variable", "pv_percent_range", Variant(50.0), true, false, false, 12.5, true},
  };
  for (const Case& c : cases) {
    p->LockUpdate(c.locked);
    report(c.name, c.value, c.available, c.toBeWritten);
    EXPECT_DOUBLE_EQ(SimulationPageProbe::barGraph(*p)->Value(), c.bar) << c.what;
    EXPECT_EQ(SimulationPageProbe::outputFixed(*p), c.fixed) << c.what;
  }
  p->LockUpdate(false);
  EXPECT_NE(testing_support::errorOf([&] { report("device_status", Variant(300)); }), 0)
      << "a status beyond a byte";
  EXPECT_TRUE(SimulationPageProbe::outputFixed(*p)) << "unchanged";
}

// Until the first loop current is shown the bar holds no number: it is empty and reads as an
// edit item's value not read yet; the first value shows, and a later value that is not
// available keeps the last one.
TEST_F(SimulationPageTest, TheLoopCurrentReadsAsNotReadUntilItsFirstValue) {
  ctrlSimulation* p = simulation();
  auto* graph = dynamic_cast<ctrlBarGraph*>(SimulationPageProbe::barGraph(*p));
  ASSERT_TRUE(graph);
  _ctrlBar* bar = graph->bar();
  EXPECT_EQ(bar->LabelStyle(), 2);
  EXPECT_EQ(bar->Caption(), "initial value");
  EXPECT_TRUE(std::isnan(SimulationPageProbe::barGraph(*p)->Value())) << "no number, no filled box";
  const auto report = [&](double value, bool available) {
    auto v = emulated.model->DDKernel()
                 ->GetVariable(pages_definition("pv_analog_value").get())
                 ->GetCopy();
    v->Value(Variant(value));
    v->Available(available);
    p->ShowObject(v->MakeObject().get());
  };
  report(4.0, false);
  EXPECT_EQ(bar->LabelStyle(), 2) << "a value not available is not shown";
  report(10.4, true);
  EXPECT_EQ(bar->LabelStyle(), 1);
  EXPECT_DOUBLE_EQ(SimulationPageProbe::barGraph(*p)->Value(), 10.4);
  p->LanguageID("de");
  EXPECT_EQ(bar->LabelStyle(), 1) << "a language change keeps the number";
}

// The refresh cycle reads only a loop current that is not available: one the data set already
// holds (as after an upload that read it) is shown by the refresh itself, one that is no longer
// available is not.
TEST_F(SimulationPageTest, ARefreshShowsTheLoopCurrentTheDataSetHolds) {
  const auto loop = pages_definition("pv_analog_value");
  struct Case {
    const char* what;
    std::function<void(VXRHartComps::IDDWorkerDB*)> after;
    bool shown;
  };
  const Case cases[] = {
      {"read from the device", [](VXRHartComps::IDDWorkerDB*) {}, true},
      {"no longer available",
       [&](VXRHartComps::IDDWorkerDB* db) { db->SetVariableAvailable(loop.get(), false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* db = emulated.model->DDWorkerDB().get();
    db->SetVariableAvailable(loop.get(), false);
    const double device = emulated.model->DDKernel()->ReadVariable(loop.get())->Value().toR8();
    ASSERT_GT(device, 3.5) << "a loop current";
    c.after(db);
    ctrlSimulation* p = simulation();
    auto* graph = dynamic_cast<ctrlBarGraph*>(SimulationPageProbe::barGraph(*p));
    ASSERT_TRUE(graph);
    if (c.shown) {
      EXPECT_EQ(graph->bar()->LabelStyle(), 1);
      EXPECT_DOUBLE_EQ(SimulationPageProbe::barGraph(*p)->Value(), device);
    } else {
      EXPECT_EQ(graph->bar()->LabelStyle(), 2);
      EXPECT_TRUE(std::isnan(SimulationPageProbe::barGraph(*p)->Value()));
    }
    gui->page = nullptr;
    host->Controls().Remove("page");
  }
}

TEST_F(SimulationPageTest, SignalsOfOtherKindsOrCommandsChangeNothing) {
  ctrlSimulation* p = page<ctrlSimulation>(kSimulationProgId, {0, 0, 447, 245});
  auto td = create<_CTransactionDef>();
  p->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished, Variant::dispatch(td));
  EXPECT_EQ(errorText(p), "") << "before the first refresh";
  p->RefreshAllData();
  emulated.model->DDWorkerDB()->SetVariableAvailable(pages_definition("pv_analog_value").get(),
                                                     true);
  auto other = create<_CTransactionDef>();
  other->Command(emulated.model->DDKernel()
                     ->GetCommand([] {
                       auto d = create<_CDefinition>();
                       d->Initialize("read_pv_current_and_percent_range", ddoKCommandDef);
                       return d;
                     }()
                                      .get())
                     .get());
  p->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished, Variant::dispatch(other));
  p->LifeSignal(VXRHartComps::glsCommunicationInProgress, Variant::dispatch(other));
  p->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished, Variant(std::string("text")));
  EXPECT_EQ(errorText(p), "");
  EXPECT_TRUE(loopCurrentAvailable()) << "the loop current is not marked";
}

TEST_F(SimulationPageTest, APressShowsThePressedCellAndOnlyALeftReleaseOverTheSwitchToggles) {
  ctrlSimulation* p = simulation();
  const plat::HWND w = switchWindow(p);
  ui.press(w, plat::vbLeftButton, 40, 12);
  EXPECT_EQ(imageTop(p, "imgSimulation"), -25) << "pressed";
  ui.moveTo(w, 200, 12);
  ui.release(w, plat::vbLeftButton, 200, 12);
  EXPECT_FALSE(SimulationPageProbe::simulationOn(*p)) << "released outside";
  EXPECT_EQ(imageTop(p, "imgSimulation"), 0) << "the previous state";
  ui.click(w, plat::vbRightButton, 40, 12);
  EXPECT_FALSE(SimulationPageProbe::simulationOn(*p));
  EXPECT_EQ(plat::GetFocus(), w) << "the right button gives the focus";
  EXPECT_EQ(imageLeft(p, "imgSimulation"), -93);
  EXPECT_EQ(imageTop(p, "imgSimulation"), 0);
  ui.key('A');
  EXPECT_FALSE(SimulationPageProbe::simulationOn(*p)) << "other keys do nothing";
  answer();
  EXPECT_TRUE(sent().empty());
}

TEST_F(SimulationPageTest, ThePageLaysItsFramesBarGraphAndErrorBoxOutInPixels) {
  // Narrower than both frames, the scroll bar and 12: widened to exactly that.
  ctrlSimulation* p = page<ctrlSimulation>(kSimulationProgId, {0, 0, 100, 400});
  plat::ControlHost& c = p->Controls();
  EXPECT_EQ(p->ScaleWidth(), 110 + 137 + 12 + 17);
  EXPECT_FALSE(c.Visible("VScroll"));
  EXPECT_EQ(c.Left("picSimulationFrame"), 4);
  EXPECT_EQ(c.Top("picSimulationFrame"), 4);
  EXPECT_EQ(c.Left("picFixedCurrentFrame"), p->ScaleWidth() - 4 - 137);
  EXPECT_EQ(c.Top("ctrlBarGraph"), 4 + 57 + 4);
  EXPECT_EQ(c.Width("ctrlBarGraph"), p->ScaleWidth() - 8);
  EXPECT_FALSE(c.Visible("lblErrorReport"));
  // Lower than the content: the scroll bar at the right edge, 4-pixel steps.
  host->Controls().Move("page", 0, 0, p->Width(), 90 * 15);
  const auto wheel = [&](int delta) {
    return p->MouseWheel(522, static_cast<plat::WPARAM>(static_cast<std::uint32_t>(delta << 16)),
                         0);
  };
  // The layout measured the bar graph before it took its new width; a step lays out again.
  wheel(-120);
  wheel(120);
  const double total = std::nearbyint(c.Height("ctrlBarGraph") + 57 + 12);
  EXPECT_TRUE(c.Visible("VScroll"));
  EXPECT_EQ(c.Left("VScroll"), p->ScaleWidth() - 17);
  EXPECT_EQ(c.Height("VScroll"), p->ScaleHeight());
  plat::Unknown* scroll = c.Item("VScroll");
  const auto max = static_cast<std::int32_t>(std::nearbyint((total - p->ScaleHeight()) / 4));
  EXPECT_EQ(plat::getProperty(scroll, "Max").toI4(), max);
  EXPECT_EQ(c.Left("picFixedCurrentFrame"), p->ScaleWidth() - 17 - 4 - 137);
  EXPECT_EQ(c.Width("ctrlBarGraph"), p->ScaleWidth() - 17 - 8);
  EXPECT_EQ(wheel(-120), 0);
  EXPECT_EQ(plat::getProperty(scroll, "Value").toI4(), 1);
  EXPECT_EQ(c.Top("picSimulationFrame"), 4 - 4);
  EXPECT_EQ(c.Top("picFixedCurrentFrame"), 0);
  for (int i = 0; i < max + 2; ++i) wheel(-120);
  EXPECT_EQ(plat::getProperty(scroll, "Value").toI4(), max);
  for (int i = 0; i < max + 2; ++i) wheel(120);
  EXPECT_EQ(plat::getProperty(scroll, "Value").toI4(), 0);
  EXPECT_EQ(c.Top("picSimulationFrame"), 4);
}

TEST_F(SimulationPageTest, AnErrorTextAddsTheBoxBelowTheBarGraph) {
  ctrlSimulation* p = simulation();
  host->Controls().Move("page", 0, 0, p->Width(), 400 * 15);
  plat::ControlHost& c = p->Controls();
  p->ToggleSimulation();
  answer();
  double tooHigh = 22;
  SimulationPageProbe::barGraph(*p)->SetSliderValue(tooHigh);
  p->ToggleSimulation();
  answer();
  p->ToggleSimulation();
  answer();
  ASSERT_EQ(errorText(p), "Value was too high");
  EXPECT_TRUE(c.Visible("lblErrorReport"));
  EXPECT_EQ(c.Left("lblErrorReport"), 4);
  EXPECT_EQ(c.Top("lblErrorReport"), c.Top("ctrlBarGraph") + c.Height("ctrlBarGraph") + 4);
  EXPECT_EQ(c.Width("lblErrorReport"), p->ScaleWidth() - 8);
}

TEST_F(SimulationPageTest, TheDriversHookMethodsRunAtEachRefreshAndAtTheClose) {
  // The tests' driver defines both hook methods (each logs its name) and neither command.
  testing_support::LibraryComponentModel driver(testing_support::kTestDriverDataModel);
  page_host::hostState().model = driver.model();
  ctrlSimulation* p = page<ctrlSimulation>(kSimulationProgId, {0, 0, 447, 245});
  const auto log = [&] {
    return driver.model()
        ->DDWorkerDB()
        ->ReadObject(pages_definition("method_log").get())
        ->MakeVariable()
        ->Value()
        .toText();
  };
  p->RefreshAllData();
  p->RefreshAllData();
  EXPECT_EQ(log(), "__VXR__PreSimulationMethod;__VXR__PreSimulationMethod;");
  EXPECT_EQ(driver.model()
                ->DDWorkerDB()
                ->ReadObject(pages_definition("__VXR__ProgressTitle").get())
                ->MakeVariable()
                ->Value()
                .toText(),
            "")
      << "the refresh leaves no progress title behind";
  EXPECT_FALSE(SimulationPageProbe::fixedCurrentCommand(*p)) << "no command 40";
  EXPECT_EQ(SimulationPageProbe::loopCurrentName(*p), "") << "no command 2";
  p->ToggleSimulation();
  EXPECT_TRUE(SimulationPageProbe::simulationOn(*p)) << "the switch still toggles";
  EXPECT_TRUE(SimulationPageProbe::barGraph(*p)->SliderEnabled());
  EXPECT_FALSE(p->LockUpdate());
  EXPECT_FALSE(p->QueryClose());
  EXPECT_EQ(log(),
            "__VXR__PreSimulationMethod;__VXR__PreSimulationMethod;__VXR__PostSimulationMethod;");
  EXPECT_FALSE(p->LockUpdate());
}

}  // namespace

namespace {

constexpr std::string_view kClosingVireo = "ObservePagesTests.ClosingVireo";
constexpr std::string_view kPostSimulation = "__VXR__PostSimulationMethod";

// What the post-simulation method's body does: set by the test.
std::function<void()>& postSimulationBody() {
  static std::function<void()> body;
  return body;
}

struct _ClosingVireo : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{2F6A9C14-8E3B-4D71-A5C2-7B90D1E4F601}",
                       "{2F6A9C14-8E3B-4D71-A5C2-7B90D1E4F602}");
};

// The Vireo 3x R2 with a post-simulation method, whose body is the test's.
class ClosingVireo final : public testing_support::ForwardingDataModel<_ClosingVireo> {
 public:
  ClosingVireo() {
    inner_ = plat::createObject<VXRHartComps::IDDDataModel>(page_host::kVireoDataModel);
  }
  void InitMethods(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitMethods(cm, c, r);
    auto method = create<_CMethod>();
    method->Definition(methodDefinition(kPostSimulation).get());
    method->Label("Post simulation");
    method->Validity(true);
    cm->DDWorkerDB()->AddObject(method->MakeObject().get());
  }
  ComPtr<_CMethod> ComputeMethodAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                      _CMethod* o) override {
    if (n == kPostSimulation) return o;
    return inner_->ComputeMethodAttrs(k, cm, n, o);
  }
  bool ComputeMethodValidity(IDDKernel* k, IDDComponents* cm, std::string_view n,
                             _CMethod* o) override {
    return n == kPostSimulation || inner_->ComputeMethodValidity(k, cm, n, o);
  }
  void ExecuteMethodBody(IDDKernel* k, IDDComponents* cm, std::string_view n, _CObject* o,
                         bool inAbort) override {
    if (n != kPostSimulation) return inner_->ExecuteMethodBody(k, cm, n, o, inAbort);
    if (postSimulationBody()) postSimulationBody()();
  }

 private:
  static ComPtr<_CDefinition> methodDefinition(std::string_view name) {
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKMethodDef);
    return d;
  }
};

class SimulationCloseTest : public SimulationPageTest {
 protected:
  static void SetUpTestSuite() {
    SimulationPageTest::SetUpTestSuite();
    static const plat::ClassEntry kEntries[] = {
        plat::classEntry<ClosingVireo, _ClosingVireo>("DDDataModel", kClosingVireo),
    };
    static const bool added = (plat::addClasses(kEntries), true);
    (void)added;
  }
  SimulationCloseTest() : SimulationPageTest(kClosingVireo) {}
  ~SimulationCloseTest() override { postSimulationBody() = nullptr; }

  // What the page and the device show at a moment of the close: the wheel hook, the update
  // lock, and the fixed currents the device has answered since the transcript was cleared.
  std::string moment(ctrlSimulation* p, std::string_view what) {
    std::string out = std::string(what) + ": " + (p->PrevWndProc() ? "hooked" : "unhooked") + ", " +
                      (p->LockUpdate() ? "locked" : "unlocked") + ", device";
    for (const auto& e : emulated.line.device.transcript()) {
      if (e.command != 40 || e.requestSize < 4) continue;
      const std::uint32_t bits = std::uint32_t(e.request[0]) << 24 |
                                 std::uint32_t(e.request[1]) << 16 |
                                 std::uint32_t(e.request[2]) << 8 | e.request[3];
      out += " " + std::to_string(static_cast<int>(std::bit_cast<float>(bits))) + " answered " +
             std::to_string(e.reply.responseCode());
    }
    return out;
  }
};

// One close, its steps recorded as they happen: the wheel unhooked first; while on, the 0 sent
// synchronously under the update lock and answered before the post-simulation method runs (the
// write clears the single lock as it ends); the method; the lock off; False.
TEST_F(SimulationCloseTest, TheCloseUnhooksSendsZeroAndAwaitsItBeforeThePostSimulationMethod) {
  struct Case {
    const char* what;
    bool on;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"on",
       true,
       {"sending: unhooked, locked, device",
        "post-simulation method: unhooked, unlocked, device 0 answered 0",
        "QueryClose answered False: unhooked, unlocked, device 0 answered 0"}},
      {"off",
       false,
       {"post-simulation method: unhooked, locked, device",
        "QueryClose answered False: unhooked, unlocked, device"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ctrlSimulation* p = simulation();
    ASSERT_TRUE(SimulationPageProbe::fixedCurrentCommand(*p));
    ASSERT_TRUE(p->PrevWndProc()) << "hooked since its making";
    if (c.on) {
      double eight = 8;
      SimulationPageProbe::barGraph(*p)->SetSliderValue(eight);
      p->ToggleSimulation();
      answer();
    }
    emulated.line.device.clearTranscript();
    std::vector<std::string> steps;
    // The first signal of the synchronous command: the request is on its way.
    gui->watch = [&](VXRHartComps::enumGuiLifeSignal) {
      if (steps.empty()) steps.push_back(moment(p, "sending"));
    };
    postSimulationBody() = [&] { steps.push_back(moment(p, "post-simulation method")); };
    const bool answered = p->QueryClose();
    steps.push_back(moment(p, std::string("QueryClose answered ") + (answered ? "True" : "False")));
    gui->watch = nullptr;
    EXPECT_EQ(steps, c.steps);
    host->Controls().Remove("page");
  }
}

}  // namespace
