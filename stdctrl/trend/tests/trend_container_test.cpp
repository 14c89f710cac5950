// The trend page hosted in the GUI container on the test driver's model: its start menu and
// title, the recording of the menu's valid variables, the collect members, the close question,
// the trend data load and the curve assignment dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/draw/picture_files.h"
#include "platform/ui/window_paint.h"
#include "platform/win/prompt.h"
#include "stdctrl/tests/container_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/trend/src/curve_assignment.h"
#include "stdctrl/trend/src/std_trend.h"
#include "stdctrl/trend/src/trend_chart.h"
#include "stdctrl/trend/tests/trend_page_probe.h"
#include "testing/error_of.h"
#include "testing/file_failure.h"
#include "testing/picture_texts.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"

namespace container_tests {
namespace {

using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CVariable;
using VXRHCRVH__000Ctrl::ctrlStdTrend;
using VXRHCRVH__000Ctrl::TrendPageProbe;
namespace tid = VXRHCRVH__000Ctrl::trend::id;
namespace tc = VXRHCRVH__000Ctrl::trend;

constexpr std::int32_t kNotImplemented = static_cast<std::int32_t>(0x80004001u);
// The blocks of four curves without points that end a recording of two.
constexpr std::string_view kEmptyBlocks =
    "C\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n"
    "C\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n"
    "C\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n"
    "C\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n0\t0\r\n\r\n\r\n\r\n";

ComPtr<_CDefinition> variableDefinition(std::string_view name) {
  auto d = VXRHartTypes::create<_CDefinition>();
  d->Initialize(name, VXRHartTypes::ddoKVariableDef);
  return d;
}

std::string nameOf(const ComPtr<_CVariable>& v) { return v ? v->Definition()->Name() : ""; }

class TrendContainerTest : public ContainerTest {
 protected:
  // The window of a registry function showing the menu on a trend page, its first refresh done.
  Window& trendWindow(std::string_view menu = "settings_menu", std::string_view language = "",
                      bool online = false) {
    registryFunction("Trend", 20, "Trend|de|Trend", online, menu,
                     VXRHCRVH__000Ctrl::kStdTrendProgId);
    dtm_ = instance(language);
    Window& w = window();
    EXPECT_TRUE(init(w, dtm_.get(), functionCall("20")));
    ui.pump();
    return w;
  }
  static ctrlStdTrend* pageOf(Window& w) {
    const std::vector<std::string> keys =
        VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container);
    if (keys.empty()) return nullptr;
    return dynamic_cast<ctrlStdTrend*>(w.container->Controls().Item(keys.front()));
  }
  static ComPtr<VXRHartComps::IDDComponents> model(Window& w) {
    return w.container->ComponentModel();
  }
  // The model's variable with a new sample: value and set time (in seconds from the start).
  static ComPtr<_CVariable> sample(Window& w, std::string_view name, double value, double second) {
    const double setTime = 45292.0 + second / 86400.0;
    ComPtr<_CVariable> v =
        model(w)->DDKernel()->GetVariable(variableDefinition(name).get())->GetCopy();
    v->Value(Variant(value));
    v->Available(true);  // sets the set time to now
    v->LastSetTime(setTime);
    return v;
  }
  static Variant chartGet(ctrlStdTrend* page, plat::DispId id,
                          std::initializer_list<Variant> a = {}) {
    return tc::get(page->chart(), id, a);
  }
  static std::int32_t points(ctrlStdTrend* page, int curve) {
    return chartGet(page, tid::CurvePointCount, {Variant(curve)}).toI4();
  }
  static std::int32_t statusOf(ctrlStdTrend* page, int curve, int k) {
    double value = 0;
    std::int32_t status = 0;
    tc::call(page->chart(), tid::GetPointValue,
             {Variant(curve), Variant(k), Variant::byRef(&value), Variant::byRef(&status),
              Variant(false), Variant(1)});
    return status;
  }

  // The temporary folder of picture files is the test's folder while this lives.
  class ScopedTempDir {
   public:
    explicit ScopedTempDir(const std::string& path) {
      const char* before = std::getenv("TMPDIR");
      had_ = before != nullptr;
      if (had_) before_ = before;
      ::setenv("TMPDIR", path.c_str(), 1);
    }
    ~ScopedTempDir() {
      if (had_)
        ::setenv("TMPDIR", before_.c_str(), 1);
      else
        ::unsetenv("TMPDIR");
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

   private:
    bool had_ = false;
    std::string before_;
  };
  // The picture file's image; a failed read has no pixels.
  static plat::PictureRead bitmapOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return plat::readBmp(bytes);
  }

  testing_support::TempFolder folder_;
  testing_support::ScopedScriptedPrompt prompt_;
  testing_support::ScriptedPrompt& user() { return *prompt_; }
};

TEST_F(TrendContainerTest, TheFirstRefreshRecordsTheMenusValidVariablesInMenuOrder) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  // "settings_menu": mode, damping, and limit, which is valid only in service mode.
  const auto& vars = TrendPageProbe::curveVariables(*page);
  EXPECT_EQ(nameOf(vars[0]), "mode");
  EXPECT_EQ(nameOf(vars[1]), "damping");
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(vars[static_cast<std::size_t>(i)]) << i;
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(chartGet(page, tid::CurveScale, {Variant(i)}).toI4(), i < 2 ? i + 1 : 0) << i;
  ComPtr<_CVariable> damping =
      model(w)->DDKernel()->GetVariable(variableDefinition("damping").get());
  const std::string label = VXRHCRVH__000Ctrl::ToolsModule::GetLangText(damping->Label());
  EXPECT_EQ(chartGet(page, tid::CurveLabel, {Variant(1)}).toText(), label);
  std::string unit = damping->VariableUnit();
  if (unit.empty()) unit = damping->ConstantUnit();
  EXPECT_EQ(chartGet(page, tid::ScaleTitle, {Variant(2)}).toText(),
            unit.empty() ? label : label + " [" + unit + "]");
  EXPECT_EQ(chartGet(page, tid::TimeTitle).toText(), "Time");
  EXPECT_EQ(chartGet(page, tid::LanguageId).toI4(), 9);
  EXPECT_TRUE(TrendPageProbe::dialogsEnabled(*page));
  EXPECT_TRUE(chartGet(page, tid::DialogsAllowed).toBool());
  const auto tooltip = [&](std::string_view control) {
    return plat::getProperty(page->Controls().Extender(control).get(), "ToolTipText").toText();
  };
  EXPECT_EQ(tooltip("cmdHOptimize"), "set  X scales to fit the current data range");
  EXPECT_EQ(tooltip("cmdZoomP5"), "magnify with factor five");
  EXPECT_EQ(tooltip("cmdLoadCSV"), "Load trend data from file");
}

TEST_F(TrendContainerTest, TheStartMenuIsCheckedAgainstTheWorkerDatabase) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  VXRHCRVH__000Vav::IGuiCtrl* ctrl = page;
  const plat::ComError e = testing_support::raised([&] { ctrl->SetStartMenu("no_such_menu"); });
  EXPECT_EQ(e.number(), kNotImplemented);
  EXPECT_EQ(e.source(), "OCX");
  EXPECT_EQ(e.description(), "DD-Object no_such_menu not found");
  EXPECT_EQ(TrendPageProbe::startMenu(*page), "settings_menu");
  ctrl->SetStartMenu("service_menu");  // kept, but the curves stay those of the first menu
  EXPECT_EQ(TrendPageProbe::startMenu(*page), "service_menu");
  ctrl->RefreshAllData();
  EXPECT_EQ(nameOf(TrendPageProbe::curveVariables(*page)[0]), "mode");
  EXPECT_FALSE(ctrl->Title().empty());
}

TEST_F(TrendContainerTest, TheChartsLanguageFollowsTheGuiManagers) {
  Window& w = trendWindow("settings_menu", "de");
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(chartGet(page, tid::LanguageId).toI4(), 7);
  EXPECT_EQ(chartGet(page, tid::TimeTitle).toText(), "Zeit");
  for (auto [language, id] : {std::pair<std::string_view, int>{"fr", 12}, {"ru", 9}, {"de", 7}}) {
    model(w)->DDGUI()->LanguageID(language);
    page->RefreshAllData();
    EXPECT_EQ(chartGet(page, tid::LanguageId).toI4(), id) << language;
  }
}

TEST_F(TrendContainerTest, LiveSamplesAppendOnePointPerNewSetTimeAndBreaksWhileOffline) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  // The offline window's refresh cycle has drawn a break point on each drawn curve.
  EXPECT_FALSE(page->IsOnline());
  EXPECT_EQ(points(page, 1), 1);
  EXPECT_EQ(statusOf(page, 1, 1), -1);
  for (int curve : {0, 1}) tc::call(page->chart(), tid::ClearCurve, {Variant(curve)});
  page->IsOnline(true);
  page->ShowObject(sample(w, "damping", 42, 1)->MakeObject().get());
  EXPECT_EQ(points(page, 1), 1);
  // The first sample fits the scale: 42 shows 0 to 100.
  EXPECT_DOUBLE_EQ(chartGet(page, tid::ScaleMax, {Variant(2)}).toR8(), 100);
  page->ShowObject(sample(w, "damping", 43, 1)->MakeObject().get());  // the same time
  EXPECT_EQ(points(page, 1), 1);
  tc::put(page->chart(), tid::ScaleMax, 2, Variant(5.0));
  ui.clock().advance(1000);
  page->ShowObject(sample(w, "damping", 950, 2)->MakeObject().get());
  EXPECT_EQ(points(page, 1), 2);
  EXPECT_DOUBLE_EQ(chartGet(page, tid::ScaleMax, {Variant(2)}).toR8(), 5);  // not fitted again
  EXPECT_EQ(points(page, 0), -1);  // another curve's variable: no points (-1)

  // Offline: one break point per drawn curve, once, as soon as the page is told.
  page->IsOnline(false);
  EXPECT_EQ(points(page, 1), 3);
  EXPECT_EQ(statusOf(page, 1, 3), -1);
  page->IsOnline(false);                                             // told again: nothing more
  page->ShowObject(sample(w, "damping", 1, 3)->MakeObject().get());  // ignored offline
  auto refresh = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  page->CollectRefreshData(refresh.get());
  page->CollectRefreshData(refresh.get());
  EXPECT_EQ(refresh->Count(), 0);
  EXPECT_EQ(points(page, 1), 3);
  EXPECT_EQ(statusOf(page, 1, 3), -1);
  EXPECT_EQ(points(page, 0), 1);   // mode's curve is drawn too
  EXPECT_EQ(points(page, 2), -1);  // an unused curve is not drawn: no points (-1)
  // Online again: the next live point is a normal point.
  page->IsOnline(true);
  page->ShowObject(sample(w, "damping", 7, 4)->MakeObject().get());
  EXPECT_EQ(points(page, 1), 4);
  EXPECT_EQ(statusOf(page, 1, 4), 0);

  // HideObject releases the curve; its points stay until the next refresh clears it.
  page->HideObject(sample(w, "damping", 7, 4)->MakeObject().get());
  EXPECT_FALSE(TrendPageProbe::curveVariables(*page)[1]);
  EXPECT_EQ(chartGet(page, tid::CurveScale, {Variant(1)}).toI4(), 0);
  EXPECT_EQ(points(page, 1), 4);
  page->RefreshAllData();
  EXPECT_EQ(points(page, 1), -1);  // cleared: no points
}

// The scale title is "Label [unit]", the unit without the blank the device's text may give it.
TEST_F(TrendContainerTest, AUnitsBlankStaysOutOfTheScaleTitle) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  page->IsOnline(true);
  ComPtr<_CVariable> v = sample(w, "damping", 5, 9);
  v->VariableUnit("% ");
  page->ShowObject(v->MakeObject().get());
  const std::string title = tc::titleOfScale(page->chart(), 2);
  EXPECT_TRUE(title.ends_with(" [%]")) << title;
}

TEST_F(TrendContainerTest, OnlineTheRefreshSetAsksForExpiredValidVariablesAndTheObservedForAll) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  page->IsOnline(true);
  page->ShowObject(sample(w, "damping", 1, 1)->MakeObject().get());
  ComPtr<_CVariable> mode = sample(w, "mode", 0, 1);
  mode->Available(false);
  page->ShowObject(mode->MakeObject().get());  // stores the expired copy
  auto refresh = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  auto observed = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  page->CollectRefreshData(refresh.get());
  page->CollectObservedData(observed.get());
  ASSERT_EQ(refresh->Count(), 1);
  EXPECT_EQ(refresh->Item(1)->Name(), "mode");
  EXPECT_EQ(observed->Count(), 2);
}

TEST_F(TrendContainerTest, ClosingAsksToSaveOnlyWhileDialogsAreAllowedAndNoFileIsLoaded) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  VXRHCRVH__000Vav::IGuiCtrl* ctrl = page;
  user().answerButton(plat::IDNO);
  EXPECT_TRUE(ctrl->QueryClose());
  ASSERT_EQ(user().questions().size(), 1u);
  EXPECT_EQ(user().questions()[0].text, "Would you like to save Trend data?");
  EXPECT_EQ(user().questions()[0].title, "Trend");
  EXPECT_EQ(user().questions()[0].style, plat::MB_YESNO | plat::MB_ICONQUESTION);

  model(w)->DDWorkerDB()->WriteValue(variableDefinition("__VXR__PRIVATEDIALOGENABLED").get(),
                                     Variant(std::int16_t{0}));
  ctrl->RefreshAllData();
  EXPECT_FALSE(TrendPageProbe::dialogsEnabled(*page));
  EXPECT_FALSE(
      plat::getProperty(page->Controls().Extender("cmdAssignment").get(), "Enabled").toBool());
  EXPECT_TRUE(plat::getProperty(page->Controls().Extender("cmdZoomP2").get(), "Enabled").toBool());
  EXPECT_TRUE(ctrl->QueryClose());
  EXPECT_EQ(user().questions().size(), 1u);
}

// Releasing the window asks first whether to save, with Yes, No and Cancel: Cancel (Esc, the
// close box) keeps the window and is asked again at the next release; No lets it go, and the
// page's close asks nothing more.
TEST_F(TrendContainerTest, TheReleaseAsksToSaveAndCancelKeepsTheWindow) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  FDT::FdtBool released = 0;
  user().answerButton(plat::IDCANCEL);
  ASSERT_EQ(w.container->PrepareToRelease(&released), plat::S_OK);
  EXPECT_EQ(released, 0) << "Cancel keeps the window";
  ASSERT_EQ(user().questions().size(), 1u);
  EXPECT_EQ(user().questions()[0].text, "Would you like to save Trend data?");
  EXPECT_EQ(user().questions()[0].style, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION);
  EXPECT_EQ(pageOf(w), page);
  // Yes with a cancelled save dialog keeps it too.
  user().answerButton(plat::IDYES).answer(plat::PromptAnswer(plat::IDCANCEL, ""));
  ASSERT_EQ(w.container->PrepareToRelease(&released), plat::S_OK);
  EXPECT_EQ(released, 0);
  user().answerButton(plat::IDNO);
  ASSERT_EQ(w.container->PrepareToRelease(&released), plat::S_OK);
  EXPECT_NE(released, 0);
  EXPECT_EQ(user().questions().size(), 4u) << "asked once at each release, nothing at the close";
  EXPECT_EQ(user().unanswered(), 0u);
}

// A frame that draws the window withdraws its permission just before the release, after the
// last refresh: closing then asks nothing (there is no user to answer).
TEST_F(TrendContainerTest, ClosingAsksNothingOnceThePermissionIsWithdrawnAfterTheLastRefresh) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TrendPageProbe::dialogsEnabled(*page));
  model(w)->DDWorkerDB()->WriteValue(variableDefinition("__VXR__PRIVATEDIALOGENABLED").get(),
                                     Variant(std::int16_t{0}));
  VXRHCRVH__000Vav::IGuiCtrl* ctrl = page;
  EXPECT_TRUE(ctrl->QueryClose());
  EXPECT_EQ(user().questions().size(), 0u);
}

TEST_F(TrendContainerTest, YesThenACancelledSaveStillLoadsAndTheLoadStopsRecording) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  const std::string file =
      folder_.make("recording.txt",
                   "T\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n2\t2\r\n\r\n1\t10\r\n2\t20\r\n\r\n\r\n"
                   "D\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n1\t1\r\n\r\n1,5\t3,25\r\n\r\n\r\n" +
                       std::string(kEmptyBlocks));
  user()
      .answer(plat::PromptAnswer(plat::IDOK, file))     // the open dialog
      .answerButton(plat::IDYES)                        // save first?
      .answer(plat::PromptAnswer(plat::IDCANCEL, ""));  // the save dialog, cancelled
  page->loadTrendData();
  EXPECT_EQ(user().unanswered(), 0u);
  EXPECT_TRUE(TrendPageProbe::dataLoaded(*page));
  EXPECT_EQ(points(page, 0), 2);
  EXPECT_EQ(points(page, 1), 1);
  EXPECT_EQ(user().questions()[0].filter, "*.txt|*.txt|*.*|*.*");
  EXPECT_EQ(user().questions()[0].defaultExt, "txt");
  EXPECT_EQ(user().questions()[0].title, "Load trend data from file");
  EXPECT_EQ(user().questions()[2].title, "Save trend data to file");

  // A loaded recording takes no live samples and asks nothing on close; a refresh keeps the
  // loaded curves as the file named them.
  page->IsOnline(true);
  page->ShowObject(sample(w, "damping", 5, 9)->MakeObject().get());
  EXPECT_EQ(points(page, 1), 1);
  page->RefreshAllData();
  EXPECT_EQ(chartGet(page, tid::CurveLabel, {Variant(1)}).toText(), "D");
  EXPECT_EQ(points(page, 0), 2);
  EXPECT_TRUE(static_cast<VXRHCRVH__000Vav::IGuiCtrl*>(page)->QueryClose());
  EXPECT_EQ(user().questions().size(), 3u);
}

// The message boxes and dialogs a step asked, in order: a message box by its text, a file
// dialog as "[file]".
std::vector<std::string> askedOf(const testing_support::ScriptedPrompt& user) {
  std::vector<std::string> asked;
  for (const plat::Prompt& q : user.questions())
    asked.push_back(q.kind == plat::PromptKind::Message ? q.text : "[file]");
  return asked;
}

// A save that cannot be written says so in the window, in its language, with the file and the
// system's reason, and writes nothing; at closing the question comes again, so that the
// recording can go elsewhere, go unsaved or keep the window, and no window goes over a
// recording that was not written.
TEST_F(TrendContainerTest, ASaveThatFailsIsSaidAndTheClosingAsksAgain) {
  const std::string locked = folder_.make("locked.txt", "old");
  const std::string lockedPicture = folder_.make("locked.bmp", "old");
  for (const std::string& file : {locked, lockedPicture})
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const std::string missingFolder = folder_ / "no/such/folder/k2.txt";
  const std::string underAFile = locked + "/k2.txt";
  const std::string elsewhere = folder_ / "elsewhere.txt";
  const std::string kQuestion = "Would you like to save Trend data?";
  const auto notSaved = [](const std::string& file, const std::string& reason) {
    return "The trend data could not be saved.\r\n" + file + "\r\n" + reason;
  };
  enum Step { SaveButton, SavePicture, Release };
  const struct Row {
    std::string what, language;
    Step step;
    std::vector<plat::PromptAnswer> answers;
    std::vector<std::string> asked;
    bool released;
  } rows[] = {
      {"the save button, a read-only file",
       "",
       SaveButton,
       {{plat::IDOK, locked}, plat::PromptAnswer(plat::IDOK, "")},
       {"[file]", notSaved(locked, "Permission denied")},
       false},
      {"the save button, a folder that does not exist",
       "",
       SaveButton,
       {{plat::IDOK, missingFolder}, plat::PromptAnswer(plat::IDOK, "")},
       {"[file]", notSaved(missingFolder, "No such file or directory")},
       false},
      {"the save button in German, a folder under a file",
       "de",
       SaveButton,
       {{plat::IDOK, underAFile}, plat::PromptAnswer(plat::IDOK, "")},
       {"[file]", "Die Trend-Daten konnten nicht gespeichert werden.\r\n" + underAFile +
                      "\r\nNot a directory"},
       false},
      {"the picture save, a read-only file",
       "",
       SavePicture,
       {{plat::IDOK, lockedPicture, 1}, plat::PromptAnswer(plat::IDOK, "")},
       {"[file]", "The picture could not be saved.\r\n" + lockedPicture + "\r\nPermission denied"},
       false},
      {"closing: Yes, a failed save, then No lets the window go unsaved",
       "",
       Release,
       {plat::PromptAnswer(plat::IDYES, ""),
        {plat::IDOK, locked},
        plat::PromptAnswer(plat::IDOK, ""),
        plat::PromptAnswer(plat::IDNO, "")},
       {kQuestion, "[file]", notSaved(locked, "Permission denied"), kQuestion},
       true},
      {"closing: Yes, a failed save, then Yes saves elsewhere",
       "",
       Release,
       {plat::PromptAnswer(plat::IDYES, ""),
        {plat::IDOK, locked},
        plat::PromptAnswer(plat::IDOK, ""),
        plat::PromptAnswer(plat::IDYES, ""),
        {plat::IDOK, elsewhere}},
       {kQuestion, "[file]", notSaved(locked, "Permission denied"), kQuestion, "[file]"},
       true},
      {"closing: Yes, a failed save, then Cancel keeps the window",
       "",
       Release,
       {plat::PromptAnswer(plat::IDYES, ""),
        {plat::IDOK, locked},
        plat::PromptAnswer(plat::IDOK, ""),
        plat::PromptAnswer(plat::IDCANCEL, "")},
       {kQuestion, "[file]", notSaved(locked, "Permission denied"), kQuestion},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Window& w = trendWindow("settings_menu", row.language);
    ctrlStdTrend* page = pageOf(w);
    ASSERT_NE(page, nullptr);
    for (const plat::PromptAnswer& a : row.answers) user().answer(a);
    const std::size_t before = user().questions().size();
    const plat::HWND pageWindow = page->hWnd();
    FDT::FdtBool released = 0;
    switch (row.step) {
      case SaveButton: page->saveTrendData(); break;
      case SavePicture: page->savePicture(); break;
      case Release: ASSERT_EQ(w.container->PrepareToRelease(&released), plat::S_OK); break;
    }
    std::vector<std::string> asked = askedOf(user());
    asked.erase(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(asked, row.asked);
    EXPECT_EQ(user().unanswered(), 0u);
    for (std::size_t k = before; k < user().questions().size(); ++k)
      if (const plat::Prompt& q = user().questions()[k];
          q.text.find("could not") != std::string::npos) {
        EXPECT_EQ(q.style, plat::MB_OK | plat::MB_ICONERROR);
        EXPECT_EQ(q.title, "Trend");
        EXPECT_EQ(q.owner, pageWindow) << "the message box of the page's window";
      }
    if (row.step == Release) EXPECT_EQ(released != 0, row.released);
    EXPECT_EQ(testing_support::TempFolder::read(locked), "old");
    EXPECT_EQ(testing_support::TempFolder::read(lockedPicture), "old");
    EXPECT_FALSE(std::filesystem::exists(missingFolder));
    if (row.step == Release && row.released && row.asked.size() == 5)
      EXPECT_TRUE(std::filesystem::exists(elsewhere));
    if (!(row.step == Release && row.released)) {
      user().answerButton(plat::IDNO);
      ASSERT_EQ(w.container->PrepareToRelease(&released), plat::S_OK);
    }
  }
  for (const std::string& file : {locked, lockedPicture})
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// A file that cannot be read, or holds no whole recording, is refused in words (the file and
// what is wrong with it) and the page goes on as it was: its curves, its recording and its
// close question; a file that passes is shown.
TEST_F(TrendContainerTest, ADamagedFileIsRefusedInWordsAndThePageStaysAsItWas) {
  const std::string whole =
      "T\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n2\t2\r\n\r\n1\t10\r\n2\t20\r\n\r\n\r\n"
      "D\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n1\t1\r\n\r\n1,5\t3,25\r\n\r\n\r\n" +
      std::string(kEmptyBlocks);
  const struct {
    std::string what, name, text, reason;
  } rows[] = {
      {"a file that is not there", "", "", "No such file or directory"},
      {"an empty file", "empty.txt", "", "The file is empty."},
      {"random bytes named .xml", "random.xml", std::string("\x93\x1f\0\xfe\xa0\r\x01", 7),
       "The file is not a trend recording."},
      {"a garbage text", "garbage.txt", "Shopping\r\nmilk\r\neggs\r\n",
       "The file is not a trend recording."},
      {"a truncated recording", "truncated.txt", whole.substr(0, whole.size() / 2),
       "The recording is cut short."},
      {"an absurd point count", "absurd.txt",
       "T\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n1E+20\t2\r\n\r\n1\t10\r\n\r\n\r\n",
       "A curve of the recording counts 1E+20 points, a number a trend cannot hold."},
  };
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  const std::string label = chartGet(page, tid::CurveLabel, {Variant(1)}).toText();
  const std::int32_t shown = points(page, 1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string file =
        row.name.empty() ? folder_ / "missing.txt" : folder_.make(row.name, row.text);
    user()
        .answer(plat::PromptAnswer(plat::IDOK, file))  // the open dialog
        .answerButton(plat::IDNO)                      // save first?
        .answerButton(plat::IDOK);                     // what is wrong
    page->loadTrendData();
    EXPECT_EQ(user().unanswered(), 0u);
    testing_support::expectFileFailureSaid(user(), page->hWnd(), "Trend",
                                           "The trend data could not be loaded.", file, row.reason);
    EXPECT_FALSE(TrendPageProbe::dataLoaded(*page));
    EXPECT_EQ(chartGet(page, tid::CurveLabel, {Variant(1)}).toText(), label);
    EXPECT_EQ(points(page, 1), shown);
  }
  user()
      .answer(plat::PromptAnswer(plat::IDOK, folder_.make("whole.txt", whole)))
      .answerButton(plat::IDNO);
  page->loadTrendData();
  EXPECT_EQ(user().unanswered(), 0u);
  EXPECT_TRUE(TrendPageProbe::dataLoaded(*page));
  EXPECT_EQ(chartGet(page, tid::CurveLabel, {Variant(1)}).toText(), "D");
}

// Closing right after a save, with no point added since, asks nothing: the recording is on file.
// A point since has the question asked again.
TEST_F(TrendContainerTest, ClosingAfterASaveWithNoPointSinceAsksNothing) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  user().answer(plat::PromptAnswer(plat::IDOK, folder_ / "first.txt"));
  EXPECT_EQ(page->saveTrendData(), ctrlStdTrend::SaveOutcome::Written);
  ui.advance(2000);  // the refresh cycles of two seconds, offline: the curves stay broken
  EXPECT_TRUE(page->askBeforeClosing());
  EXPECT_EQ(user().questions().size(), 1u) << "only the save dialog";

  Window& again = trendWindow();
  ctrlStdTrend* second = pageOf(again);
  ASSERT_NE(second, nullptr);
  user().answer(plat::PromptAnswer(plat::IDOK, folder_ / "second.txt"));
  EXPECT_EQ(second->saveTrendData(), ctrlStdTrend::SaveOutcome::Written);
  second->IsOnline(true);
  second->ShowObject(sample(again, "damping", 5, 9)->MakeObject().get());
  user().answerButton(plat::IDCANCEL);
  EXPECT_FALSE(second->askBeforeClosing()) << "a point since the save";
  EXPECT_EQ(user().questions().back().text, "Would you like to save Trend data?");
}

TEST_F(TrendContainerTest, TheCurveAssignmentListsTheValidVariablesAndSetsTheCurvesOnOk) {
  Window& w = trendWindow();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  std::vector<std::string> entries;
  std::vector<std::int32_t> selected;
  std::string firstLabel;
  std::set<std::string> seenTexts;  // the texts the dialog's window shows
  ui.onNextModal([&](plat::HWND modal) {
    auto* dialog =
        dynamic_cast<VXRHCRVH__000Ctrl::frmCurveAssignment*>(plat::Form::fromWindow(modal));
    ASSERT_NE(dialog, nullptr);
    plat::ControlHost& c = dialog->Controls();
    plat::Unknown* first = c.Item("cmbCurve", 0);
    const std::int32_t count = plat::getProperty(first, "ListCount").toI4();
    for (std::int32_t i = 0; i < count; ++i)
      entries.push_back(plat::getProperty(first, "List", {Variant(i)}).toText());
    for (int row = 0; row < 6; ++row)
      selected.push_back(plat::getProperty(c.Item("cmbCurve", row), "ListIndex").toI4());
    firstLabel = plat::getProperty(c.Item("lblCurve", 0), "Caption").toText();
    testing_support::SeenTexts seen;
    plat::renderWindow(modal, seen);
    for (const testing_support::PlacedText& t : seen.texts()) seenTexts.insert(t.text);
    // Damping on rows 3 and 4 as well; mode's row left not assigned.
    plat::putProperty(c.Item("cmbCurve", 2), "ListIndex", Variant(2));
    plat::putProperty(c.Item("cmbCurve", 3), "ListIndex", Variant(2));
    plat::putProperty(c.Item("cmbCurve", 0), "ListIndex", Variant(0));
    ui.click(c.windowOf("cmdOk"));
  });
  page->assignCurves();
  ASSERT_EQ(entries.size(), 3u);  // not assigned, mode, damping (limit is not valid)
  EXPECT_EQ(entries[0], " - not assigned - ");
  EXPECT_EQ(selected, (std::vector<std::int32_t>{1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(firstLabel, "&1. Curve");
  for (int row = 1; row <= 6; ++row)
    EXPECT_TRUE(seenTexts.count(std::to_string(row) + ". Curve"))
        << "the row's label is seen, not hidden behind the frame: " << row;
  const auto& vars = TrendPageProbe::curveVariables(*page);
  EXPECT_EQ(nameOf(vars[0]), "");
  EXPECT_EQ(nameOf(vars[1]), "damping");
  EXPECT_EQ(nameOf(vars[2]), "damping");
  EXPECT_EQ(nameOf(vars[3]), "damping");
  EXPECT_EQ(chartGet(page, tid::CurveScale, {Variant(3)}).toI4(), 4);  // refreshed
  EXPECT_EQ(chartGet(page, tid::CurveScale, {Variant(0)}).toI4(), 0);

  // Cancel, and closing the window, change nothing.
  ui.onNextModal([&](plat::HWND modal) {
    auto* dialog =
        dynamic_cast<VXRHCRVH__000Ctrl::frmCurveAssignment*>(plat::Form::fromWindow(modal));
    ASSERT_NE(dialog, nullptr);
    plat::putProperty(dialog->Controls().Item("cmbCurve", 1), "ListIndex", Variant(0));
    ui.click(dialog->Controls().windowOf("cmdCancel"));
  });
  page->assignCurves();
  ui.onNextModal([&](plat::HWND modal) {
    plat::Form* dialog = plat::Form::fromWindow(modal);
    ASSERT_NE(dialog, nullptr);
    plat::putProperty(dialog->Controls().Item("cmbCurve", 1), "ListIndex", Variant(0));
    plat::PostMessage(dialog->hWnd(), plat::WM_CLOSE, 0, 0);
    ui.pump();
  });
  page->assignCurves();
  EXPECT_EQ(nameOf(TrendPageProbe::curveVariables(*page)[1]), "damping");
}

TEST_F(TrendContainerTest, TheGuiManagersPrintReachesThePageThroughItsWindow) {
  Variant file;
  {
    ScopedTempDir temp(folder_.path());
    Window& w = trendWindow("settings_menu", "", true);
    ASSERT_NE(pageOf(w), nullptr);
    auto printer = plat::query<VXRHartComps::IDDPrint>(model(w)->DDGUI().get());
    ASSERT_TRUE(printer);
    EXPECT_TRUE(
        printer->DoPrint("settings_menu [VXRHCRVH__000Ctrl.ctrlStdTrend]", "BMP,640,480", file));
    Variant none("untouched");
    EXPECT_FALSE(
        printer->DoPrint("root_menu [VXRHCRVH__000Ctrl.ctrlStdTrend]", "BMP,640,480", none));
    EXPECT_EQ(none.toText(), "untouched");
  }
  ASSERT_EQ(file.toText().rfind(folder_.path() + "/VXR", 0), 0u) << file.toText();
  const plat::PictureRead image = bitmapOf(file.toText());
  ASSERT_TRUE(image.ok());
  EXPECT_EQ(image.image.width, 640);
  EXPECT_EQ(image.image.height, 480);
}

TEST_F(TrendContainerTest, TheProcessTrendIsDocumentedAsThePictureOfItsOpenTrendPage) {
  ScopedTempDir temp(folder_.path());
  dtm_ = instance();
  auto documentation = plat::query<FDT::IDtmDocumentation>(dtm_.get());
  ASSERT_TRUE(documentation);
  const auto document = [&] {
    std::string answer = "unchanged";
    EXPECT_EQ(documentation->GetDocumentation(
                  R"(<FDT xmlns:func="x-schema:DTMFunctionsSchema.xml"><FDTFunctionCall )"
                  R"(func:functionId="256"/></FDT>)",
                  &answer),
              plat::S_OK);
    return answer;
  };
  EXPECT_EQ(document(), "<FDT/>");  // no page open yet: no picture

  // The driver's process trend entry names no page: the function opens its menu on a trend page.
  Window& w = window();
  ASSERT_TRUE(init(w, dtm_.get(), functionCall("256")));
  ui.pump();
  ctrlStdTrend* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TrendPageProbe::startMenu(*page), "trend_menu");
  EXPECT_EQ(nameOf(TrendPageProbe::curveVariables(*page)[0]), "pv");
  EXPECT_EQ(nameOf(TrendPageProbe::curveVariables(*page)[1]), "damping");
  EXPECT_EQ(nameOf(TrendPageProbe::curveVariables(*page)[2]), "mode");

  const std::string answer = document();
  constexpr std::string_view kPath = "path=\"";
  const std::size_t at = answer.find(kPath);
  ASSERT_NE(at, std::string::npos) << answer;
  const std::size_t from = at + kPath.size();
  std::string file = answer.substr(from, answer.find('"', from) - from);
  for (std::size_t slash; (slash = file.find("&#47;")) != std::string::npos;)
    file.replace(slash, 5, "/");  // the document's attribute text escapes the slashes
  EXPECT_NE(answer.find("<GraphicReference title=\"Process Trend\""), std::string::npos) << answer;
  EXPECT_EQ(file.rfind(folder_.path() + "/VXR", 0), 0u) << file;
  EXPECT_EQ(file.substr(file.size() - 4), ".BMP");
  const plat::PictureRead image = bitmapOf(file);
  ASSERT_TRUE(image.ok());
  EXPECT_EQ(image.image.width, 640);
  EXPECT_EQ(image.image.height, 480);
}

}  // namespace
}  // namespace container_tests
