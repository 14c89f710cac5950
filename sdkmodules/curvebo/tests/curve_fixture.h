// Either build of the curve business object created through the registry, as the SDK manager
// creates it, initialised by the tests' scripted SDK manager whose data folder holds the test's
// configuration and whose communication server is the scripted one, on the manual clock.
#pragma once

#include <string>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/classes.h"
#include "sdkmodules/curvebo/tests/curve_test_support.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

namespace curve_bo_tests {

// Every server the program's tests create through the registry, registered once.
void registerProgramServers();

template <class B>
class CurveBoTest : public ::testing::Test {
 public:
  using Client = RecordingClient<typename B::Callback>;

  CurveBoTest() {
    registerProgramServers();
    configuration(std::string(kTestConfiguration));
    manager_->dataPath(folder_.path());
    manager_->commServer(server_);
    bo_ = plat::createObject<typename B::Interface>(B::kProgId);
    module_ = plat::query<sdk::ISDKModule>(bo_);
  }
  ~CurveBoTest() override {
    if (module_) module_->Disconnect();
  }

  void configuration(const std::string& text) { folder_.make("CRVModulesConfig.xml", text); }
  void initialize() {
    ASSERT_EQ(module_->Initialize(B::kModuleIdentifier, 0, "", manager_.get()), plat::S_OK);
  }
  void connection(sdk::enumSDKConnectionState state) {
    ASSERT_EQ(module_->OnConnectionStatusChange("HART", state), plat::S_OK);
  }
  // Initialised and connected.
  void online() {
    initialize();
    connection(sdk::sdkCSConnected);
  }
  static ComPtr<Client> client() { return plat::makeObject<Client>(); }
  std::int32_t attach(Client* c) {
    std::int32_t h = -7;
    EXPECT_EQ(bo_->Attach(c, &h), plat::S_OK);
    return h;
  }
  std::int32_t attachSave(Client* c) {
    std::int32_t h = -7;
    EXPECT_EQ(bo_->AttachSaveModule(c, 1, &h), plat::S_OK);
    return h;
  }
  std::int32_t single(std::int32_t h) {
    std::int32_t r = -7;
    EXPECT_EQ(bo_->MakeSingleTransaction(h, &r), plat::S_OK);
    return r;
  }
  std::int32_t cyclic(std::int32_t h) {
    std::int32_t r = -7;
    EXPECT_EQ(bo_->MakeMultipleTransaction(h, &r), plat::S_OK);
    return r;
  }
  std::int32_t partial(std::int32_t h, std::int32_t start, std::int32_t length) {
    std::int32_t r = -7;
    EXPECT_EQ(bo_->MakePartialTransaction(h, start, length, &r), plat::S_OK);
    return r;
  }
  std::int32_t queryDisconnect() {
    std::int32_t r = -7;
    EXPECT_EQ(module_->QueryDisconnect(&r), plat::S_OK);
    return r;
  }

  testing_support::ScopedManualClock clock_;
  testing_support::TempFolder folder_;
  ComPtr<testing_support::RecordingSdkManager> manager_ =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<ScriptedCommServer> server_ = plat::makeObject<ScriptedCommServer>();
  ComPtr<typename B::Interface> bo_;
  ComPtr<sdk::ISDKModule> module_;
};

}  // namespace curve_bo_tests
