// SDK modules for tests of their host, each put into the class table under a ProgID for the
// life of a Scoped... object:
//
// - RecordingSdkModule (ScopedSdkModuleClass, up to four classes at once): a module with no
//   window, as a business object is, that records what its host tells it into its class's log,
//   each line led by the module's number in its class (from 1): "1 Initialize <identifier>
//   <function> <text>", "1 OnConnectionStatusChange <bus> <state>", "1 QueryDestroyModule
//   <identifier>", "1 QueryDisconnect", "1 Disconnect", "1 OnLanguageIDChange <language>", ...
//   Initialize answers the log's initializeAnswer, QueryDestroyModule and QueryDisconnect their
//   scripted answers; the log counts the modules made and alive.
// - SdkPanelModule (ScopedSdkPanelClass, one class): a module UI, a control of 320 x 120
//   pixels that a function window hosts. Initialize (recorded as above, without the number)
//   keeps the manager and observes the value of each variable its script names in the script's
//   data set; the panel shows one line a variable, "<name> = <value>" ("<name> = ?" before a
//   value came), and its Disconnect ends the observations and lets the manager go. write() has
//   the manager's DD processing write a value into one of the variables; the write's status
//   puts are recorded ("Status 2", "Result True").
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_module_defaults.h"
#include "platform/ui/user_control_faces.h"

namespace testing_support {

struct SdkModuleLog {
  std::vector<std::string> calls;
  plat::HRESULT initializeAnswer = plat::S_OK;
  std::int32_t queryDestroyAnswer = SdkTypeCatalog::sdkQDRDisconnectPrepared;
  std::deque<std::int32_t> queryDisconnectAnswers;  // then sdkQDRDisconnectPrepared
  int made = 0;
  int alive = 0;
};

class RecordingSdkModule final : public plat::Implements<SdkTypeCatalog::SDKModuleDefaults> {
 public:
  // The module keeps its log: it may outlive its class's scope.
  explicit RecordingSdkModule(std::shared_ptr<SdkModuleLog> log)
      : log_(std::move(log)), number_(++log_->made) {
    ++log_->alive;
  }
  ~RecordingSdkModule() override { --log_->alive; }

  plat::HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::int32_t lFunctionId, std::string_view bstrInitialization,
                           SdkTypeCatalog::ISDKManager* pSDKManager) override;
  plat::HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) override;
  plat::HRESULT OnIdle(std::int32_t lCount, std::int16_t* bReturn) override;
  plat::HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                                   std::int32_t* lResult) override;
  plat::HRESULT QueryDisconnect(std::int32_t* lResult) override;
  plat::HRESULT Disconnect() override;
  plat::HRESULT LockGUI() override;
  plat::HRESULT UnlockGUI() override;
  plat::HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) override;
  plat::HRESULT OnFdtPrint(std::string_view xmlDocument, std::int16_t* bReturn) override;
  plat::HRESULT OnPrint(const plat::Variant& PrintData, std::int32_t lType,
                        std::int16_t* bReturn) override;
  plat::HRESULT GetPersistentData(plat::Variant* varData) override;
  plat::HRESULT SetPersistentData(const plat::Variant& varData) override;
  plat::HRESULT GetModuleKey(plat::Variant* varData) override;

  int number() const { return number_; }
  // The manager Initialize gave (held until Disconnect).
  SdkTypeCatalog::ISDKManager* manager() const { return manager_.get(); }

 private:
  void record(const std::string& call) {
    log_->calls.push_back(std::to_string(number_) + " " + call);
  }
  std::shared_ptr<SdkModuleLog> log_;
  int number_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
};

class ScopedSdkModuleClass {
 public:
  explicit ScopedSdkModuleClass(std::string progId);
  ~ScopedSdkModuleClass();
  ScopedSdkModuleClass(const ScopedSdkModuleClass&) = delete;
  ScopedSdkModuleClass& operator=(const ScopedSdkModuleClass&) = delete;

  SdkModuleLog& log() const;
  const std::string& progId() const { return progId_; }

 private:
  std::string progId_;
  std::size_t slot_;
  plat::Clsid clsid_;
};

// ---- the panel ------------------------------------------------------------------------------

struct SdkPanelScript {
  SdkTypeCatalog::enumSDKAccessType access = SdkTypeCatalog::sdkATonline;
  std::vector<std::string> variables;
  std::vector<std::string> calls;
  std::vector<std::string> writeStatus;
};

struct _SdkPanelModule : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{A44DFA1C-30EB-43E5-8CC8-153B892CD9A8}",
                       "{E284A4EE-08E7-458E-BBA5-A538D4D195C5}");
};

class SdkPanelModule final
    : public plat::UserControlFaces<_SdkPanelModule, SdkTypeCatalog::SDKModuleDefaults,
                                    SdkTypeCatalog::ISDKObserverCallback> {
 public:
  SdkPanelModule();
  ~SdkPanelModule() override;

  // The panel made last, while it lives.
  static SdkPanelModule* last();
  // The lines the panel shows.
  std::vector<std::string> lines() const;
  // Writes the value into the variable through the manager's DD processing.
  plat::HRESULT write(std::string_view variable, const plat::Variant& value);

  // --- ISDKModule ---------------------------------------------------------------------------
  plat::HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::int32_t lFunctionId, std::string_view bstrInitialization,
                           SdkTypeCatalog::ISDKManager* pSDKManager) override;
  plat::HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) override;
  plat::HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                                   std::int32_t* lResult) override;
  plat::HRESULT QueryDisconnect(std::int32_t* lResult) override;
  plat::HRESULT Disconnect() override;

  // --- ISDKObserverCallback -----------------------------------------------------------------
  plat::HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver,
                       const plat::Variant& varNewValue) override;

 protected:
  void UserControl_InitProperties() override;
  void UserControl_Paint(plat::Canvas& canvas) override;

 private:
  struct Shown {
    std::string name;
    std::string value = "?";
    plat::ComPtr<SdkTypeCatalog::ISDKObserver> observer;
    SdkTypeCatalog::SDKHANDLE callback = 0;
  };
  void endObservations();

  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  std::vector<Shown> shown_;
};

class ScopedSdkPanelClass {
 public:
  explicit ScopedSdkPanelClass(std::string_view progId);
  ~ScopedSdkPanelClass();
  ScopedSdkPanelClass(const ScopedSdkPanelClass&) = delete;
  ScopedSdkPanelClass& operator=(const ScopedSdkPanelClass&) = delete;
  SdkPanelScript& script() const;
};

}  // namespace testing_support
