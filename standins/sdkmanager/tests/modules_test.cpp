// The modules the manager holds for a Vireo 3x R2 instance on the stand-in frame: what a module
// identifier names (the registry's module map, a registered ProgID, the driver's SDK
// configuration and registry functions), one module per identifier handed out inside the
// request, its destruction as the module agrees, the connection as the modules hear of it and
// the release of the DTM, which lets them go the last made first.
#include "interfaces/library/dtm_function_reader.h"
#include "interfaces/sdk/sdk_module_map.h"
#include "standins/sdkmanager/tests/sdk_manager_fixture.h"
#include "testing/data_folder_driver.h"
#include "testing/doubles/sdk_test_modules.h"
#include "testing/registry_values.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace sdk_manager_tests {
namespace {

using Lines = std::vector<std::string>;
using VXRHSDKCRVH__000INTERNALLib::SdkModuleName;

constexpr std::string_view kModuleClass = "SdkManagerTests.BusinessModule";
constexpr std::string_view kOtherClass = "SdkManagerTests.OtherModule";

// Module map entries for the test's life.
class ScopedModuleNames {
 public:
  explicit ScopedModuleNames(std::vector<SdkModuleName> names) : names_(std::move(names)) {
    VXRHSDKCRVH__000INTERNALLib::writeSdkModuleNames(plat::registry(), names_);
  }
  ~ScopedModuleNames() {
    VXRHSDKCRVH__000INTERNALLib::removeSdkModuleNames(plat::registry(), names_);
  }

 private:
  std::vector<SdkModuleName> names_;
};

class Modules : public SdkManagerTest {
 protected:
  // Asks for the module; answers what the status object was told when the call returned.
  Lines request(std::string_view identifier, plat::HRESULT expected = plat::S_OK) {
    auto status = plat::makeObject<RecordingStatus>();
    EXPECT_EQ(manager()->RequestModule(identifier, status.get()), expected) << identifier;
    last_ = status->result;
    return status->puts;
  }
  // The object the last request put into Result.
  plat::Unknown* result() const { return last_.objectPtr(); }
  std::int32_t destroy(std::string_view identifier) {
    std::int32_t answer = 99;
    EXPECT_EQ(manager()->DestroyModule(identifier, &answer), plat::S_OK);
    return answer;
  }
  testing_support::ScopedSdkModuleClass modules_{std::string(kModuleClass)};
  Variant last_;
};

TEST_F(Modules, AModuleOfTheMapIsMadeOnceAndHandedOutInsideEachRequest) {
  ScopedModuleNames names({{"TestBusinessObject", kModuleClass}});
  instance();
  EXPECT_EQ(request("TestBusinessObject"), (Lines{"Result object", "Status 5"}))
      << "the module in Result, then done, before the call returned";
  ASSERT_TRUE(result());
  EXPECT_TRUE(plat::query<SdkTypeCatalog::ISDKModule>(result()));
  const ComPtr<plat::Unknown> first(result());
  EXPECT_EQ(request("TestBusinessObject"), (Lines{"Result object", "Status 5"}));
  EXPECT_TRUE(plat::sameObject(result(), first.get())) << "one module for the DTM";
  EXPECT_EQ(manager()->RequestModule("testbusinessobject", nullptr), plat::S_OK)
      << "the registry's names know no case";
  EXPECT_EQ(modules_.log().made, 1);
  EXPECT_EQ(modules_.log().calls,
            (Lines{"1 Initialize TestBusinessObject 0 ", "1 OnConnectionStatusChange HART 2"}))
      << "initialised once, with the manager, and told the connection state";
}

TEST_F(Modules, AnIdentifierNamesAClassOnlyThroughTheMapOrAsARegisteredProgId) {
  const std::string clsidText =
      plat::clsidFromProgId(kModuleClass).value_or(plat::Clsid{}).toString();
  ScopedModuleNames names({{"Mapped", kModuleClass},
                           {"MappedToNothing", "SdkManagerTests.NotRegistered"},
                           {"NoModule", VXRHCRVH__000Vav::kDtmFunctionReaderProgId}});
  instance();
  const struct Case {
    std::string identifier;
    bool made;
  } cases[] = {
      {"Mapped", true},
      {std::string(kModuleClass), true},  // a registered ProgID names its class
      {"MappedToNothing", false},         // the map's class must be registered
      {"NoModule", false},                // a class that is no module
      {"SdkManagerTests.NotRegistered", false},
      {clsidText, false},  // a class identifier is no ProgID
      {"/tmp/SdkManagerTests.BusinessModule.so", false},
      {"..\\SdkManagerTests.BusinessModule", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    const int made = modules_.log().made;
    const Lines puts = request(c.identifier, c.made ? plat::S_OK : plat::E_INVALIDARG);
    if (c.made) {
      EXPECT_EQ(puts, (Lines{"Result object", "Status 5"}));
      EXPECT_EQ(modules_.log().made, made + 1);
      EXPECT_EQ(modules_.log().calls.back(),
                std::to_string(made + 1) + " OnConnectionStatusChange HART 2");
    } else {
      ASSERT_EQ(puts.size(), 3u);
      EXPECT_TRUE(puts[0].starts_with("ErrorInformation ")) << puts[0];
      EXPECT_NE(puts[0].find(c.identifier), std::string::npos) << "names what was asked for";
      EXPECT_EQ(puts[1], "Result Empty");
      EXPECT_EQ(last_.vt(), plat::VT_EMPTY);
      EXPECT_EQ(puts[2], "Status -1");
      EXPECT_EQ(modules_.log().made, made);
    }
  }
}

TEST_F(Modules, AModuleThatFailsToStartIsLetGoAndTheRequestFails) {
  ScopedModuleNames names({{"Failing", kModuleClass}});
  instance();
  modules_.log().initializeAnswer = plat::E_FAIL;
  const Lines puts = request("Failing", plat::E_INVALIDARG);
  EXPECT_EQ(puts.back(), "Status -1");
  EXPECT_EQ(modules_.log().alive, 0) << "let go";
  EXPECT_EQ(modules_.log().calls, Lines{"1 Initialize Failing 0 "});
  modules_.log().initializeAnswer = plat::S_OK;
  EXPECT_EQ(request("Failing"), (Lines{"Result object", "Status 5"})) << "asked again, made anew";
  EXPECT_EQ(modules_.log().made, 2);
}

TEST_F(Modules, DestroyModuleLetsTheModuleGoWhenItAgrees) {
  ScopedModuleNames names({{"Destroyed", kModuleClass}});
  instance();
  request("Destroyed");
  last_ = Variant();
  modules_.log().queryDestroyAnswer = SdkTypeCatalog::sdkQDRCannotDisconnect;
  EXPECT_EQ(destroy("Destroyed"), 0) << "refused";
  EXPECT_EQ(modules_.log().alive, 1);
  request("Destroyed");
  EXPECT_EQ(modules_.log().made, 1) << "the module refusing stays the DTM's";
  last_ = Variant();
  modules_.log().queryDestroyAnswer = SdkTypeCatalog::sdkQDRDisconnectPrepared;
  EXPECT_EQ(destroy("Destroyed"), -1);
  EXPECT_EQ(modules_.log().alive, 0) << "disconnected and let go";
  EXPECT_EQ(destroy("Destroyed"), 0) << "gone";
  EXPECT_EQ(destroy("Unknown"), 0);
  EXPECT_EQ(
      modules_.log().calls,
      (Lines{"1 Initialize Destroyed 0 ", "1 OnConnectionStatusChange HART 2",
             "1 QueryDestroyModule Destroyed", "1 QueryDestroyModule Destroyed", "1 Disconnect"}));
  request("Destroyed");
  EXPECT_EQ(modules_.log().made, 2) << "a new one after the destruction";
}

TEST_F(Modules, EveryModuleHearsOfTheConnectionInItsOwnStates) {
  testing_support::ScopedSdkModuleClass other{std::string(kOtherClass)};
  ScopedModuleNames names({{"First", kModuleClass}, {"Second", kOtherClass}});
  instance();
  request("First");
  request("Second");
  last_ = Variant();
  connect();
  ASSERT_FALSE(HasFatalFailure());
  // Connected once the device answered.
  for (int i = 0; i < 100 && modules_.log().calls.back() != "1 OnConnectionStatusChange HART 0";
       ++i)
    plat::pumpMessagesFor(100);
  disconnect();
  const Lines expected = {"OnConnectionStatusChange HART 2", "OnConnectionStatusChange HART 0",
                          "OnConnectionStatusChange HART 1", "OnConnectionStatusChange HART 2"};
  for (const testing_support::SdkModuleLog* log : {&modules_.log(), &other.log()}) {
    Lines told;
    for (const std::string& call : log->calls)
      if (call.find("OnConnectionStatusChange") != std::string::npos)
        told.push_back(call.substr(2));
    EXPECT_EQ(told, expected) << ::testing::PrintToString(log->calls);
  }
}

TEST_F(Modules, TheReleaseOfTheDtmDisconnectsEveryModuleTheLastMadeFirst) {
  ScopedModuleNames names({{"One", kModuleClass}, {"Two", kModuleClass}, {"Three", kModuleClass}});
  instance();
  for (const char* id : {"One", "Two", "Three"}) request(id);
  last_ = Variant();
  modules_.log().calls.clear();
  endInstance();
  EXPECT_EQ(modules_.log().calls, (Lines{"3 Disconnect", "2 Disconnect", "1 Disconnect"}));
  EXPECT_EQ(modules_.log().alive, 0) << "let go";
}

// ---- identifiers that name a function of the driver --------------------------------------------

class FunctionModules : public Modules {
 protected:
  // An instance of a driver whose SDK configuration names the function 20010 as "GuiFrame", and
  // whose registry functions hold 7001.
  void SetUp() override {
    folder_.make(std::string(testing_support::kDataFolderDriver) + "/SDKConf.xml",
                 "<?xml version=\"1.0\"?><SDKConf><GUI functionID=\"20010\" id=\"GuiFrame\">"
                 "<Label value=\"GUI frame\"/><ProgID value=\"SdkManagerTests.Frame\"/>"
                 "</GUI></SDKConf>");
    folder_.make(std::string(testing_support::kDataFolderDriver) + "/SDKConf.xsd",
                 testing_support::TempFolder::read(testing_support::sourceTree() /
                                                   "data/schemas/SDKConf.xsd"));
    plat::RegKey& f = plat::registry().createKey(std::string(kFamilyKeyPath) + "\\" +
                                                 std::string(testing_support::kDataFolderDriver) +
                                                 ".DDDataModel\\Functions\\Echo rejection");
    testing_support::setDword(f, "FUNCTIONID", 7001);
    f.setString("LABEL", "Echo rejection");
    testing_support::setDword(f, "ONLINEUSE", 0);
    f.setString("STARTOBJECT", "echo_profile_menu");
    instance(testing_support::kDataFolderDriver);
  }
  std::vector<std::string> windowsOpened() const {
    std::vector<std::string> out;
    for (const std::string& call : frame->calls())
      if (call.starts_with("OpenFunctionWindow")) out.push_back(call);
    return out;
  }

  testing_support::TempFolder folder_;
  testing_support::ScopedDataFolderDriver driver_{kVireoServer, folder_.path()};
};

TEST_F(FunctionModules, AnIdentifierOfTheDriversFunctionsOpensTheFunctionsWindow) {
  const struct Case {
    std::string identifier;
    std::string functionId;
  } cases[] = {
      {"GuiFrame", "20010"},  // the id of an entry of the SDK configuration
      {"7001", "7001"},       // a number of the registry functions
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    const std::size_t opened = windowsOpened().size();
    EXPECT_EQ(request(c.identifier), (Lines{"Result True", "Status 5"}))
        << "the frame's answer, no module";
    ASSERT_EQ(windowsOpened().size(), opened + 1);
    EXPECT_NE(windowsOpened().back().find("func:functionId=\"" + c.functionId + "\""),
              std::string::npos)
        << windowsOpened().back();
  }
  EXPECT_EQ(request("7002", plat::E_INVALIDARG).back(), "Status -1") << "no such function";
  EXPECT_EQ(request("guiframe", plat::E_INVALIDARG).back(), "Status -1")
      << "the configuration's ids are compared exactly";
  frame->script().openFunctionWindow = false;
  EXPECT_EQ(request("GuiFrame"), (Lines{"Result False", "Status 5"})) << "the frame refused";
  EXPECT_EQ(modules_.log().made, 0);
}

// A function window without a window: StartSDKUI answers a recording module of its log (none
// when the test says so) and records the ProgID asked for.
class ModuleWindow final : public plat::Implements<SdkTypeCatalog::ISDKUIContainer> {
 public:
  plat::HRESULT StartSDKUI(std::string_view progId, SdkTypeCatalog::ISDKModule** result) override {
    asked.emplace_back(progId);
    *result = hosts ? plat::makeObject<testing_support::RecordingSdkModule>(log).detach() : nullptr;
    return plat::S_OK;
  }
  std::shared_ptr<testing_support::SdkModuleLog> log =
      std::make_shared<testing_support::SdkModuleLog>();
  bool hosts = true;
  Lines asked;
};

TEST_F(FunctionModules, AFunctionUiIsTheWindowsModuleInitialisedAsTheConfigurationSays) {
  auto ui = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI>(manager());
  ASSERT_TRUE(ui);
  auto window = plat::makeObject<ModuleWindow>();
  ASSERT_EQ(ui->StartFunctionUI("SdkManagerTests.Frame", 20010, "{W1}", window.get()), plat::S_OK);
  ASSERT_EQ(ui->StartFunctionUI("SdkManagerTests.Trend", 20200, "{W2}", window.get()), plat::S_OK);
  EXPECT_EQ(window->asked, (Lines{"SdkManagerTests.Frame", "SdkManagerTests.Trend"}));
  EXPECT_EQ(
      window->log->calls,
      (Lines{"1 Initialize GuiFrame 20010 ", "1 OnConnectionStatusChange HART 2",
             "2 Initialize SdkManagerTests.Trend 20200 ", "2 OnConnectionStatusChange HART 2"}))
      << "the configured id; the ProgID for a function the configuration does not name";
  // A window starting again replaces its module; the window's FDT function identifier at its
  // release is not the SDK number.
  ASSERT_EQ(ui->StartFunctionUI("SdkManagerTests.Frame", 20010, "{W1}", window.get()), plat::S_OK);
  EXPECT_EQ(window->log->calls[4], "1 Disconnect");
  EXPECT_EQ(ui->ReleaseFunctionUI(64, "{W1}"), plat::S_OK);
  EXPECT_EQ(window->log->calls.back(), "3 Disconnect");
  EXPECT_EQ(ui->ReleaseFunctionUI(20010, "{W1}"), plat::S_FALSE) << "released already";
  EXPECT_EQ(ui->ReleaseFunctionUI(20200, "{W9}"), plat::S_FALSE);

  window->hosts = false;
  EXPECT_EQ(ui->StartFunctionUI("SdkManagerTests.Frame", 20010, "{W3}", window.get()),
            plat::S_FALSE)
      << "no module in the window";
  window->hosts = true;
  window->log->initializeAnswer = plat::E_FAIL;
  EXPECT_EQ(ui->StartFunctionUI("SdkManagerTests.Frame", 20010, "{W4}", window.get()),
            plat::E_FAIL);
  EXPECT_EQ(ui->ReleaseFunctionUI(20010, "{W4}"), plat::S_FALSE) << "not held";
  EXPECT_EQ(ui->StartFunctionUI("SdkManagerTests.Frame", 20010, "{W5}", nullptr), plat::E_POINTER);

  // The UI's identifier asks the frame to close its window; the window's release follows.
  std::int32_t closed = 0;
  EXPECT_EQ(manager()->DestroyModule("SdkManagerTests.Trend", &closed), plat::S_OK);
  EXPECT_EQ(closed, -1);
  EXPECT_EQ(frame->calls().back(), "CloseFunctionWindow {W2}");
  frame->script().closeFunctionWindow = false;
  EXPECT_EQ(manager()->DestroyModule("SdkManagerTests.Trend", &closed), plat::S_OK);
  EXPECT_EQ(closed, 0) << "the frame's answer";
  EXPECT_EQ(ui->ReleaseFunctionUI(20200, "{W2}"), plat::S_OK);
  window->log->calls.clear();
  endInstance();
  EXPECT_TRUE(window->log->calls.empty()) << "nothing left to disconnect";
  EXPECT_EQ(window->log->alive, 0);
}

}  // namespace
}  // namespace sdk_manager_tests
