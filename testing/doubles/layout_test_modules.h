// SDK modules of the module host's tests and of pages hosting one, windowed controls put into the
// class table under a ProgID for the life of a ScopedTestModules: "Test.PlainModule" (ISDKModule
// alone) and "Test.LayoutModule" (also the module-side layout and navigation interfaces, whose
// callbacks it keeps until told to let them go). Every call is recorded in one log, in order.
#pragma once

#include <string>
#include <vector>

#include "guifw/modulectrl/module_ctrl.h"
#include "interfaces/sdk/sdk_module_defaults.h"
#include "platform/com/classes.h"
#include "platform/ui/user_control_faces.h"

namespace module_testing {

namespace lib = CRVH__000DTMMODULECTRLLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;

inline std::vector<std::string>& moduleLog() {
  static std::vector<std::string> log;
  return log;
}

// What both modules record of ISDKModule.
template <class Base>
class RecordingModule : public Base {
 public:
  HRESULT Initialize(sdk::typeSDKModuleIdentifier id, std::int32_t function, std::string_view init,
                     sdk::ISDKManager* manager) override {
    record("Initialize " + std::string(id) + " " + std::to_string(function) + " " +
           std::string(init) + (manager ? " manager" : " none"));
    return plat::S_OK;
  }
  HRESULT OnConnectionStatusChange(std::string_view bus, std::int32_t state) override {
    record("OnConnectionStatusChange " + std::string(bus) + " " + std::to_string(state));
    return plat::S_OK;
  }
  HRESULT QueryDisconnect(std::int32_t* answer) override {
    record("QueryDisconnect");
    if (answer) *answer = sdk::sdkQDRDisconnectPrepared;
    return plat::S_OK;
  }
  HRESULT Disconnect() override { return record("Disconnect"); }
  HRESULT LockGUI() override { return record("LockGUI"); }
  HRESULT UnlockGUI() override { return record("UnlockGUI"); }
  HRESULT OnLanguageIDChange(std::string_view language) override {
    return record("OnLanguageIDChange " + std::string(language));
  }

 protected:
  static HRESULT record(std::string call) {
    moduleLog().push_back(std::move(call));
    return plat::S_OK;
  }
};

struct _PlainModule : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{6D1E2A40-7B3C-4E51-9A0F-3C2B1D4E5F60}",
                       "{6D1E2A41-7B3C-4E51-9A0F-3C2B1D4E5F60}");
};
struct _LayoutModule : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{6D1E2A42-7B3C-4E51-9A0F-3C2B1D4E5F60}",
                       "{6D1E2A43-7B3C-4E51-9A0F-3C2B1D4E5F60}");
};

class PlainModule final
    : public RecordingModule<plat::UserControlFaces<_PlainModule, sdk::SDKModuleDefaults>> {};

class LayoutModule final
    : public RecordingModule<
          plat::UserControlFaces<_LayoutModule, sdk::SDKModuleDefaults, lib::ISTDGUIModuleLayout,
                                 lib::ISTDGUIModuleNavigate>> {
 public:
  static LayoutModule*& last() {
    static LayoutModule* module = nullptr;
    return module;
  }
  LayoutModule() { last() = this; }
  ~LayoutModule() override {
    if (last() == this) last() = nullptr;
  }
  HRESULT ReleaseLayoutHost() override {
    layoutHost.reset();
    return record("ReleaseLayoutHost");
  }
  HRESULT GetModuleDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                             std::int32_t* dy) override {
    *label = dimension[0], *control = dimension[1], *unit = dimension[2], *dy = dimension[3];
    return record("GetModuleDimension");
  }
  HRESULT SetModuleLayout(std::int32_t label, std::int32_t value, std::int32_t unit) override {
    return record("SetModuleLayout " + std::to_string(label) + " " + std::to_string(value) + " " +
                  std::to_string(unit));
  }
  HRESULT SetLayoutCallback(lib::ISTDGUIModuleLayoutCB* callback) override {
    layoutHost = plat::ComPtr<lib::ISTDGUIModuleLayoutCB>(callback);
    return record("SetLayoutCallback");
  }
  HRESULT ReleaseNavigateHost() override {
    navigateHost.reset();
    return record("ReleaseNavigateHost");
  }
  HRESULT SetNavigateCallback(lib::ISTDGUIModuleNavigateCB* callback) override {
    navigateHost = plat::ComPtr<lib::ISTDGUIModuleNavigateCB>(callback);
    return record("SetNavigateCallback");
  }

  // What GetModuleDimension answers: label, control and unit width, height.
  std::int32_t dimension[4] = {7, 150, 3, 44};
  plat::ComPtr<lib::ISTDGUIModuleLayoutCB> layoutHost;
  plat::ComPtr<lib::ISTDGUIModuleNavigateCB> navigateHost;
};

inline constexpr std::string_view kPlainModule = "Test.PlainModule";
inline constexpr std::string_view kLayoutModule = "Test.LayoutModule";

class ScopedTestModules {
 public:
  ScopedTestModules() {
    moduleLog().clear();
    plat::addClass(plat::ClassEntry{"PlainModule",
                                    _PlainModule::clsid,
                                    kPlainModule,
                                    {},
                                    plat::ThreadingModel::Apartment,
                                    &plat::createInstance<PlainModule>});
    plat::addClass(plat::ClassEntry{"LayoutModule",
                                    _LayoutModule::clsid,
                                    kLayoutModule,
                                    {},
                                    plat::ThreadingModel::Apartment,
                                    &plat::createInstance<LayoutModule>});
  }
  ~ScopedTestModules() {
    plat::removeClass(_PlainModule::clsid);
    plat::removeClass(_LayoutModule::clsid);
  }
  ScopedTestModules(const ScopedTestModules&) = delete;
  ScopedTestModules& operator=(const ScopedTestModules&) = delete;
};

}  // namespace module_testing
