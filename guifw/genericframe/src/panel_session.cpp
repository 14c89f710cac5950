// What the panel manager does for the SDK module members the control forwards: idle and
// shutdown queries, locking and write handling, the language change, connection changes with
// the disabling and restoring of the panels, the disconnection, and the small services of the
// tree path, the label module and the toolbar text.
//
// - A connection lost while the frame shows the device's online data disables the panels once
//   (the tree's observations suspended, the displays dropped, the menu path left and saved);
//   the connection coming back restores them with the page shown before.
// - Hosted controls that fail are passed over: every display, the header and the toolbar still
//   hear of the change.
// Everything runs on the frame's apartment thread.
#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;
namespace sdk = SdkTypeCatalog;
namespace gx = CRVH__000GUIXMLREADERLib;

HRESULT CGuiPanelManager::StoreConnection(std::string_view busId, std::int32_t status) {
  busId_ = std::string(busId);
  status_ = status;
  return S_OK;
}

HRESULT CGuiPanelManager::OnConnectionStatusChange(std::string_view busId, std::int32_t status) {
  // 1. A status equal to the last one changes nothing.
  if (status == lastReportedStatus_) return S_OK;
  lastReportedStatus_ = status;
  connectionChanged_ = true;
  busId_ = std::string(busId);
  status_ = status;
  // 2. The online data go with the connection and come back with it.
  if (onlineMode_ == 1) {
    if (status == sdk::sdkCSDisconnected && !disabled_)
      Disconnect(true);
    else if (status == sdk::sdkCSConnected && disabled_)
      RestoreAfterDisabling();
  }
  // 3.
  ignoreErrors([&] { display_.ConnectionChangeAll(busId, status); },
               [&] {
                 header_.OnConnectionStatusChange(model(), manager_.get(), ddProcessing_.get(),
                                                  busId, status);
               },
               [&] { toolbar_.OnConnectionStatusChange(busId, status); });
  return S_OK;
}

void CGuiPanelManager::setPanelStyles(bool enabled) {
  // The tree only while it is shown when enabling; both always when disabling.
  for (const HWND w : {navigation_.window(), control_}) {
    if (!w || !IsWindow(w)) continue;
    if (enabled && w == navigation_.window() && !treeShown_) continue;
    const LONG_PTR style = GetWindowLongPtr(w, GWL_STYLE);
    SetWindowLongPtr(w, GWL_STYLE,
                     enabled ? (style & ~static_cast<LONG_PTR>(WS_DISABLED)) | WS_VISIBLE
                             : (style & ~static_cast<LONG_PTR>(WS_VISIBLE)) | WS_DISABLED);
    if (enabled) InvalidateRect(w, nullptr);
  }
}

HRESULT CGuiPanelManager::Disconnect(bool keepForReconnect) {
  // 1. The displays go.
  ignoreErrors([&] { display_.DropAll(); });
  // 2. The selected item is saved for the restore (its page comes back, and the path of its
  // menus with it) and the menu path is left while the tree still knows its items; then the
  // tree's observations are suspended (and, for good, detached with the tree let go).
  savedModule_ = enteredItem_ != -1 ? selectedModule_ : -1;
  savedItem_ = enteredItem_ != -1 ? selectedItem_ : -1;
  ChangeMenuPath(-1, -1);
  Unknown* keeper = frame_ ? static_cast<Unknown*>(frame_) : manager_.get();
  presentation_.SuspendAll(keepForReconnect ? keeper : nullptr);
  ignoreErrors([&] { display_.HideCurrentDisplay(); });
  // 3.
  ignoreErrors([&] {
    if (header_.hostState() == kHeaderInitialised) header_.Disconnect(keepForReconnect);
  });
  // 4.
  if (keepForReconnect) {
    setPanelStyles(false);
  } else {
    ignoreErrors([&] { menubar_.Disconnect(); });
    destroyPanels();
    ddProcessing_ = nullptr;
    manager_ = nullptr;
    frame_ = nullptr;
  }
  // 5.
  disabled_ = keepForReconnect;
  return S_OK;
}

void CGuiPanelManager::RestoreAfterDisabling() {
  disabled_ = false;
  if (!control_ || !IsWindow(control_)) return;
  ignoreErrors([&] {
    header_.Reconnect(model(), manager_.get(), ddProcessing_.get(), onlineMode_);
    presentation_.ResumeAll(onlineMode_ == 1 ? 1 : 0);
    setPanelStyles(true);
    if (outer_.hWnd()) InvalidateRect(outer_.hWnd(), nullptr);
    if (moduleDisplayActive_) {
      CGuiTreeItem link(currentModuleDisplay_, gx::ITEM_MODULE);
      OpenModuleDisplay(currentModuleDisplay_, -1, nullptr, &link);
    } else if (savedItem_ != -1) {
      const std::int32_t module = savedModule_, item = savedItem_;
      CGuiPresentationModel::NavigationCtrl* tree = presentation_.navigation();
      if (tree) check(tree->SetActiveModule(module));
      SendMessage(control_, CRVH__000DtmNavigationCtrl::WM_SELCHANGED, static_cast<WPARAM>(module),
                  static_cast<LPARAM>(item));
      if (tree) check(tree->SelectTreeItem(module, item, 0));
    }
  });
}

HRESULT CGuiPanelManager::OnIdle(std::int32_t count, std::int16_t* more) {
  if (more) *more = 0;
  ignoreErrors([&] { display_.OnIdleAll(count, more); });
  return S_OK;
}

HRESULT CGuiPanelManager::QueryDestroyModule(std::string_view moduleId, std::int32_t* result) {
  if (!result) return E_POINTER;
  *result = sdk::sdkQDRDisconnectPrepared;
  std::int32_t answer = sdk::sdkQDRDisconnectPrepared;
  if (ignoreErrors([&] { display_.QueryDestroyModuleAll(moduleId, &answer); }) == 0)
    *result = answer;
  return S_OK;
}

HRESULT CGuiPanelManager::QueryDisconnect(std::int32_t* result) {
  if (!result) return E_POINTER;
  *result = sdk::sdkQDRDisconnectPrepared;
  std::int32_t answer = sdk::sdkQDRDisconnectPrepared;
  if (ignoreErrors([&] { display_.QueryDisconnectAll(&answer); }) == 0) *result = answer;
  return S_OK;
}

HRESULT CGuiPanelManager::LockGui(bool withPages) {
  ignoreErrors([&] { display_.LockAll(withPages); },
               [&] {
                 if (withPages) header_.LockGUI();
               });
  return S_OK;
}

HRESULT CGuiPanelManager::UnlockGui(bool withPages) {
  ignoreErrors([&] { display_.UnlockAll(withPages); },
               [&] {
                 if (withPages) header_.UnlockGUI();
               });
  return S_OK;
}

HRESULT CGuiPanelManager::SetWriteHandling(bool writable) {
  ignoreErrors([&] { display_.SetWriteHandlingAll(writable); },
               [&] { toolbar_.SetWriteHandling(writable); });
  return S_OK;
}

// ---- the language ------------------------------------------------------------------------------

HRESULT CGuiPanelManager::ChangeLanguage(std::string_view language) {
  if (language == language_) return S_OK;
  languageChanging_ = true;
  if (presentation_.OnLanguageIDChange(language, 0) == 0) {
    ignoreErrors([&] { header_.OnLanguageIDChange(model()); },
                 [&] { display_.LanguageChangeAll(model(), language); },
                 [&] {
                   // Shown again so that its path label is made of the new labels.
                   const std::string key = display_.GetCurrentKey();
                   display_.ShowDisplay("", true);
                   if (!key.empty()) display_.ShowDisplay(key, true);
                 });
    ReloadDtmMenu();
    ResetModuleToolbar();
    reloadModuleMenu();
  }
  language_ = std::string(language);
  languageChanging_ = false;
  return S_OK;
}

void CGuiPanelManager::reloadModuleMenu() {
  // Only while a module display is the current one; without a resource library it keeps the
  // menu bar as the DTM menu left it.
  if (!moduleDisplayActive_ || currentModuleDisplay_.empty()) return;
  ignoreErrors([&] {
    const CGuiModuleResources resources = display_.GetModuleResources(currentModuleDisplay_);
    if (!resources.library) return;
    const HWND window = display_.GetDisplayChildWindow(currentModuleDisplay_);
    Unknown* info = resources.resourceInfo.get();
    if (resources.menu && menuBarEnabled_)
      menubar_.LoadModuleMenuH(static_cast<std::uint32_t>(resources.menu),
                               static_cast<std::uint32_t>(resources.accelerator), resources.library,
                               info);
    if (resources.toolbar)
      toolbar_.LoadModuleToolbar(static_cast<std::uint32_t>(resources.toolbar), resources.library,
                                 window, info);
    if (!resources.menu && !resources.toolbar && menuBarEnabled_)
      menubar_.LoadModuleMenu(model(), window, currentModuleDisplay_);
  });
}

// ---- small services ----------------------------------------------------------------------------

HRESULT CGuiPanelManager::GetSubModules(Variant* modules) {
  if (!modules) return E_POINTER;
  *modules = Variant();
  return boundary([&] { return display_.GetSubModules(modules); });
}

HRESULT CGuiPanelManager::SetLabelModule(SdkTypeCatalog::ISDKLabelModule* labelModule) {
  labelModule_ = labelModule;
  return S_OK;
}

HRESULT CGuiPanelManager::ExpandTreePath(std::string_view path) {
  if (!path.empty()) navigation_.ExpandTreePath(path);
  return S_OK;
}

HRESULT CGuiPanelManager::SetToolbarText(std::string_view text) {
  ignoreErrors([&] { toolbar_.SetText(text); });
  return S_OK;
}

}  // namespace CRVH__000GenericDtmFrame
