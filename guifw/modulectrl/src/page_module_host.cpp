#include "guifw/modulectrl/src/page_module_host.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <span>

#include "guifw/base/control_server.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"

namespace CRVH__000DtmModuleCtrl {

using plat::S_FALSE;
using plat::S_OK;

namespace {

// The host's dialog: no items, the module's window is made in it.
constexpr plat::DialogTemplate kModuleTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                               plat::WS_EX_CONTROLPARENT,
                                               0,
                                               0,
                                               67,
                                               16,
                                               {"MS Sans Serif", 8},
                                               {},
                                               {}};

constexpr plat::ResourceEntry kResources[] = {plat::dialogResource(kModuleDialog, kModuleTemplate)};

// A VARIANT's value as a 32-bit integer (0 when it holds none).
std::int32_t IntegerOf(const Variant& v) {
  try {
    return v.toI4();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

plat::HINSTANCE ModuleLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

GuiFrameworkBase::LibraryShare& ModuleLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

CModuleCtrl::CModuleCtrl()
    : ControlFaces(ModuleLibraryInstance(), kModuleDialog),
      CBaseDisplayCtrl(ModuleLibraryShare(), *this) {}

// The module and its interfaces go without a call to the module.
CModuleCtrl::~CModuleCtrl() = default;

// --- sizes and types ----------------------------------------------------------------------------

HRESULT CModuleCtrl::GetSize(std::int32_t* dx, std::int32_t* dy) {
  if (dx && *dx < width_) *dx = width_;
  if (dy && *dy < height_) *dy = height_;
  return S_OK;
}

HRESULT CModuleCtrl::SetSize(std::int32_t dx, std::int32_t dy) {
  width_ = dx;
  height_ = dy;
  return S_FALSE;
}

HRESULT CModuleCtrl::GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) {
  return CBaseDisplayCtrl::GetType(p, v, c);
}

HRESULT CModuleCtrl::SetType(std::int32_t p, std::int32_t v, std::int32_t c) {
  SetParType(p), SetVarType(v), SetControlType(c);
  return S_OK;
}

// --- the module ---------------------------------------------------------------------------------

HRESULT CModuleCtrl::SetVariableInfo(std::string_view varId, std::string_view labelRef,
                                     std::string_view legend, std::int32_t, std::string_view,
                                     std::string_view, plat::Unknown* presentation,
                                     plat::Unknown* manager, plat::Unknown*, std::int32_t status) {
  plat::ComPtr<sdk::ISDKManager> sdkManager;
  if (manager) {
    const HRESULT hr = manager->QueryInterface(sdk::ISDKManager::iid, sdkManager.putVoid());
    if (plat::failed(hr) && hr != plat::E_NOINTERFACE) return hr;
  }
  SetStatus(status);
  OnLanguageIDChange(presentation);
  moduleId_ = varId;
  try {
    moduleWindow_ =
        plat::CreateWindowEx(0, plat::kAxHostClass, labelRef, plat::WS_CHILD | plat::WS_VISIBLE, 0,
                             0, width_, height_, hWnd());
    if (!moduleWindow_) return S_FALSE;
    const plat::ComPtr<plat::Unknown> hosted = plat::ui::hostedControl(moduleWindow_);
    if (!hosted || plat::failed(hosted->QueryInterface(sdk::ISDKModule::iid, module_.putVoid()))) {
      module_.reset();
      return S_FALSE;
    }
    if (plat::succeeded(
            module_->QueryInterface(lib::ISTDGUIModuleLayout::iid, layout_.putVoid())) &&
        layout_)
      layout_->SetLayoutCallback(this);
    if (plat::succeeded(
            module_->QueryInterface(lib::ISTDGUIModuleNavigate::iid, navigate_.putVoid())) &&
        navigate_)
      navigate_->SetNavigateCallback(this);
    module_->OnConnectionStatusChange(busId_, connectionStatus_);
    module_->OnLanguageIDChange(language_);
    module_->Initialize(moduleId_, functionId_, legend, sdkManager.get());
    return S_OK;
  } catch (const std::exception&) {
    return S_FALSE;
  }
}

HRESULT CModuleCtrl::OnLanguageIDChange(plat::Unknown* presentation) {
  language_ = "en";
  plat::ComPtr<guixml::IGuiXmlModel> model;
  if (presentation) presentation->QueryInterface(guixml::IGuiXmlModel::iid, model.putVoid());
  if (!model) return S_OK;
  std::string language;
  const HRESULT hr = model->GetLanguage(&language);
  if (plat::failed(hr)) return hr;
  if (hr == S_OK) {
    language_ = language;
    if (module_) module_->OnLanguageIDChange(language_);
  }
  return S_OK;
}

HRESULT CModuleCtrl::Disconnect() {
  if (!module_) return S_OK;
  if (layout_) layout_->ReleaseLayoutHost();
  layout_.reset();
  if (navigate_) navigate_->ReleaseNavigateHost();
  navigate_.reset();
  m_pDisplayDlg.reset();
  std::int32_t answer = 0;
  module_->QueryDisconnect(&answer);
  module_->Disconnect();
  module_.reset();
  return S_OK;
}

HRESULT CModuleCtrl::OnConnectionStatusChange(std::string_view busId, std::int32_t status) {
  busId_ = busId;
  connectionStatus_ = status;
  if (module_) module_->OnConnectionStatusChange(busId_, connectionStatus_);
  return S_OK;
}

HRESULT CModuleCtrl::LockGUI() {
  if (module_) module_->LockGUI();
  return S_OK;
}

HRESULT CModuleCtrl::UnlockGUI() {
  if (module_) module_->UnlockGUI();
  return S_OK;
}

// --- layout -------------------------------------------------------------------------------------

HRESULT CModuleCtrl::GetDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                                  std::int32_t* dy) {
  if (layout_) {
    const HRESULT hr = layout_->GetModuleDimension(label, control, unit, dy);
    if (dy) height_ = *dy;
    return hr;
  }
  if (label) *label = 0;
  if (unit) *unit = 0;
  return GetSize(control, dy);
}

HRESULT CModuleCtrl::SetLayout(std::int32_t label, std::int32_t value, std::int32_t unit) {
  std::int64_t width = std::int64_t{label} + value + 26;
  if (unit > 0) width += std::int64_t{unit} + 5;
  if (moduleWindow_)
    plat::MoveWindow(moduleWindow_, 0, 0,
                     static_cast<int>(std::clamp<std::int64_t>(width, 0, INT32_MAX)), height_);
  return layout_ ? layout_->SetModuleLayout(label, value, unit) : S_OK;
}

HRESULT CModuleCtrl::SetFontInfo(const Variant&, const Variant&, const Variant&,
                                 const Variant& height, const Variant& weight, const Variant&,
                                 const Variant&) {
  width_ = IntegerOf(weight);
  height_ = IntegerOf(height);
  return S_OK;
}

bool CModuleCtrl::canReachDialog() const { return initialised_ && hWnd() && m_pDisplayDlg; }

HRESULT CModuleCtrl::LayoutDetach() {
  layout_.reset();
  return S_OK;
}

HRESULT CModuleCtrl::RequestLayout() {
  if (!canReachDialog()) return S_OK;
  m_pDisplayDlg->LayoutDisplay();
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
  return S_OK;
}

HRESULT CModuleCtrl::NavigateDetach() {
  navigate_.reset();
  return S_OK;
}

HRESULT CModuleCtrl::NavigateTreePath(std::string_view path) {
  if (!canReachDialog()) return S_OK;
  plat::ComPtr<lib::ISTDGUIModuleNavigateCB> frame;
  m_pDisplayDlg->QueryInterface(lib::ISTDGUIModuleNavigateCB::iid, frame.putVoid());
  if (frame) frame->NavigateTreePath(path);
  return S_OK;
}

// --- the rest of the contract -------------------------------------------------------------------

HRESULT CModuleCtrl::EnableObservers(std::int32_t iStatus) {
  SetStatus(iStatus);
  return S_OK;
}

HRESULT CModuleCtrl::CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u,
                                     std::int32_t* x, std::int32_t* ux, std::int32_t* w) {
  return CBaseDisplayCtrl::CalculateLayout(l, c, u, x, ux, w);
}

HRESULT CModuleCtrl::Display() { return CBaseDisplayCtrl::Display(); }

HRESULT CModuleCtrl::SetCmdHandler(std::int32_t h) { return CBaseDisplayCtrl::SetCmdHandler(h); }

HRESULT CModuleCtrl::GetIsDeviceStatus(std::int32_t* v) {
  if (!v) return plat::E_POINTER;
  *v = 0;
  return S_OK;
}

HRESULT CModuleCtrl::SetBaseDisplayDlg(plat::Unknown* dialog) {
  return CBaseDisplayCtrl::SetBaseDisplayDlg(dialog);
}

HRESULT CModuleCtrl::GetPossibleCursorWindow(std::int32_t* h) {
  if (h) *h = 0;
  return S_OK;
}

HRESULT CModuleCtrl::SetFunctionID(std::int32_t id) {
  functionId_ = id;
  return S_OK;
}

HRESULT CModuleCtrl::SetModuleID(std::string_view id) {
  secondModuleId_ = id;
  return S_OK;
}

HRESULT CModuleCtrl::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IModuleCtrl::iid || riid == contract::IBaseDisplayCtrl::iid ? S_OK : S_FALSE;
}

void CModuleCtrl::ReadProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::ReadExtentProperties(*this, bag);
}

void CModuleCtrl::WriteProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::WriteExtentProperties(*this, bag);
}

bool CModuleCtrl::dialogMessage(plat::UINT msg, plat::WPARAM, plat::LPARAM, plat::LRESULT& result) {
  if (msg != plat::WM_INITDIALOG) return false;
  initialised_ = true;
  result = 0;
  return true;
}

}  // namespace CRVH__000DtmModuleCtrl
