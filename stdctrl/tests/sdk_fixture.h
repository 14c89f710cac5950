// SDK functions in the container's tests: a module page whose QueryDisconnect answers come from
// a script ("TestPages.SdkModule"), the DTM handed to Init with the tests' SDK manager and with
// the driver's information answering a folder of the test's own (and, when the test says so,
// another standard menu entry 2), and the SDK configuration written into that folder.
#pragma once

#include <deque>
#include <optional>

#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/ui/user_control_faces.h"
#include "platform/win/clock.h"
#include "stdctrl/tests/container_fixture.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/sdk_configuration_files.h"
#include "testing/temp_folder.h"

namespace container_tests {

inline constexpr std::string_view kSdkModule = "TestPages.SdkModule";

// What the next module answers QueryDisconnect (0 once the answers run out), and the clock's
// ticks at each question.
struct SdkModuleScript {
  std::deque<std::int32_t> answers;
  std::vector<std::uint64_t> askedAt;
};
inline SdkModuleScript& sdkModuleScript() {
  static SdkModuleScript script;
  return script;
}

struct _SdkModulePage : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{175241AF-3578-4C43-A3EC-AC5EAF702F7D}",
                       "{49737C6D-AA3F-4EE2-BCC5-C372BB130C45}");
};

class SdkModulePage final
    : public plat::UserControlFaces<_SdkModulePage, SdkTypeCatalog::ISDKModule> {
 public:
  plat::HRESULT Initialize(std::string_view, std::int32_t, std::string_view,
                           SdkTypeCatalog::ISDKManager*) override {
    return plat::S_OK;
  }
  plat::HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override {
    return plat::S_OK;
  }
  plat::HRESULT OnIdle(std::int32_t, std::int16_t* done) override {
    if (!done) return plat::E_POINTER;
    *done = 0;
    return plat::S_OK;
  }
  plat::HRESULT QueryDestroyModule(std::string_view, std::int32_t* answer) override {
    if (!answer) return plat::E_POINTER;
    *answer = 0;
    return plat::S_OK;
  }
  plat::HRESULT QueryDisconnect(std::int32_t* answer) override {
    if (!answer) return plat::E_POINTER;
    SdkModuleScript& s = sdkModuleScript();
    s.askedAt.push_back(plat::currentClock().ticks());
    *answer = 0;
    if (!s.answers.empty()) {
      *answer = s.answers.front();
      s.answers.pop_front();
    }
    return plat::S_OK;
  }
  plat::HRESULT Disconnect() override { return plat::S_OK; }
  plat::HRESULT LockGUI() override { return plat::S_OK; }
  plat::HRESULT UnlockGUI() override { return plat::S_OK; }
  plat::HRESULT OnLanguageIDChange(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnFdtPrint(std::string_view, std::int16_t* done) override {
    if (!done) return plat::E_POINTER;
    *done = 0;
    return plat::S_OK;
  }
  plat::HRESULT OnPrint(const plat::Variant&, std::int32_t, std::int16_t* done) override {
    if (!done) return plat::E_POINTER;
    *done = 0;
    return plat::S_OK;
  }
  plat::HRESULT GetPersistentData(plat::Variant* data) override {
    if (!data) return plat::E_POINTER;
    *data = plat::Variant();
    return plat::S_OK;
  }
  plat::HRESULT SetPersistentData(const plat::Variant&) override { return plat::S_OK; }
  plat::HRESULT GetModuleKey(plat::Variant* data) override {
    if (!data) return plat::E_POINTER;
    *data = plat::Variant();
    return plat::S_OK;
  }
};

inline void registerSdkModule() {
  static const plat::ClassEntry kEntry =
      plat::classEntry<SdkModulePage, _SdkModulePage>("SdkModule", kSdkModule);
  static const bool added = (plat::addClass(kEntry), true);
  (void)added;
}

// The driver's information with the data folder in the test's folder; standard menu entry 2
// as the test gives it, every other member as the driver answers.
class FolderInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  FolderInformation(ComPtr<VXRHartComps::IKernelInformation> driver, std::string folder,
                    std::optional<std::string> menuEntry2)
      : driver_(std::move(driver)), folder_(std::move(folder)), entry2_(std::move(menuEntry2)) {}
  ComPtr<plat::Unknown> ManufacturerIcon() override { return driver_->ManufacturerIcon(); }
  std::string ManufacturerName() override { return driver_->ManufacturerName(); }
  ComPtr<plat::Unknown> DeviceIcon() override { return driver_->DeviceIcon(); }
  std::string DeviceName() override { return driver_->DeviceName(); }
  std::string DeviceDescription() override { return driver_->DeviceDescription(); }
  std::string ExternalHelpFile() override { return driver_->ExternalHelpFile(); }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    return id == 2 && entry2_ ? *entry2_ : driver_->StdMenuEntry(id);
  }
  std::string ExtMenuEntry(std::int32_t i) override { return driver_->ExtMenuEntry(i); }
  void GetExtMenuDescription(std::int32_t i, VXRHartComps::enumApplicationID& a, std::string& b,
                             std::string& c) override {
    driver_->GetExtMenuDescription(i, a, b, c);
  }
  std::string ServerPath() override { return folder_; }
  // The name a driver library has, so that its data folder is named after the driver.
  std::string ServerName() override {
    return std::string(testing_support::kTestDriverServer) + ".dll";
  }
  std::string GetLocalVersion() override { return driver_->GetLocalVersion(); }

 private:
  ComPtr<VXRHartComps::IKernelInformation> driver_;
  std::string folder_;
  std::optional<std::string> entry2_;
};

// The DTM as the container meets it: every call goes to the business object, but the SDK
// manager is the test's and the driver's information the one above.
class SdkHostDtm final : public plat::Implements<FDT::IDtm, VXRHCRVH__000Vav::IFdtModelProvider,
                                                 VXRHCRVH__000Vav::IActiveXCallBack> {
 public:
  SdkHostDtm(ComPtr<FDT::IDtm> dtm, ComPtr<plat::Unknown> manager,
             ComPtr<VXRHartComps::IKernelInformation> information)
      : dtm_(std::move(dtm)),
        provider_(plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get())),
        callback_(plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(dtm_.get())),
        manager_(std::move(manager)),
        information_(std::move(information)) {}

  // IDtm
  plat::HRESULT Environment(std::string_view t, FDT::IFdtContainer* c, FDT::FdtBool* r) override {
    return dtm_->Environment(t, c, r);
  }
  plat::HRESULT InitNew(std::string_view d, FDT::FdtBool* r) override {
    return dtm_->InitNew(d, r);
  }
  plat::HRESULT Config(std::string_view u, FDT::FdtBool* r) override { return dtm_->Config(u, r); }
  plat::HRESULT SetCommunication(FDT::IFdtCommunication* c, FDT::FdtBool* r) override {
    return dtm_->SetCommunication(c, r);
  }
  plat::HRESULT PrepareToRelease(FDT::FdtBool* r) override { return dtm_->PrepareToRelease(r); }
  plat::HRESULT PrepareToReleaseCommunication(FDT::FdtBool* r) override {
    return dtm_->PrepareToReleaseCommunication(r);
  }
  plat::HRESULT ReleaseCommunication(FDT::FdtBool* r) override {
    return dtm_->ReleaseCommunication(r);
  }
  plat::HRESULT PrepareToDelete(FDT::FdtBool* r) override { return dtm_->PrepareToDelete(r); }
  plat::HRESULT SetLanguage(std::int32_t l, FDT::FdtBool* r) override {
    return dtm_->SetLanguage(l, r);
  }
  plat::HRESULT GetFunctions(std::string_view s, std::string* r) override {
    return dtm_->GetFunctions(s, r);
  }
  plat::HRESULT InvokeFunctionRequest(std::string_view i, std::string_view f,
                                      FDT::FdtBool* r) override {
    return dtm_->InvokeFunctionRequest(i, f, r);
  }
  plat::HRESULT PrivateDialogEnabled(FDT::FdtBool e, FDT::FdtBool* r) override {
    return dtm_->PrivateDialogEnabled(e, r);
  }
  // IFdtModelProvider
  std::string systemTag() override { return provider_->systemTag(); }
  ComPtr<plat::Unknown> ParentContainer() override { return provider_->ParentContainer(); }
  ComPtr<plat::Unknown> ParentComm() override { return provider_->ParentComm(); }
  std::string SchemaPath() override { return provider_->SchemaPath(); }
  bool PrivateDialogsEnabled() override { return provider_->PrivateDialogsEnabled(); }
  std::string LocalVersion() override { return provider_->LocalVersion(); }
  ComPtr<VXRHartComps::IDDComponents> OnlineComponentsObject() override {
    return provider_->OnlineComponentsObject();
  }
  ComPtr<VXRHartComps::IDDComponents> OfflineComponentsObject() override {
    return provider_->OfflineComponentsObject();
  }
  ComPtr<VXRHartComps::IKernelInformation> InformationObject() override { return information_; }
  ComPtr<plat::Unknown> SdkManager() override { return manager_; }
  // IActiveXCallBack
  bool ActiveXControlInit(std::int32_t id) override { return callback_->ActiveXControlInit(id); }
  bool ActiveXControlRelease(std::int32_t id) override {
    return callback_->ActiveXControlRelease(id);
  }
  void ActiveXControlOpened(std::string_view id) override { callback_->ActiveXControlOpened(id); }
  void ActiveXControlClosed(std::string_view id) override { callback_->ActiveXControlClosed(id); }

 private:
  ComPtr<FDT::IDtm> dtm_;
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider_;
  ComPtr<VXRHCRVH__000Vav::IActiveXCallBack> callback_;
  ComPtr<plat::Unknown> manager_;
  ComPtr<VXRHartComps::IKernelInformation> information_;
};

class SdkContainerTest : public ContainerTest {
 protected:
  SdkContainerTest() {
    registerSdkModule();
    sdkModuleScript() = SdkModuleScript{};
  }

  // The driver's data folder.
  std::string dataFolder() const {
    return folder_.path() + "/" + std::string(testing_support::kTestDriverServer);
  }
  // SDKConf.xml with these "GUI" elements, and the schema that accepts the elements the
  // configuration knows.
  void configuration(const std::string& guiElements) const {
    testing_support::writeSdkConfiguration(folder_, testing_support::kTestDriverServer,
                                           guiElements);
  }
  void schema(const std::string& text) const {
    testing_support::writeSdkConfigurationSchema(folder_, testing_support::kTestDriverServer, text);
  }
  static std::string gui(std::string_view functionId, std::string_view children) {
    return "<GUI functionID=\"" + std::string(functionId) + "\">" + std::string(children) +
           "</GUI>";
  }
  static std::string child(std::string_view name, std::string_view value) {
    return "<" + std::string(name) + " value=\"" + std::string(value) + "\"/>";
  }

  // A new instance as the container meets it, with the test's SDK manager (none when
  // withManager is false) and standard menu entry 2 when given.
  ComPtr<FDT::IDtm> sdkHost(bool withManager = true,
                            std::optional<std::string> menuEntry2 = std::nullopt) {
    ComPtr<FDT::IDtm> dtm = instance();
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.get());
    auto information = plat::makeObject<FolderInformation>(provider->InformationObject(),
                                                           folder_.path(), std::move(menuEntry2));
    ComPtr<plat::Unknown> manager;
    if (withManager)
      manager = ComPtr<plat::Unknown>(
          static_cast<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal*>(manager_.get()));
    ComPtr<FDT::IDtm> host(plat::makeObject<SdkHostDtm>(dtm, manager, information).get());
    hosts_.push_back(host);
    return host;
  }
  std::vector<std::string> managerCalls(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : manager_->calls())
      if (call.starts_with(prefix)) out.push_back(call);
    return out;
  }

  testing_support::TempFolder folder_;
  ComPtr<testing_support::RecordingSdkManager> manager_ =
      plat::makeObject<testing_support::RecordingSdkManager>();
  std::vector<ComPtr<FDT::IDtm>> hosts_;
};

}  // namespace container_tests
