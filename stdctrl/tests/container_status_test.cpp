// The container's status area: the status control's icon and text after the online state, the
// communication error and the progress, the indicators' frames, the statistics tooltip, the
// signals passed to the header and the pages, and the online status page.
#include <gtest/gtest.h>

#include "interfaces/library/library_tools.h"
#include "platform/automation/locale.h"
#include "platform/draw/image_picture.h"
#include "platform/sys/files.h"
#include "platform/ui/input_router.h"
#include "stdctrl/support/ctrl_app.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tests/dtm_status_probe.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "stdctrl/tests/sdk_fixture.h"
#include "testing/error_of.h"
#include "testing/locales.h"

namespace container_tests {
namespace {

using VXRHCRVH__000Ctrl::ctrlDTMStatus;

inline constexpr std::string_view kStatusPage = "TestPages.Status";

// A page that records the signals and objects it is shown; one whose menu names "failing"
// raises from both.
struct _StatusPage : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5E3C1D7A-28B4-4F61-9D0E-7A6B5C4D3E21}",
                       "{5E3C1D7A-28B4-4F61-9D0E-7A6B5C4D3E22}");
};
class StatusPage final : public plat::UserControlFaces<_StatusPage, VXRHCRVH__000Vav::IGuiCtrl,
                                                       VXRHartComps::GuiDefaults> {
 public:
  void SetStartMenu(std::string_view v) override { menu_ = std::string(v); }
  std::string Title() override { return {}; }
  void Title(std::string_view) override {}
  bool Enabled() override { return true; }
  void Enabled(bool) override {}
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet*) override {}
  bool QueryClose() override { return true; }
  bool IsOnline() override { return false; }
  void IsOnline(bool) override {}
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return {}; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions) override {}
  void RefreshAllData() override {}
  bool SynchronousMode() override { return false; }
  void SynchronousMode(bool) override {}
  void LifeSignal(VXRHartComps::enumGuiLifeSignal code, const Variant&) override {
    record("LifeSignal " + std::to_string(code));
  }
  void ShowObject(VXRHartTypes::_CObject* object) override {
    record("ShowObject " + object->ObjectDefinition()->Name());
  }

 private:
  void record(const std::string& call) {
    pageLog().push_back((menu_.empty() ? "header" : menu_) + ": " + call);
    if (menu_.find("failing") != std::string::npos)
      plat::raiseError(5, "TestPages.Status", "refused");
  }
  std::string menu_;
};

class StatusAreaTest : public SdkContainerTest {
 protected:
  StatusAreaTest() {
    static const plat::ClassEntry kEntry =
        plat::classEntry<StatusPage, _StatusPage>("Status", kStatusPage);
    static const bool added = (plat::addClass(kEntry), true);
    (void)added;
  }

  static ComPtr<VXRHartTypes::_CDefinition> definition(std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return d;
  }
  // Writes a host variable of the window's model (which the model's GUI manager may show
  // to the container itself) and shows it to the container.
  static void show(Window& w, std::string_view name, const Variant& value) {
    w.container->ComponentModel()->DDWorkerDB()->WriteValue(definition(name).get(), value);
    showObject(w, name);
  }
  static void showObject(Window& w, std::string_view name) {
    w.container->ShowObject(objectOf(w, name).get());
  }
  // The object of a host variable (reading it may show it to the container through the
  // model's GUI manager).
  static ComPtr<VXRHartTypes::_CObject> objectOf(Window& w, std::string_view name) {
    return w.container->ComponentModel()
        ->DDKernel()
        ->GetVariable(definition(name).get())
        ->MakeObject();
  }
  // The online state written, the state update run and the variable shown.
  static void state(Window& w, std::int32_t value) {
    onlineState(w, value);
    w.container->UpdatePageState();
    show(w, "__VXR__DTMOnlineState", Variant(value));
  }
  // The current-language part of the online state's display text.
  static std::string stateText(Window& w) {
    ComPtr<VXRHartTypes::_CVariable> v = w.container->ComponentModel()->DDKernel()->GetVariable(
        definition("__VXR__DTMOnlineState").get());
    return VXRHCRVH__000Ctrl::StdCodeCtlCompat::LocalText(
        VXRHCRVH__000Ctrl::libraryTools()->GetVariableDisplayString(v.get()));
  }
  static ctrlDTMStatus& status(Window& w) {
    return *VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container);
  }
  static std::string toolTip(Window& w, std::string_view control) {
    return plat::getProperty(w.container->Controls().Extender(control).get(), "ToolTipText")
        .toText();
  }
  static void signal(Window& w, std::int32_t code, int times = 1) {
    for (int i = 0; i < times; ++i)
      w.container->LifeSignal(VXRHartComps::enumGuiLifeSignal(code), Variant());
  }
  static double top(Window& w, std::string_view image) {
    return w.container->Controls().Top(image);
  }
  static double left(Window& w, std::string_view image) {
    return w.container->Controls().Left(image);
  }
  // A second page of the status class.
  static void statusPage(Window& w, std::string_view menu) {
    std::string title = "Status", progId(kStatusPage);
    std::int32_t actions = 0;
    w.container->StartMenu(menu, title, actions, progId);
  }
};

TEST_F(StatusAreaTest, NothingChangesOrIsPassedOnWithoutAModel) {
  Window& bound = pageWindow(true);
  Window& w = window();
  ComPtr<VXRHartTypes::_CObject> object =
      bound.container->ComponentModel()
          ->DDKernel()
          ->GetVariable(definition("__VXR__DTMOnlineState").get())
          ->MakeObject();
  pageLog().clear();
  EXPECT_NO_THROW(w.container->ShowObject(object.get()));
  EXPECT_NO_THROW(signal(w, 2));
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::LifeSignalCount(*w.container), 0);
  ASSERT_NE(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container), nullptr)
      << "made as the container initialises";
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container)->text(), "");
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container)->StatusIcon(),
            VXRHCRVH__000Ctrl::csiOffline);
  EXPECT_TRUE(pageLog().empty());
}

TEST_F(StatusAreaTest, TheIconAndTextFollowTheConnectionAndTheCommunicationError) {
  Window& w = pageWindow(true);
  state(w, 100);
  ASSERT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnline(*w.container));
  ASSERT_EQ(stateText(w), "Connected");
  enum Text { kState, kDisturbed, kKept };
  struct Step {
    std::string_view what;
    std::function<void()> run;
    std::int32_t icon;
    Text text;
  };
  const Step steps[] = {
      {"connected", [&] { signal(w, 1); }, VXRHCRVH__000Ctrl::csiConnected, kState},
      {"an error while connected",
       [&] { show(w, "__VXR__LastCommunicationError", Variant("Timeout")); },
       VXRHCRVH__000Ctrl::csiCommunicationError, kDisturbed},
      {"the next signal", [&] { signal(w, 1); }, VXRHCRVH__000Ctrl::csiCommunicationError,
       kDisturbed},
      {"the error gone", [&] { show(w, "__VXR__LastCommunicationError", Variant("")); },
       VXRHCRVH__000Ctrl::csiConnected, kState},
      {"checking the connection", [&] { state(w, 21); }, VXRHCRVH__000Ctrl::csiConnected, kState},
      {"a signal while checking", [&] { signal(w, 2); }, VXRHCRVH__000Ctrl::csiConnected, kKept},
      {"not connected", [&] { state(w, 1); }, VXRHCRVH__000Ctrl::csiNotConnected, kState},
      {"an error while not connected",
       [&] { show(w, "__VXR__LastCommunicationError", Variant("Timeout")); },
       VXRHCRVH__000Ctrl::csiNotConnected, kKept},
      {"the status -3", [&] { show(w, "__VXR__LASTCOMMUNICATIONSTATUS", Variant(-3)); },
       VXRHCRVH__000Ctrl::csiCommunicationError, kKept},
      {"the next signal", [&] { signal(w, 3); }, VXRHCRVH__000Ctrl::csiNotConnected, kKept},
      {"the status -4", [&] { show(w, "__VXR__LASTCOMMUNICATIONSTATUS", Variant(-4)); },
       VXRHCRVH__000Ctrl::csiCommunicationError, kKept},
      {"another status shows the state again",
       [&] {
         show(w, "__VXR__LastCommunicationError", Variant(""));
         onlineState(w, 100);
         show(w, "__VXR__LASTCOMMUNICATIONSTATUS", Variant(0));
       },
       VXRHCRVH__000Ctrl::csiConnected, kState},
      {"another language",
       [&] {
         w.container->LanguageID("de");
         signal(w, 1);
       },
       VXRHCRVH__000Ctrl::csiConnected, kState},
  };
  std::string text;
  for (const Step& s : steps) {
    s.run();
    EXPECT_EQ(status(w).StatusIcon(), s.icon) << s.what;
    if (s.text == kState) text = stateText(w);
    if (s.text == kDisturbed) text = "Disturbed";
    EXPECT_EQ(status(w).text(), text) << s.what;
  }
  EXPECT_EQ(text, "verbunden");
  w.container->LanguageID("en");
}

TEST_F(StatusAreaTest, AnOfflineFunctionAtStateZeroReadsOffline) {
  struct Case {
    bool onlineFunction;
    std::int32_t state;
    bool offlineText;
  };
  const Case cases[] = {{false, 0, true}, {true, 0, false}, {false, 1, false}};
  for (const Case& c : cases) {
    Window& w = pageWindow(c.onlineFunction);
    state(w, c.state);
    const std::string expected = c.offlineText ? "Offline" : stateText(w);
    EXPECT_EQ(status(w).text(), expected) << c.onlineFunction << " " << c.state;
    EXPECT_EQ(toolTip(w, "ctrlDTMStatus"), expected) << "the last online-state text";
  }
}

TEST_F(StatusAreaTest, AProgressTitleRunsTheMarkerUntilAnEmptyTitleRestoresTheStateText) {
  Window& w = pageWindow();
  state(w, 0);
  struct Step {
    Variant title;
    std::string_view language;
    std::string text;
    bool running;
  };
  const Step steps[] = {
      {Variant(std::int16_t{2112}), "en", "Save image to file", true},
      {Variant(std::int16_t{2112}), "de", "Das Bild in Datei speichern", true},
      {Variant("Uploading|de|Hochladen"), "de", "Hochladen", true},
      {Variant("7"), "en", "7", true},
      {Variant(std::int16_t{7}), "en", "7", true},
      {Variant(""), "en", "Offline", false},
  };
  for (const Step& s : steps) {
    const std::string name = s.title.toText() + " " + std::string(s.language);
    w.container->LanguageID(s.language);
    show(w, "__VXR__ProgressTitle", s.title);
    EXPECT_EQ(status(w).text(), s.text) << name;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::AutoProgressOn(*w.container), s.running)
        << name;
    EXPECT_LT(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(status(w)), 0)
        << "the new text stops the marker";
    signal(w, 3, 2);
    EXPECT_EQ(VXRHCRVH__000Ctrl::DtmStatusProbe::AutoProgressPosition(status(w)),
              s.running ? 2 : -1)
        << name;
  }
  show(w, "__VXR__ProgressValue", Variant(40.0));
  EXPECT_EQ(status(w).Value(), 40.0);
}

TEST_F(StatusAreaTest, TheRightButtonOnTheSmallIndicatorTogglesTheStatistics) {
  Window& w = pageWindow();
  w.container->BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle(1));
  // The window inside its form, so that the mouse reaches the bar.
  w.form->Controls().Move("container", 0, 0, 300 * 15, 150 * 15);
  w.container->BottomBarStyle();
  ASSERT_TRUE(visible(w, "IndicatorS"));
  const plat::HWND indicator = w.container->Controls().windowOf("IndicatorS");
  // The small indicator's strip of 4 x 8 cells, as the bar's image list gives it.
  plat::Pixmap strip;
  strip.width = 64;
  strip.height = 128;
  strip.pixels.assign(64 * 128, 0xFF808080u);
  plat::putProperty(
      w.container->Controls().Extender("imgIndicatorS").get(), "Picture",
      Variant::dispatch(ComPtr<plat::Unknown>(
          plat::makeImagePicture(plat::PictureType::Bitmap, std::move(strip)).get())));
  struct Step {
    std::string_view what;
    std::function<void()> run;
    std::string tip;
  };
  const Step steps[] = {
      {"a value while switched off",
       [&] { show(w, "__VXR__STAT_LAST_TRANS_DURATION", Variant(12.0)); }, ""},
      {"the right button", [&] { ui.click(indicator, plat::vbRightButton, 8, 8); },
       "Last: 12.0 ms, Average: none"},
      {"the left button", [&] { ui.click(indicator, plat::vbLeftButton, 8, 8); },
       "Last: 12.0 ms, Average: none"},
      {"an average", [&] { show(w, "__VXR__STAT_TRANS_DURATION_AVERAGE", Variant(3.25)); },
       "Last: 12.0 ms, Average: 3.25 ms"},
      {"a German user",
       [&] {
         plat::LocaleScope german(testing_support::germanLocale());
         show(w, "__VXR__STAT_LAST_TRANS_DURATION", Variant(7.125));
       },
       "Last: 7,13 ms, Average: 3.25 ms"},
      {"the right button again", [&] { ui.click(indicator, plat::vbRightButton, 8, 8); }, ""},
  };
  for (const Step& s : steps) {
    s.run();
    EXPECT_EQ(toolTip(w, "imgIndicatorS"), s.tip) << s.what;
    ui.advance(1000);  // no two presses make a double click
  }
  EXPECT_EQ(toolTip(w, "Indicator"), "") << "the big bar has no statistics";
}

TEST_F(StatusAreaTest, TheIndicatorsShowTheFrameOfEachSignal) {
  struct Case {
    std::int32_t style;
    std::vector<std::int32_t> codes;
    std::int32_t frames, counts;  // the steps of the two counters
    // The pictures' places after the signals, from the frames before: the gear's or small
    // cell's, the radar's.
  };
  const Case cases[] = {
      {2, {1, 1, 3}, 3, 0}, {2, {2, 2}, 0, 2},    {2, std::vector<std::int32_t>(20, 1), 20, 0},
      {1, {1, 2, 3}, 3, 1}, {1, {2, 2, 2}, 3, 3}, {0, {1, 2, 3, 4}, 0, 1},
      {2, {0, 4, 5}, 0, 0},
  };
  for (const Case& c : cases) {
    Window& w = pageWindow();
    w.container->BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle(c.style));
    const std::int32_t frame = VXRHCRVH__000Ctrl::GuiContainerProbe::IndicatorFrame(*w.container);
    const std::int32_t count = VXRHCRVH__000Ctrl::GuiContainerProbe::LifeSignalCount(*w.container);
    const double gearLeft = left(w, "imgMan"), radarLeft = left(w, "imgRadar");
    std::string name = "style " + std::to_string(c.style);
    for (std::int32_t code : c.codes) {
      signal(w, code);
      name += " " + std::to_string(code);
    }
    const std::int32_t modulus = c.style == 1 ? 8 : 20;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::IndicatorFrame(*w.container),
              (frame + c.frames) % modulus)
        << name;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::LifeSignalCount(*w.container),
              (count + c.counts) % 20)
        << name;
    const std::int32_t f = VXRHCRVH__000Ctrl::GuiContainerProbe::IndicatorFrame(*w.container);
    if (c.style == 2) {
      EXPECT_EQ(top(w, "imgMan"), -38.0 * f) << name;
      EXPECT_EQ(left(w, "imgMan"), gearLeft) << name;
      if (c.counts > 0)
        EXPECT_EQ(
            top(w, "imgRadar"),
            -760.0 - 38 * VXRHCRVH__000Ctrl::GuiContainerProbe::LifeSignalCount(*w.container));
      EXPECT_EQ(left(w, "imgRadar"), radarLeft) << name;
    } else if (c.style == 1) {
      EXPECT_EQ(top(w, "imgIndicatorS"), -16.0 * f) << name;
      EXPECT_EQ(left(w, "imgIndicatorS"), c.codes.back() == 2 ? -48 : -32) << name;
    }
  }
}

TEST_F(StatusAreaTest, TheIndicatorPicturesHoldTheirFrames) {
  Window& w = pageWindow();
  signal(w, 1);
  struct Case {
    std::string_view image;
    double width, height;
  };
  const Case cases[] = {{"imgMan", 74, 760}, {"imgRadar", 46, 1520}, {"imgOnline", 320, 200}};
  for (const Case& c : cases) {
    EXPECT_EQ(w.container->Controls().Width(c.image), c.width) << c.image;
    EXPECT_EQ(w.container->Controls().Height(c.image), c.height) << c.image;
  }
}

TEST_F(StatusAreaTest, SignalsAndObjectsReachTheHeaderAndThePagesInOrder) {
  plat::registry().createKey(std::string(kFamilyKeyPath)).setString("HeaderControl", kStatusPage);
  Window& w = pageWindow();
  statusPage(w, "failing_menu");
  statusPage(w, "last_menu");
  pageLog().clear();
  signal(w, 2);
  EXPECT_EQ(logOf("LifeSignal"),
            (std::vector<std::string>{"header: LifeSignal 2", "failing_menu: LifeSignal 2",
                                      "last_menu: LifeSignal 2"}))
      << "a page's error is ignored";
  ComPtr<VXRHartTypes::_CObject> value = objectOf(w, "__VXR__ProgressValue");
  pageLog().clear();
  w.container->ShowObject(value.get());
  EXPECT_EQ(logOf("ShowObject"),
            (std::vector<std::string>{"header: ShowObject __VXR__ProgressValue",
                                      "failing_menu: ShowObject __VXR__ProgressValue",
                                      "last_menu: ShowObject __VXR__ProgressValue"}))
      << "the error handler skips a failing page";

  // A page that is no GUI fails the signal.
  std::string title = "Plain", progId(kPlainControl);
  std::int32_t actions = 0;
  testing_support::errorOf([&] { w.container->StartMenu("plain", title, actions, progId); });
  EXPECT_EQ(static_cast<std::uint32_t>(testing_support::errorOf([&] { signal(w, 1); })),
            static_cast<std::uint32_t>(plat::E_NOINTERFACE));
}

TEST_F(StatusAreaTest, WithoutTheErrorHandlerTheFirstFailingPageEndsShowObject) {
  setting(std::string(kFamilyKeyPath), "UseErrorHandler", 0);
  Window& w = pageWindow();
  ASSERT_FALSE(VXRHCRVH__000Ctrl::GuiContainerProbe::UseErrorHandler(*w.container));
  statusPage(w, "failing_menu");
  statusPage(w, "last_menu");
  ComPtr<VXRHartTypes::_CObject> value = objectOf(w, "__VXR__ProgressValue");
  pageLog().clear();
  EXPECT_EQ(testing_support::errorOf([&] { w.container->ShowObject(value.get()); }), 5);
  EXPECT_EQ(logOf("ShowObject"),
            std::vector<std::string>{"failing_menu: ShowObject __VXR__ProgressValue"});
}

TEST(OnlineStatusPageLookup, TheDriversFolderThenTheLibrarysWithTheLanguageThenWithout) {
  struct Case {
    std::string_view language;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {"de",
       {"D\\OnlineStatus_de.html", "D\\OnlineStatus.html", "C\\OnlineStatus_de.html",
        "C\\OnlineStatus.html", "D\\OnlineStatus_EN.html", "C\\OnlineStatus_EN.html"}},
      {"en",
       {"D\\OnlineStatus_en.html", "D\\OnlineStatus.html", "C\\OnlineStatus_en.html",
        "C\\OnlineStatus.html"}},
      {"En",
       {"D\\OnlineStatus_En.html", "D\\OnlineStatus.html", "C\\OnlineStatus_En.html",
        "C\\OnlineStatus.html"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ctrlGUIContainer::OnlineStatusPages("D", "C", c.language), c.pages) << c.language;
}

class OnlineStatusPageTest : public StatusAreaTest {
 protected:
  // An online window of an instance whose driver's data folder is the test's, in German.
  Window& statusWindow() {
    registryFunction("Pages", 20, "Pages|de|Seiten", true, "page_menu", kRecordingPage);
    ComPtr<FDT::IDtm> host = sdkHost(false);
    FDT::FdtBool ok = 0;
    host->SetLanguage(1031, &ok);
    Window& w = window();
    EXPECT_TRUE(init(w, host.get(), functionCall("20")));
    return w;
  }
  static plat::Unknown* browser(Window& w) { return w.container->Controls().Item("wbOnlineState"); }
  static std::string location(Window& w) {
    return plat::getProperty(browser(w), "LocationURL").toText();
  }
  static plat::HWND documentWindow(Window& w) {
    const plat::HWND view = plat::FindWindowEx(w.container->Controls().windowOf("wbOnlineState"), 0,
                                               "Shell DocObject View");
    return plat::FindWindowEx(view, 0, "Internet Explorer_Server");
  }
};

TEST_F(OnlineStatusPageTest, TheFirstPageFoundShowsAndItsBrowserIsSubclassedWhenComplete) {
  struct Case {
    std::vector<std::string> driverPages;
    std::string shown;  // in the driver's folder, or the library's
    bool inDriverFolder;
  };
  const Case cases[] = {
      {{"OnlineStatus_de.html", "OnlineStatus.html"}, "OnlineStatus_de.html", true},
      {{"OnlineStatus.html", "OnlineStatus_EN.html"}, "OnlineStatus.html", true},
      {{"OnlineStatus_EN.html"}, "OnlineStatus_de.html", false},
  };
  for (const Case& c : cases) {
    for (const std::string& page : c.driverPages)
      folder_.make(std::string(testing_support::kTestDriverServer) + "/" + page,
                   "<title>" + page + "</title><p>Driver page");
    Window& w = statusWindow();
    ASSERT_TRUE(visible(w, "picOnlineState"));
    ASSERT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::OnlinePageLoaded(*w.container));
    ASSERT_NE(browser(w), nullptr);
    // The driver's folder as its information names it.
    const std::string folder =
        c.inDriverFolder ? folder_.path() + "\\" + std::string(testing_support::kTestDriverServer)
                         : plat::joinPath(VXRHCRVH__000Ctrl::App().Path(), "VXRHCRVH__000Vav");
    EXPECT_EQ(location(w), plat::joinPath(folder, c.shown)) << c.shown;
    EXPECT_FALSE(visible(w, "imgOnline"));
    EXPECT_FALSE(VXRHCRVH__000Ctrl::GuiContainerProbe::BrowserSubclassed(*w.container))
        << "not before the page is complete";
    EXPECT_FALSE(plat::getProperty(browser(w), "AddressBar").toBool());
    EXPECT_TRUE(plat::getProperty(browser(w), "Silent").toBool());

    const plat::LONG_PTR procedure = plat::GetWindowLongPtr(documentWindow(w), plat::GWLP_WNDPROC);
    ui.pump();
    EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::BrowserSubclassed(*w.container)) << c.shown;
    EXPECT_TRUE(visible(w, "wbOnlineState"));
    EXPECT_FALSE(visible(w, "imgOnline"));
    EXPECT_NE(plat::GetWindowLongPtr(documentWindow(w), plat::GWLP_WNDPROC), procedure)
        << "the document's right button goes to the subclass";

    // Connected, the page ends; not connected again, it is looked up again.
    onlineState(w, 100);
    w.container->UpdatePageState();
    EXPECT_FALSE(VXRHCRVH__000Ctrl::GuiContainerProbe::OnlinePageLoaded(*w.container));
    EXPECT_FALSE(visible(w, "picOnlineState"));
    EXPECT_EQ(plat::GetWindowLongPtr(documentWindow(w), plat::GWLP_WNDPROC), procedure);
    onlineState(w, 1);
    w.container->UpdatePageState();
    EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::OnlinePageLoaded(*w.container));
    for (const std::string& page : c.driverPages)
      std::filesystem::remove(dataFolder() + "/" + page);
  }
}

TEST_F(OnlineStatusPageTest, TheBrowserFillsTheBoxAndThePictureIsCentred) {
  Window& w = statusWindow();
  plat::ControlHost& host = w.container->Controls();
  struct Case {
    int width, height;  // the container, in pixels
  };
  for (const Case& c : {Case{700, 500}, Case{700, 150}}) {
    w.form->Controls().Move("container", 0, 0, c.width * 15, c.height * 15);
    const double inner =
        plat::getProperty(host.Extender("picOnlineState").get(), "ScaleWidth").toR8();
    const double innerHeight =
        plat::getProperty(host.Extender("picOnlineState").get(), "ScaleHeight").toR8();
    // Placed on whole pixels.
    EXPECT_NEAR(host.Left("imgOnline"), (inner - 320) / 2, 0.5) << c.height;
    EXPECT_NEAR(host.Top("imgOnline"), innerHeight > 200 ? (innerHeight - 200) / 2 : 0, 0.5)
        << c.height;
    plat::RECT box, browserRect;
    plat::GetWindowRect(host.windowOf("picOnlineState"), &box);
    plat::GetWindowRect(host.windowOf("wbOnlineState"), &browserRect);
    EXPECT_EQ(browserRect.width(), box.width()) << c.height;
    EXPECT_EQ(browserRect.height(), box.height()) << c.height;
  }
}

}  // namespace
}  // namespace container_tests
