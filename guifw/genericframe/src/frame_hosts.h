// The four small dialogs of the frame that each host a panel control in an "AtlAxWin" child
// window and turn the panel manager's requests into calls of that control: the header host, the
// menu bar host, the navigation host and the toolbar host (which holds two toolbar controls,
// the module toolbar and the frame toolbar).
//
// - Each host is a dialog made from the library's template (frame_resources.h) by Create; its
//   WM_INITDIALOG makes the container and takes the control's interface. A control that cannot
//   be made, or lacks the interface, leaves the host without it: the host keeps working and
//   every forwarding member does nothing (the header host's Initialize answers S_FALSE,
//   GetNeededHeight 0, the navigation host's GetControlWindow 0).
// - A failure of a hosted control is raised as a plat::ComError with the control's error number
//   and its interface's identifier as the source; the members documented as answering false
//   catch it and answer false instead. A query of the control's interface that fails otherwise
//   than with E_NOINTERFACE makes Create raise it, the dialog destroyed again.
// - Destroying a host destroys its dialog (and with it the containers and controls).
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/genericframe/src/host_dialog.h"
#include "guifw/headerctrl/header_ctrl.h"
#include "guifw/menuctrl/menu_ctrl.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "interfaces/guifw/toolbar_control.h"
#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"
#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

// The frame toolbar's commands: the three panel toggles, the DTM help and the user interface
// help; the module toolbar's placeholder button.
inline constexpr std::int32_t kCmdToggleTree = 32771;
inline constexpr std::int32_t kCmdToggleHeader = 32783;
inline constexpr std::int32_t kCmdTogglePictures = 32784;
inline constexpr std::int32_t kCmdDtmHelp = 57670;
inline constexpr std::int32_t kCmdUiHelp = 32785;
inline constexpr std::int32_t kCmdModuleToolbarPlaceholder = 0x8000;
// The command the menu bar control translates a key message for (the message in lParam).
inline constexpr std::int32_t kCmdForwardKey = 1230;
// The resource number the header control is handed with the library's instance.
inline constexpr std::int32_t kHeaderResourceNumber = 202;
// The header host's states.
inline constexpr std::int32_t kHeaderNoControl = 0, kHeaderCreated = 1, kHeaderInitialised = 2;

// The device header: dialog 114 in the control window hosting "CRVH__000Gui.HeaderControl".
class CGuiHeaderHost : public CGuiHostDialog {
 public:
  CGuiHeaderHost();
  ~CGuiHeaderHost() override;

  // Keeps host window, logos, colour, module and function; the header status is
  // SelectHeaderMode(onlineMode, connectionStatus); the control gets SetResourceInstance
  // (library, the host's parent, 202) and Initialize; state 2; then SetHeaderStatus. S_FALSE
  // without a control, else the control's answer to Initialize.
  plat::HRESULT Initialize(plat::Unknown* model, plat::Unknown* manager,
                           plat::Unknown* ddProcessing, std::int32_t onlineMode,
                           std::int32_t connectionStatus, plat::HWND hostWindow,
                           std::int32_t leftLogoOnTop, std::int32_t rightLogoOnTop,
                           std::int32_t backgroundColour, std::string_view moduleId,
                           std::int32_t functionId);
  // Keeps both references; an empty one takes the other's value.
  void SetHeaderRefs(std::string_view offlineRef, std::string_view onlineRef);
  // 1 for the online header, 0 for the offline one (see the source for the rule).
  std::int32_t SelectHeaderMode(std::int32_t mode, std::int32_t connectionStatus) const;
  // 0 SetOffline, 1 SetOnline on the control.
  void SetHeaderStatus(std::int32_t status);
  void Reconnect(plat::Unknown* model, plat::Unknown* manager, plat::Unknown* ddProcessing,
                 std::int32_t onlineMode);
  void Disconnect(bool keep);
  // Replaces the header control when the references differ and the connection status selects
  // the other header than the one shown.
  void OnConnectionStatusChange(plat::Unknown* model, plat::Unknown* manager,
                                plat::Unknown* ddProcessing, std::string_view busId,
                                std::int32_t connectionStatus);
  void OnLanguageIDChange(plat::Unknown* model);
  void LockGUI();
  void UnlockGUI();
  // The control's needed height; 0 without a control.
  std::int32_t GetNeededHeight();
  // Destroys the container and lets the control go; the dialog too when withDialog; state 0.
  void Destroy(bool withDialog);

  std::int32_t hostState() const { return hostState_; }

 protected:
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result) override;
  void OnDestroyed() override;

 private:
  friend struct FrameHostsProbe;

  void createControl();
  void giveResourceInstance();

  plat::ComPtr<CRVH__000DTMHEADERCTRLLib::IHeaderControl> control_;
  std::int32_t headerStatus_ = 0;
  std::int32_t hostState_ = kHeaderNoControl;
  std::int32_t width_ = 0, height_ = 0;
  bool refsDiffer_ = false;
  std::string offlineRef_;
  std::string onlineRef_;
  bool refsGiven_ = false;
  plat::HWND hostWindow_ = 0;
  std::int32_t leftLogoOnTop_ = 1;
  std::int32_t rightLogoOnTop_ = 1;
  std::int32_t backgroundColour_ = 0;
  std::string moduleId_;
  std::int32_t functionId_ = 0;
};

// The menu bar: dialog 120 in the control window hosting "CRVH__000Gui.MenuBarCtrl".
class CGuiMenubarHost : public CGuiHostDialog {
 public:
  CGuiMenubarHost();
  ~CGuiMenubarHost() override;

  void Initialize(plat::Unknown* model, plat::Unknown* manager, std::int32_t onlineMode);
  // The DTM menu with the host's parent as command window; false on a failure.
  bool LoadDtmMenu(plat::Unknown* model, std::int32_t* height);
  bool LoadModuleMenu(plat::Unknown* model, plat::HWND commandWindow, std::string_view moduleId);
  bool LoadModuleMenuH(std::uint32_t menu, std::uint32_t accelerator, plat::HINSTANCE library,
                       plat::Unknown* resourceInfo);
  void Disconnect();
  // Whether the control translated the message as an accelerator (WM_COMMAND 1230 to its
  // window); false without a window or control and on any failure.
  bool ForwardKey(const plat::MSG* message);

 protected:
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result) override;
  void OnDestroyed() override;

 private:
  friend struct FrameHostsProbe;

  plat::ComPtr<CRVH__000DTMMENUCTRLLib::IMenuBarCtrl> control_;
};

// The navigation tree: dialog 115 in the outer splitter hosting "CRVH__000Gui.NavigationCtrl".
// WM_INITDIALOG gives the control the library's standard tree pictures (bitmap 254).
class CGuiNavigationHost : public CGuiHostDialog {
 public:
  CGuiNavigationHost();
  ~CGuiNavigationHost() override;

  void SetStatus(std::int32_t onlineMode);
  plat::HWND GetControlWindow();
  void GetLastMenu(plat::Variant* menu);
  // Swallows the control's failure.
  void ExpandTreePath(std::string_view path);

  CRVH__000DtmNavigationCtrl::INavigationCtrl* control() const { return control_.get(); }

 protected:
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result) override;
  void OnDestroyed() override;

 private:
  plat::ComPtr<CRVH__000DtmNavigationCtrl::INavigationCtrl> control_;
};

// The toolbars: dialog 117 in the control window with two "CRVH__000Gui.ToolbarControl"s, the
// module toolbar (reset to one hidden button) and the frame toolbar (the panel toggles and the
// DTM help; it shows once Initialize has given it a model). The frame toolbar's commands go to
// the host's parent.
class CGuiToolbarHost : public CGuiHostDialog {
 public:
  CGuiToolbarHost();
  ~CGuiToolbarHost() override;

  // The frame toolbar's Initialize (model, the host's parent); it shows exactly when a model is
  // given; relayout. False on a failure.
  bool Initialize(plat::Unknown* model);
  // The user interface help button (command 32785); relayout.
  void AddHelpButton(std::int32_t image);
  // The module toolbar anew: the images of bitmap 204 and one hidden button.
  void ResetModuleToolbar();
  // The module toolbar from a module's library; false on a failure.
  bool LoadModuleToolbar(std::uint32_t toolbar, plat::HINSTANCE library, plat::HWND moduleWindow,
                         plat::Unknown* resourceInfo);
  void SetWriteHandling(bool writable);
  void SetText(std::string_view text);
  void OnConnectionStatusChange(std::string_view busId, std::int32_t status);
  void SetCheck(std::int32_t command, bool checked);
  void Enable(std::int32_t command, bool enabled);

 protected:
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result) override;
  void OnDestroyed() override;

 private:
  friend struct FrameHostsProbe;

  bool initDialog();
  void layout();

  plat::ComPtr<KWToolbarControl::IToolbarControl> moduleToolbar_;
  plat::HWND frameContainer_ = 0;
  plat::ComPtr<KWToolbarControl::IToolbarControl> frameToolbar_;
  bool frameShown_ = false;
};

}  // namespace CRVH__000GenericDtmFrame
