#include "guifw/genericframe/src/navigation_bar.h"

#include <fstream>

#include "platform/draw/gdi.h"
#include "platform/sys/files.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/system_values.h"

namespace CRVH__000GenericDtmFrame {
namespace {

using namespace plat;
namespace tb = KWToolbarControl;

struct NavigationButton {
  std::int32_t image;
  std::int32_t command;
  std::string_view labelId;
  std::uint8_t state;
  std::uint8_t style;
};

// The buttons start disabled (state 0) until a page enables its targets.
constexpr NavigationButton kButtons[] = {
    {0, kNavigateHome, "navBarGoHome", 0, 0},    {0, 0, "", 0, 1},
    {1, kNavigateFirst, "navBarGoStart", 0, 0},  {2, kNavigatePrevious, "navBarGoBack", 0, 0},
    {3, kNavigateNext, "navBarGoForward", 0, 0}, {4, kNavigateLast, "navBarGoLast", 0, 0},
};

constexpr std::int32_t kButtonCell = 16, kImageListGrow = 8;

void showIf(HWND window, bool shown) {
  if (window) ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

// Whether the path names a file that can be opened for reading.
bool readableFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return in.good();
}

}  // namespace

CGuiDisplayNavbarHost::CGuiDisplayNavbarHost() : CGuiHostDialog(kNavigationBarDialog) {}

CGuiDisplayNavbarHost::~CGuiDisplayNavbarHost() {
  DestroyWindow();
  if (font_) DeleteObject(font_);
}

void CGuiDisplayNavbarHost::OnDestroyed() { toolbarWindow_ = label_ = closeButton_ = 0; }

bool CGuiDisplayNavbarHost::ProcessWindowMessage(HWND window, UINT msg, WPARAM wParam,
                                                 LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_INITDIALOG: result = OnInitDialog() ? 1 : 0; return true;
    case WM_SIZE:
      Layout();
      result = 1;
      return true;
    case WM_MOUSEWHEEL:
      // On to the control window: bar, inner splitter, outer splitter, control.
      PostMessage(GetParent(GetParent(GetParent(window))), kForwardedMouseWheel, wParam, lParam);
      result = 1;
      return true;
    case WM_COMMAND:
      if ((wParam & 0xFFFF) == static_cast<WPARAM>(kCloseButtonItem) &&
          ((wParam >> 16) & 0xFFFF) == 0) {
        if (manager_) {
          std::int32_t answer = 0;
          manager_->DestroyModule(moduleId_, &answer);
        }
        result = 1;
        return true;
      }
      return false;
    default: return false;
  }
}

bool CGuiDisplayNavbarHost::OnInitDialog() {
  label_ = GetDlgItem(window_, kPathLabelItem);
  closeButton_ = GetDlgItem(window_, kCloseButtonItem);
  const RECT& r = kToolbarContainerRect;
  toolbarWindow_ = CreateWindowEx(0, kAxHostClass, tb::kToolbarControlProgId, WS_CHILD | WS_VISIBLE,
                                  r.left, r.top, r.right - r.left, r.bottom - r.top, window_);
  toolbar_ = query<tb::IToolbarControl>(ui::hostedControl(toolbarWindow_));
  bool complete = false;
  if (toolbar_) {
    const auto commandWindow = static_cast<std::int32_t>(GetParent(window_));
    const auto instance = static_cast<std::int32_t>(FrameLibraryInstance());
    complete =
        succeeded(toolbar_->LoadImageList(instance, kNavigationButtonsBitmap, kButtonCell,
                                          kButtonCell, kImageListGrow, kNavigationButtonsMask));
    for (const NavigationButton& b : kButtons) {
      if (!complete) break;
      complete = succeeded(toolbar_->AddButton(b.image, b.command, b.labelId,
                                               b.style == 1 ? 0 : commandWindow, b.state, b.style));
    }
    complete = complete && succeeded(toolbar_->AutoSize(instance));
  }
  showIf(toolbarWindow_, buttonsShown_);
  showIf(closeButton_, closeShown_);
  return complete;
}

void CGuiDisplayNavbarHost::Layout() {
  if (!window_) return;
  RECT client{};
  GetClientRect(window_, &client);
  const int width = client.right - client.left, height = client.bottom - client.top;
  int left = 0, right = width;
  std::int32_t logoWidth = 0, logoHeight = 0;
  if (logoShown_ && logo_.m_hWnd && logo_.GetImageSize(&logoWidth, &logoHeight) == 0) {
    MoveWindow(logo_.m_hWnd, 0, 0, logoWidth, height);
    left = logoWidth;
  }
  std::int32_t toolbarWidth = 0, toolbarHeight = 0;
  if (buttonsShown_ && toolbar_ && succeeded(toolbar_->GetMaxSize(&toolbarWidth, &toolbarHeight))) {
    MoveWindow(toolbarWindow_, left, 0, toolbarWidth, height);
    left += toolbarWidth;
  }
  if (closeShown_ && closeButton_) {
    RECT button{};
    GetWindowRect(closeButton_, &button);
    const int buttonWidth = button.right - button.left, buttonHeight = button.bottom - button.top;
    MoveWindow(closeButton_, width - buttonWidth,
               (height - buttonHeight) / 2 > 0 ? (height - buttonHeight) / 2 : 0, buttonWidth,
               buttonHeight);
    const bool room = !logoShown_ || width >= logoWidth + toolbarWidth + buttonWidth;
    showIf(closeButton_, room);
    if (room) right = width - buttonWidth;
  }
  if (label_) {
    MoveWindow(label_, left, 0, right > left ? right - left : 0, height);
    InvalidateRect(label_, nullptr);
  }
}

HRESULT CGuiDisplayNavbarHost::EnableHome(bool enable) {
  return EnableButton(kNavigateHome, enable);
}
HRESULT CGuiDisplayNavbarHost::EnableFirst(bool enable) {
  return EnableButton(kNavigateFirst, enable);
}
HRESULT CGuiDisplayNavbarHost::EnablePrevious(bool enable) {
  return EnableButton(kNavigatePrevious, enable);
}
HRESULT CGuiDisplayNavbarHost::EnableNext(bool enable) {
  return EnableButton(kNavigateNext, enable);
}
HRESULT CGuiDisplayNavbarHost::EnableLast(bool enable) {
  return EnableButton(kNavigateLast, enable);
}

HRESULT CGuiDisplayNavbarHost::EnableButton(std::int32_t command, bool enable) {
  if (!toolbar_) return E_POINTER;
  return toolbar_->Enable(command, enable ? 1 : 0);
}

void CGuiDisplayNavbarHost::SetSdkManager(Unknown* manager, std::string_view moduleId) {
  manager_ = query<SdkTypeCatalog::ISDKManager>(manager);
  moduleId_ = std::string(moduleId);
}

void CGuiDisplayNavbarHost::SetModel(Unknown* model) {
  if (toolbar_) check(toolbar_->SetModel(model), tb::IToolbarControl::iid.toString());
}

std::uint32_t CGuiDisplayNavbarHost::labelFont() {
  if (!font_) {
    LOGFONT font{};
    if (SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0))
      font_ = CreateFontIndirect(font);
  }
  return font_;
}

void CGuiDisplayNavbarHost::SetPathLabel(std::string_view text) {
  if (!label_) return;
  SendMessage(label_, WM_SETFONT, labelFont(), 0);
  SetWindowText(label_, text);
}

void CGuiDisplayNavbarHost::SetCloseLabel(std::string_view text) {
  if (!closeButton_) return;
  SendMessage(closeButton_, WM_SETFONT, labelFont(), 0);
  SetWindowText(closeButton_, text);
}

void CGuiDisplayNavbarHost::Configure(std::string_view logoPath, bool buttonsShown,
                                      bool closeButtonShown) {
  const std::string file = logoPath.empty() ? std::string() : resolvePath(logoPath);
  logoShown_ = !file.empty() && readableFile(file);
  if (logoShown_ && window_) {
    if (!logoAttached_) logoAttached_ = logo_.SubclassWindow(GetDlgItem(window_, kLogoItem));
    std::int32_t w = 0, h = 0;
    logoShown_ = logoAttached_ && logo_.LoadFromFile(file) == 0 && logo_.GetImageSize(&w, &h) == 0;
  }
  buttonsShown_ = buttonsShown;
  closeShown_ = closeButtonShown;
  showIf(closeButton_, closeShown_);
  showIf(toolbarWindow_, buttonsShown_);
  if (logoAttached_) showIf(logo_.m_hWnd, logoShown_);
  Layout();
  if (window_) InvalidateRect(window_, nullptr);
}

std::int32_t CGuiDisplayNavbarHost::GetNeededHeight() const {
  std::int32_t width = 0, height = 0;
  if (logoShown_ && logo_.GetImageSize(&width, &height) == 0 && height > kNavigationBarHeight)
    return height;
  return kNavigationBarHeight;
}

}  // namespace CRVH__000GenericDtmFrame
