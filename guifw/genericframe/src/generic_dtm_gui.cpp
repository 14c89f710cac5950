#include "guifw/genericframe/src/generic_dtm_gui.h"

#include <algorithm>
#include <cctype>

#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/genericframe/src/frame_keyboard.h"
#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/frame_texts.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;
namespace sdk = SdkTypeCatalog;

namespace {

constexpr UINT_PTR kStartTimer = 0;
constexpr LONG_PTR kMdiChildStyle = 0x40;  // WS_EX_MDICHILD
constexpr int kMdiWalkSteps = 15;

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool isButton(HWND window) { return window && GetClassName(window) == "Button"; }

}  // namespace

// Passes the host variables' updates on to the control while it is there; the SDK manager's
// registrations hold this, not the control.
class HostVariableForwarder final : public Implements<sdk::ISDKObserverCallback> {
 public:
  explicit HostVariableForwarder(KWGenericDtmGui* control) : control_(control) {}
  HRESULT Update(sdk::SDKHANDLE hObserver, const Variant& varNewValue) override {
    return control_ ? control_->Update(hObserver, varNewValue) : S_OK;
  }
  void leave() { control_ = nullptr; }

 private:
  KWGenericDtmGui* control_;
};

KWGenericDtmGui::KWGenericDtmGui() : KWGenericDtmGui(std::make_unique<CGuiPanelManager>()) {}

KWGenericDtmGui::KWGenericDtmGui(std::unique_ptr<CGuiPanelManager> panels)
    : ControlFaces(FrameLibraryInstance(), kControlDialog),
      panels_(std::move(panels)),
      forwarder_(makeObject<HostVariableForwarder>(this)) {
  // The display controls measure their labels and values in rich-edit windows, whose class the
  // frame makes available for the whole process.
  plat::ui::registerRichTextWindowClass();
}

KWGenericDtmGui::~KWGenericDtmGui() {
  Disconnect();
  forwarder_->leave();
  if (splash_) DeleteObject(splash_);
  splash_ = 0;
}

// ---- start-up --------------------------------------------------------------------------------

HRESULT KWGenericDtmGui::Initialize(sdk::typeSDKModuleIdentifier moduleID, std::int32_t lFunctionId,
                                    std::string_view bstrInitialization,
                                    sdk::ISDKManager* pSDKManager) {
  showLoadingView(pSDKManager);
  attachHostVariables(pSDKManager);
  HRESULT answer = S_FALSE;
  ignoreErrors([&] {
    moduleId_ = std::string(moduleID);
    functionId_ = lFunctionId;
    initString_ = std::string(bstrInitialization);
    panels_->SetSdkContext(moduleId_, functionId_, initString_, pSDKManager);
    if (!pSDKManager) return;
    ComPtr<sdk::ISDKDDInformation> information;
    if (failed(pSDKManager->get_DDInformation(information.put())) || !information) return;
    std::string dataPath, language;
    information->get_DataPath(&dataPath);
    information->get_LanguageIdentifier(&language);
    if (dataPath.empty()) return;
    std::string description = GetInitValue(initString_, "VadadeName");
    std::string localisation = GetInitValue(initString_, "VadadeLocName");
    const std::string labelModule = GetInitValue(initString_, "LabelModuleID");
    if (!labelModule.empty())
      pSDKManager->RequestModule(labelModule, static_cast<sdk::ISDKAsyncStatus*>(this));
    dataPath_ = dataPath;
    descriptionFile_ = description.empty() ? "vadade.xml" : description;
    localisationFile_ = localisation.empty() ? "vadadeloc.xml" : localisation;
    language_ = language;
    const std::string lock = GetInitValue(initString_, "LockGui");
    if (!lock.empty() && lowered(lock) == "all") lockAll_ = true;
    answer = S_OK;
  });
  if (hWnd()) {
    ShowWindow(hWnd(), SW_SHOW);
    SetTimer(hWnd(), kStartTimer, 0);
  }
  return answer;
}

void KWGenericDtmGui::showLoadingView(sdk::ISDKManager* manager) {
  const HWND window = hWnd();
  if (!window) return;
  ShowWindow(window, SW_HIDE);
  ignoreErrors([&] {
    if (!manager) return;
    ComPtr<sdk::ISDKDDInformation> information;
    if (failed(manager->get_DDInformation(information.put())) || !information) return;
    std::string dataPath;
    if (failed(information->get_DataPath(&dataPath)) || dataPath.empty()) return;
    const std::string file = resolvePath(dataPath + splashFile_);
    const auto bitmap =
        static_cast<HBITMAP>(LoadImage(0, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap) return;
    if (splash_) DeleteObject(splash_);
    splash_ = bitmap;
    const auto before = static_cast<HBITMAP>(SendMessage(
        GetDlgItem(window, kSplashItem), STM_SETIMAGE, IMAGE_BITMAP, static_cast<LPARAM>(splash_)));
    if (before && before != splash_) DeleteObject(before);
  });
  // The loading view's controls centred as one group in the control window.
  RECT frame{}, picture{}, group{};
  GetWindowRect(window, &frame);
  GetWindowRect(GetDlgItem(window, kSplashItem), &picture);
  GetWindowRect(GetDlgItem(window, kGroupItem), &group);
  const int dx = ((frame.right - frame.left) - (picture.right - picture.left)) / 2 - picture.left;
  const int dy = ((frame.bottom - frame.top) - (group.bottom - picture.top)) / 2 - picture.top;
  for (const int id : kLoadingViewItems) {
    const HWND item = GetDlgItem(window, id);
    RECT r{};
    if (!item || !GetWindowRect(item, &r)) continue;
    MoveWindow(item, r.left + dx, r.top + dy, r.right - r.left, r.bottom - r.top);
  }
}

void KWGenericDtmGui::attachHostVariables(sdk::ISDKManager* manager) {
  using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
  const std::string_view names[] = {CKWDtmBase::ccFDTUserLevel, CKWDtmBase::ccVXRDataSetLockState,
                                    CKWDtmBase::ccVXRDisabledFunctionIDs};
  for (int i = 0; i < 3; ++i) {
    CTreeDtmObject& link = links_[i];
    if (link.callback()) continue;
    link.SetObserverHandle(0, i);
    link.Attach(names[i], manager, forwarder_.get(), 0);
    link.EnableOnly(0);
  }
}

void KWGenericDtmGui::onStartTick() {
  KillTimer(hWnd(), kStartTimer);
  ++ticks_;
  if (ticks_ != 1 || built_) return;
  const HRESULT hr =
      panels_->BuildGui(dataPath_, descriptionFile_, localisationFile_, language_, functionId_,
                        static_cast<IKWGenericDtmGui*>(this), GetDlgItem(hWnd(), kSplashItem));
  if (hr == S_OK) {
    while (statusChanged_) {
      statusChanged_ = false;
      panels_->OnConnectionStatusChange(busId_ ? *busId_ : std::string(), status_);
    }
    built_ = 1;
  }
  panels_->SetLayoutSuppressed(false);
  for (const int id : kLoadingViewItems)
    if (const HWND item = GetDlgItem(hWnd(), id)) ShowWindow(item, SW_HIDE);
  if (splash_) DeleteObject(splash_);
  splash_ = 0;
  if (const HWND picture = GetDlgItem(hWnd(), kSplashItem)) DestroyWindow(picture);
  const RECT r = panels_->GetControlRect();
  MoveWindow(hWnd(), r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
  MoveWindow(hWnd(), r.left, r.top, r.right - r.left, r.bottom - r.top);
  ShowWindow(hWnd(), SW_SHOW);
}

// ---- SDK members -----------------------------------------------------------------------------

HRESULT KWGenericDtmGui::OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) {
  busId_ = std::string(BusID);
  if (iStatus != status_) {
    status_ = iStatus;
    statusChanged_ = true;
  }
  if (built_)
    panels_->OnConnectionStatusChange(BusID, iStatus);
  else
    panels_->StoreConnection(BusID, iStatus);
  return S_OK;
}

HRESULT KWGenericDtmGui::OnIdle(std::int32_t lCount, std::int16_t* bReturn) {
  panels_->OnIdle(lCount, bReturn);
  return S_OK;
}

HRESULT KWGenericDtmGui::QueryDestroyModule(sdk::typeSDKModuleIdentifier moduleID,
                                            std::int32_t* lResult) {
  panels_->QueryDestroyModule(moduleID, lResult);
  return S_OK;
}

HRESULT KWGenericDtmGui::QueryDisconnect(std::int32_t* lResult) {
  panels_->QueryDisconnect(lResult);
  return S_OK;
}

HRESULT KWGenericDtmGui::Disconnect() {
  if (disconnected_) return S_OK;
  for (CTreeDtmObject& link : links_) link.DetachAll();
  panels_->Disconnect(false);
  panels_->SetSdkContext(moduleId_, functionId_, initString_, nullptr);
  panels_->setLastFocusWindow(0);
  disconnected_ = 1;
  return S_OK;
}

void KWGenericDtmGui::changeWriteState(bool before) {
  if (writable() != before) panels_->SetWriteHandling(writable());
}

HRESULT KWGenericDtmGui::LockGUI() {
  if (lockAll_) {
    const bool before = writable();
    guiUnlocked_ = false;
    panels_->LockGui(true);
    changeWriteState(before);
  } else {
    panels_->LockGui(false);
  }
  return S_OK;
}

HRESULT KWGenericDtmGui::UnlockGUI() {
  if (lockAll_) {
    const bool before = writable();
    guiUnlocked_ = true;
    panels_->UnlockGui(true);
    changeWriteState(before);
  } else {
    panels_->UnlockGui(false);
  }
  return S_OK;
}

HRESULT KWGenericDtmGui::OnLanguageIDChange(std::string_view bstrNewLanguageID) {
  panels_->ChangeLanguage(bstrNewLanguageID);
  return S_OK;
}

HRESULT KWGenericDtmGui::GetSubModules(Variant* varModuleList) {
  return panels_->GetSubModules(varModuleList);
}

HRESULT KWGenericDtmGui::Update(sdk::SDKHANDLE hObserver, const Variant& varNewValue) {
  if (hObserver == 2) {
    std::string text;
    const HRESULT hr = boundary([&] { text = varNewValue.deref().changeType(VT_BSTR).str(); });
    if (hr == S_OK) panels_->SetToolbarText(text);
    return hr;
  }
  std::int32_t value = 0;
  const HRESULT hr = boundary([&] { value = varNewValue.deref().changeType(VT_I4).toI4(); });
  if (hr != S_OK) return hr;
  const bool before = writable();
  if (hObserver == 0)
    userLevel_ = value;
  else if (hObserver == 1)
    dataSetUnlocked_ = value == 0;
  changeWriteState(before);
  return hr;
}

HRESULT KWGenericDtmGui::put_Result(const Variant& v) {
  ComPtr<sdk::ISDKLabelModule> labelModule;
  ignoreErrors([&] { labelModule = query<sdk::ISDKLabelModule>(v.deref().objectPtr()); });
  panels_->SetLabelModule(labelModule.get());
  return S_OK;
}

HRESULT KWGenericDtmGui::NavigateTreePath(std::string_view path) {
  panels_->ExpandTreePath(path);
  return S_OK;
}

// ---- focus and messages ----------------------------------------------------------------------

void KWGenericDtmGui::MoveFocus(HWND from, HWND to) {
  movingFocus_ = true;
  if (isButton(from)) {
    SendMessage(from, WM_KILLFOCUS, 0, 0);
    SetFocus(GetParent(from));
  }
  if (isButton(to))
    SetFocus(to);
  else if (to)
    SendMessage(hWnd(), WM_NEXTDLGCTL, static_cast<WPARAM>(to), TRUE);
  movingFocus_ = false;
}

void KWGenericDtmGui::activateMdiChild() {
  if (movingFocus_ || !site() || !hWnd()) return;
  const HWND siteWindow = GetParent(hWnd());
  HWND w = siteWindow ? GetParent(siteWindow) : 0;
  for (int step = 0; w && step < kMdiWalkSteps; ++step, w = GetParent(w)) {
    if (GetWindowLongPtr(w, GWL_EXSTYLE) & kMdiChildStyle) {
      if (const HWND parent = GetParent(w))
        SendMessage(parent, WM_MDIACTIVATE, static_cast<WPARAM>(w), 0);
      return;
    }
  }
}

bool KWGenericDtmGui::onSetFocus(HWND losing) {
  if (!site()) return false;
  if (losing && (losing == hWnd() || IsChild(hWnd(), losing))) return false;
  if (const HWND last = panels_->lastFocusWindow())
    MoveFocus(0, last);
  else
    panels_->FocusNavigation();
  return true;
}

namespace {

// The panels as the frame's keyboard meets them.
class ControlKeys final : public FramePanelKeys {
 public:
  explicit ControlKeys(KWGenericDtmGui& control) : control_(control) {}
  HWND activeDisplayWindow(bool* isModule) override {
    return panels().GetActiveDisplayWindow(isModule);
  }
  HWND navigationWindow() override { return panels().GetNavigationWindow(); }
  void focusNavigation() override { panels().FocusNavigation(); }
  void rememberFocusWindow(HWND window) override { panels().setLastFocusWindow(window); }
  bool translateAccelerator(const MSG& msg) override { return panels().PreTranslateMessage(msg); }
  void moveFocus(HWND from, HWND to) override { control_.MoveFocus(from, to); }

 private:
  CGuiPanelManager& panels() { return control_.panelManager(); }
  KWGenericDtmGui& control_;
};

}  // namespace

bool KWGenericDtmGui::PreTranslateMessage(const MSG& msg) {
  ControlKeys keys(*this);
  return preTranslateFrameKey(hWnd(), keys, msg);
}

bool KWGenericDtmGui::dialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_INITDIALOG:
      ShowWindow(hWnd(), SW_SHOW);
      panels_->Create(hWnd());
      result = TRUE;
      return true;
    case WM_TIMER:
      if (wParam == kStartTimer) {
        onStartTick();
        result = 0;
        return true;
      }
      break;
    case WM_KEYDOWN: result = (wParam == VK_TAB || wParam == VK_RETURN) ? 1 : 0; return true;
    case WM_SETFOCUS:
      if (onSetFocus(static_cast<HWND>(wParam))) {
        result = 0;
        return true;
      }
      return false;
    case WM_KW_SETFOCUS:
      MoveFocus(static_cast<HWND>(wParam), static_cast<HWND>(lParam));
      result = 0;
      return true;
    case WM_KW_SAVELASTACTIVEWND:
      panels_->setLastFocusWindow(static_cast<HWND>(lParam));
      result = 0;
      return true;
    case WM_KW_ACTIVATEMDICHILD:
      activateMdiChild();
      result = 0;
      return true;
    default: break;
  }
  return panels_->ProcessWindowMessage(hWnd(), msg, wParam, lParam, result);
}

}  // namespace CRVH__000GenericDtmFrame
