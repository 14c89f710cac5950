#include "guifw/genericframe/src/panel_manager.h"

#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;

namespace {

std::string number(std::int64_t n) { return std::to_string(n); }
std::string flag(bool b) { return b ? "1" : "0"; }

}  // namespace

CGuiPanelManager::CGuiPanelManager() = default;

CGuiPanelManager::~CGuiPanelManager() {
  presentation_.SuspendAll(nullptr);
  labelModule_ = nullptr;
  manager_ = nullptr;
}

HRESULT CGuiPanelManager::Create(HWND control) {
  if (!control) return E_POINTER;
  control_ = control;
  GetWindowRectInParent(control, &controlRect_);
  record("Create");
  return S_OK;
}

HRESULT CGuiPanelManager::SetSdkContext(std::string_view moduleId, std::int32_t functionId,
                                        std::string_view initString,
                                        SdkTypeCatalog::ISDKManager* manager) {
  manager_ = manager;
  ddProcessing_ = nullptr;
  if (manager) manager->get_DDProcessing(ddProcessing_.put());
  record("SetSdkContext " + std::string(moduleId) + " " + number(functionId) + " \"" +
         std::string(initString) + "\" " + (manager ? "manager" : "Nothing"));
  return S_OK;
}

HRESULT CGuiPanelManager::BuildGui(std::string_view dataPath, std::string_view descriptionFile,
                                   std::string_view localisationFile, std::string_view language,
                                   std::int32_t functionId, Unknown* control, HWND progressWindow) {
  record("BuildGui " + std::string(dataPath) + " " + std::string(descriptionFile) + " " +
         std::string(localisationFile) + " " + std::string(language) + " " + number(functionId) +
         " " + (control ? "control" : "Nothing") + " " + number(progressWindow != 0));
  return buildAnswer_;
}

HRESULT CGuiPanelManager::OnConnectionStatusChange(std::string_view busId, std::int32_t status) {
  record("OnConnectionStatusChange " + std::string(busId) + " " + number(status));
  return S_OK;
}

HRESULT CGuiPanelManager::StoreConnection(std::string_view busId, std::int32_t status) {
  record("StoreConnection " + std::string(busId) + " " + number(status));
  return S_OK;
}

HRESULT CGuiPanelManager::OnIdle(std::int32_t count, std::int16_t* more) {
  if (more) *more = 0;
  record("OnIdle " + number(count));
  return S_OK;
}

HRESULT CGuiPanelManager::QueryDestroyModule(std::string_view moduleId, std::int32_t* result) {
  if (result) *result = SdkTypeCatalog::sdkQDRDisconnectPrepared;
  record("QueryDestroyModule " + std::string(moduleId));
  return S_OK;
}

HRESULT CGuiPanelManager::QueryDisconnect(std::int32_t* result) {
  if (result) *result = SdkTypeCatalog::sdkQDRDisconnectPrepared;
  record("QueryDisconnect");
  return S_OK;
}

HRESULT CGuiPanelManager::Disconnect(bool keepForReconnect) {
  record("Disconnect " + flag(keepForReconnect));
  return S_OK;
}

HRESULT CGuiPanelManager::LockGui(bool withPages) {
  record("LockGui " + flag(withPages));
  return S_OK;
}

HRESULT CGuiPanelManager::UnlockGui(bool withPages) {
  record("UnlockGui " + flag(withPages));
  return S_OK;
}

HRESULT CGuiPanelManager::ChangeLanguage(std::string_view language) {
  record("ChangeLanguage " + std::string(language));
  return S_OK;
}

HRESULT CGuiPanelManager::GetSubModules(Variant* modules) {
  if (modules) *modules = Variant();
  record("GetSubModules");
  return S_OK;
}

HRESULT CGuiPanelManager::SetLabelModule(SdkTypeCatalog::ISDKLabelModule* labelModule) {
  labelModule_ = labelModule;
  record(std::string("SetLabelModule ") + (labelModule ? "module" : "Nothing"));
  return S_OK;
}

HRESULT CGuiPanelManager::ExpandTreePath(std::string_view path) {
  record("ExpandTreePath " + std::string(path));
  return S_OK;
}

HRESULT CGuiPanelManager::SetToolbarText(std::string_view text) {
  record("SetToolbarText " + std::string(text));
  return S_OK;
}

HRESULT CGuiPanelManager::SetWriteHandling(bool writable) {
  record("SetWriteHandling " + flag(writable));
  return S_OK;
}

HRESULT CGuiPanelManager::FocusNavigation() {
  record("FocusNavigation");
  return S_OK;
}

void CGuiPanelManager::SetLayoutSuppressed(bool suppressed) {
  layoutSuppressed_ = suppressed;
  record("SetLayoutSuppressed " + flag(suppressed));
}

void CGuiPanelManager::setLastFocusWindow(HWND window) { lastFocus_ = window; }

bool CGuiPanelManager::ProcessWindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam,
                                            LRESULT& result) {
  // The control window's place in its parent: its origin from WM_MOVE, its size from WM_SIZE.
  const auto low = static_cast<std::int16_t>(lParam & 0xFFFF);
  const auto high = static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
  if (window == control_ && msg == WM_MOVE) {
    const int width = controlRect_.right - controlRect_.left;
    const int height = controlRect_.bottom - controlRect_.top;
    controlRect_ = RECT{low, high, low + width, high + height};
  } else if (window == control_ && msg == WM_SIZE) {
    controlRect_.right = controlRect_.left + low;
    controlRect_.bottom = controlRect_.top + high;
  }
  return ProcessTreeMessage(msg, wParam, lParam, result);
}

}  // namespace CRVH__000GenericDtmFrame
