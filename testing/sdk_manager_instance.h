// The SDK manager as the DTM's GUI and modules meet it: the real manager that the business
// object of a configured Vireo 3x R2 instance on the stand-in frame made through the registry,
// offline, or connected to the device emulated on the frame's channel (connectedInstance), on
// the manual clock. Callbacks and status objects are the tests' own and record what they are
// told; the frame answers the DTM's dialogs from its script. The tests of the manager and of
// the GUI framework's links to it share it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "testing/configured_instance.h"
#include "testing/doubles/message_control_double.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/emulated_line.h"
#include "testing/manual_clock.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"

namespace testing_support::sdk_instance {

using plat::ComPtr;
using plat::Variant;
using SdkTypeCatalog::ISDKAsyncStatus;
using SdkTypeCatalog::ISDKDDObjectID;
using SdkTypeCatalog::ISDKDDProcessing;
using SdkTypeCatalog::ISDKManager;
using SdkTypeCatalog::ISDKObserver;
using SdkTypeCatalog::ISDKObserverCallback;
using SdkTypeCatalog::sdkAToffline;
using SdkTypeCatalog::sdkATonline;
using SdkTypeCatalog::SDKHANDLE;
using testing_support::RecordingCallback;
using testing_support::RecordingStatus;

inline constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
inline constexpr std::string_view kFamilyKeyPath =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
inline constexpr std::string_view kTag = "DTM1";

class SdkManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerServers();
    testing_support::MessageControlDouble::registerClass();
  }
  // Registers the instance's servers once for the program, with the further ones its tests
  // load through the registry (the first call's list counts).
  static void registerServers(const std::vector<std::string>& further = {}) {
    if (servers_) return;
    std::vector<std::string> names{std::string(kVireoServer),
                                   "VXRHartTypes",
                                   "VXRHartComps",
                                   "VXRAsynchronizer",
                                   "VXRFDTTools",
                                   "LoomcastLib",
                                   "VXRHCRVH__000Vav",
                                   "VXRHSDKCRVH__000Manager",
                                   "VXRHCRVH__000Ctrl"};
    names.insert(names.end(), further.begin(), further.end());
    servers_ = new testing_support::RegisteredServers(names);
  }
  SdkManagerTest() {
    plat::registry()
        .createKey(std::string(kFamilyKeyPath) + "\\" + std::string(kVireoServer) + ".DDDataModel")
        .setString("Description", "Model Vireo 3x R2");
  }
  ~SdkManagerTest() override {
    endInstance();
    plat::DoEvents();
    plat::registry().deleteKey(kFamilyKeyPath);
  }

  // Releases the communication as a frame does (the emulated line goes with it).
  void disconnect() {
    if (!dtm || !line) return;
    FDT::FdtBool ok = 0;
    const std::size_t from = frame->calls().size();
    dtm->PrepareToReleaseCommunication(&ok);
    if (ok) testing_support::frameTold(*frame, "OnPreparedToReleaseCommunication", from);
    dtm->ReleaseCommunication(&ok);
    EXPECT_NE(ok, 0) << "the instance keeps the channel it was asked to let go";
    line.reset();
    pump();
  }
  // Ends the instance as a frame ends it: its release runs until the frame is told, and the
  // manager's release comes with it.
  void endInstance() {
    manager_ = nullptr;
    provider_ = nullptr;
    if (!dtm) return;
    disconnect();
    FDT::FdtBool ok = 0;
    const std::size_t from = frame->calls().size();
    dtm->PrepareToRelease(&ok);
    if (ok) testing_support::frameTold(*frame, "OnPreparedToRelease " + std::string(kTag), from);
    frame->remove(kTag);
    dtm = nullptr;
  }

  // A configured instance of the Vireo on the frame (or of another driver's project); its user
  // may change the offline data.
  void instance(std::string_view project = kVireoServer) {
    if (project != kVireoServer)
      plat::registry()
          .createKey(std::string(kFamilyKeyPath) + "\\" + std::string(project) + ".DDDataModel")
          .setString("Description", "Model Vireo 3x R2");
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    ASSERT_TRUE(dtm);
    frame->host(kTag, dtm.get());
    ASSERT_TRUE(
        testing_support::configureInstance(dtm.get(), std::string(project) + ".DDDataModel"));
    provider_ = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.get());
    ASSERT_TRUE(provider_);
    manager_ = plat::query<ISDKManager>(provider_->SdkManager());
    ASSERT_TRUE(manager_) << "the business object made the registered manager";
  }
  // A configured Vireo connected to its emulated device.
  void connectedInstance(std::string_view project = kVireoServer) {
    instance(project);
    if (HasFatalFailure()) return;
    connect();
  }
  // The instance connected to the Vireo emulated on the frame's channel.
  void connect() {
    line = std::make_unique<testing_support::EmulatedLine>(
        testing_support::builtinDevice(kVireoServer), std::string(kVireoServer) + ".DDDataModel");
    FDT::FdtBool ok = 0;
    const std::size_t from = frame->calls().size();
    ASSERT_EQ(dtm->SetCommunication(line->channel.get(), &ok), plat::S_OK);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(testing_support::frameTold(*frame, "OnOnlineStateChanged DTM1 1", from));
  }

  ISDKManager* manager() const { return manager_.get(); }
  ComPtr<ISDKDDObjectID> id(SdkTypeCatalog::enumSDKAccessType access, std::string_view name) {
    ComPtr<ISDKDDObjectID> out;
    EXPECT_EQ(manager_->GetObjectID(access, name, out.put()), plat::S_OK) << name;
    return out;
  }
  // The observer of one attribute of a named object.
  ComPtr<ISDKObserver> observer(SdkTypeCatalog::enumSDKAccessType access, std::string_view name,
                                SdkTypeCatalog::enumSDKStdAttributeObserver attribute) {
    ComPtr<SdkTypeCatalog::ISDKObjectObserver> objects;
    EXPECT_EQ(manager_->GetObjectObserver(id(access, name).get(), objects.put()), plat::S_OK);
    ComPtr<ISDKObserver> out;
    if (objects) EXPECT_EQ(objects->GetStdAttributeObserver(attribute, out.put()), plat::S_OK);
    return out;
  }
  // An enabled observation of the attribute; answers its callback handle.
  SDKHANDLE observe(ISDKObserver* o, RecordingCallback* callback, SDKHANDLE handle = 7) {
    SDKHANDLE h = 0;
    EXPECT_EQ(o->Attach(handle, callback, &h), plat::S_OK);
    EXPECT_EQ(o->Enable(h), plat::S_OK);
    return h;
  }
  ComPtr<ISDKDDProcessing> processing() {
    ComPtr<ISDKDDProcessing> out;
    EXPECT_EQ(manager_->get_DDProcessing(out.put()), plat::S_OK);
    return out;
  }

  ComPtr<VXRHartComps::IDDComponents> model(SdkTypeCatalog::enumSDKAccessType access) {
    return access == sdkATonline ? provider_->OnlineComponentsObject()
                                 : provider_->OfflineComponentsObject();
  }
  static ComPtr<VXRHartTypes::_CDefinition> variableDefinition(std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return d;
  }
  // A value written into the data set, as a page writes an edited value.
  void store(SdkTypeCatalog::enumSDKAccessType access, std::string_view name, const Variant& v) {
    model(access)->DDWorkerDB()->WriteValue(variableDefinition(name).get(), v);
  }
  Variant stored(SdkTypeCatalog::enumSDKAccessType access, std::string_view name) {
    return model(access)
        ->DDWorkerDB()
        ->ReadObject(variableDefinition(name).get())
        ->MakeVariable()
        ->Value();
  }
  // Runs what the loop holds now, and what that posts.
  static void pump() {
    for (int i = 0; i < 10 && plat::DoEvents() > 0; ++i) {
    }
  }

  testing_support::ScopedManualClock clock_;
  std::unique_ptr<testing_support::EmulatedLine> line;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  ComPtr<FDT::IDtm> dtm;
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider_;
  ComPtr<ISDKManager> manager_;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace testing_support::sdk_instance
