#include "guifw/genericframe/src/frame_hosts.h"

#include <optional>

#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/presentation_model.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/errors/errors.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/dialog.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {
namespace {

using plat::HRESULT;
using plat::HWND;
using plat::LPARAM;
using plat::LRESULT;
using plat::UINT;
using plat::WPARAM;
using Header = CRVH__000DTMHEADERCTRLLib::IHeaderControl;
using MenuBar = CRVH__000DTMMENUCTRLLib::IMenuBarCtrl;
using Navigation = CRVH__000DtmNavigationCtrl::INavigationCtrl;
using Toolbar = KWToolbarControl::IToolbarControl;

static_assert(kCmdForwardKey == CRVH__000GUIXMLREADERLib::WM_KW_ACCELERATOR);

constexpr std::string_view kToolbarProgId = KWToolbarControl::kToolbarControlProgId;
// Image cells of every toolbar picture, and the colour that shows through.
constexpr std::int32_t kCell = 16, kGrow = 8;
// The common toolbar control's states and styles.
constexpr std::uint8_t kStateHidden = 8, kStateEnabled = 4, kStateEnabledChecked = 5;
constexpr std::uint8_t kStyleButton = 0, kStyleSeparator = 1, kStyleCheck = 2;

struct ToolbarButton {
  std::int32_t image;
  std::int32_t command;
  std::string_view label;
  std::uint8_t state;
  std::uint8_t style;
};
constexpr ToolbarButton kFrameButtons[] = {
    {12, kCmdToggleTree, "toolBarToggleTree", kStateEnabledChecked, kStyleCheck},
    {13, kCmdToggleHeader, "toolBarToggleHeader", kStateEnabledChecked, kStyleCheck},
    {14, kCmdTogglePictures, "toolBarTogglePictures", kStateEnabledChecked, kStyleCheck},
    {0, 0, "", 0, kStyleSeparator},
    {10, kCmdDtmHelp, "toolBarDtmHelp", kStateEnabled, kStyleButton},
};

// A failed answer of a hosted control raised with the control's interface as the source and
// the thread's error record, where it belongs to this failure, as the description.
template <class Interface>
void checked(HRESULT hr) {
  if (!plat::failed(hr)) return;
  std::string description;
  if (std::optional<plat::ComError> info = plat::takeErrorInfo(); info && info->hresult() == hr)
    description = info->description();
  plat::raiseError(plat::numberFromHresult(hr), Interface::iid.toString(), std::move(description));
}

// Runs a member that swallows the control's failures: false when it raised.
template <class Body>
bool swallowed(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return false;
  }
}

// The interface of a hosted control; null when the control lacks it, any other failure of the
// query raised.
template <class Interface>
plat::ComPtr<Interface> hostedInterface(const plat::ComPtr<plat::Unknown>& control) {
  plat::ComPtr<Interface> out;
  if (!control) return out;
  const HRESULT hr = control->QueryInterface(Interface::iid, out.putVoid());
  if (hr == plat::E_NOINTERFACE) return nullptr;
  checked<Interface>(hr);
  return out;
}

std::int32_t handle32(std::uint32_t handle) { return static_cast<std::int32_t>(handle); }
std::int32_t libraryInstance() { return handle32(FrameLibraryInstance()); }

plat::RECT clientRect(HWND window) {
  plat::RECT r;
  plat::GetClientRect(window, &r);
  return r;
}

void fill(HWND child, const plat::RECT& r) {
  if (child) plat::MoveWindow(child, r.left, r.top, r.width(), r.height());
}

std::int32_t lowWord(LPARAM l) { return static_cast<std::int32_t>(l & 0xFFFF); }
std::int32_t highWord(LPARAM l) { return static_cast<std::int32_t>((l >> 16) & 0xFFFF); }

}  // namespace

// --- Header host --------------------------------------------------------------------------------

CGuiHeaderHost::CGuiHeaderHost() : CGuiHostDialog(kHeaderHostDialog) {}

CGuiHeaderHost::~CGuiHeaderHost() { control_.reset(); }

void CGuiHeaderHost::createControl() {
  plat::ComPtr<plat::Unknown> hosted;
  container_ = createContainer(CRVH__000DTMHEADERCTRLLib::kHeaderControlProgId, nullptr, hosted);
  control_ = hostedInterface<Header>(hosted);
  hostState_ = kHeaderCreated;
}

void CGuiHeaderHost::giveResourceInstance() {
  checked<Header>(control_->SetResourceInstance(
      libraryInstance(), handle32(plat::GetParent(window_)), kHeaderResourceNumber));
}

HRESULT CGuiHeaderHost::Initialize(plat::Unknown* model, plat::Unknown* manager,
                                   plat::Unknown* ddProcessing, std::int32_t onlineMode,
                                   std::int32_t connectionStatus, HWND hostWindow,
                                   std::int32_t leftLogoOnTop, std::int32_t rightLogoOnTop,
                                   std::int32_t backgroundColour, std::string_view moduleId,
                                   std::int32_t functionId) {
  hostWindow_ = hostWindow;
  leftLogoOnTop_ = leftLogoOnTop;
  rightLogoOnTop_ = rightLogoOnTop;
  backgroundColour_ = backgroundColour;
  moduleId_ = std::string(moduleId);
  functionId_ = functionId;
  headerStatus_ = SelectHeaderMode(onlineMode, connectionStatus);
  if (!control_) return plat::S_FALSE;
  giveResourceInstance();
  checked<Header>(control_->Initialize(model, manager, ddProcessing, headerStatus_,
                                       handle32(hostWindow_), leftLogoOnTop_, rightLogoOnTop_,
                                       backgroundColour_, moduleId_, functionId_));
  hostState_ = kHeaderInitialised;
  SetHeaderStatus(headerStatus_);
  return plat::S_OK;
}

void CGuiHeaderHost::SetHeaderRefs(std::string_view offlineRef, std::string_view onlineRef) {
  offlineRef_ = std::string(offlineRef);
  onlineRef_ = std::string(onlineRef);
  refsGiven_ = !offlineRef_.empty() || !onlineRef_.empty();
  if (offlineRef_.empty()) offlineRef_ = onlineRef_;
  if (onlineRef_.empty()) onlineRef_ = offlineRef_;
  refsDiffer_ = offlineRef_ != onlineRef_;
}

// Without references the mode itself; with them the offline reference, or the online one while
// connected (status 0) when the two differ; 1 when that reference names the online header.
std::int32_t CGuiHeaderHost::SelectHeaderMode(std::int32_t mode,
                                              std::int32_t connectionStatus) const {
  if (!refsGiven_) return mode;
  const std::string& ref = refsDiffer_ && connectionStatus == 0 ? onlineRef_ : offlineRef_;
  return ref == "ONLINE" ? 1 : 0;
}

void CGuiHeaderHost::SetHeaderStatus(std::int32_t status) {
  headerStatus_ = status;
  if (!control_) return;
  if (status == 0) checked<Header>(control_->SetOffline());
  if (status == 1) checked<Header>(control_->SetOnline());
}

void CGuiHeaderHost::Reconnect(plat::Unknown*, plat::Unknown*, plat::Unknown*,
                               std::int32_t onlineMode) {
  if (!control_) return;
  giveResourceInstance();
  checked<Header>(control_->Connect(onlineMode));
  hostState_ = kHeaderInitialised;
  SetHeaderStatus(onlineMode);
}

void CGuiHeaderHost::Disconnect(bool keep) {
  if (!control_) return;
  checked<Header>(control_->Disconnect(keep ? 1 : 0));
  hostState_ = kHeaderCreated;
}

// The header that shows is the header status; a connection change that selects the other one
// replaces the control by one built for it.
void CGuiHeaderHost::OnConnectionStatusChange(plat::Unknown* model, plat::Unknown* manager,
                                              plat::Unknown* ddProcessing, std::string_view,
                                              std::int32_t connectionStatus) {
  if (!refsDiffer_ || !IsWindow()) return;
  const std::int32_t mode = SelectHeaderMode(headerStatus_, connectionStatus);
  if (mode == headerStatus_) return;
  if (hostState_ == kHeaderInitialised && control_) checked<Header>(control_->Disconnect(0));
  if (hostState_ == kHeaderCreated || hostState_ == kHeaderInitialised) {
    control_.reset();
    if (plat::IsWindow(container_)) plat::DestroyWindow(container_);
    container_ = 0;
  }
  createControl();
  const std::string moduleId = moduleId_;
  Initialize(model, manager, ddProcessing, mode, connectionStatus, hostWindow_, leftLogoOnTop_,
             rightLogoOnTop_, backgroundColour_, moduleId, functionId_);
  if (container_) plat::MoveWindow(container_, 0, 0, width_, height_);
}

void CGuiHeaderHost::OnLanguageIDChange(plat::Unknown* model) {
  if (control_) checked<Header>(control_->OnLanguageIDChange(model));
}

void CGuiHeaderHost::LockGUI() {
  if (control_) checked<Header>(control_->LockGUI());
}

void CGuiHeaderHost::UnlockGUI() {
  if (control_) checked<Header>(control_->UnlockGUI());
}

std::int32_t CGuiHeaderHost::GetNeededHeight() {
  if (!control_) return 0;
  std::int32_t height = 0;
  checked<Header>(control_->GetNeededHeight(&height));
  return height;
}

void CGuiHeaderHost::Destroy(bool withDialog) {
  control_.reset();
  if (plat::IsWindow(container_)) plat::DestroyWindow(container_);
  container_ = 0;
  if (withDialog) DestroyWindow();
  hostState_ = kHeaderNoControl;
}

bool CGuiHeaderHost::ProcessWindowMessage(HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG:
      createControl();
      result = 1;
      return true;
    case plat::WM_SIZE:
      width_ = lowWord(lParam);
      height_ = highWord(lParam);
      if (container_) plat::MoveWindow(container_, 0, 0, width_, height_);
      result = 1;
      return true;
    default: return false;
  }
}

void CGuiHeaderHost::OnDestroyed() {
  control_.reset();
  hostState_ = kHeaderNoControl;
}

// --- Menu bar host ------------------------------------------------------------------------------

CGuiMenubarHost::CGuiMenubarHost() : CGuiHostDialog(kMenubarHostDialog) {}

CGuiMenubarHost::~CGuiMenubarHost() { control_.reset(); }

void CGuiMenubarHost::Initialize(plat::Unknown* model, plat::Unknown* manager,
                                 std::int32_t onlineMode) {
  if (control_) checked<MenuBar>(control_->Initialize(model, manager, onlineMode));
}

bool CGuiMenubarHost::LoadDtmMenu(plat::Unknown* model, std::int32_t* height) {
  return swallowed([&] {
    if (!control_) return false;
    checked<MenuBar>(control_->LoadDtmMenu(model, handle32(plat::GetParent(window_)), height));
    return true;
  });
}

bool CGuiMenubarHost::LoadModuleMenu(plat::Unknown* model, HWND commandWindow,
                                     std::string_view moduleId) {
  return swallowed([&] {
    if (!control_) return false;
    checked<MenuBar>(control_->LoadModuleMenu(model, handle32(commandWindow), moduleId));
    return true;
  });
}

bool CGuiMenubarHost::LoadModuleMenuH(std::uint32_t menu, std::uint32_t accelerator,
                                      plat::HINSTANCE library, plat::Unknown* resourceInfo) {
  return swallowed([&] {
    if (!control_) return false;
    checked<MenuBar>(control_->LoadModuleMenuH(menu, accelerator, handle32(library), resourceInfo));
    return true;
  });
}

void CGuiMenubarHost::Disconnect() {
  if (control_) checked<MenuBar>(control_->Disconnect());
}

bool CGuiMenubarHost::ForwardKey(const plat::MSG* message) {
  return swallowed([&] {
    if (!IsWindow() || !control_) return false;
    std::int32_t controlWindow = 0;
    checked<MenuBar>(control_->GetControlWindow(&controlWindow));
    return plat::SendMessage(static_cast<HWND>(controlWindow), plat::WM_COMMAND,
                             static_cast<WPARAM>(kCmdForwardKey),
                             reinterpret_cast<LPARAM>(message)) != 0;
  });
}

bool CGuiMenubarHost::ProcessWindowMessage(HWND window, UINT msg, WPARAM, LPARAM, LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG: {
      plat::ComPtr<plat::Unknown> hosted;
      container_ = createContainer(CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId, nullptr, hosted);
      control_ = hostedInterface<MenuBar>(hosted);
      result = control_ ? 1 : 0;
      return true;
    }
    case plat::WM_SIZE:
      if (control_) {
        std::int32_t width = 0, height = 0;
        control_->GetMaxSize(&width, &height);
      }
      fill(container_, clientRect(window));
      result = 1;
      return true;
    default: return false;
  }
}

void CGuiMenubarHost::OnDestroyed() { control_.reset(); }

// --- Navigation host ----------------------------------------------------------------------------

CGuiNavigationHost::CGuiNavigationHost() : CGuiHostDialog(kNavigationHostDialog) {}

CGuiNavigationHost::~CGuiNavigationHost() { control_.reset(); }

void CGuiNavigationHost::SetStatus(std::int32_t onlineMode) {
  if (control_) checked<Navigation>(control_->SetStatus(static_cast<std::int16_t>(onlineMode)));
}

HWND CGuiNavigationHost::GetControlWindow() {
  if (!control_) return 0;
  std::int32_t window = 0;
  checked<Navigation>(control_->GetControlWindow(&window));
  return static_cast<HWND>(window);
}

void CGuiNavigationHost::GetLastMenu(plat::Variant* menu) {
  if (control_) checked<Navigation>(control_->GetLastMenu(menu));
}

void CGuiNavigationHost::ExpandTreePath(std::string_view path) {
  swallowed([&] {
    if (control_) checked<Navigation>(control_->ExpandTreePath(path));
    return true;
  });
}

bool CGuiNavigationHost::ProcessWindowMessage(HWND window, UINT msg, WPARAM, LPARAM lParam,
                                              LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG: {
      plat::ComPtr<plat::Unknown> hosted;
      container_ =
          createContainer(CRVH__000DtmNavigationCtrl::kNavigationCtrlProgId, nullptr, hosted);
      control_ = hostedInterface<Navigation>(hosted);
      if (control_)
        checked<Navigation>(
            control_->LoadStdImageList(libraryInstance(), kStandardTreeImages, kPictureMask));
      result = control_ ? 1 : 0;
      return true;
    }
    case plat::WM_SIZE:
      if (container_) plat::MoveWindow(container_, 0, 0, lowWord(lParam), highWord(lParam));
      (void)window;
      result = 1;
      return true;
    default: return false;
  }
}

void CGuiNavigationHost::OnDestroyed() { control_.reset(); }

// --- Toolbar host -------------------------------------------------------------------------------

CGuiToolbarHost::CGuiToolbarHost() : CGuiHostDialog(kToolbarHostDialog) {}

CGuiToolbarHost::~CGuiToolbarHost() {
  moduleToolbar_.reset();
  frameToolbar_.reset();
}

bool CGuiToolbarHost::Initialize(plat::Unknown* model) {
  return swallowed([&] {
    if (!frameToolbar_) return false;
    checked<Toolbar>(frameToolbar_->Initialize(model, handle32(plat::GetParent(window_))));
    frameShown_ = model != nullptr;
    plat::ShowWindow(frameContainer_, frameShown_ ? plat::SW_SHOW : plat::SW_HIDE);
    layout();
    return true;
  });
}

void CGuiToolbarHost::AddHelpButton(std::int32_t image) {
  if (!frameToolbar_) return;
  checked<Toolbar>(frameToolbar_->AddButton(image, kCmdUiHelp, "toolBarUIHelp",
                                            handle32(plat::GetParent(window_)), kStateEnabled,
                                            kStyleButton));
  layout();
}

void CGuiToolbarHost::ResetModuleToolbar() {
  if (!moduleToolbar_) return;
  checked<Toolbar>(moduleToolbar_->LoadImageList(libraryInstance(), kModuleToolbarBitmap, kCell,
                                                 kCell, kGrow, kPictureMask));
  checked<Toolbar>(moduleToolbar_->AddButton(0, kCmdModuleToolbarPlaceholder, "",
                                             handle32(plat::GetParent(window_)), kStateHidden,
                                             kStyleButton));
}

bool CGuiToolbarHost::LoadModuleToolbar(std::uint32_t toolbar, plat::HINSTANCE library,
                                        HWND moduleWindow, plat::Unknown* resourceInfo) {
  return swallowed([&] {
    if (!moduleToolbar_) return false;
    checked<Toolbar>(moduleToolbar_->LoadModuleToolbar(
        toolbar, handle32(library), handle32(moduleWindow), resourceInfo, frameShown_ ? 0 : 1));
    return true;
  });
}

void CGuiToolbarHost::SetWriteHandling(bool writable) {
  if (frameToolbar_) checked<Toolbar>(frameToolbar_->SetWriteHandling(writable ? 1 : 0));
}

void CGuiToolbarHost::SetText(std::string_view text) {
  if (frameToolbar_) checked<Toolbar>(frameToolbar_->SetText(text));
}

void CGuiToolbarHost::OnConnectionStatusChange(std::string_view busId, std::int32_t status) {
  if (frameToolbar_) checked<Toolbar>(frameToolbar_->OnConnectionStatusChange(busId, status));
}

void CGuiToolbarHost::SetCheck(std::int32_t command, bool checkedState) {
  if (frameToolbar_) checked<Toolbar>(frameToolbar_->SetCheck(command, checkedState ? 1 : 0));
}

void CGuiToolbarHost::Enable(std::int32_t command, bool enabled) {
  if (frameToolbar_) checked<Toolbar>(frameToolbar_->Enable(command, enabled ? 1 : 0));
}

// Both containers across the top, the module toolbar reset, the frame toolbar given its images
// and buttons (hidden until Initialize gives it a model); false at the first failure.
bool CGuiToolbarHost::initDialog() {
  const plat::RECT place{0, 0, 3000, 31};
  plat::ComPtr<plat::Unknown> hosted;
  container_ = createContainer(kToolbarProgId, &place, hosted);
  moduleToolbar_ = plat::query<Toolbar>(hosted);
  frameContainer_ = createContainer(kToolbarProgId, &place, hosted);
  frameToolbar_ = plat::query<Toolbar>(hosted);
  if (frameContainer_) plat::ShowWindow(frameContainer_, plat::SW_HIDE);
  return swallowed([&] {
    ResetModuleToolbar();
    if (!moduleToolbar_ || !frameToolbar_) return false;
    const std::int32_t commandWindow = handle32(plat::GetParent(window_));
    checked<Toolbar>(frameToolbar_->LoadImageList(libraryInstance(), kFrameToolbarBitmap, kCell,
                                                  kCell, kGrow, kPictureMask));
    for (const ToolbarButton& b : kFrameButtons)
      checked<Toolbar>(
          frameToolbar_->AddButton(b.image, b.command, b.label, commandWindow, b.state, b.style));
    checked<Toolbar>(frameToolbar_->AutoSize(libraryInstance()));
    return true;
  });
}

// The frame toolbar, while it shows, at the left as wide as its buttons; the module toolbar in
// the rest of the client area.
void CGuiToolbarHost::layout() {
  if (!IsWindow()) return;
  const plat::RECT client = clientRect(window_);
  std::int32_t left = 0;
  if (frameShown_ && frameToolbar_) {
    std::int32_t width = 0, height = 0;
    if (plat::failed(frameToolbar_->GetMaxSize(&width, &height))) width = 0;
    plat::MoveWindow(frameContainer_, 0, 0, width, client.height());
    left = width;
  }
  fill(container_, plat::RECT{left, 0, std::max(left, client.right), client.bottom});
}

bool CGuiToolbarHost::ProcessWindowMessage(HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG: result = initDialog() ? 1 : 0; return true;
    case plat::WM_SIZE:
      layout();
      result = 1;
      return true;
    default: return false;
  }
}

void CGuiToolbarHost::OnDestroyed() {
  moduleToolbar_.reset();
  frameToolbar_.reset();
  frameContainer_ = 0;
  frameShown_ = false;
}

}  // namespace CRVH__000GenericDtmFrame
