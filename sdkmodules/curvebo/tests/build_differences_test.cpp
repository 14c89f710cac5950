// What the two builds of the curve business object do differently, side by side (the number of
// rejection points, the release of a running request, a waiting reader's release), and what
// each registers: its classes and ProgIDs, the unserved callback class of the radar build and
// its name in the SDK manager's module map, all removed again by its unregistration.
#include "interfaces/sdk/sdk_module_map.h"
#include "platform/registry/registry.h"
#include "sdkmodules/curvebo/tests/curve_fixture.h"

namespace curve_bo_tests {
namespace {

template <class B>
class BuildDifferences : public CurveBoTest<B> {
 public:
  std::int32_t reader() {
    this->online();
    const std::int32_t h = this->attach(client_.get());
    EXPECT_EQ(this->bo_->SetTargetRejection(h, 1), plat::S_OK);
    return h;
  }
  ComPtr<typename CurveBoTest<B>::Client> client_ = this->client();
};
TYPED_TEST_SUITE(BuildDifferences, BothBuilds, BuildName);

// The common build takes the number from the summary entry that starts at its position (a word
// here, or nothing without such an entry); the radar build always takes the one byte there.
TYPED_TEST(BuildDifferences, TheNumberOfRejectionPointsByEachBuildsRule) {
  const struct Case {
    const char* entries;
    int position;
    std::size_t common, radar;  // rejection requests of 2 points each
  } cases[] = {
      {R"(<Data BytePos="0" Length="2"/><Data BytePos="4" Length="2"/>)", 4, 2, 0},  // word 3
      {R"(<Data BytePos="0" Length="2"/><Data BytePos="4" Length="1"/>)", 5, 0, 2},  // byte 3
      {R"(<Data BytePos="0" Length="2"/><Data BytePos="4" Length="3"/>)", 4, 0, 0},
      {R"(<Data BytePos="0" Length="2"/>)", 9, 0, 0},  // outside the reply
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    this->configuration(std::string("<C><HARTCommands><ReadCurveSummary>199</ReadCurveSummary>"
                                    "<ReadCurveData>226</ReadCurveData></HARTCommands>") +
                        c.entries + "<NumberOfRJPoints BytePos=\"" + std::to_string(c.position) +
                        "\"/></C>");
    this->server_->calls.clear();
    this->server_->replies = {{0, {0, 5, 0x1E, 0x46, 0, 3, 0}}};
    const std::int32_t h = this->reader();
    this->single(h);
    this->server_->answerAll();
    std::size_t rejection = 0;
    for (const std::string& p : this->server_->transactions(226)) rejection += p.starts_with("1 ");
    EXPECT_EQ(rejection, TypeParam::kRadar ? c.radar : c.common);
    EXPECT_EQ(this->client_->lines.back(), "Finished");
  }
}

// A read cancelled while its request runs: the common build marks the request broken by the
// caller before it lets exclusive access go; the radar build leaves it running. Either way the
// late reply reaches nobody.
TYPED_TEST(BuildDifferences, ARunningRequestAtTheRelease) {
  const std::int32_t h = this->reader();
  this->single(h);
  this->server_->answer();  // the summary; the first part now runs
  ASSERT_EQ(this->server_->waiting(), 1u);
  const ComPtr<sdk::ISDKAsyncStatus> status(this->server_->lastStatus());
  ASSERT_EQ(this->bo_->CancelRequest(h), plat::S_OK);
  sdk::enumSDKAsyncStatus now = sdk::sdkASInitialized;
  status->get_Status(&now);
  EXPECT_EQ(now, TypeParam::kRadar ? sdk::sdkASRunning : sdk::sdkASBreakByCaller);
  const Lines heard = this->client_->lines;
  EXPECT_EQ(heard.back(), "Finished");
  this->server_->answer();
  status->get_Status(&now);
  EXPECT_EQ(now, TypeParam::kRadar ? sdk::sdkASDone : sdk::sdkASBreakByCallee);
  EXPECT_EQ(this->client_->lines, heard);
}

// PrepareRelease releases a waiting reader in the radar build, which then reads no more; in the
// common build it keeps reading until it is detached.
TYPED_TEST(BuildDifferences, AWaitingReaderAtPrepareRelease) {
  const std::int32_t h = this->reader();
  const std::int32_t answer = this->queryDisconnect();
  EXPECT_EQ(answer,
            TypeParam::kRadar ? sdk::sdkQDRDisconnectPrepared : sdk::sdkQDRPrepareDisconnect);
  EXPECT_EQ(this->single(h), TypeParam::kRadar ? 0 : 1);
  std::int32_t destroy = 0;
  EXPECT_EQ(this->module_->QueryDestroyModule(TypeParam::kModuleIdentifier, &destroy), plat::S_OK);
  EXPECT_EQ(destroy, sdk::sdkQDRDisconnectPrepared);
}

// Both builds tell their readers of every connection: a client reads again after a reconnect
// without attaching again.
TYPED_TEST(BuildDifferences, ReadersHearEveryConnection) {
  const std::int32_t h = this->reader();
  this->connection(sdk::sdkCSDisconnecting);
  this->connection(sdk::sdkCSDisconnected);
  EXPECT_EQ(this->single(h), 0);
  this->connection(sdk::sdkCSConnected);
  EXPECT_EQ(this->single(h), 1);
  this->server_->answerAll();
  EXPECT_EQ(this->client_->lines.back(), "Finished");
}

// ---- registration ---------------------------------------------------------------------------

struct Registered {
  const char* key;
  const char* name;
  const char* value;
};

TEST(CurveBusinessObjectRegistration, EachBuildRegistersItsClassesAndItsModuleName) {
  registerProgramServers();
  const auto clsidOf = [](std::string_view progId) {
    return plat::clsidFromProgId(progId).value_or(plat::Clsid{}).toString();
  };
  const std::string bo = clsidOf("TKCRVCOMMONBOLibrary.TKCRVBO");
  EXPECT_EQ(bo, "{ECD4C9FC-C219-4C88-B320-358C26355028}");
  const struct Class {
    std::string_view progId, clsid, threading;
  } classes[] = {
      {"TKCRVCOMMONBOLibrary.TKCRVBO", "{ECD4C9FC-C219-4C88-B320-358C26355028}", "Apartment"},
      {"TKCRVCOMMONBOLibrary.SDKAsyncStatus", "{ACDF8CBF-DD5E-480A-9B0D-676BB2DD1FDC}", "Both"},
      {"TKCRVCOMMONBOLibrary.SDKCommClient", "{2F2C14BE-9DE6-4F1D-BD2A-86DA3D4734F3}", "Both"},
      {"TKCRVCOMMONBOLibrary.SDKHartProtocol", "{79C13AE3-7DBD-4D53-B8E7-1B20166E56A1}", "Both"},
      {"TKCRVHARTBO.TKCVECBO", "", "Apartment"},
      {"TKCRVHARTBO.SDKAsyncStatus", "", "Both"},
      {"TKCRVHARTBO.SDKCommClient", "", "Both"},
      {"TKCRVHARTBO.SDKHartProtocol", "", "Both"},
  };
  std::vector<std::string> seen;
  for (const Class& c : classes) {
    SCOPED_TRACE(c.progId);
    const std::string clsid = clsidOf(c.progId);
    if (!c.clsid.empty()) EXPECT_EQ(clsid, c.clsid);
    EXPECT_EQ(clsidOf(std::string(c.progId) + ".1"), clsid);
    EXPECT_EQ(plat::registry().readString("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\InprocServer32",
                                          "ThreadingModel"),
              std::string(c.threading));
    EXPECT_TRUE(plat::CreateObject(c.progId));
    seen.push_back(clsid);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "every class its own";
  EXPECT_EQ(plat::registry().readString("HKEY_CLASSES_ROOT\\CLSID\\" + bo, ""), "TKCRVBO Class");
  EXPECT_EQ(plat::registry().readString("HKEY_CLASSES_ROOT\\TypeLib\\"
                                        "{A0D9E24F-DCEB-4931-8504-D9BA679027E5}",
                                        ""),
            "TKCRVCOMMONBOHART");
  // The radar build's callback class is registered and served by nobody.
  const std::string callback = clsidOf("TKCRVHARTBO.TKCVHBOCallback");
  EXPECT_EQ(callback, "{0F26481B-45CA-42D7-9C31-8EA41348E2DA}");
  EXPECT_EQ(clsidOf("TKCRVHARTBO.TKCVHBOCallback.1"), callback);
  plat::ComPtr<plat::Unknown> none;
  EXPECT_EQ(plat::createInstance(*plat::Guid::parse(callback), plat::Unknown::iid, none.putVoid()),
            plat::CLASS_E_CLASSNOTAVAILABLE);
  const std::string map(VXRHSDKCRVH__000INTERNALLib::kSdkModulesKey);
  EXPECT_EQ(plat::registry().readString(map, "TKCRVCOMMONBOLibrary"),
            "TKCRVCOMMONBOLibrary.TKCRVBO");
  EXPECT_EQ(plat::registry().readString(map, "TKCRVHARTBO"), "TKCRVHARTBO.TKCVECBO");
}

TEST(CurveBusinessObjectRegistration, UnregistrationRemovesWhatRegistrationWrote) {
  testing_support::TempFolder folder;
  const std::string file = folder / "registry.reg";
  const std::vector<std::string> both = {testing_support::libraryPath("TKCRVCOMMONBOHART"),
                                         testing_support::libraryPath("TKCRVHARTBO")};
  ASSERT_EQ(testing_support::runDtmreg(file, "register", both), 0);
  ASSERT_EQ(testing_support::runDtmreg(file, "unregister", {both[1]}), 0);
  plat::RegistryStore store;
  store.loadFile(file);
  const std::string map(VXRHSDKCRVH__000INTERNALLib::kSdkModulesKey);
  EXPECT_EQ(store.readString(map, "TKCRVCOMMONBOLibrary"), "TKCRVCOMMONBOLibrary.TKCRVBO");
  EXPECT_FALSE(store.readString(map, "TKCRVHARTBO"));
  for (const char* key :
       {"TKCRVHARTBO.TKCVECBO", "TKCRVHARTBO.TKCVECBO.1", "TKCRVHARTBO.TKCVHBOCallback",
        "TKCRVHARTBO.TKCVHBOCallback.1", "CLSID\\{0F26481B-45CA-42D7-9C31-8EA41348E2DA}"})
    EXPECT_FALSE(store.openKey(std::string("HKEY_CLASSES_ROOT\\") + key)) << key;
  ASSERT_EQ(testing_support::runDtmreg(file, "unregister", {both[0]}), 0);
  store.loadFile(file);
  EXPECT_FALSE(store.openKey(map)) << "the module map goes with its last name";
  EXPECT_FALSE(store.openKey("HKEY_CLASSES_ROOT\\TKCRVCOMMONBOLibrary.TKCRVBO"));
}

}  // namespace
}  // namespace curve_bo_tests
