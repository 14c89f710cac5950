// The display host: the dialog in the top pane of the display area that hosts every display of
// the frame, each in its own "AtlAxWin" child window: page displays (a display dialog control
// showing one page of the GUI description) and module displays (an SDK module created by its
// ProgID). It keeps them by key, shows one at a time, forwards the frame's events to all of
// them and configures the navigation bar for the page shown.
//
// - A page is kept under its display identifier (the part of its display key behind the last
//   line feed, or the whole key), a module display under its module identifier; keys compare
//   byte by byte (the code units of their UTF-8 text), a shorter key before a longer one with
//   the same beginning.
// - CreatePageDisplay and CreateModuleDisplay answer 0, 1 for any failure of the calls they
//   make (a page that is no display dialog, a module that is no SDK module), or the failure
//   code a step answered. The other members raise a failure a page answers as a COM error
//   whose source is the display dialog's interface identifier; MouseWheel and
//   DisplayActivation swallow theirs.
// - A module may bring a resource library (its resource provider names it by path). Only a
//   library in the folder of the installed libraries (the folder of the frame's own library)
//   is loaded, through the window layer's resource-library loader; a path anywhere else loads
//   nothing and the module has no resources.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "guifw/displaydlg/display_dialog.h"
#include "guifw/genericframe/generic_frame.h"
#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/host_dialog.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/guifw/res_info.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/automation/variant.h"
#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

class CGuiDisplayNavbarHost;

// What a module that brings its own resources answers for them: the path of its resource
// library for a language, and the numbers of its menu, accelerator and toolbar resources in it.
struct IModuleResourceProvider : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{C34F5911-DB1B-41BC-8188-26FB9D0AF5AF}");
  virtual HRESULT GetResourceLibrary(std::string_view language, std::string* path) = 0;
  virtual HRESULT GetMenuResource(std::int32_t* menu) = 0;
  virtual HRESULT GetAcceleratorResource(std::int32_t* accelerator) = 0;
  virtual HRESULT GetToolbarResource(std::int32_t* toolbar) = 0;
};

// The module's side that leads to its command interface (IResInfo); no members of its own.
struct IModuleCommandSource : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{584657C8-1DA0-46B1-A561-1AC8ED2186AD}");
};

// The bits of a display's status.
inline constexpr std::int32_t kDisplayCreated = CRVH__000DTMDISPLAYDLGCTRLLib::CREATED,
                              kDisplayActivated = CRVH__000DTMDISPLAYDLGCTRLLib::ACTIVATED,
                              kDisplayVisible = CRVH__000DTMDISPLAYDLGCTRLLib::VISIBLE;

// One hosted display.
struct CGuiDisplayEntry {
  std::string moduleId;
  std::string displayId;
  std::string displayKey;  // empty for a module display
  std::string pathLabel;
  plat::HWND container = 0;
  plat::ComPtr<CRVH__000DTMDISPLAYDLGCTRLLib::IDisplayDlgControl> page;
  plat::ComPtr<SdkTypeCatalog::ISDKModule> module;
  plat::HINSTANCE resourceLibrary = 0;
  std::int32_t menuResource = 0;
  std::int32_t acceleratorResource = 0;
  std::int32_t toolbarResource = 0;
  std::int32_t displayType = CRVH__000DTMDISPLAYDLGCTRLLib::DISPLAY_CUSTOM;
  std::int32_t status = 0;
};

// The instance the frame takes its resources from: its own library's, or a module's resource
// library while the module is asked for the numbers of its resources in it.
plat::HINSTANCE FrameResourceInstance();

// The display identifier of a display key: the part behind its last line feed, or the key.
std::string_view displayIdOfKey(std::string_view key);

// A module's resource data: the library (0 without one) and its three numbers.
struct CGuiModuleResources {
  plat::HINSTANCE library = 0;
  std::int32_t menu = 0;
  std::int32_t accelerator = 0;
  std::int32_t toolbar = 0;
  plat::ComPtr<CRVH__000DTMMENUCTRLLib::IResInfo> resourceInfo;
};

// A child of the inner splitter (Create); its displays' containers go with its window.
class CGuiDisplayHost : public CGuiHostDialog {
 public:
  using Model = CRVH__000GUIXMLREADERLib::IGuiXmlModel;

  explicit CGuiDisplayHost(CGuiDisplayNavbarHost& navigationBar);
  ~CGuiDisplayHost() override;

  virtual bool IsDisplayCreated(std::string_view key) const;
  virtual std::int32_t CreateModuleDisplay(std::string_view moduleId, Model* model,
                                           SdkTypeCatalog::ISDKManager* manager,
                                           std::int32_t functionId, std::string_view busId,
                                           std::int32_t connectionStatus, std::string_view language,
                                           std::string_view progId, std::string_view initString);
  virtual std::int32_t CreatePageDisplay(
      std::string_view moduleId, std::string_view menuId, std::string_view displayKey, Model* model,
      IKWGenericDtmGui* control, std::string* home, std::string* first, std::string* previous,
      std::string* next, std::string* last, SdkTypeCatalog::ISDKManager* manager,
      SdkTypeCatalog::ISDKDDProcessing* ddProcessing, plat::Unknown* menuObject,
      plat::HWND commandWindow, plat::HWND progressWindow, std::int32_t onlineMode,
      std::int32_t functionId, std::string_view busId, std::int32_t connectionStatus);
  virtual plat::HWND GetDisplayChildWindow(std::string_view key) const;
  virtual CGuiModuleResources GetModuleResources(std::string_view key) const;
  virtual bool ShowDisplay(std::string_view key, bool deactivatePrevious);
  virtual std::int32_t HideCurrentDisplay();
  virtual HRESULT OnIdle(std::string_view key, std::int32_t count, std::int16_t* answer);
  virtual void LanguageChange(std::string_view key, plat::Unknown* model,
                              std::string_view language);
  virtual HRESULT QueryDisconnect(std::string_view key, std::int32_t* answer);
  virtual HRESULT QueryDestroyModule(std::string_view key, std::string_view moduleId,
                                     std::int32_t* answer);
  virtual void ConnectionChange(std::string_view key, std::string_view busId,
                                std::int32_t connectionStatus);
  virtual void DropDisplay(std::string_view key);
  virtual std::string GetCurrentKey() const;

  // For all displays.
  HRESULT OnIdleAll(std::int32_t count, std::int16_t* answer);
  void LockAll(bool withPages);
  void UnlockAll(bool withPages);
  void LanguageChangeAll(plat::Unknown* model, std::string_view language);
  // The smallest answer of the module displays (4 without any); an answer of 1 ends at once.
  HRESULT QueryDisconnectAll(std::int32_t* answer);
  HRESULT QueryDestroyModuleAll(std::string_view moduleId, std::int32_t* answer);
  void ConnectionChangeAll(std::string_view busId, std::int32_t connectionStatus);
  void DropAll();
  void SetDisplayStyleAll(std::int32_t bits);
  void SetWriteHandlingAll(bool writable);
  void MouseWheel(plat::WPARAM wParam, plat::LPARAM lParam);
  void DisplayActivation(bool active);
  plat::HWND GetActiveDisplayWindow(bool* isModule) const;
  HRESULT GetSubModules(plat::Variant* modules) const;
  void ConfigureNavigationBar(SdkTypeCatalog::ISDKManager* manager, Model* model,
                              std::string_view moduleId);

  // The display of that key (null when none).
  const CGuiDisplayEntry* find(std::string_view key) const;

 protected:
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result) override;
  void OnDestroyed() override;

 private:
  friend struct DisplayHostProbe;

  CGuiDisplayEntry* findEntry(std::string_view key);
  void BuildPathLabel(CGuiDisplayEntry& entry, Model* model) const;
  void LoadResourceLibrary(std::string_view path, CGuiDisplayEntry& entry,
                           plat::ComPtr<IModuleResourceProvider> provider);
  void Destroy(CGuiDisplayEntry& entry);
  void replaced(const std::string& key, CGuiDisplayEntry& previous);
  void placeContainer(const CGuiDisplayEntry& entry) const;

  std::map<std::string, CGuiDisplayEntry, std::less<>> entries_;
  std::string current_;
  CGuiDisplayNavbarHost& navigationBar_;
  plat::RECT client_{0, 0, 0, 0};
  plat::ComPtr<IModuleResourceProvider> resourceProvider_;
  std::int32_t displayStyle_ = 0;
  bool writeHandling_ = true;
};

}  // namespace CRVH__000GenericDtmFrame
