// The functions document of GetFunctions: standard functions by the driver's menus, registry
// functions, SDK GUI functions, the fixed entries and the online group, by online state, user
// level, settings and open windows; the SDK function descriptors and the reserved range.
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "stdlib/fdt12/dtm_function.h"
#include "stdlib/fdt12/language_codes.h"
#include "stdlib/fdt12/tests/function_list_fixture.h"
#include "testing/business_object_probe.h"
#include "testing/registry_values.h"
#include "testing/source_tree.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string kObserver =
    userInformation(R"(userLevel="observer" projectName="Plant" userName="Bob")");

// Every standard menu entry of the driver present.
const std::map<std::int32_t, std::string> kAllMenus = {
    {2, "root_menu"}, {3, "root_menu"}, {5, "trend_menu"}, {7, "test_menu"},
    {8, "keys_menu"}, {10, "set_menu"}, {11, "sim_menu"}};

// One expected attribute of a listed function.
struct Expect {
  std::string id;
  std::string attribute;
  std::string value;
};

struct ListCase {
  std::string name;
  std::map<std::int32_t, std::string> menus = kAllMenus;
  const std::string* user = &kOperator;
  // The online state written into the online model; none: no communication.
  std::optional<std::int32_t> onlineState = {};
  // Settings, registry functions and files before the instance starts.
  std::function<void(FunctionListTest&)> prepare = [](FunctionListTest&) {};
  // What happens to the running instance before the list is asked for.
  std::function<void(FunctionListTest&, clsFDT12BusinessObject*)> act =
      [](FunctionListTest&, clsFDT12BusinessObject*) {};
  std::vector<std::string> ids = {};  // the identifiers in list order; empty: not checked
  bool noEntries = false;             // the document lists nothing
  std::vector<Expect> expects = {};
};
std::ostream& operator<<(std::ostream& o, const ListCase& c) { return o << c.name; }

// A window of the function opened as the container opens it.
void openWindow(clsFDT12BusinessObject* bo, std::int32_t functionId) {
  auto window = plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(static_cast<FDT::IDtm*>(bo));
  ASSERT_TRUE(window->ActiveXControlInit(functionId));
  window->ActiveXControlOpened("window " + std::to_string(functionId));
}

// A modal SDK function 20005 beside an ordinary one, 20001, and a window of the modal one.
void modalSdkFunction(FunctionListTest& t) {
  t.writeSdkConfiguration(
      FunctionListTest::gui(20001, "trend", "<Label value=\"Trend view\"/>") +
      FunctionListTest::gui(20005, "echo", "<Label value=\"Echo\"/><Modal value=\"1\"/>"));
}
void openModalWindow(FunctionListTest& t, clsFDT12BusinessObject* bo) {
  t.functionsOf(bo);
  openWindow(bo, 20005);
}

void registryAndSdkFunctions(FunctionListTest& t) {
  t.addRegistryFunction({"online", 30001, "Tank & Level|de|Tank & Pegel", "Level", "Help", 1, 1});
  t.addRegistryFunction({"offline", 30002, "Report", "Report", std::nullopt, 0, 1});
  t.writeSdkConfiguration(FunctionListTest::gui(20001, "trend", "<Label value=\"Trend view\"/>") +
                          FunctionListTest::gui(20002, "echo",
                                                "<Label value=\"Echo\"/>"
                                                "<RequiresOnline value=\"1\"/>"
                                                "<IsPrintable value=\"1\"/>"));
}

const std::vector<std::string> kOfflineIds = {"1",     "2",     "16",   "64",    "32",
                                              "128",   "512",   "1024", "30001", "30002",
                                              "20001", "20002", "0",    "256",   "4096"};

const ListCase kListCases[] = {
    {.name = "OfflineOnlyOfflineParametersAndAboutAreEnabled",
     .prepare = registryAndSdkFunctions,
     .ids = kOfflineIds,
     .expects = {{"1", "enabled", "1"},
                 {"2", "enabled", "0"},
                 {"16", "enabled", "0"},
                 {"64", "enabled", "0"},
                 {"32", "enabled", "0"},
                 {"128", "enabled", "0"},
                 {"512", "enabled", "0"},
                 {"1024", "enabled", "0"},
                 {"256", "enabled", "0"},
                 {"4096", "enabled", "1"},
                 {"4096", "resizable", "0"},
                 {"1", "printable", "1"},
                 {"2", "printable", "0"},
                 {"1", "name", "Offline Parameters"},
                 {"1", "applicationId", "fdtOfflineParameterize"},
                 {"32", "applicationId", "fdtForce"},
                 {"128", "label", "Hot key"},
                 {"128", "name", "Hotkeys"},
                 {"512", "label", "Test device"},
                 {"256", "name", "Trend"},
                 {"0", "separator", "1"},
                 {"0", "hasGUI", "0"},
                 {"30001", "enabled", "0"},
                 {"30001", "printable", "0"},
                 {"30001", "label", "Tank & Level"},
                 {"30001", "help", "Help"},
                 {"30001", "resizable", "1"},
                 {"30002", "enabled", "1"},
                 {"30002", "printable", "1"},
                 {"30002", "help", ""},
                 {"20001", "enabled", "1"},
                 {"20001", "name", "Trend view"},
                 {"20002", "enabled", "0"},
                 {"20002", "printable", "1"},
                 {"20002", "hidden", "0"}}},
    {.name = "ConnectedEndsWithTheRefreshEntry",
     .onlineState = 100,
     .prepare = registryAndSdkFunctions,
     .ids = {"1", "2", "16", "64", "32", "128", "512", "1024", "30001", "30002", "20001", "20002",
             "0", "256", "4096", "0", "-2"},
     .expects = {{"2", "enabled", "1"},
                 {"16", "enabled", "1"},
                 {"256", "enabled", "1"},
                 {"2", "printable", "1"},
                 {"30001", "enabled", "1"},
                 {"30001", "printable", "1"},
                 {"30002", "enabled", "1"},
                 {"20002", "enabled", "1"},
                 {"-2", "label", "Refresh Online Data"},
                 {"-2", "name", "Refresh"},
                 {"-2", "help",
                  "Rejects the online data set, so that all data is read again from the device."},
                 {"-2", "enabled", "1"},
                 {"-2", "hasGUI", "0"}}},
    {.name = "NotConnectedEndsWithReconnect",
     .onlineState = 1,
     .ids = {"1", "2", "16", "64", "32", "128", "512", "1024", "0", "256", "4096", "0", "-1"},
     .expects = {{"-1", "label", "Reconnect"}, {"-1", "name", "Reconnect"}}},
    {.name = "NoDeviceEndsWithReconnect",
     .menus = {},
     .onlineState = 2,
     .ids = {"1", "2", "16", "0", "4096", "0", "-1"}},
    {.name = "WrongDeviceEndsWithReconnect",
     .menus = {},
     .onlineState = 3,
     .ids = {"1", "2", "16", "0", "4096", "0", "-1"}},
    {.name = "ConnectingHasNoOnlineGroupButCountsAsOnline",
     .menus = {},
     .onlineState = 20,
     .ids = {"1", "2", "16", "0", "4096"},
     .expects = {{"2", "enabled", "1"}}},
    {.name = "CommunicationWithoutConnectionIsOffline",
     .menus = {},
     .onlineState = 0,
     .ids = {"1", "2", "16", "0", "4096"},
     .expects = {{"2", "enabled", "0"}}},
    {.name = "OfflineParametersHiddenOnlyWithoutMenuAndConnectionMenu",
     .menus = {},
     .prepare =
         [](FunctionListTest&) { FunctionListTest::setDriverSetting("UseConnectionMenu", 0); },
     .ids = {"2", "16", "0", "4096"}},
    {.name = "OfflineUisWhenOfflineOnlyDisableThemOnline",
     .onlineState = 100,
     .prepare =
         [](FunctionListTest& t) {
           registryAndSdkFunctions(t);
           FunctionListTest::setDriverSetting("ShowOfflineUIsWhenOfflineOnly", 1);
         },
     .expects = {{"1", "enabled", "0"}, {"30001", "enabled", "1"}, {"30002", "enabled", "0"}}},
    {.name = "ObserverMayOnlyWatch",
     .user = &kObserver,
     .onlineState = 100,
     .prepare = registryAndSdkFunctions,
     .expects = {{"1", "enabled", "0"},
                 {"2", "enabled", "0"},
                 {"16", "enabled", "1"},
                 {"64", "enabled", "1"},
                 {"32", "enabled", "0"},
                 {"128", "enabled", "0"},
                 {"512", "enabled", "0"},
                 {"1024", "enabled", "0"},
                 {"256", "enabled", "1"},
                 {"4096", "enabled", "1"},
                 {"30001", "enabled", "0"},
                 {"30001", "printable", "0"},
                 {"20001", "enabled", "0"},
                 {"-2", "enabled", "1"}}},
    {.name = "SdkFunctionsOnlyInTheirRangeAndWithALabel",
     .menus = {},
     .prepare =
         [](FunctionListTest& t) {
           t.writeSdkConfiguration(
               FunctionListTest::gui(19999, "below", "<Label value=\"Below\"/>") +
               FunctionListTest::gui(20000, "first", "<Label value=\"First\"/>") +
               FunctionListTest::gui(20003, "nolabel", "") +
               FunctionListTest::gui(20004, "empty", "<Label value=\"\"/>") +
               FunctionListTest::gui(23000, "last", "<Label value=\"L&lt;a&gt;st\"/>") +
               FunctionListTest::gui(23001, "above", "<Label value=\"Above\"/>"));
         },
     .ids = {"1", "2", "16", "20000", "23000", "0", "4096"},
     .expects = {{"23000", "label", "L<a>st"}}},
    {.name = "AnInvalidSdkConfigurationGivesNoSdkFunctions",
     .menus = {},
     .prepare =
         [](FunctionListTest& t) {
           t.writeSdkConfiguration(FunctionListTest::gui(20000, "first", "<Unknown value=\"1\"/>"));
         },
     .ids = {"1", "2", "16", "0", "4096"}},
    {.name = "NonPrintableStandardFunctionsByNumber",
     .menus = {{3, "root_menu"}},
     .onlineState = 100,
     .prepare =
         [](FunctionListTest&) {
           FunctionListTest::setDriverText("NonPrintableStdFunctions", "16; 2;x;0;2");
         },
     .expects = {{"1", "printable", "1"},
                 {"2", "printable", "0"},
                 {"16", "printable", "0"},
                 {"64", "printable", "1"}}},
    {.name = "OpenWindowBlocksItsFunctionWithoutMultipleInstances",
     .menus = {},
     .onlineState = 100,
     .prepare =
         [](FunctionListTest&) {
           FunctionListTest::setDriverSetting("EnableMultipleInstances", 0);
         },
     .act = [](FunctionListTest&, clsFDT12BusinessObject* bo) { openWindow(bo, 16); },
     .expects = {{"16", "enabled", "0"}, {"2", "enabled", "1"}, {"-2", "enabled", "1"}}},
    {.name = "OpenWindowLeavesItsFunctionWithMultipleInstances",
     .menus = {},
     .onlineState = 100,
     .act = [](FunctionListTest&, clsFDT12BusinessObject* bo) { openWindow(bo, 16); },
     .expects = {{"16", "enabled", "1"}, {"2", "enabled", "1"}}},
    {.name = "ModalWindowBlocksEveryFunctionWithoutMultipleInstances",
     .onlineState = 100,
     .prepare =
         [](FunctionListTest& t) {
           modalSdkFunction(t);
           FunctionListTest::setDriverSetting("EnableMultipleInstances", 0);
         },
     .act = openModalWindow,
     .expects = {{"1", "enabled", "0"},
                 {"2", "enabled", "0"},
                 {"16", "enabled", "0"},
                 {"256", "enabled", "0"},
                 {"4096", "enabled", "0"},
                 {"20001", "enabled", "0"},
                 {"20005", "enabled", "0"},
                 {"-2", "enabled", "0"}}},
    {.name = "ModalWindowWithMultipleInstancesBlocksSdkFunctionsAndRefresh",
     .onlineState = 100,
     .prepare = modalSdkFunction,
     .act = openModalWindow,
     .expects = {{"2", "enabled", "1"},
                 {"4096", "enabled", "1"},
                 {"20001", "enabled", "0"},
                 {"20005", "enabled", "0"},
                 {"-2", "enabled", "0"}}},
    {.name = "ModalWindowDisablesReconnect",
     .menus = {},
     .onlineState = 3,
     .prepare = modalSdkFunction,
     .act = openModalWindow,
     .expects = {{"-1", "enabled", "0"}}},
    {.name = "AnotherUsersLockLeavesTheListEmpty",
     .onlineState = 100,
     .prepare = registryAndSdkFunctions,
     .act =
         [](FunctionListTest&, clsFDT12BusinessObject* bo) {
           EXPECT_EQ(bo->OnLockDataSet(kTag, "Eve"), plat::S_OK);
         },
     .noEntries = true},
    {.name = "RegistryEntriesNeedLabelAndName",
     .menus = {},
     .prepare =
         [](FunctionListTest& t) {
           t.addRegistryFunction({"nameless", 30003, "Label", "", std::nullopt, 0, 0});
           t.addRegistryFunction({"labelless", 30004, "", "Name", std::nullopt, 0, 0});
           t.addRegistryFunction({"complete", 30005, "Label", "Name", std::nullopt, 0, 0});
         },
     .ids = {"1", "2", "16", "30005", "0", "4096"},
     .expects = {{"30005", "printable", "0"}, {"30005", "help", ""}}},
    // The values are filled in one after another: a placeholder a text holds is filled by the
    // values that come after it, as it always was.
    {.name = "TextsHoldingAPlaceholderAreFilledInTurn",
     .menus = {},
     .prepare =
         [](FunctionListTest& t) {
           t.addRegistryFunction(
               {"priced", 30006, "Price in $ and $(HELP)", "Level $(ENABLED)", "Euro", 0, 0});
           t.addRegistryFunction({"plain", 30007, "Plain", "Plain", "Help", 0, 0});
         },
     .ids = {"1", "2", "16", "30006", "30007", "0", "4096"},
     .expects = {{"30006", "label", "Price in $ and Euro"},
                 {"30006", "name", "Level 1"},
                 {"30006", "help", "Euro"},
                 {"30007", "label", "Plain"},
                 {"30007", "help", "Help"}}},
};

class FunctionListCases : public FunctionListTest,
                          public ::testing::WithParamInterface<ListCase> {};

TEST_P(FunctionListCases, ListsTheFunctionsOfTheMoment) {
  const ListCase& c = GetParam();
  functionsDriverScript().menus = c.menus;
  c.prepare(*this);
  auto bo = configuredWithFunctions(*c.user);
  if (c.onlineState) goOnline(bo.get(), *c.onlineState);
  c.act(*this, bo.get());
  const std::vector<ListedFunction> list = functionList(bo.get());
  if (!c.ids.empty()) {
    EXPECT_THAT(idsOf(list), ElementsAreArray(c.ids));
  }
  if (c.noEntries) {
    EXPECT_THAT(list, ::testing::IsEmpty());
  }
  for (const Expect& e : c.expects)
    EXPECT_EQ(entryOf(list, e.id)[e.attribute], e.value) << e.id << " " << e.attribute;
}

INSTANTIATE_TEST_SUITE_P(FunctionList, FunctionListCases, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(FunctionListTest, IsRefusedOutsideItsStatesAndWithoutOperationPhase) {
  auto bo = newObject();
  std::string document = "untouched";
  EXPECT_EQ(bo->GetFunctions(R"(<FDT operationPhase="engineering"/>)", &document), plat::S_OK);
  EXPECT_EQ(document, "");
  bo = configuredWithFunctions();
  for (std::string_view state :
       {R"(<FDT/>)", R"(<FDT operationPhase=""/>)", R"(<Other operationPhase="x"/>)", "<FDT"}) {
    SCOPED_TRACE(state);
    document = "untouched";
    EXPECT_EQ(bo->GetFunctions(state, &document), plat::S_OK);
    EXPECT_EQ(document, "");
  }
  EXPECT_EQ(bo->GetFunctions("<FDT/>", nullptr), plat::E_POINTER);
  EXPECT_FALSE(functionsOf(bo.get()).empty());
}

TEST_F(FunctionListTest, FunctionsAreNamedInTheLanguageOfTheInstance) {
  addRegistryFunction({"online", 30001, "Tank|de|Behälter", "Level|de|Pegel", "", 0, 0});
  auto bo = configuredWithFunctions();
  FDT::FdtBool ok = 0;
  ASSERT_EQ(bo->SetLanguage(1031, &ok), plat::S_OK);
  ASSERT_NE(ok, 0);
  const auto list = functionList(bo.get());
  EXPECT_EQ(entryOf(list, "1")["name"], "Offline Parameter");
  EXPECT_EQ(entryOf(list, "4096")["label"], "Info über");
  EXPECT_EQ(entryOf(list, "30001")["label"], "Behälter");
  EXPECT_EQ(entryOf(list, "30001")["name"], "Pegel");
}

TEST_F(FunctionListTest, SdkDescriptorsAreLoadedOnceByTheFirstList) {
  writeSdkConfiguration(
      gui(19999, "below", property("Label", "Below")) +
      gui(20010, "first", property("Label", "First") + property("Modal", " 1x")) +
      gui(20010, "second", property("Label", "Second")) +
      gui(23000, "last", property("IsPrintable", "2") + property("RequiresOnline", "0")) +
      gui(23001, "above", property("Label", "Above")));
  auto bo = configuredWithFunctions();
  EXPECT_EQ(BusinessObjectProbe::SdkFunctionDescriptors(*bo), nullptr);
  functionsOf(bo.get());
  const VXRHCRVH__000Vav::SdkFunctionList* descriptors =
      BusinessObjectProbe::SdkFunctionDescriptors(*bo);
  ASSERT_NE(descriptors, nullptr);
  std::vector<std::int32_t> ids;
  for (const auto& d : descriptors->Items()) ids.push_back(d.FunctionID);
  EXPECT_THAT(ids, ElementsAre(20010, 23000));
  const VXRHCRVH__000Vav::clsDTMFunction* first = descriptors->Find(20010);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ID, "first");
  EXPECT_EQ(first->FuncLabel, "First");
  EXPECT_TRUE(first->Modal);
  EXPECT_TRUE(first->Resizable);
  const VXRHCRVH__000Vav::clsDTMFunction* last = descriptors->Find(23000);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->Printable);
  EXPECT_FALSE(last->RequiresOnline);
  EXPECT_FALSE(last->Modal);
  // Later changes of the file reach the list, not the descriptors.
  writeSdkConfiguration(gui(20020, "new", property("Label", "New")));
  EXPECT_EQ(idsOf(functionList(bo.get()))[3], "20020");
  EXPECT_EQ(BusinessObjectProbe::SdkFunctionDescriptors(*bo)->Items().size(), 2u);
}

// The files of a folder the process opens while this watches it (inotify), by name.
class OpenedFiles {
 public:
  explicit OpenedFiles(const std::string& folder)
      : fd_(inotify_init1(IN_NONBLOCK)), watch_(inotify_add_watch(fd_, folder.c_str(), IN_OPEN)) {}
  ~OpenedFiles() { ::close(fd_); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(at);
        if (e->len > 0) out.emplace_back(e->name);
        at += sizeof(inotify_event) + e->len;
      }
    return out;
  }
  bool watching() const { return fd_ >= 0 && watch_ >= 0; }

 private:
  int fd_;
  int watch_;
};

// The configuration files of the functions driver, their times set an hour back, as files
// installed long before an instance starts.
void installedLongAgo(const FunctionListTest& t) {
  for (const char* name : {"SDKConf.xml", "SDKConf.xsd"})
    std::filesystem::last_write_time(
        t.folder / (std::string(kFunctionsDriver) + "/" + name),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST_F(FunctionListTest, TheSdkConfigurationIsReadOnceWhileItsFilesStayAsTheyWere) {
  writeSdkConfiguration(
      gui(20001, "trend", property("Label", "Trend") + property("IsPrintable", "1")));
  installedLongAgo(*this);
  auto first = configuredWithFunctions();
  EXPECT_EQ(entryOf(functionList(first.get()), "20001")["label"], "Trend");
  const OpenedFiles opened(folder / std::string(kFunctionsDriver));
  ASSERT_TRUE(opened.watching());
  // Later lists, a new instance's first list and the printable look-up take what was read.
  auto second = configuredWithFunctions();
  for (clsFDT12BusinessObject* bo : {first.get(), second.get(), first.get()})
    EXPECT_EQ(entryOf(functionList(bo), "20001")["label"], "Trend");
  bool printable = false, found = false;
  second->GetSdkGuiPrintable(20001, false, printable, found);
  EXPECT_TRUE(printable && found);
  std::vector<std::string> configuration;
  for (const std::string& name : opened.names())
    if (name.starts_with("SDKConf")) configuration.push_back(name);
  EXPECT_EQ(configuration, std::vector<std::string>{});
}

// The configuration written again at once, with texts of the same length (so that its times and
// size may be the ones read before), replaced by a file of its own, made invalid, and mended.
TEST_F(FunctionListTest, EveryChangeOfTheSdkConfigurationReachesTheNextList) {
  const std::string schema = folder / (std::string(kFunctionsDriver) + "/SDKConf.xsd");
  const std::string document = folder / (std::string(kFunctionsDriver) + "/SDKConf.xml");
  const struct {
    std::string_view step;
    std::function<void()> change;
    std::string label;  // of 20001; empty: none listed
  } steps[] = {
      {"first", [&] { writeSdkConfiguration(gui(20001, "a", property("Label", "Alpha"))); },
       "Alpha"},
      {"again at once", [&] { writeSdkConfiguration(gui(20001, "a", property("Label", "Bravo"))); },
       "Bravo"},
      {"replaced",
       [&] {
         const std::string text = testing_support::TempFolder::read(document);
         std::filesystem::remove(document);
         testing_support::TempFolder::write(document, text.substr(0, text.find("Bravo")) + "Gamma" +
                                                          text.substr(text.find("Bravo") + 5));
       },
       "Gamma"},
      {"invalid", [&] { writeSdkConfiguration(gui(20001, "a", "<Unknown value=\"1\"/>")); }, ""},
      {"schema gone",
       [&] {
         writeSdkConfiguration(gui(20001, "a", property("Label", "Delta")));
         std::filesystem::remove(schema);
       },
       ""},
      {"mended", [&] { writeSdkConfiguration(gui(20001, "a", property("Label", "Delta"))); },
       "Delta"},
  };
  auto bo = configuredWithFunctions();
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.step));
    step.change();
    std::string label;
    for (const ListedFunction& f : functionList(bo.get()))
      if (f.id == "20001") label = f["label"];
    EXPECT_EQ(label, step.label);
  }
}

// The driver's registry functions an instance keeps follow the registry: a function registered
// or changed while the instance lives is in its next list and look-up.
TEST_F(FunctionListTest, TheRegistryFunctionsAnInstanceKeepsFollowTheRegistry) {
  addRegistryFunction({"level", 30001, "Level", "Level", std::nullopt, 0, 0});
  auto running = configuredWithFunctions();
  EXPECT_THAT(idsOf(functionList(running.get())), ::testing::Contains("30001"));
  addRegistryFunction({"report", 30002, "Report", "Report", std::nullopt, 0, 1});
  EXPECT_EQ(entryOf(functionList(running.get()), "30002")["label"], "Report");
  bool printable = false, found = false;
  running->GetRegistryFunctionPrintable(30002, false, printable, found);
  EXPECT_TRUE(printable && found);
  testing_support::setDword(plat::registry().createKey(kFunctionsDriverKey + "\\Functions\\report"),
                            "PRINTABLE", 0);
  running->GetRegistryFunctionPrintable(30002, false, printable, found);
  EXPECT_FALSE(printable);
}

TEST(SdkFunctionKey, IsFuncidAndTheDecimalIdentifier) {
  EXPECT_EQ(clsFDT12BusinessObject::SdkFunctionKey(20001), "FUNCID20001");
  EXPECT_EQ(clsFDT12BusinessObject::SdkFunctionKey(-2), "FUNCID-2");
}

TEST_F(FunctionListTest, ReservedRangeNeedsOneOfTheFramePrograms) {
  // The tests do not run inside one of the reserving frame programs.
  auto bo = configuredWithFunctions();
  for (std::int32_t id : {20899, 20900, 20950, 20999, 21000})
    EXPECT_FALSE(bo->IsFrameReservedFunctionId(id)) << id;
  EXPECT_FALSE(bo->IsOtherFrameProgram());
}

TEST_F(FunctionListTest, PrintableLookupsOfSdkAndRegistryFunctions) {
  addRegistryFunction({"online", 30001, "Level", "Level", std::nullopt, 1, 1});
  addRegistryFunction({"offline", 30002, "Report", "Report", std::nullopt, 0, 1});
  writeSdkConfiguration(gui(20001, "a", "") + gui(20001, "b", "<IsPrintable value=\"0\"/>") +
                        gui(20002, "c", "<IsPrintable/>"));
  auto bo = configuredWithFunctions();
  struct Lookup {
    std::int32_t id;
    bool online;
    bool printable, found;
  };
  const Lookup registry[] = {{30001, false, false, true},
                             {30001, true, true, true},
                             {30002, false, true, true},
                             {30003, false, false, false}};
  for (const Lookup& l : registry) {
    bool printable = true, found = true;
    bo->GetRegistryFunctionPrintable(l.id, l.online, printable, found);
    EXPECT_EQ(printable, l.printable) << l.id << " " << l.online;
    EXPECT_EQ(found, l.found) << l.id << " " << l.online;
  }
  const Lookup sdk[] = {
      {20001, false, false, true}, {20002, true, true, true}, {20003, false, false, false}};
  for (const Lookup& l : sdk) {
    bool printable = true, found = true;
    bo->GetSdkGuiPrintable(l.id, l.online, printable, found);
    EXPECT_EQ(printable, l.printable) << l.id;
    EXPECT_EQ(found, l.found) << l.id;
  }
}

}  // namespace
}  // namespace business_object_tests

namespace business_object_tests {
namespace {

constexpr std::string_view kContainer = "VXRHCRVH__000Ctrl.ctrlGUIContainer";
constexpr std::string_view kAbout = "VXRHCRVH__000Ctrl.ctrlAbout";

struct ControlCase {
  std::string functionId;
  std::string_view progId;
  std::string_view guid;
};

class FunctionControlTest : public FunctionListTest {
 public:
  FunctionControlTest() {
    plat::registry()
        .createKey(std::string("HKEY_CLASSES_ROOT\\") + std::string(kContainer) + "\\CLSID")
        .setString("", "{6C1A2B3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}");
    plat::registry()
        .createKey(std::string("HKEY_CLASSES_ROOT\\") + std::string(kAbout) + "\\CLSID")
        .setString("", "7E8F9A0B-1C2D-4E3F-8A9B-0C1D2E3F4A5B");
  }
  ~FunctionControlTest() override {
    plat::registry().deleteKey(std::string("HKEY_CLASSES_ROOT\\") + std::string(kContainer));
    plat::registry().deleteKey(std::string("HKEY_CLASSES_ROOT\\") + std::string(kAbout));
  }
  static std::pair<std::string, std::string> controlOf(clsFDT12BusinessObject* bo,
                                                       std::string_view functionId) {
    std::string progId = "untouched", guid = "untouched";
    EXPECT_EQ(bo->GetActiveXProgId(functionCall(functionId), &progId), plat::S_OK);
    EXPECT_EQ(bo->GetActiveXGuid(functionCall(functionId), &guid), plat::S_OK);
    return {progId, guid};
  }
};

TEST_F(FunctionControlTest, EveryWindowButTheAboutBoxIsTheContainer) {
  addRegistryFunction({"level", 30001, "Level", "Level", std::nullopt, 0, 0});
  auto bo = configuredWithFunctions();
  const ControlCase cases[] = {
      {"16", kContainer, "6C1A2B3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"},
      {" 1 ", kContainer, "6C1A2B3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"},
      {"8", kContainer, "6C1A2B3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"},
      {"2305", kContainer, "6C1A2B3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"},
      // A registry value without braces is answered as it stands.
      {"4096", kAbout, "7E8F9A0B-1C2D-4E3F-8A9B-0C1D2E3F4A5B"},
      // The compare control is not registered.
      {"2048", "VXRHCRVH__000Ctrl.ctrlCompare", ""},
      {"30001", kContainer, "6C1A2B3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"},
      {"-2", "", ""},
      {"-1", "", ""},
      {"0", "", ""},
      {"3", "", ""},
      {"30002", "", ""},
      {"sixteen", "", ""},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.functionId);
    EXPECT_EQ(controlOf(bo.get(), c.functionId),
              std::pair(std::string(c.progId), std::string(c.guid)));
  }
  std::string answer = "untouched";
  EXPECT_EQ(bo->GetActiveXProgId("<FDT", &answer), plat::S_OK);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(bo->GetActiveXGuid("<FDT/>", &answer), plat::S_OK);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(bo->GetActiveXGuid("<FDT/>", nullptr), plat::E_POINTER);
}

TEST_F(FunctionControlTest, SdkFunctionsHaveAWindowOnceTheFunctionListWasBuilt) {
  writeSdkConfiguration(gui(20005, "echo", property("Label", "Echo")));
  auto bo = configuredWithFunctions();
  EXPECT_EQ(controlOf(bo.get(), "20005"), std::pair(std::string(), std::string()));
  functionsOf(bo.get());
  EXPECT_EQ(controlOf(bo.get(), "20005").first, kContainer);
  EXPECT_EQ(controlOf(bo.get(), "20006").first, "");
}

TEST_F(FunctionControlTest, NoControlBeforeTheFrameIsKnownNorAfterTheRelease) {
  auto created = newObject();
  EXPECT_EQ(controlOf(created.get(), "16"), std::pair(std::string(), std::string()));
  auto bo = configuredWithFunctions();
  EXPECT_EQ(controlOf(bo.get(), "16").first, kContainer);
  bo->DtmState(11);
  EXPECT_EQ(controlOf(bo.get(), "16"), std::pair(std::string(), std::string()));
}

}  // namespace
}  // namespace business_object_tests

namespace business_object_tests {
namespace {

std::string languageFile(std::initializer_list<std::string_view> ids) {
  std::string text = R"(<?xml version="1.0"?><DtmSupportedLanguages><Languages>)";
  for (std::string_view id : ids)
    text += R"(<LanguageId languageId=")" + std::string(id) + R"("/>)";
  return text + "</Languages></DtmSupportedLanguages>";
}

struct LanguageCase {
  std::string name;
  std::optional<std::string> file;
  std::int32_t state;
  std::int32_t requested;
  bool taken;
  std::int32_t id;
  std::string code;
};
std::ostream& operator<<(std::ostream& o, const LanguageCase& c) { return o << c.name; }

const LanguageCase kLanguageCases[] = {
    {"GermanWithoutLanguageFile", std::nullopt, 5, 1031, true, 1031, "de"},
    {"FrenchWithoutLanguageFile", std::nullopt, 4, 1036, true, 1036, "fr"},
    {"RussianWithoutLanguageFile", std::nullopt, 5, 1049, false, 1033, "en"},
    {"AustralianEnglishListed", languageFile({"1031", "3081"}), 5, 3081, true, 3081, "en"},
    {"CroatianListedHasNoCode", languageFile({"1050"}), 10, 1050, false, 1033, "en"},
    {"RussianNotListed", languageFile({"1031", "1033"}), 5, 1049, false, 1033, "en"},
    {"ListedAmongUnreadableEntries", languageFile({"x", "", "1049"}), 5, 1049, true, 1049, "ru"},
    {"RefusedWhileOnline", std::nullopt, 7, 1031, false, 1033, "en"},
    {"BrokenLanguageFile", std::string("<DtmSupportedLanguages><LanguageId languageId=\"1031\">"),
     5, 1031, false, 1033, "en"},
    {"BrokenLanguageFileRefusesEnglishToo", std::string("<DtmSupportedLanguages"), 5, 1033, false,
     1033, "en"},
};

class LanguageCases : public FunctionListTest,
                      public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageCases, SetLanguageTakesWhatTheDriverSupports) {
  const LanguageCase& c = GetParam();
  if (c.file) folder.make(std::string(kFunctionsDriver) + "/DtmSupportedLanguages.xml", *c.file);
  auto bo = configuredWithFunctions();
  bo->DtmState(c.state);
  frame->clearCalls();
  FDT::FdtBool taken = 7;
  ASSERT_EQ(bo->SetLanguage(c.requested, &taken), plat::S_OK);
  EXPECT_EQ(taken != 0, c.taken);
  EXPECT_EQ(BusinessObjectProbe::LanguageIdValue(*bo), c.id);
  EXPECT_EQ(BusinessObjectProbe::LanguageCodeValue(*bo), c.code);
  EXPECT_EQ(BusinessObjectProbe::OfflineModel(*bo)->DDGUI()->LanguageID(), c.code);
  const bool told = std::find(frame->calls().begin(), frame->calls().end(),
                              "OnFunctionChanged DTM1") != frame->calls().end();
  EXPECT_EQ(told, c.state != 7) << ::testing::PrintToString(frame->calls());
}

INSTANTIATE_TEST_SUITE_P(Language, LanguageCases, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return info.param.name; });

// Every shipped model lists the standard trend page (32768, the installation registry's
// function) and the SDK trend recorder (20200, its SDK configuration's) under names a user tells
// apart, in English, German and Russian.
TEST_F(FunctionListTest, EveryModelsTrendPageAndTrendRecorderHaveDistinctNames) {
  plat::RegistryStore installed;
  installed.loadFile((testing_support::sourceTree() / "data/registry/default.reg").string());
  const std::filesystem::path drivers = testing_support::sourceTree() / "data/drivers";
  int models = 0;
  for (const auto& model : std::filesystem::directory_iterator(drivers)) {
    const std::string project = model.path().filename().string();
    SCOPED_TRACE(project);
    ++models;
    const plat::RegKey* trend = installed.openKey(std::string(kLibraryKeyPath) + "\\" + project +
                                                  ".DDDataModel\\Functions\\Trend");
    ASSERT_TRUE(trend) << "the registry's trend page";
    const auto text = [&](std::string_view name) {
      const plat::RegValue* v = trend->value(name);
      return v ? v->text : std::string();
    };
    addRegistryFunction({"Trend", 32768, text("LABEL"), text("NAME"), std::nullopt, 1, 0});
    folder.make(std::string(kFunctionsDriver) + "/SDKConf.xml",
                testing_support::TempFolder::read((model.path() / "SDKConf.xml").string()));
    testing_support::writeSdkConfigurationSchema(
        folder, kFunctionsDriver,
        testing_support::TempFolder::read(
            (testing_support::sourceTree() / "data/schemas/SDKConf.xsd").string()));
    folder.make(std::string(kFunctionsDriver) + "/DtmSupportedLanguages.xml",
                R"(<?xml version="1.0"?><DtmSupportedLanguages><Languages>)"
                R"(<LanguageId languageId="1033"/><LanguageId languageId="1031"/>)"
                R"(<LanguageId languageId="1049"/></Languages></DtmSupportedLanguages>)");
    auto bo = configuredWithFunctions();
    for (const auto& [language, code] :
         {std::pair<std::int32_t, std::string_view>{1033, "en"}, {1031, "de"}, {1049, "ru"}}) {
      SCOPED_TRACE(code);
      FDT::FdtBool taken = 0;
      ASSERT_EQ(bo->SetLanguage(language, &taken), plat::S_OK);
      ASSERT_EQ(BusinessObjectProbe::LanguageCodeValue(*bo), code);
      const auto list = functionList(bo.get());
      const ListedFunction page = entryOf(list, "32768"), recorder = entryOf(list, "20200");
      EXPECT_NE(page["label"], recorder["label"]);
      EXPECT_NE(page["name"], recorder["name"]);
      EXPECT_NE(page["label"], "Trend");
      EXPECT_NE(recorder["label"], "Trend");
    }
  }
  EXPECT_EQ(models, 7);
}

TEST_F(FunctionListTest, TheLanguageReachesTheOnlineModelAndTheFunctionNames) {
  auto bo = configuredWithFunctions();
  goOnline(bo.get(), 100);
  FDT::FdtBool taken = 0;
  ASSERT_EQ(bo->SetLanguage(1031, &taken), plat::S_OK);
  EXPECT_NE(taken, 0);
  EXPECT_EQ(BusinessObjectProbe::OnlineModel(*bo)->DDGUI()->LanguageID(), "de");
  EXPECT_EQ(entryOf(functionList(bo.get()), "-2")["label"], "Online-Datensatz aktualisieren");
  EXPECT_EQ(bo->SetLanguage(1031, nullptr), plat::E_POINTER);
}

}  // namespace
}  // namespace business_object_tests

namespace business_object_tests {
namespace {

TEST(LanguageCodes, CodesOfTheKnownLocalesAndEnglishForTheRest) {
  namespace codes = VXRHCRVH__000Vav::LanguageCodes;
  const std::pair<std::int32_t, std::string_view> known[] = {
      {1031, "de"},  {5127, "de"}, {1036, "fr"}, {6156, "fr"}, {1049, "ru"},
      {1037, "iw"},  {1057, "in"}, {1045, "po"}, {1078, "af"}, {20490, "es"},
      {16385, "ar"}, {3098, "sr"}, {1110, "gl"}, {5124, "zh"}, {1033, "en"},
      {3081, "en"},  {1050, "en"}, {0, "en"},    {-1, "en"},   {20491, "en"}};
  for (const auto& [locale, code] : known)
    EXPECT_EQ(codes::GetLanguageCode(locale), code) << locale;
  for (std::int32_t english :
       {1033, 2057, 3081, 4105, 5129, 6153, 7177, 8201, 9225, 10249, 11273, 12297, 13321})
    EXPECT_TRUE(codes::IsEnglishLocale(english)) << english;
  for (std::int32_t other : {1031, 1050, 14345, 0}) EXPECT_FALSE(codes::IsEnglishLocale(other));
}

}  // namespace
}  // namespace business_object_tests
