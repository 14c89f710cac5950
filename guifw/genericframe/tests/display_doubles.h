// Doubles of the display area's tests: a description model that answers the display members
// from maps, a page control and two SDK modules (one with a resource library of its own) that
// record every call in one log, put into the class table under their ProgIDs for the life of a
// ScopedDisplayDoubles. The page double stands in for the display dialog under its ProgID.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "guifw/displaydlg/display_dialog.h"
#include "guifw/genericframe/src/display_host.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/guifw/res_info.h"
#include "interfaces/sdk/sdk_module_defaults.h"
#include "platform/com/classes.h"
#include "platform/ui/user_control_faces.h"

namespace display_testing {

namespace dd = CRVH__000DTMDISPLAYDLGCTRLLib;
namespace gx = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
namespace frame = CRVH__000GenericDtmFrame;
using plat::HRESULT;

inline std::vector<std::string>& displayLog() {
  static std::vector<std::string> log;
  return log;
}
inline HRESULT logged(std::string call, HRESULT answer = plat::S_OK) {
  displayLog().push_back(std::move(call));
  return answer;
}

// Every member of the description model answers E_NOTIMPL.
class ModelMembersNotImplemented : public plat::Implements<gx::IGuiXmlModel> {
 public:
  using ParType = gx::ParType;
  using VarType = gx::VarType;
  using HandlingType = gx::HandlingType;
  using DisplayType = gx::DisplayType;
  using DisplayCondition = gx::DisplayCondition;
  using AnchorType = gx::AnchorType;
  using ItemType = gx::ItemType;
  using LogoType = gx::LogoType;
  using Mode = gx::Mode;
  using HeaderVarType = gx::HeaderVarType;
  HRESULT Initialize(std::string_view, std::string_view, std::string_view, std::string_view,
                     std::int32_t, std::int32_t) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetLanguage(std::string*) override { return plat::E_NOTIMPL; }
  HRESULT SetLanguage(std::string_view) override { return plat::E_NOTIMPL; }
  HRESULT GetSupportedLanguages(plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetHelpFilePath(std::int32_t, std::string*, AnchorType*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetTabModules(std::int32_t, plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetModuleIcon(std::string_view, std::string*) override { return plat::E_NOTIMPL; }
  HRESULT GetModuleRootMenus(std::string_view, plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetModuleTreeIconList(std::string_view, std::string*) override { return plat::E_NOTIMPL; }
  HRESULT GetModuleInfo(std::string_view, std::string*, std::string*, std::string*,
                        std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetExternModulePath(std::string_view, std::string*) override { return plat::E_NOTIMPL; }
  HRESULT GetMenuItems(std::string_view, std::string_view, plat::Variant*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetDisplayItems(std::string_view, std::string_view, std::string*, plat::Variant*,
                          std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetDisplayInfo(std::string_view, std::string_view, std::string*, DisplayType*,
                         std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetDisplayButtonNav(std::string_view, std::string_view, std::string*, std::string*,
                              std::string*, std::string*, std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetItemInfo(std::string_view, std::string_view, std::string_view, std::string*,
                      std::int32_t*, std::int32_t*, std::string*, ItemType*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetLogo(LogoType, plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetMetaVarRef(plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetParameterType(std::string_view, ParType, VarType*, HandlingType*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetParameterInfo(std::string_view, std::string_view, std::string_view, ParType,
                           std::string*, std::string*, std::int32_t*, std::string*, std::string*,
                           std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetParameterDatatype(std::string_view, ParType, VarType*, std::int32_t*, std::int32_t*,
                               std::string*, std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetParameterFormat(std::string_view, ParType, std::string*, std::string*,
                             DisplayCondition*, std::string*, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetParameterEnumItems(std::string_view, ParType, plat::Variant*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetHeaderVarRef(Mode, std::string_view, std::string*, ParType*, std::string*,
                          std::string*, HeaderVarType*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetParameterRef(std::string_view, ParType, std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetMenubarItems(plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetExternModule(std::string_view, std::string*, std::string*, std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetModulebarItems(std::string_view, plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetToolbarItems(plat::Variant*) override { return plat::E_NOTIMPL; }
  HRESULT GetToolbarIconsList(std::string*) override { return plat::E_NOTIMPL; }
  HRESULT OnLanguageIDChange(std::string_view, std::int32_t) override { return plat::E_NOTIMPL; }
  HRESULT GetConditionalLabelData(std::string_view, plat::Variant*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetModuleFeature(std::string_view, std::string_view, std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetFunctionIdIsOnline(std::int32_t*) override { return plat::E_NOTIMPL; }
  HRESULT GetHeaderRefs(std::string_view, std::string*, std::string*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetHeaderCtrlInfo(Mode, std::string_view, std::string*, std::string*, std::string*,
                            std::int32_t*, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  HRESULT GetGuiLabel(std::string_view, std::string*) override { return plat::E_NOTIMPL; }
  HRESULT SetSDKInitialization(std::string_view) override { return plat::E_NOTIMPL; }
  HRESULT GetSDKInitialization(std::string*) override { return plat::E_NOTIMPL; }
  HRESULT GetSDKInitHelp(std::string*, std::string*) override { return plat::E_NOTIMPL; }
  HRESULT ParseInitString(std::string_view, std::string*) override { return plat::E_NOTIMPL; }
};

// The display members from maps: a display's label and kind (another display: S_FALSE, or the
// failure set in failingDisplay), its navigation targets, the module features by
// "<module>|<feature>", the GUI labels and the extern modules (ProgID, init string).
class DisplayModel final : public ModelMembersNotImplemented {
 public:
  struct Display {
    std::string label;
    gx::DisplayType type = gx::DISPLAY_CUSTOM;
    std::string first, previous, next, last, home;
  };
  std::map<std::string, Display, std::less<>> displays;
  std::string failingDisplay;
  std::map<std::string, std::string, std::less<>> features;
  std::map<std::string, std::string, std::less<>> guiLabels;
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> externModules;

  HRESULT GetDisplayInfo(std::string_view, std::string_view display, std::string* label,
                         gx::DisplayType* type, std::string*) override {
    if (display == failingDisplay) return plat::E_FAIL;
    const auto it = displays.find(display);
    if (it == displays.end()) return plat::S_FALSE;
    *label = it->second.label;
    *type = it->second.type;
    return plat::S_OK;
  }
  HRESULT GetDisplayButtonNav(std::string_view, std::string_view display, std::string* first,
                              std::string* previous, std::string* next, std::string* last,
                              std::string* home) override {
    const auto it = displays.find(display);
    if (it == displays.end()) return plat::S_FALSE;
    *first = it->second.first, *previous = it->second.previous, *next = it->second.next;
    *last = it->second.last, *home = it->second.home;
    return plat::S_OK;
  }
  HRESULT GetModuleFeature(std::string_view module, std::string_view feature,
                           std::string* value) override {
    const auto it = features.find(std::string(module) + "|" + std::string(feature));
    if (it == features.end() || it->second.empty()) return plat::S_FALSE;
    *value = it->second;
    return plat::S_OK;
  }
  HRESULT GetGuiLabel(std::string_view id, std::string* text) override {
    const auto it = guiLabels.find(id);
    if (it == guiLabels.end()) return plat::S_FALSE;
    *text = it->second;
    return plat::S_OK;
  }
  HRESULT GetExternModule(std::string_view module, std::string* progId, std::string* label,
                          std::string* init) override {
    const auto it = externModules.find(module);
    if (it == externModules.end()) return plat::S_FALSE;
    *progId = it->second.first, *label = std::string(module), *init = it->second.second;
    return plat::S_OK;
  }
};

// ---- the page ----------------------------------------------------------------------------

struct _TestPage : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3A0C5E10-41B2-4C7D-9E8F-5A6B7C8D9E01}",
                       "{3A0C5E11-41B2-4C7D-9E8F-5A6B7C8D9E01}");
};

// Records "page <member> <arguments>"; Disconnect answers disconnectAnswer(), the member named
// by failingMember() (SetFunctionID, Initialize or SetDisplayStyle) E_INVALIDARG; MouseWheel
// and DisplayActivation fail.
class TestPage final : public plat::UserControlFaces<_TestPage, dd::IDisplayDlgControl> {
 public:
  static HRESULT& disconnectAnswer() {
    static HRESULT answer = plat::S_OK;
    return answer;
  }
  static std::string& failingMember() {
    static std::string member;
    return member;
  }
  HRESULT Initialize(std::string_view module, std::string_view menu, std::string_view display,
                     plat::Unknown* model, plat::Unknown* manager, plat::Unknown*, plat::Unknown*,
                     std::int32_t, std::int32_t, std::int32_t status, std::int32_t type) override {
    display_ = std::string(display);
    return logged("page Initialize " + std::string(module) + " " + std::string(menu) + " " +
                      display_ + (model ? " model" : " none") + (manager ? " manager" : " none") +
                      " " + std::to_string(status) + " " + std::to_string(type),
                  answerOf("Initialize"));
  }
  HRESULT Disconnect() override {
    return logged("page Disconnect " + display_, disconnectAnswer());
  }
  HRESULT GetControlWindow(std::int32_t* window) override {
    *window = 77;
    return plat::S_OK;
  }
  HRESULT Display() override { return logged("page Display " + display_); }
  HRESULT OnLanguageIDChange(plat::Unknown*) override {
    return logged("page OnLanguageIDChange " + display_);
  }
  HRESULT SetDisplayStyle(std::int32_t style) override {
    return logged("page SetDisplayStyle " + std::to_string(style), answerOf("SetDisplayStyle"));
  }
  HRESULT OnConnectionStatusChange(std::string_view bus, std::int32_t status) override {
    return logged("page OnConnectionStatusChange " + std::string(bus) + " " +
                  std::to_string(status));
  }
  HRESULT SetFunctionID(std::int32_t id) override {
    return logged("page SetFunctionID " + std::to_string(id), answerOf("SetFunctionID"));
  }
  HRESULT SetDTMWriteHandling(std::int32_t writable) override {
    return logged("page SetDTMWriteHandling " + std::to_string(writable));
  }
  HRESULT MouseWheel(std::int32_t wParam, std::int32_t) override {
    return logged("page MouseWheel " + std::to_string(wParam), plat::E_FAIL);
  }
  HRESULT LockGUI() override { return logged("page LockGUI"); }
  HRESULT UnlockGUI() override { return logged("page UnlockGUI"); }
  HRESULT SetGenericDtmGuiPtr(plat::Unknown* control) override {
    return logged(std::string("page SetGenericDtmGuiPtr") + (control ? " control" : " none"));
  }
  HRESULT DisplayActivation(std::int32_t active) override {
    return logged("page DisplayActivation " + std::to_string(active), plat::E_FAIL);
  }

 private:
  static HRESULT answerOf(std::string_view member) {
    return member == failingMember() ? plat::E_INVALIDARG : plat::S_OK;
  }
  std::string display_;
};

// ---- the modules -------------------------------------------------------------------------

template <class Base>
class RecordingModule : public Base {
 public:
  HRESULT Initialize(sdk::typeSDKModuleIdentifier id, std::int32_t function, std::string_view init,
                     sdk::ISDKManager*) override {
    return logged("module Initialize " + std::string(id) + " " + std::to_string(function) + " " +
                  std::string(init));
  }
  HRESULT OnConnectionStatusChange(std::string_view bus, std::int32_t state) override {
    return logged("module OnConnectionStatusChange " + std::string(bus) + " " +
                  std::to_string(state));
  }
  HRESULT OnLanguageIDChange(std::string_view language) override {
    return logged("module OnLanguageIDChange " + std::string(language));
  }
  HRESULT QueryDisconnect(std::int32_t* answer) override {
    *answer = queryAnswer();
    return logged("module QueryDisconnect");
  }
  HRESULT Disconnect() override { return logged("module Disconnect"); }
  static std::int32_t& queryAnswer() {
    static std::int32_t answer = sdk::sdkQDRDisconnectPrepared;
    return answer;
  }
};

struct _PlainDisplayModule : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3A0C5E12-41B2-4C7D-9E8F-5A6B7C8D9E01}",
                       "{3A0C5E13-41B2-4C7D-9E8F-5A6B7C8D9E01}");
};
struct _ResourceModule : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3A0C5E14-41B2-4C7D-9E8F-5A6B7C8D9E01}",
                       "{3A0C5E15-41B2-4C7D-9E8F-5A6B7C8D9E01}");
};

class PlainDisplayModule final
    : public RecordingModule<plat::UserControlFaces<_PlainDisplayModule, sdk::SDKModuleDefaults>> {
};

// Names the library of libraryPath() for every language ("<language>" in it replaced by the
// language) and records the frame's resource instance while it is asked for its menu.
class ResourceModule final
    : public RecordingModule<plat::UserControlFaces<
          _ResourceModule, sdk::SDKModuleDefaults, frame::IModuleResourceProvider,
          frame::IModuleCommandSource, CRVH__000DTMMENUCTRLLib::IResInfo>> {
 public:
  static std::string& libraryPath() {
    static std::string path;
    return path;
  }
  HRESULT GetResourceLibrary(std::string_view language, std::string* path) override {
    *path = libraryPath();
    if (const auto at = path->find("<language>"); at != std::string::npos)
      path->replace(at, 10, language);
    return logged("provider GetResourceLibrary " + std::string(language));
  }
  HRESULT GetMenuResource(std::int32_t* menu) override {
    *menu = 301;
    return logged("provider GetMenuResource " + std::to_string(frame::FrameResourceInstance()));
  }
  HRESULT GetAcceleratorResource(std::int32_t* accelerator) override {
    *accelerator = 302;
    return logged("provider GetAcceleratorResource");
  }
  HRESULT GetToolbarResource(std::int32_t* toolbar) override {
    *toolbar = 303;
    return logged("provider GetToolbarResource");
  }
  HRESULT OnCommand(std::int16_t) override { return plat::S_OK; }
  HRESULT GetCommandState(std::int32_t, std::int16_t*, std::int16_t*) override {
    return plat::S_OK;
  }
};

inline constexpr std::string_view kPlainModule = "Test.PlainDisplayModule";
inline constexpr std::string_view kResourceModule = "Test.ResourceModule";

class ScopedDisplayDoubles {
 public:
  ScopedDisplayDoubles() {
    displayLog().clear();
    TestPage::disconnectAnswer() = plat::S_OK;
    TestPage::failingMember().clear();
    PlainDisplayModule::queryAnswer() = sdk::sdkQDRDisconnectPrepared;
    add("TestPage", _TestPage::clsid, dd::kDisplayDlgControlProgId,
        &plat::createInstance<TestPage>);
    add("PlainDisplayModule", _PlainDisplayModule::clsid, kPlainModule,
        &plat::createInstance<PlainDisplayModule>);
    add("ResourceModule", _ResourceModule::clsid, kResourceModule,
        &plat::createInstance<ResourceModule>);
  }
  ~ScopedDisplayDoubles() {
    plat::removeClass(_TestPage::clsid);
    plat::removeClass(_PlainDisplayModule::clsid);
    plat::removeClass(_ResourceModule::clsid);
  }
  ScopedDisplayDoubles(const ScopedDisplayDoubles&) = delete;
  ScopedDisplayDoubles& operator=(const ScopedDisplayDoubles&) = delete;

 private:
  template <class Create>
  static void add(std::string_view name, const plat::Clsid& clsid, std::string_view progId,
                  Create create) {
    plat::addClass(
        plat::ClassEntry{name, clsid, progId, {}, plat::ThreadingModel::Apartment, create});
  }
};

}  // namespace display_testing
