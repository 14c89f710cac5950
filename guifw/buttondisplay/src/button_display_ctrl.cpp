#include "guifw/buttondisplay/src/button_display_ctrl.h"

#include <algorithm>

#include "guifw/base/control_server.h"
#include "guifw/base/writable_state.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/buttondisplay/src/button_template.h"
#include "platform/ui/resources.h"
#include "platform/win/clock.h"

namespace CRVH__000DtmButtonDisplayCtrl {

using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using plat::S_OK;

namespace {

constexpr plat::ResourceEntry kResources[] = {plat::dialogResource(kButtonDialog, kButtonTemplate)};

}  // namespace

plat::HINSTANCE ButtonLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

GuiFrameworkBase::LibraryShare& ButtonLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

CButtonDisplayCtrl::CButtonDisplayCtrl()
    : CRowDisplayFaces(ButtonLibraryInstance(), kButtonDialog, ButtonLibraryShare()),
      m_info(ButtonLibraryShare()),
      button_(kButtonItem, 0) {}

CButtonDisplayCtrl::~CButtonDisplayCtrl() { ReleaseDefaultFont(); }

// --- the members the base answers ---------------------------------------------------------------

HRESULT CButtonDisplayCtrl::SetType(std::int32_t p, std::int32_t v, std::int32_t c) {
  SetParType(p), SetVarType(v), SetControlType(c);
  return S_OK;
}
HRESULT CButtonDisplayCtrl::SetBaseDisplayDlg(plat::Unknown* dialog) {
  return CBaseDisplayCtrl::SetBaseDisplayDlg(dialog);
}
HRESULT CButtonDisplayCtrl::SetHandlingType(const Variant& v) {
  const HRESULT hr = CBaseDisplayCtrl::SetHandlingType(v);
  applyHandlingStyle();
  return hr;
}
HRESULT CButtonDisplayCtrl::GetPossibleCursorWindow(std::int32_t* h) {
  if (h) *h = 0;
  return S_OK;
}
HRESULT CButtonDisplayCtrl::SetModuleID(std::string_view id) {
  moduleId_ = id;
  return S_OK;
}
HRESULT CButtonDisplayCtrl::SetDDMenuID(plat::Unknown* menu, std::string_view menuId,
                                        std::int32_t slot) {
  return GuiFrameworkBase::Guarded([&] { return m_info.SetDDMenuID(menu, menuId, slot); });
}
HRESULT CButtonDisplayCtrl::put_Status(sdk::enumSDKAsyncStatus v) {
  SetAsyncStatus(v);
  return S_OK;
}
HRESULT CButtonDisplayCtrl::put_Result(const Variant& v) {
  SetAsyncResult(v);
  return S_OK;
}
HRESULT CButtonDisplayCtrl::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IButtonDisplayCtrl::iid || riid == contract::IBaseDisplayCtrl::iid
             ? S_OK
             : plat::S_FALSE;
}

void CButtonDisplayCtrl::redraw() {
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
}

// --- building the control -----------------------------------------------------------------------

void CButtonDisplayCtrl::applyHelpLink(plat::Unknown* manager) {
  std::string application, command, feature;
  guixml::AnchorType anchor{};
  m_info.GetHelpTexts(&application, &command, &anchor);
  auto* model = GetGuiModel();
  if (model && model->GetModuleFeature(moduleId_, "EnableHyperlinksInMethods", &feature) == S_OK &&
      feature == "Enabled") {
    label_.SetHelpLink(application, command, anchor, manager);
  } else {
    m_labelTooltip.Detach();  // made anew with the tooltip text
  }
}

void CButtonDisplayCtrl::applyLabelAndTooltip() {
  const std::string& label = m_info.m_strLabel;
  label_.SetText(label.empty() ? " " : label + ": ");
  std::string tooltip = m_info.m_strTooltip;
  if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
  if (!m_labelTooltip.window() && hWnd()) m_labelTooltip.Attach(item(kLabelItem), hWnd());
  m_labelTooltip.SetTooltipText(tooltip);
}

void CButtonDisplayCtrl::applyHandlingStyle() {
  const plat::HWND button = hWnd() ? item(kButtonItem) : 0;
  if (!button) return;
  const std::int32_t handling = GetHandlingFlag();
  if (handling == guixml::kREADONLY || handling == guixml::kREADWRITE ||
      handling == guixml::kWRITEONLY) {
    auto style = static_cast<plat::DWORD>(plat::GetWindowLongPtr(button, plat::GWL_STYLE));
    style &= ~(plat::WS_DISABLED | plat::WS_TABSTOP);
    style |= handling == guixml::kREADONLY ? plat::WS_DISABLED : plat::WS_TABSTOP;
    plat::SetWindowLongPtr(button, plat::GWL_STYLE, static_cast<plat::LONG_PTR>(style));
    plat::EnableWindow(button, handling != guixml::kREADONLY);
  }
  redraw();
}

HRESULT CButtonDisplayCtrl::SetVariableInfo(std::string_view varId, std::string_view labelRef,
                                            std::string_view legend, std::int32_t displayCondition,
                                            std::string_view alignment,
                                            std::string_view formatControl,
                                            plat::Unknown* presentation, plat::Unknown* manager,
                                            plat::Unknown* processing, std::int32_t status) {
  // 1.
  attached_ = true;
  m_bVariableBound = 1;
  SetGuiModel(presentation);
  SetDisplayInfo(displayCondition, alignment, formatControl);
  varId_ = varId, labelRef_ = labelRef, legend_ = legend;
  if (hWnd()) plat::SetWindowText(hWnd(), varId);
  SetStatus(status);
  // 2.
  const auto parType = static_cast<guixml::ParType>(GetParType());
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterDatatype(varId, parType, presentation); });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId, labelRef, legend, parType, presentation); });
  GuiFrameworkBase::Guarded([&] { return m_info.PrepareParameterHelp(presentation); });
  // 3. to 6.
  applyHelpLink(manager);
  applyHandlingStyle();
  applyLabelAndTooltip();
  // 7. the validity of the object, observed once.
  m_info.setAttribute(sdk::sdkAOValidity);
  if (!linked_) {
    linked_ = true;
    const auto sdkManager = plat::query<sdk::ISDKManager>(manager);
    m_info.Attach(varId, sdkManager.get(), static_cast<sdk::ISDKObserverCallback*>(this), status);
  }
  // 8.
  layoutCheck();
  GuiFrameworkBase::Guarded([&] { return m_info.SetDDProcessing(processing); });
  return S_OK;
}

HRESULT CButtonDisplayCtrl::OnLanguageIDChange(plat::Unknown* presentation) {
  SetGuiModel(presentation);
  const auto parType = static_cast<guixml::ParType>(GetParType());
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId_, labelRef_, legend_, parType, presentation); });
  GuiFrameworkBase::Guarded([&] { return m_info.PrepareParameterHelp(presentation); });
  applyHelpLink(m_info.GetManager());
  applyLabelAndTooltip();
  if (layoutCheck() && active_ && m_pDisplayDlg) {
    const plat::ComPtr<contract::IBaseDisplayDlg> parent = m_pDisplayDlg;
    parent->LayoutDisplay();
  }
  redraw();
  return S_OK;
}

HRESULT CButtonDisplayCtrl::EnableObservers(std::int32_t) {
  if (!attached_) return S_OK;
  m_info.SelectSlot(GetStatus());
  redraw();
  return S_OK;
}

HRESULT CButtonDisplayCtrl::Disconnect() {
  redraw();
  m_info.DetachAll();
  attached_ = false;
  linked_ = false;
  return S_OK;
}

HRESULT CButtonDisplayCtrl::Update(sdk::SDKHANDLE, const Variant&) {
  if (m_bWindowReady) redraw();
  return S_OK;
}

// --- texts --------------------------------------------------------------------------------------

HRESULT CButtonDisplayCtrl::SetLabel(std::string_view text) {
  label_.SetText(text.empty() ? std::string() : std::string(text) + ": ");
  redraw();
  return S_OK;
}

HRESULT CButtonDisplayCtrl::SetText(std::string_view text) {
  if (hWnd()) plat::SetWindowText(item(kButtonItem), text);
  if (layoutCheck() && active_ && m_pDisplayDlg) {
    const plat::ComPtr<contract::IBaseDisplayDlg> parent = m_pDisplayDlg;
    parent->LayoutDisplay();
  }
  return S_OK;
}

HRESULT CButtonDisplayCtrl::SetState(const Variant& state) {
  m_stateIcon.SetState(ParseState(&m_info, state));
  redraw();
  return S_OK;
}

// --- pressing -----------------------------------------------------------------------------------

void CButtonDisplayCtrl::focusReport() {
  if (hWnd()) NotifyCommandWindow(item(kButtonItem));
}

void CButtonDisplayCtrl::press(bool byKey) {
  if (!attached_ || !hWnd()) return;
  const plat::HWND button = item(kButtonItem);
  const std::uint64_t pressed = plat::currentClock().ticks();
  // 1.
  if (byKey) {
    plat::SendMessage(button, plat::BM_SETSTATE, 1, 0);
    redraw();
  } else {
    focusReport();
  }
  // 2. to 4.
  const std::int32_t slot = GetStatus();
  m_info.EnterMenuObject(slot);
  if (GetParType() == guixml::PAR_MODULE) {
    if (m_hWndCmd) {
      const std::string identifier = varId_;  // valid during the call
      plat::SendMessage(m_hWndCmd, plat::WM_COMMAND, kDisplayModuleCommand,
                        reinterpret_cast<plat::LPARAM>(identifier.c_str()));
    }
  } else {
    SetAsyncStatus(sdk::sdkASInitialized);
    Variant nothing;
    m_info.ExecuteMenuObject(nothing, slot, static_cast<sdk::ISDKAsyncStatus*>(this));
  }
  redraw();
  m_info.ExitMenuObject(slot);
  redraw();
  // 5. the pressed look until the next whole second, on a timer of the dialog.
  if (byKey && hWnd()) {
    const std::uint64_t release = (pressed / 1000 + 1) * 1000;
    const std::uint64_t now = plat::currentClock().ticks();
    plat::SetTimer(hWnd(), kReleaseTimer,
                   static_cast<plat::UINT>(release > now ? release - now : 1));
  }
}

void CButtonDisplayCtrl::releasePressedLook() {
  plat::KillTimer(hWnd(), kReleaseTimer);
  plat::SendMessage(item(kButtonItem), plat::BM_SETSTATE, 0, 0);
  redraw();
}

// --- layout -------------------------------------------------------------------------------------

HRESULT CButtonDisplayCtrl::SetLayout(std::int32_t a, std::int32_t b, std::int32_t c) {
  m_nAssignedDx[0] = a, m_nAssignedDx[1] = b, m_nAssignedDx[2] = c;
  if (!hWnd()) return S_OK;
  plat::RECT r;
  plat::GetWindowRectInParent(label_.linkWindow().m_hWnd, &r);
  label_.Move(plat::RECT{0, r.top, a, r.bottom});
  const plat::HWND button = item(kButtonItem);
  plat::GetWindowRectInParent(button, &r);
  plat::MoveWindow(button, a + 5, r.top, b, r.height());
  plat::InvalidateRect(button, nullptr);
  return S_OK;
}

bool CButtonDisplayCtrl::layoutCheck() {
  if (!active_ || !hWnd()) return false;
  std::int32_t label = 0, control = 0, unit = 0, height = 0;
  GetMinDimension(&label, &control, &unit, &height);
  unit = 0;
  label_.GrowToTextSize(label, height);
  plat::RECT r;
  plat::GetWindowRectInParent(item(kButtonItem), &r);
  control = r.width();
  height = std::max(height, r.bottom);
  plat::GetWindowRectInParent(label_.linkWindow().m_hWnd, &r);
  height = std::max(height, r.bottom);
  return GuiFrameworkBase::StoreRowDimension(m_nAssignedDx, m_nDimension, label, control, unit,
                                             height);
}

// --- messages -----------------------------------------------------------------------------------

bool CButtonDisplayCtrl::dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                       plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG: result = onInitDialog(); return true;
    case plat::WM_SETFOCUS:
      focusReport();
      m_info.EnterMenuObject(GetStatus());
      return false;
    case plat::WM_KILLFOCUS:
      m_info.ExitMenuObject(GetStatus());
      redraw();
      return false;
    case plat::WM_COMMAND:
      if (plat::HIWORD(wParam) != plat::BN_CLICKED || plat::LOWORD(wParam) != kButtonItem)
        return false;
      press(false);
      result = 0;
      return true;
    case plat::WM_CHAR:
      if (wParam == 13) press(true);
      result = wParam == 9 ? 1 : 0;
      return true;
    case plat::WM_TIMER:
      if (wParam == kReleaseTimer) {
        releasePressedLook();
        result = 0;
        return true;
      }
      [[fallthrough]];
    case plat::WM_SETCURSOR:
    case plat::WM_MOUSEMOVE:
    case GuiFrameworkBase::WM_KW_LINKPOINTER: {
      bool handled = true;
      result = OnToolTipMessage(msg, wParam, lParam, handled);
      return handled;
    }
    default: return false;
  }
}

plat::LRESULT CButtonDisplayCtrl::onInitDialog() {
  const plat::HWND h = hWnd();
  m_bWindowReady = 1;
  button_.m_hWndNotify = h;
  button_.SubclassWindow(item(kButtonItem));
  m_stateIcon.SubclassWindow(item(kStateItem));
  plat::RECT state;
  plat::GetClientRect(item(kStateItem), &state);
  CKWDtmBase::SetDefIcondx(state.width());
  label_.Create(h, GetDefaultFont(h), kLabelItem, 0);
  m_labelTooltip.Attach(item(kLabelItem), h);
  m_stateTooltip.Attach(item(kStateItem), h);
  return plat::TRUE;
}

}  // namespace CRVH__000DtmButtonDisplayCtrl
