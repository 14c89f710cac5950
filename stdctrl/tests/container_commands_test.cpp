// The bottom bars' commands as the DTM receives them: the requests' invoke identifiers,
// parameter paths and function-call documents, and a failing print reported to the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/draw/font_object.h"
#include "platform/sys/process.h"
#include "platform/ui/focus.h"
#include "stdctrl/support/ctrl_app.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/tests/container_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/library_component_model.h"
#include "testing/locales.h"

namespace container_tests {
namespace {

// The business object of an instance behind a recorder of the requests the bars send; every
// other interface is the business object's own.
class RecordingDtm final
    : public plat::Implements<FDT::IDtm, FDT::IDtmOnlineParameter, FDT::IDtmDocumentation> {
 public:
  using HRESULT = plat::HRESULT;
  using FdtBool = FDT::FdtBool;
  explicit RecordingDtm(FDT::IDtm* inner) : inner_(inner) {}

  HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    const HRESULT own = Implements::QueryInterface(iid, out);
    return own == plat::S_OK ? own : inner_->QueryInterface(iid, out);
  }

  std::vector<std::string> requests;
  bool printFails = false;

  HRESULT Environment(std::string_view t, FDT::IFdtContainer* c, FdtBool* r) override {
    return inner_->Environment(t, c, r);
  }
  HRESULT InitNew(std::string_view d, FdtBool* r) override { return inner_->InitNew(d, r); }
  HRESULT Config(std::string_view u, FdtBool* r) override { return inner_->Config(u, r); }
  HRESULT SetCommunication(FDT::IFdtCommunication* c, FdtBool* r) override {
    return inner_->SetCommunication(c, r);
  }
  HRESULT PrepareToRelease(FdtBool* r) override { return inner_->PrepareToRelease(r); }
  HRESULT PrepareToReleaseCommunication(FdtBool* r) override {
    return inner_->PrepareToReleaseCommunication(r);
  }
  HRESULT ReleaseCommunication(FdtBool* r) override { return inner_->ReleaseCommunication(r); }
  HRESULT PrepareToDelete(FdtBool* r) override { return inner_->PrepareToDelete(r); }
  HRESULT SetLanguage(std::int32_t l, FdtBool* r) override { return inner_->SetLanguage(l, r); }
  HRESULT GetFunctions(std::string_view s, std::string* r) override {
    return inner_->GetFunctions(s, r);
  }
  HRESULT InvokeFunctionRequest(std::string_view id, std::string_view call, FdtBool* r) override {
    requests.push_back("InvokeFunctionRequest " + std::string(id) + " " + std::string(call));
    *r = -1;
    return plat::S_OK;
  }
  HRESULT PrivateDialogEnabled(FdtBool e, FdtBool* r) override {
    return inner_->PrivateDialogEnabled(e, r);
  }
  HRESULT CancelAction(std::string_view, FdtBool* r) override {
    *r = -1;
    return plat::S_OK;
  }
  HRESULT DownloadRequest(std::string_view id, std::string_view path, FdtBool* r) override {
    requests.push_back("DownloadRequest " + std::string(id) + " " + std::string(path));
    *r = -1;
    return plat::S_OK;
  }
  HRESULT UploadRequest(std::string_view id, std::string_view path, FdtBool* r) override {
    requests.push_back("UploadRequest " + std::string(id) + " " + std::string(path));
    *r = -1;
    return plat::S_OK;
  }
  HRESULT GetDocumentation(std::string_view call, std::string*) override {
    requests.push_back("GetDocumentation " + std::string(call));
    return plat::boundary([&] {
      if (printFails) plat::raiseError(5, "Printer", "No printer\r\n\tfound");
    });
  }

 private:
  ComPtr<FDT::IDtm> inner_;
};

// An identifier text as a new GUID gives it: four upper-case hexadecimal words.
bool isGuidHex(std::string_view s) {
  int words = 1;
  for (char ch : s) {
    if (ch == '-')
      ++words;
    else if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')))
      return false;
  }
  return words == 4 && !s.empty();
}

// A kernel extension whose every menu is the one a test gives; variables come from the
// model's own kernel extension.
class MenuKernel final : public testing_support::ScriptedKernel {
 public:
  ComPtr<VXRHartComps::IDDKernel> own;
  ComPtr<VXRHartTypes::_CMenu> menu;
  ComPtr<VXRHartTypes::_CVariable> ReadVariable(VXRHartTypes::_CDefinition* d) override {
    return own->ReadVariable(d);
  }
  std::vector<std::string> menusAsked;
  ComPtr<VXRHartTypes::_CMenu> GetMenu(VXRHartTypes::_CDefinition* d) override {
    menusAsked.push_back(d->Name() + " " + std::to_string(d->Kind()));
    return menu;
  }
};

ComPtr<VXRHartTypes::_CDefinition> definitionOf(std::string_view name,
                                                VXRHartTypes::enumDDObjectKind kind) {
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class ContainerCommandsTest : public ContainerTest {
 protected:
  // The offline parameter function on a recorder of the instance.
  ContainerTest::Window& commandWindow(ComPtr<RecordingDtm>& dtm) {
    dtm = plat::makeObject<RecordingDtm>(instance().get());
    Window& w = window();
    EXPECT_TRUE(init(w, dtm.get(), functionCall("1")));
    return w;
  }
  ScopedDefaultPage page_;
};

TEST_F(ContainerCommandsTest, EachCommandSendsItsRequest) {
  struct Case {
    void (ctrlGUIContainer::*run)();
    std::string_view member;    // the request's first word
    std::string_view invokeId;  // "" for a new identifier, "INTERNAL" for one behind it
    std::string_view rest;
  };
  const Case cases[] = {
      {&ctrlGUIContainer::DoUpload, "UploadRequest", "", "FDT"},
      {&ctrlGUIContainer::DoDownload, "DownloadRequest", "", "FDT"},
      {&ctrlGUIContainer::DoWrite, "DownloadRequest", "WriteChanges", "FDT"},
      {&ctrlGUIContainer::Reconnect, "InvokeFunctionRequest", "INTERNAL",
       R"xml(<?xml version="1.0"?><FDT xmlns="x-schema:DTMFunctionCallSchema.xml" xmlns:func="x-schema:DTMFunctionsSchema.xml"  xmlns:appId="x-schema:FDTApplicationIdSchema.xml" xmlns:ops="x-schema:FDTOperationPhaseSchema.xml" ><FDTFunctionCall func:functionId="-1"/></FDT>)xml"},
      {&ctrlGUIContainer::Refresh, "InvokeFunctionRequest", "INTERNAL",
       R"xml(<?xml version="1.0"?><FDT xmlns="x-schema:DTMFunctionCallSchema.xml" xmlns:func="x-schema:DTMFunctionsSchema.xml"  xmlns:appId="x-schema:FDTApplicationIdSchema.xml" xmlns:ops="x-schema:FDTOperationPhaseSchema.xml" ><FDTFunctionCall func:functionId="-2"/></FDT>)xml"},
  };
  for (const Case& c : cases) {
    ComPtr<RecordingDtm> dtm;
    Window& w = commandWindow(dtm);
    dtm->requests.clear();
    (w.container->*c.run)();
    ASSERT_EQ(dtm->requests.size(), 1u) << c.member;
    const std::string& r = dtm->requests[0];
    const std::size_t first = r.find(' '), second = r.find(' ', first + 1);
    EXPECT_EQ(r.substr(0, first), c.member);
    const std::string id = r.substr(first + 1, second - first - 1);
    EXPECT_EQ(r.substr(second + 1), c.rest) << c.member;
    if (c.invokeId.empty()) {
      EXPECT_TRUE(isGuidHex(id)) << id;
    } else if (c.invokeId == "INTERNAL") {
      EXPECT_EQ(id.substr(0, 8), "INTERNAL");
      EXPECT_TRUE(isGuidHex(id.substr(8))) << id;
    } else {
      EXPECT_EQ(id, c.invokeId);
    }
  }
}

TEST_F(ContainerCommandsTest, PrintAsksForTheFunctionsDocumentationAndReportsAFailure) {
  for (bool fails : {false, true}) {
    ComPtr<RecordingDtm> dtm;
    Window& w = commandWindow(dtm);
    dtm->requests.clear();
    dtm->printFails = fails;
    testing_support::MessageControlDouble* messages = testing_support::MessageControlDouble::last();
    const std::size_t before = messages ? messages->messages().size() : 0;
    w.container->DoPrint();
    ASSERT_EQ(dtm->requests.size(), 1u);
    EXPECT_EQ(dtm->requests[0], "GetDocumentation INTERNAL" + functionCall("1"));
    messages = testing_support::MessageControlDouble::last();
    std::vector<std::string> reported;
    if (messages)
      for (std::size_t i = before; i < messages->messages().size(); ++i)
        if (messages->messages()[i].find("Error On Printing: ") != std::string::npos)
          reported.push_back(messages->messages()[i]);
    if (fails) {
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_NE(reported[0].find("Error On Printing: No printer"), std::string::npos)
          << reported[0];
      EXPECT_EQ(reported[0].find_first_of("\r\n\t"), std::string::npos) << reported[0];
    } else {
      EXPECT_TRUE(reported.empty());
    }
  }
}

TEST_F(ContainerCommandsTest, TheButtonsShowTheirTooltipsAndTheSmallTwinsCopyThem) {
  ComPtr<RecordingDtm> dtm;
  Window& w = commandWindow(dtm);
  const auto tip = [&](std::string_view button) {
    return plat::getProperty(w.container->Controls().Extender(button).get(), "ToolTipText")
        .toText();
  };
  EXPECT_EQ(tip("cmdReconnect"), "Attemp to reconnect to the device");
  EXPECT_EQ(tip("cmdRefresh"), "Refresh Online Data");
  EXPECT_EQ(tip("cmdReconnectS"), "");
  EXPECT_EQ(tip("cmdRefreshS"), "");
  for (std::string_view button :
       {"cmdUpload", "cmdDownload", "cmdWrite", "cmdSetDefault", "cmdHelp", "cmdPrint"}) {
    EXPECT_FALSE(tip(button).empty()) << button;
    EXPECT_EQ(tip(std::string(button) + "S"), tip(button)) << button;
  }
}

TEST_F(ContainerCommandsTest, RussianTakesTheCyrillicCharacterSetOnTheWindowsFonts) {
  ComPtr<RecordingDtm> dtm;
  Window& w = commandWindow(dtm);
  const auto charset = [&](std::string_view control) {
    auto font = plat::query<plat::IFontObject>(
        plat::getProperty(w.container->Controls().Extender(control).get(), "Font").objectPtr());
    return font ? font->Charset() : -1;
  };
  struct Case {
    std::string_view language;
    std::int32_t charset;
  };
  const Case cases[] = {{"ru", 204}, {"RU", 0}, {"ru", 204}, {"de", 0}};
  for (const Case& c : cases) {
    w.container->LanguageID(c.language);
    EXPECT_EQ(w.container->LanguageID(), c.language);
    EXPECT_EQ(w.container->Font().charset, c.charset) << c.language;
    ASSERT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container));
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container)->Font().charset,
              c.charset)
        << c.language;
    auto barFont = plat::query<plat::IFontObject>(
        plat::getProperty(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container)
                              ->Controls()
                              .Extender("lblText1")
                              .get(),
                          "Font")
            .objectPtr());
    ASSERT_TRUE(barFont);
    EXPECT_EQ(barFont->Charset(), c.charset) << c.language;
    for (std::string_view control : {"tabSelection", "cmdUpload", "cmdHelpS", "cmdPrint",
                                     "cmdReconnect", "cmdRefresh", "cmdSetDefaultS"})
      EXPECT_EQ(charset(control), c.charset) << c.language << " " << control;
  }
  w.container->LanguageID("en");
}

TEST_F(ContainerCommandsTest, GermanSwitchesTheCaptionsAndTooltips) {
  ComPtr<RecordingDtm> dtm;
  Window& w = commandWindow(dtm);
  const auto tip = [&](std::string_view button) {
    return plat::getProperty(w.container->Controls().Extender(button).get(), "ToolTipText")
        .toText();
  };
  w.container->LanguageID("de");
  EXPECT_EQ(tip("cmdRefresh"), "Online-Datensatz aktualisieren");
  EXPECT_EQ(tip("cmdReconnect"), "Versuche erneut, mit dem Gerät zu verbinden");
  EXPECT_EQ(tip("picOnlineState"), "") << "the library has no text 2000";
  w.container->LanguageID("en");
  EXPECT_EQ(tip("cmdRefresh"), "Refresh Online Data");
}

TEST_F(ContainerCommandsTest, ResetToDefaultsWritesTheMenusVariablesAndTheUsersNation) {
  ComPtr<RecordingDtm> dtm;
  Window& w = commandWindow(dtm);
  ComPtr<VXRHartComps::IDDComponents> model = w.container->ComponentModel();
  ASSERT_TRUE(model);
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  const auto value = [&](std::string_view name) {
    return db->ReadObject(definitionOf(name, VXRHartTypes::ddoKVariableDef).get())
        ->MakeVariable()
        ->Value();
  };
  const auto write = [&](std::string_view name, const Variant& v) {
    db->WriteValue(definitionOf(name, VXRHartTypes::ddoKVariableDef).get(), v);
  };
  write("damping", Variant(2.5));
  write("limit", Variant(50.0));
  write("mode", Variant(std::int32_t{1}));
  write("__VXR__HostLocale", Variant(std::int16_t{7}));

  // The first standard menu as the kernel extension hands it out: variables, a menu, a method
  // and the host variable of the user's nation.
  auto kernel = plat::makeObject<MenuKernel>();
  kernel->menu = VXRHartTypes::create<VXRHartTypes::_CMenu>();
  kernel->menu->Items(VXRHartTypes::create<VXRHartTypes::_CMenuItemList>().get());
  const std::pair<std::string_view, VXRHartTypes::enumDDObjectKind> rows[] = {
      {"damping", VXRHartTypes::ddoKVariableDef},
      {"settings_menu", VXRHartTypes::ddoKMenuDef},
      {"__VXR__HostLocale", VXRHartTypes::ddoKVariableDef},
      {"method_calibrate", VXRHartTypes::ddoKMethodDef},
      {"limit", VXRHartTypes::ddoKVariableDef},
  };
  for (const auto& [name, kind] : rows) {
    auto item = VXRHartTypes::create<VXRHartTypes::_CMenuItem>();
    item->Definition(definitionOf(name, kind).get());
    kernel->menu->Items()->Add(item.get());
  }
  auto components = plat::query<VXRHCRVH__000Vav::_CDDComponents>(model.get());
  ASSERT_TRUE(components);
  kernel->own = model->DDKernelExtension();
  components->DDKernelExtension(kernel.get());
  {
    plat::LocaleScope german(testing_support::germanLocale());
    w.container->SetDefaultValues();
  }
  components->DDKernelExtension(kernel->own.get());

  // The driver's first standard menu, as a menu.
  EXPECT_EQ(kernel->menusAsked, std::vector<std::string>{"upload_menu 2"});
  EXPECT_EQ(value("damping").toR8(), 1.0);
  EXPECT_EQ(value("limit").toR8(), 20.0);
  EXPECT_EQ(value("mode").toI4(), 1) << "a variable the menu does not hold keeps its value";
  EXPECT_EQ(value("__VXR__HostLocale").toI4(), 94) << "the user's nation, not a default";
}

// A language change shows the online state's text again in that language: "Offline" for an
// offline function's state 0, the state's display text otherwise.
TEST_F(ContainerCommandsTest, ALanguageChangeGivesTheStatusTextTheOnlineStateInThatLanguage) {
  struct Case {
    bool online;
    std::string_view language;
    std::string text;
  };
  const Case cases[] = {
      {false, "de", "Offline"},
      {true, "en", "Not Connected"},
      {true, "de", "nicht verbunden"},
  };
  for (const Case& c : cases) {
    Window& w = pageWindow(c.online);
    ASSERT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container));
    auto* status = VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container);
    status->text("something else");
    w.container->LanguageID(c.language);
    EXPECT_EQ(status->text(), c.text) << c.language << " " << c.online;
    EXPECT_EQ(plat::getProperty(
                  w.container->Controls().Extender(VXRHCRVH__000Ctrl::kStatusControlName).get(),
                  "ToolTipText")
                  .toText(),
              c.text)
        << c.language << " " << c.online;
    w.container->LanguageID("en");
  }
}

TEST_F(ContainerCommandsTest, TheBarStyleIsLaidOutOnlyWhenAskedFor) {
  ComPtr<RecordingDtm> dtm;
  Window& w = commandWindow(dtm);
  ASSERT_TRUE(w.container->Controls().Visible("BigBar"));
  w.container->BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle(1));
  EXPECT_TRUE(w.container->Controls().Visible("BigBar")) << "a let alone moves nothing";
  EXPECT_EQ(w.container->BottomBarStyle(), 1);
  EXPECT_FALSE(w.container->Controls().Visible("BigBar"));
  EXPECT_TRUE(w.container->Controls().Visible("SmallBar"));
}

// Tab goes from command to command of either bar and never stops on a bar, an indicator or
// the online state's picture, which take no keys.
TEST_F(ContainerCommandsTest, TabStopsOnTheBarsCommandsOnly) {
  ComPtr<RecordingDtm> dtm;
  Window& w = commandWindow(dtm);
  plat::ControlHost& c = w.container->Controls();
  for (std::int32_t style : {2, 1}) {
    w.container->BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle(style));
    (void)w.container->BottomBarStyle();  // laid out
    const plat::HWND help = c.windowOf(style == 2 ? "cmdHelp" : "cmdHelpS");
    ASSERT_TRUE(plat::IsWindowVisible(help)) << style;
    std::vector<plat::HWND> stops;
    for (plat::HWND at = help; stops.size() < 64;) {
      at = plat::ui::nextTabStop(at);
      stops.push_back(at);
      if (at == help) break;
    }
    EXPECT_EQ(stops.back(), help) << style;
    for (std::string_view shown :
         {"picOnlineState", "BigBar", "Indicator", "SmallBar", "IndicatorS"})
      EXPECT_EQ(std::count(stops.begin(), stops.end(), c.windowOf(shown)), 0)
          << shown << " in bar style " << style;
  }
}

TEST_F(ContainerCommandsTest, TheManualIsLookedForByLanguageThenEnglishThenWithoutSuffix) {
  ComPtr<RecordingDtm> dtm;
  Window& w = commandWindow(dtm);
  const std::filesystem::path folder = std::filesystem::path(VXRHCRVH__000Ctrl::App().Path()) /
                                       "VXRHCRVH__000Vav" / "VXRHCRVH__000VavHELP";
  std::filesystem::create_directories(folder);
  struct Case {
    std::string_view language;
    std::vector<std::string_view> files;
    std::string_view found;  // "" for none
  };
  const Case cases[] = {
      {"de", {"HELP-DTM-EN.pdf"}, "HELP-DTM-EN.pdf"},
      {"de", {"HELP-DTM-de.htm", "HELP-DTM-de.html", "HELP-DTM-EN.pdf"}, "HELP-DTM-de.html"},
      {"de", {"HELP-DTM.chm"}, "HELP-DTM.chm"},
      {"en", {"HELP-DTM.chm"}, "HELP-DTM.chm"},
      {"EN", {"HELP-DTM-EN.pdf", "HELP-DTM.htm"}, "HELP-DTM-EN.pdf"},
      {"de", {}, ""},
  };
  for (const Case& c : cases) {
    for (std::string_view f : c.files) std::ofstream(folder / f) << "manual";
    w.container->LanguageID(c.language);
    const std::string path = w.container->GetHelpFilePath();
    if (c.found.empty())
      EXPECT_EQ(path, "") << c.language;
    else
      EXPECT_EQ(std::filesystem::path(path), folder / c.found) << c.language;
    for (std::string_view f : c.files) std::filesystem::remove(folder / f);
  }
  w.container->LanguageID("en");
}

// Help answers while the frame allows the DTM's own dialogs: it says that the driver has no
// manual where none is installed, hands an installed one to the desktop's opener, and says so
// where the opener cannot start; without the frame's leave it is disabled.
TEST_F(ContainerCommandsTest, HelpOpensTheManualOrSaysThatTheDriverHasNone) {
  const std::filesystem::path folder = std::filesystem::path(VXRHCRVH__000Ctrl::App().Path()) /
                                       "VXRHCRVH__000Vav" / "VXRHCRVH__000VavHELP";
  const std::filesystem::path manual = folder / "HELP-DTM.pdf";
  struct Removed {
    std::filesystem::path file;
    ~Removed() {
      std::filesystem::remove(file);
      plat::setDocumentOpener({});
    }
  } removed{manual};
  struct Case {
    bool installed;
    std::vector<std::string> opener;
    std::string said;  // the message, "" for none
  };
  const Case cases[] = {
      {false, {"true"}, "This device driver has no DTM manual installed."},
      {true, {"true"}, ""},
      {true, {"/no/such/opener"}, "Failed to open: " + manual.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    if (c.installed) {
      std::filesystem::create_directories(folder);
      std::ofstream(manual) << "manual";
    }
    plat::setDocumentOpener(c.opener);
    ComPtr<RecordingDtm> dtm;
    Window& w = commandWindow(dtm);
    // At the registry's size, so that the bar's commands lie inside the form.
    w.form->Move(0, 0, 1015 * 15, 635 * 15);
    w.form->Controls().Move("container", 0, 0, 1015 * 15, 635 * 15);
    FDT::FdtBool ok = 0;
    dtm->PrivateDialogEnabled(-1, &ok);
    w.container->UpdatePageState();
    const plat::HWND help = w.container->Controls().windowOf("cmdHelp");
    ASSERT_TRUE(plat::IsWindowEnabled(help));
    const std::size_t asked = ui.prompt().questions().size();
    if (!c.said.empty()) ui.prompt().answerButton(plat::IDOK);
    ui.click(help, plat::vbLeftButton, 5, 5);
    const auto& questions = ui.prompt().questions();
    if (c.said.empty()) {
      EXPECT_EQ(questions.size(), asked);
    } else {
      ASSERT_EQ(questions.size(), asked + 1);
      EXPECT_EQ(questions.back().text, c.said);
      if (!c.installed) EXPECT_EQ(questions.back().title, "DTM Manual");
    }
    dtm->PrivateDialogEnabled(0, &ok);
    w.container->UpdatePageState();
    EXPECT_FALSE(plat::IsWindowEnabled(help));
    std::filesystem::remove(manual);
  }
}

TEST_F(ContainerCommandsTest, DataIsCollectedOnlyFromUnlockedWindowsThatMayShowIt) {
  struct Case {
    bool online;
    std::int32_t state;  // -1: not written
    bool locked, observes;
    std::string_view expected;  // the page's call, "" for none
  };
  const Case cases[] = {
      {false, -1, false, true, "CollectObservedData"},
      {true, 0, false, true, ""},  // an online window that is not connected
      {true, 100, false, true, "CollectObservedData"},
      {false, -1, true, true, ""},
      {false, -1, false, false, "CollectRefreshData"},
      {false, -1, true, false, ""},
  };
  for (const Case& c : cases) {
    pageScript().observes = c.observes;
    Window& w = pageWindow(c.online);
    pageScript() = PageScript{};
    if (c.state >= 0) onlineState(w, c.state);
    w.container->UpdatePageState();
    if (c.locked) w.container->LockControls(true);
    pageLog().clear();
    auto set = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
    if (c.observes)
      w.container->CollectObservedData(set.get());
    else
      w.container->CollectRefreshData(set.get());
    const std::vector<std::string> calls = logOf("Collect");
    if (c.expected.empty())
      EXPECT_TRUE(calls.empty()) << c.state << " " << ::testing::PrintToString(calls);
    else
      EXPECT_EQ(calls, std::vector<std::string>{"page_menu: " + std::string(c.expected)})
          << c.state;
    if (c.locked) w.container->LockControls(false);
  }
}

}  // namespace
}  // namespace container_tests
