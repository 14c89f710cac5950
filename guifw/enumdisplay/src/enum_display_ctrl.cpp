#include "guifw/enumdisplay/src/enum_display_ctrl.h"

#include <algorithm>
#include <cctype>

#include "guifw/base/control_server.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/enumdisplay/src/enum_template.h"
#include "guifw/staticdisplay/static_display.h"
#include "platform/draw/gdi.h"
#include "platform/ui/input_router.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/ui/window_dc.h"

namespace CRVH__000DtmEnumDisplayCtrl {

using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using plat::S_FALSE;
using plat::S_OK;
namespace statics = CRVH__000DTMSTATICDISPLAYCTRLLib;

namespace {

constexpr plat::ResourceEntry kResources[] = {plat::dialogResource(kEnumDialog, kEnumTemplate)};
constexpr plat::UINT WM_CTRL_CLICKED = 1570;
enum Setter { kUnitSetter, kStatusSetter, kEnumSetter, kExtEnumSetter, kLabelRefSetter };

void restyle(plat::HWND h, plat::DWORD remove, plat::DWORD add) {
  const auto style = static_cast<plat::DWORD>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
  plat::SetWindowLongPtr(h, plat::GWL_STYLE, static_cast<plat::LONG_PTR>((style & ~remove) | add));
}

}  // namespace

plat::HINSTANCE EnumLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

GuiFrameworkBase::LibraryShare& EnumLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

CEnumDisplayCtrl::Observation::Observation(sdk::enumSDKStdAttributeObserver attribute)
    : link(EnumLibraryShare(), attribute) {}

CEnumDisplayCtrl::CEnumDisplayCtrl()
    : ControlFaces(EnumLibraryInstance(), kEnumDialog),
      CBaseDisplayCtrl(EnumLibraryShare(), *this),
      m_info(EnumLibraryShare()),
      combo_(kComboItem, 0),
      list_(kListItem, 0) {}

CEnumDisplayCtrl::~CEnumDisplayCtrl() {
  buttons_.clear();
  ReleaseDefaultFont();
}

// --- the members the base answers ---------------------------------------------------------------

HRESULT CEnumDisplayCtrl::GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) {
  return CBaseDisplayCtrl::GetType(p, v, c);
}
HRESULT CEnumDisplayCtrl::GetSize(std::int32_t* dx, std::int32_t* dy) {
  return CBaseDisplayCtrl::GetSize(dx, dy);
}
HRESULT CEnumDisplayCtrl::SetType(std::int32_t p, std::int32_t v, std::int32_t c) {
  SetParType(p), SetVarType(v), SetControlType(c);
  redraw();
  return S_OK;
}
HRESULT CEnumDisplayCtrl::CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u,
                                          std::int32_t* x, std::int32_t* ux, std::int32_t* w) {
  return CBaseDisplayCtrl::CalculateLayout(l, c, u, x, ux, w);
}
HRESULT CEnumDisplayCtrl::Display() { return CBaseDisplayCtrl::Display(); }
HRESULT CEnumDisplayCtrl::SetCmdHandler(std::int32_t h) {
  return CBaseDisplayCtrl::SetCmdHandler(h);
}
HRESULT CEnumDisplayCtrl::SetHandlingType(const Variant& v) {
  return CBaseDisplayCtrl::SetHandlingType(v);
}
HRESULT CEnumDisplayCtrl::GetIsDeviceStatus(std::int32_t* v) {
  if (!v) return plat::E_POINTER;
  *v = 0;
  return S_OK;
}
HRESULT CEnumDisplayCtrl::SetBaseDisplayDlg(plat::Unknown* dialog) {
  if (dialog) {
    plat::ComPtr<contract::IBaseDisplayDlg> asked;
    const HRESULT hr = dialog->QueryInterface(contract::IBaseDisplayDlg::iid, asked.putVoid());
    if (plat::failed(hr) && hr != plat::E_NOINTERFACE) return hr;
  }
  return CBaseDisplayCtrl::SetBaseDisplayDlg(dialog);
}
HRESULT CEnumDisplayCtrl::SetHandlingByDisplay() {
  handlingByDisplay_ = true;
  return S_OK;
}
HRESULT CEnumDisplayCtrl::SetDisplayConfirmation(std::int16_t on) {
  confirmation_ = on != 0;
  return S_OK;
}
HRESULT CEnumDisplayCtrl::GetPossibleCursorWindow(std::int32_t* h) {
  if (h) *h = 0;
  return plat::E_FAIL;
}
HRESULT CEnumDisplayCtrl::SetDDMenuID(plat::Unknown* menu, std::string_view menuId,
                                      std::int32_t slot) {
  return GuiFrameworkBase::Guarded([&] { return m_info.SetDDMenuID(menu, menuId, slot); });
}
HRESULT CEnumDisplayCtrl::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IEnumDisplayCtrl::iid || riid == contract::IBaseDisplayCtrl::iid ||
                 riid == contract::IBaseAttributes::iid
             ? S_OK
             : S_FALSE;
}
void CEnumDisplayCtrl::ReadProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::ReadExtentProperties(*this, bag);
}
void CEnumDisplayCtrl::WriteProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::WriteExtentProperties(*this, bag);
}

bool CEnumDisplayCtrl::readOnly() const { return GetHandlingFlag() == guixml::kREADONLY; }
void CEnumDisplayCtrl::redraw() {
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
}

// --- building the control -----------------------------------------------------------------------

void CEnumDisplayCtrl::attach(Observation& o, std::string_view progId, std::string_view varId,
                              sdk::ISDKManager* manager, HRESULT& created, int setter) {
  plat::ComPtr<plat::Unknown> made;
  const HRESULT hr = GuiFrameworkBase::CreateByProgId(progId, made);
  if (setter == kStatusSetter) created = hr;
  if (plat::failed(hr)) return;
  plat::Unknown* self = static_cast<lib::IEnumDisplayCtrl*>(this);
  if (setter == kUnitSetter) {
    if (const auto u = plat::query<statics::IStaticUnitCallback>(made)) u->SetUnitWindow(self);
  } else if (const auto s = plat::query<statics::IStaticStatusCallback>(made)) {
    if (setter == kStatusSetter) s->SetStatusWindow(self);
    if (setter == kEnumSetter) s->SetEnumWindow(self);
    if (setter == kExtEnumSetter) s->SetExtEnumWindow(self);
    if (setter == kLabelRefSetter) s->SetLabelRefWindow(self);
  }
  o.callback = made;
  const auto callback = plat::query<sdk::ISDKObserverCallback>(made);
  if (!callback) return;
  if (plat::failed(o.link.Attach(varId, manager, callback.get(), GetStatus())) &&
      setter == kStatusSetter) {
    o.link.setAttribute(sdk::sdkAOStatus);
    o.link.Attach(varId, manager, callback.get(), GetStatus());
  }
}

void CEnumDisplayCtrl::makeButton(std::size_t index, const std::string& text, std::int32_t left,
                                  std::int32_t top, std::int32_t width) {
  auto button = std::make_unique<GuiFrameworkBase::CDtmRadioCtrlT>();
  const bool radio = presentation_ == Presentation::Radio;
  plat::DWORD style = plat::WS_VISIBLE | plat::WS_TABSTOP |
                      (radio ? plat::BS_AUTORADIOBUTTON | kButtonNotify : plat::BS_AUTOCHECKBOX);
  if (radio && index == 0) style |= plat::WS_GROUP;
  const std::uint32_t font = GetDefaultFont(hWnd());
  button->Create(style, hWnd(), font, text, left, top, left + width, top + itemHeight_);
  // Its companion, the text it shows in display mode: 20 to the right and 3 down, hidden and
  // disabled until then, above the button it overlaps so that the button does not paint it over.
  const plat::HWND companion =
      plat::CreateWindowEx(0, plat::kStaticClass, text, plat::WS_CHILD | plat::WS_DISABLED,
                           left + 20, top + 3, width, itemHeight_, hWnd());
  if (companion && button->companion().SubclassWindow(companion)) {
    plat::SendMessage(companion, plat::WM_SETFONT, font, plat::TRUE);
    plat::SetWindowPos(companion, plat::HWND_TOP, 0, 0, 0, 0,
                       plat::SWP_NOMOVE | plat::SWP_NOSIZE | plat::SWP_NOACTIVATE);
  }
  if (readOnly()) button->ShowAsText();
  buttons_.push_back(std::move(button));
}

void CEnumDisplayCtrl::destroyButtons() { buttons_.clear(); }

// Fills the value window with the valid items: list and combo lines (with the value as item
// data when asked), or the buttons from the value rectangle's corner (kept when asked, then
// given their new texts).
void CEnumDisplayCtrl::fill(bool withItemData, bool keepButtons) {
  if (!hWnd()) return;
  const auto& items = m_info.m_items.validItems();
  widestText_ = 0;
  const plat::HDC dc = plat::GetDC(hWnd());
  const auto old = plat::SelectObject(dc, GetDefaultFont(hWnd()));
  for (const GuiFrameworkBase::EnumItem& i : items) {
    plat::SIZE size;
    if (plat::GetTextExtentPoint32(dc, i.text, &size)) widestText_ = std::max(widestText_, size.cx);
  }
  plat::SelectObject(dc, old);
  plat::ReleaseDC(hWnd(), dc);
  switch (presentation_) {
    case Presentation::Combo:
    case Presentation::List: {
      const bool combo = presentation_ == Presentation::Combo;
      const plat::HWND window = item(combo ? kComboItem : kListItem);
      plat::SendMessage(window, combo ? plat::CB_RESETCONTENT : plat::LB_RESETCONTENT, 0, 0);
      for (const GuiFrameworkBase::EnumItem& i : items) {
        const auto at = plat::SendMessage(window, combo ? plat::CB_ADDSTRING : plat::LB_ADDSTRING,
                                          0, reinterpret_cast<plat::LPARAM>(i.text.c_str()));
        if (withItemData)
          plat::SendMessage(window, combo ? plat::CB_SETITEMDATA : plat::LB_SETITEMDATA,
                            static_cast<plat::WPARAM>(at), i.value);
        plat::SendMessage(window, combo ? plat::CB_SETCURSEL : plat::LB_SETCURSEL,
                          static_cast<plat::WPARAM>(at), 0);
      }
      break;
    }
    case Presentation::Radio:
    case Presentation::Check:
      if (keepButtons) {
        for (std::size_t n = 0; n < buttons_.size() && n < items.size(); ++n)
          buttons_[n]->SetText(items[n].text);
        break;
      }
      destroyButtons();
      for (std::size_t n = 0; n < items.size(); ++n) {
        makeButton(n, items[n].text, valueRect_.left,
                   valueRect_.top + static_cast<std::int32_t>(n) * itemHeight_,
                   std::max(valueRect_.width(), widestText_ + 20));
        layoutCheck();
      }
      break;
    default: break;
  }
}

HRESULT CEnumDisplayCtrl::SetVariableInfo(std::string_view varId, std::string_view labelRef,
                                          std::string_view legend, std::int32_t displayCondition,
                                          std::string_view alignment,
                                          std::string_view formatControl,
                                          plat::Unknown* presentation, plat::Unknown* manager,
                                          plat::Unknown* processing, std::int32_t status) {
  // 1. and 2.
  attached_ = true;
  m_bVariableBound = 1;
  SetGuiModel(presentation);
  varId_ = varId, labelRef_ = labelRef, legend_ = legend;
  manager_ = manager;
  if (hWnd()) plat::SetWindowText(hWnd(), varId);
  SetStatus(status);
  SetDisplayInfo(displayCondition, alignment, formatControl);
  if (!GetGuiModel()) return S_FALSE;
  // 3. the description.
  const auto parType = static_cast<guixml::ParType>(GetParType());
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId, labelRef, legend, parType, presentation); });
  GuiFrameworkBase::Guarded([&] { return m_info.PrepareParameterHelp(presentation); });
  const HRESULT typeRead = GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterType(varId, parType, presentation); });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterDatatype(varId, parType, presentation); });
  if (!handlingByDisplay_) m_eHandling = m_info.m_eHandlingType;
  SetVarType(m_info.m_eVarType);
  // 4. to 6. the value window and its items.
  if (typeRead == S_OK && hWnd()) {
    const plat::HWND combo = item(kComboItem), list = item(kListItem),
                     display = item(kReadOnlyItem);
    const std::int32_t kind = GetControlType();
    plat::HWND value = 0;
    const auto hideCombo = [&] {
      plat::ShowWindow(combo, plat::SW_HIDE);
      plat::EnableWindow(combo, false);
    };
    if (kind == contract::CONTROL_LIST) {
      presentation_ = Presentation::List;
      value = list;
      restyle(list, plat::WS_TABSTOP, readOnly() ? 0 : plat::WS_TABSTOP);
      plat::EnableWindow(list, !readOnly());
      hideCombo();
    } else if (kind == contract::CONTROL_RADIO || kind == contract::CONTROL_CHECKBOX) {
      presentation_ = kind == contract::CONTROL_RADIO ? Presentation::Radio : Presentation::Check;
      hideCombo();
    } else if (!readOnly()) {
      presentation_ = Presentation::Combo;
      value = combo;
      plat::EnableWindow(combo, true);
    } else {
      presentation_ = Presentation::ReadOnly;
      value = display;
      plat::EnableWindow(display, true);
      restyle(display, plat::WS_TABSTOP, 0);
      plat::RECT r;
      plat::GetWindowRectInParent(display, &r);
      plat::MoveWindow(display, r.left, r.top - 1, r.width(), r.height());
      hideCombo();
    }
    plat::RECT comboRect;
    plat::GetWindowRectInParent(combo, &comboRect);
    itemHeight_ = std::max<std::int32_t>(16, comboRect.height());
    if (value) {
      plat::ShowWindow(value, plat::SW_SHOWNA);
      plat::GetWindowRectInParent(value, &valueRect_);
    } else {
      valueRect_ = plat::RECT{m_nAssignedDx[0] + 5, comboRect.top,
                              m_nAssignedDx[0] + 5 + m_nAssignedDx[1], comboRect.top};
    }
    if (buttonsShown()) {
      const auto n = static_cast<std::int32_t>(m_info.m_items.validItems().size());
      valueRect_.bottom = valueRect_.top + n * itemHeight_;
    }
    fill(true, false);
  }
  // 7. label, help and tooltip.
  std::string application, command;
  guixml::AnchorType anchor{};
  m_info.GetHelpTexts(&application, &command, &anchor);
  label_.SetText(m_info.m_strLabel.empty() ? " " : m_info.m_strLabel + ": ");
  label_.SetHelpLink(application, command, anchor, manager);
  std::string tooltip = m_info.m_strTooltip;
  if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
  m_labelTooltip.SetTooltipText(tooltip);
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadConditionalLabels(varId, presentation, condLabels_), S_OK; });
  // 8. the observations.
  HRESULT created = S_OK;
  const auto sdkManager = plat::query<sdk::ISDKManager>(manager);
  m_info.Attach(varId, sdkManager.get(), static_cast<sdk::ISDKObserverCallback*>(this), status);
  attach(unitObs_, statics::kStaticUnitCallbackProgId, varId, sdkManager.get(), created,
         kUnitSetter);
  attach(status_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(), created,
         kStatusSetter);
  if (m_info.m_bConditionalLabel)
    attach(labelRefObs_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(), created,
           kLabelRefSetter);
  if (m_info.m_nConditionalAttribute == 1)
    attach(valid_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(), created,
           kEnumSetter);
  if (m_info.m_nConditionalAttribute == 2)
    attach(extValid_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(), created,
           kExtEnumSetter);
  // 9.
  pressEnter_ = GetGuiLabel("toolInfoPressEnter");
  GuiFrameworkBase::Guarded([&] { return m_info.SetDDProcessing(processing); });
  layoutCheck();
  return created;
}

HRESULT CEnumDisplayCtrl::EnableObservers(std::int32_t) {
  if (!attached_) return S_OK;
  const std::int32_t slot = GetStatus();
  m_info.SelectSlot(slot);
  for (Observation* o : {&unitObs_, &status_, &valid_, &extValid_, &labelRefObs_})
    o->link.SelectSlot(slot);
  redraw();
  observersEnabled_ = true;
  return S_OK;
}

HRESULT CEnumDisplayCtrl::Disconnect() {
  observersEnabled_ = false;
  attached_ = false;
  m_bVariableBound = 0;
  destroyButtons();
  m_info.DetachAll();
  for (Observation* o : {&unitObs_, &status_, &valid_, &extValid_, &labelRefObs_})
    o->link.DetachAll();
  if (const auto u = plat::query<statics::IStaticUnitCallback>(unitObs_.callback))
    u->SetUnitWindow(nullptr);
  if (const auto s = plat::query<statics::IStaticStatusCallback>(status_.callback))
    s->SetStatusWindow(nullptr);
  if (const auto s = plat::query<statics::IStaticStatusCallback>(valid_.callback))
    s->SetEnumWindow(nullptr);
  if (const auto s = plat::query<statics::IStaticStatusCallback>(extValid_.callback))
    s->SetExtEnumWindow(nullptr);
  if (const auto s = plat::query<statics::IStaticStatusCallback>(labelRefObs_.callback))
    s->SetLabelRefWindow(nullptr);
  labelRefObs_.callback = nullptr;
  manager_ = nullptr;
  return S_OK;
}

// --- values -------------------------------------------------------------------------------------

HRESULT CEnumDisplayCtrl::Update(sdk::SDKHANDLE, const Variant& value) {
  std::int32_t number = 0;
  try {
    number = value.changeType(plat::VT_I4).toI4();
  } catch (const std::exception&) {
    return S_OK;
  }
  received_ = true;
  if (modified_) return S_OK;
  if (received_ && number == lastReceived_ && !forcedUpdate_ && shown_ != -1) return S_OK;
  lastReceived_ = number;
  forcedUpdate_ = false;
  if (dropDownOpen_ && number == shown_ && !busy_) return S_OK;
  busy_ = true;
  showValue(number);
  busy_ = false;
  return S_OK;
}

void CEnumDisplayCtrl::showValue(std::int32_t value) {
  const bool unknownBefore = unknownValue_;
  if (presentation_ == Presentation::Radio) {
    for (const auto& b : buttons_) plat::SendMessage(b->m_hWnd, plat::BM_SETCHECK, 0, 0);
  } else if (presentation_ == Presentation::Check) {
    const auto& items = m_info.m_items.validItems();
    for (std::size_t n = 0; n < buttons_.size() && n < items.size(); ++n) {
      const auto bits = static_cast<std::uint32_t>(items[n].value);
      plat::SendMessage(buttons_[n]->m_hWnd, plat::BM_SETCHECK,
                        (static_cast<std::uint32_t>(value) & bits) == bits ? 1 : 0, 0);
    }
  }
  const bool found = selectByValue(value);
  if (found) {
    unknownValue_ = false;
    hideBalloon();
    if (state_.baseState == 3) UpdateState(99);
  } else if (presentation_ != Presentation::Check) {
    unknownValue_ = true;
  }
  shown_ = value;
  if (unknownValue_ != unknownBefore && !state_.localOverride) UpdateState(unknownValue_ ? 15 : 99);
  redraw();
  layoutCheck();
}

bool CEnumDisplayCtrl::selectByValue(std::int32_t value) {
  std::int32_t index = -1;
  const auto& items = m_info.m_items.validItems();
  for (std::size_t n = 0; n < items.size(); ++n)
    if (items[n].value == value) {
      index = static_cast<std::int32_t>(n);
      break;
    }
  if (!hWnd()) return index >= 0;
  switch (presentation_) {
    case Presentation::Combo:
      plat::SendMessage(item(kComboItem), plat::CB_SHOWDROPDOWN, 0, 0);
      plat::SendMessage(item(kComboItem), plat::CB_SETCURSEL, static_cast<plat::WPARAM>(index), 0);
      break;
    case Presentation::List:
      plat::SendMessage(item(kListItem), plat::LB_SETCURSEL, static_cast<plat::WPARAM>(index), 0);
      break;
    case Presentation::Radio:
      if (index >= 0 && index < static_cast<std::int32_t>(buttons_.size()))
        plat::SendMessage(buttons_[static_cast<std::size_t>(index)]->m_hWnd, plat::BM_SETCHECK, 1,
                          0);
      break;
    case Presentation::ReadOnly:
      plat::SetWindowText(item(kReadOnlyItem),
                          index >= 0 ? items[static_cast<std::size_t>(index)].text : std::string());
      break;
    default: break;
  }
  return index >= 0;
}

void CEnumDisplayCtrl::redeliver(std::int32_t value) {
  forcedUpdate_ = true;
  Update(0, Variant(value));
}

HRESULT CEnumDisplayCtrl::SetValidEnumItems(const Variant& items) {
  validItemsReceived_ = true;
  if (modified_) return S_FALSE;
  const std::int32_t mode = m_info.m_nConditionalAttribute == 2 ? 2 : 1;
  const HRESULT hr =
      GuiFrameworkBase::Guarded([&] { return m_info.UpdateValidItems(items, mode); });
  if (hr != S_OK) return S_FALSE;
  validItems_ = items;
  fill(false, false);
  redeliver(shown_);
  return S_OK;
}

HRESULT CEnumDisplayCtrl::SetExtValidEnumItems(const Variant& items) {
  return SetValidEnumItems(items);
}

// --- writes and states --------------------------------------------------------------------------

void CEnumDisplayCtrl::UpdateState(std::int32_t t) {
  state_.problem = unknownValue_;
  if (const std::optional<std::int32_t> shown = state_.Next(t, GetStatus())) {
    m_stateIcon.SetState(*shown);
    if (m_stateIcon.m_hWnd) plat::InvalidateRect(m_stateIcon.m_hWnd, nullptr);
    redraw();
  }
}

HRESULT CEnumDisplayCtrl::SetState(const Variant& state) {
  UpdateState(ParseState(&m_info, state));
  return S_OK;
}

void CEnumDisplayCtrl::showBalloon(const std::string& text) {
  if (!hWnd()) return;
  GuiFrameworkBase::ShowBalloonAtIcon(*this, hWnd(), item(kIconItem), text);
  balloonShown_ = true;
}

void CEnumDisplayCtrl::hideBalloon() {
  if (!balloonShown_) return;
  SetToolTip(false, hWnd(), 0, 0, "");
  balloonShown_ = false;
}

void CEnumDisplayCtrl::markModified() {
  if (confirmation_) {
    UpdateState(17);
    if (hWnd()) showBalloon(pressEnter_);
  }
  modified_ = true;
  refreshRequested_ = false;
  validItemsReceived_ = false;
}

// A completion may come inside the write call, before Enter ends the modification, or while a
// click's selection stays modified: the value it shows again waits until the modification ends
// instead of being dropped by Update.
void CEnumDisplayCtrl::deliverWhenUnmodified(std::int32_t value) {
  if (modified_)
    heldDelivery_ = value;
  else
    redeliver(value);
}

void CEnumDisplayCtrl::endModification() {
  if (!modified_) return;
  modified_ = false;
  if (heldDelivery_) {
    const std::int32_t value = *heldDelivery_;
    heldDelivery_.reset();
    redeliver(value);
  }
  if (observersEnabled_ && refreshRequested_) {
    const std::int32_t slot = GetStatus();
    for (GuiFrameworkBase::CSdkObserverLink* link :
         {static_cast<GuiFrameworkBase::CSdkObserverLink*>(&m_info), &valid_.link,
          &extValid_.link}) {
      link->Disable(slot);
      link->Enable(slot);
    }
  }
}

void CEnumDisplayCtrl::revert() {
  std::string text;
  if (!busy_ && m_info.m_items.GetTextByValue(shown_, &text) == 0) {
    forcedUpdate_ = true;
    refreshRequested_ = true;
    UpdateState(99);
    hideBalloon();
  }
  endModification();
  if (forcedUpdate_ && !modified_) redeliver(shown_);
}

void CEnumDisplayCtrl::focusOut(plat::HWND to) {
  if (presentation_ == Presentation::Check)
    for (const auto& b : buttons_)
      if (b->m_hWnd == to) return;
  if (busy_) return;
  revert();
  m_info.ExitMenuObject(GetStatus());
}

void CEnumDisplayCtrl::write() {
  if (readOnly() || busy_) return;
  SetAsyncStatus(sdk::sdkASInitialized);
  const auto& items = m_info.m_items.validItems();
  std::optional<std::int32_t> value;
  const auto byText = [&](const std::string& text) -> std::optional<std::int32_t> {
    for (const auto& i : items)
      if (i.text == text) return i.value;
    return std::nullopt;
  };
  switch (presentation_) {
    case Presentation::Radio:
      for (const auto& b : buttons_)
        if (plat::SendMessage(b->m_hWnd, plat::BM_GETCHECK, 0, 0) == 1)
          value = byText(b->caption());
      break;
    case Presentation::Check: {
      std::int32_t bits = 0;
      for (std::size_t n = 0; n < buttons_.size() && n < items.size(); ++n)
        if (plat::SendMessage(buttons_[n]->m_hWnd, plat::BM_GETCHECK, 0, 0) == 1)
          bits |= items[n].value;
      value = bits;
      break;
    }
    case Presentation::List: {
      const plat::HWND list = item(kListItem);
      const auto at = plat::SendMessage(list, plat::LB_GETCURSEL, 0, 0);
      if (at >= 0) {
        char buffer[1024] = {};
        plat::SendMessage(list, plat::LB_GETTEXT, static_cast<plat::WPARAM>(at),
                          reinterpret_cast<plat::LPARAM>(buffer));
        value = byText(buffer);
      }
      break;
    }
    default: value = byText(plat::GetWindowText(item(kComboItem))); break;
  }
  if (!value) return;
  busy_ = true;
  if (confirmation_) UpdateState(16);
  toWrite_ = *value;
  const HRESULT hr =
      m_info.WriteLong(toWrite_, GetStatus(), static_cast<sdk::ISDKAsyncStatus*>(this));
  if (hr != S_OK) {
    UpdateState(1);
    busy_ = false;
    deliverWhenUnmodified(shown_);
  }
  if (hWnd()) {
    hideBalloon();
    redraw();
  }
}

HRESULT CEnumDisplayCtrl::put_Status(sdk::enumSDKAsyncStatus s) {
  const std::int32_t outcome = SetAsyncStatus(s);
  if (busy_ && (outcome == 1 || outcome == 2)) {
    busy_ = false;
    deliverWhenUnmodified(outcome == 1 ? shown_ : toWrite_);
    hideBalloon();
    redraw();
  }
  return S_OK;
}

HRESULT CEnumDisplayCtrl::put_Result(const Variant& v) {
  SetAsyncResult(v);
  UpdateState(99);
  return S_OK;
}

// --- keys ---------------------------------------------------------------------------------------

void CEnumDisplayCtrl::letter(char c) {
  const std::int32_t kind = GetControlType();
  if (presentation_ != Presentation::Combo ||
      (kind != contract::CONTROL_COMBO && kind != contract::CONTROL_EDIT))
    return;
  const plat::HWND combo = item(kComboItem);
  const auto& items = m_info.m_items.validItems();
  if (items.empty()) return;
  const auto count = static_cast<std::int32_t>(items.size());
  const auto selected =
      static_cast<std::int32_t>(plat::SendMessage(combo, plat::CB_GETCURSEL, 0, 0));
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::int32_t step = 1; step <= count; ++step) {
    const std::int32_t at = ((selected < 0 ? -1 : selected) + step + count) % count;
    const std::string& text = items[static_cast<std::size_t>(at)].text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    if (std::toupper(static_cast<unsigned char>(text[first])) != wanted) continue;
    plat::SendMessage(combo, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(at), 0);
    markModified();
    return;
  }
}

void CEnumDisplayCtrl::arrow(int vk) {
  if (!buttonsShown() || buttons_.empty()) return;
  const bool back = vk == plat::VK_LEFT || vk == plat::VK_UP;
  const auto n = static_cast<std::int32_t>(buttons_.size());
  std::int32_t from = -1;
  for (std::int32_t i = 0; i < n; ++i) {
    const plat::HWND b = buttons_[static_cast<std::size_t>(i)]->m_hWnd;
    if (presentation_ == Presentation::Radio ? plat::SendMessage(b, plat::BM_GETCHECK, 0, 0) == 1
                                             : plat::GetFocus() == b)
      from = i;
  }
  if (from < 0) from = 0;
  const std::int32_t to = std::clamp(from + (back ? -1 : 1), 0, n - 1);
  const plat::HWND target = buttons_[static_cast<std::size_t>(to)]->m_hWnd;
  if (presentation_ == Presentation::Radio) {
    for (const auto& b : buttons_) plat::SendMessage(b->m_hWnd, plat::BM_SETCHECK, 0, 0);
    plat::SendMessage(target, plat::BM_SETCHECK, 1, 0);
    plat::SetFocus(target);
    m_info.EnterMenuObject(GetStatus());
    markModified();
  } else {
    plat::SetFocus(target);
  }
}

// --- texts, language, layout --------------------------------------------------------------------

HRESULT CEnumDisplayCtrl::SetLabel(std::string_view text) {
  label_.SetText(text.empty() ? std::string() : std::string(text) + ": ");
  redraw();
  return S_OK;
}

HRESULT CEnumDisplayCtrl::SetUnit(std::string_view unit) {
  if (unit == unitText_) return S_OK;
  unitText_ = unit;
  unit_.SetText(m_info.LocalizeText(unit));
  layoutCheck();
  redraw();
  return S_OK;
}

HRESULT CEnumDisplayCtrl::SetLabelRef(std::string_view ref) {
  std::string label, tooltip;
  if (!condLabels_.Lookup(ref, &label, &tooltip)) return S_OK;
  label_.SetText(label.empty() ? label : label + ": ");
  if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
  m_labelTooltip.SetTooltipText(tooltip);
  if (!layoutCheck()) redraw();
  return S_OK;
}

HRESULT CEnumDisplayCtrl::OnLanguageIDChange(plat::Unknown* presentation) {
  SetGuiModel(presentation);
  pressEnter_ = GetGuiLabel("toolInfoPressEnter");
  const auto parType = static_cast<guixml::ParType>(GetParType());
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  unit_.SetText(m_info.LocalizeText(unitText_));
  const HRESULT typeRead = GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterType(varId_, parType, presentation); });
  if (!validItems_.isEmpty())
    GuiFrameworkBase::Guarded([&] {
      return m_info.UpdateValidItems(validItems_, m_info.m_nConditionalAttribute == 2 ? 2 : 1);
    });
  if (typeRead == S_OK) fill(false, true);
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId_, labelRef_, legend_, parType, presentation); });
  GuiFrameworkBase::Guarded([&] { return m_info.PrepareParameterHelp(presentation); });
  if (m_info.m_bConditionalLabel) {
    GuiFrameworkBase::Guarded(
        [&] { return m_info.ReadConditionalLabels(varId_, presentation, condLabels_), S_OK; });
  } else {
    std::string application, command;
    guixml::AnchorType anchor{};
    m_info.GetHelpTexts(&application, &command, &anchor);
    label_.SetHelpLink(application, command, anchor, manager_.get());
    label_.SetText(m_info.m_strLabel.empty() ? std::string() : m_info.m_strLabel + ": ");
    std::string tooltip = m_info.m_strTooltip;
    if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
    m_labelTooltip.SetTooltipText(tooltip);
  }
  redeliver(shown_);
  layoutCheck();
  redraw();
  return S_OK;
}

HRESULT CEnumDisplayCtrl::SetLayout(std::int32_t l, std::int32_t v, std::int32_t u) {
  m_nAssignedDx[0] = l, m_nAssignedDx[1] = v, m_nAssignedDx[2] = u;
  if (!hWnd()) return S_OK;
  const plat::RECT value =
      GuiFrameworkBase::PlaceRowWindows(label_, unit_, item(kIconItem), l, v, u);
  HRESULT hr = S_OK;
  if (buttonsShown()) {
    for (const auto& b : buttons_) {
      const plat::RECT r = b->rect();
      b->Move(value.left, r.top, value.right, r.bottom);
      // The text form's text runs to the value's right edge: the value width the layout asks for
      // is the widest text with the arrow's reserve, which the text needs for its offset.
      if (b->isText())
        plat::MoveWindow(b->companion().m_hWnd, value.left + 20, r.top + 3,
                         std::max(0, value.width() - 20), r.height());
    }
    valueRect_.left = value.left, valueRect_.right = value.right;
  } else {
    const int id = presentation_ == Presentation::List       ? kListItem
                   : presentation_ == Presentation::ReadOnly ? kReadOnlyItem
                                                             : kComboItem;
    const plat::HWND window = item(id);
    plat::RECT r;
    if (!window || !plat::GetWindowRectInParent(window, &r) ||
        !plat::MoveWindow(window, value.left, r.top, value.width(), r.height()))
      hr = S_FALSE;
    else
      valueRect_ = plat::RECT{value.left, r.top, value.right, r.bottom};
  }
  return hr;
}

HRESULT CEnumDisplayCtrl::GetDimension(std::int32_t* label, std::int32_t* control,
                                       std::int32_t* unit, std::int32_t* dy) {
  if (!label || !control || !unit || !dy) return plat::E_POINTER;
  *label = m_nDimension[0], *control = m_nDimension[1], *unit = m_nDimension[2];
  *dy = m_nDimension[3];
  return S_OK;
}

HRESULT CEnumDisplayCtrl::DisplayActivation(std::int32_t active) {
  const bool was = active_;
  active_ = active != 0;
  if (active_ && !was) layoutCheck();
  return S_OK;
}

bool CEnumDisplayCtrl::layoutCheck() {
  if (!active_ || !hWnd()) return false;
  std::int32_t label = 0, control = 0, unit = 0, height = 0;
  GetMinDimension(&label, &control, &unit, &height);
  label_.GrowToTextSize(label, height);
  unit_.GrowToTextSize(unit, height);
  control = std::max(control, widestText_ + kArrowWidth + 6);
  height = std::max(height, buttonsShown() ? valueRect_.bottom
                                           : valueRect_.top + (presentation_ == Presentation::List
                                                                   ? valueRect_.height()
                                                                   : itemHeight_ + 4));
  const bool changed = GuiFrameworkBase::StoreRowDimension(m_nAssignedDx, m_nDimension, label,
                                                           control, unit, height);
  if (changed && m_pDisplayDlg) {
    const plat::ComPtr<contract::IBaseDisplayDlg> dialog = m_pDisplayDlg;
    dialog->LayoutDisplay();
    redraw();
  }
  return changed;
}

// --- messages -----------------------------------------------------------------------------------

bool CEnumDisplayCtrl::dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                     plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG: result = onInitDialog(); return true;
    case plat::WM_GETDLGCODE: result = plat::DLGC_WANTALLKEYS; return true;
    case plat::WM_CHAR:
      if (wParam == 13) {
        write();
        endModification();
      } else if (wParam == 27) {
        revert();
      } else if (std::isalpha(static_cast<int>(wParam & 0xFF))) {
        letter(static_cast<char>(wParam));
      }
      result = 0;
      return true;
    case plat::WM_KEYDOWN:
      if (wParam == plat::VK_LEFT || wParam == plat::VK_RIGHT || wParam == plat::VK_UP ||
          wParam == plat::VK_DOWN) {
        arrow(static_cast<int>(wParam));
        result = 0;
        return true;
      }
      return false;
    case plat::WM_SETFOCUS:
      if (!busy_) m_info.EnterMenuObject(GetStatus());
      return false;
    case plat::WM_KILLFOCUS: focusOut(static_cast<plat::HWND>(wParam)); return false;
    case plat::WM_COMMAND: {
      const int id = plat::LOWORD(wParam);
      const int code = plat::HIWORD(wParam);
      const auto sender = static_cast<plat::HWND>(lParam);
      if (id == kComboItem) {
        if (code == plat::CBN_SELCHANGE && !busy_) {
          if (confirmation_)
            markModified();
          else
            write();
        } else if (code == plat::CBN_DROPDOWN) {
          if (confirmation_) markModified();
          dropDownOpen_ = true;
        } else if (code == plat::CBN_CLOSEUP) {
          dropDownOpen_ = false;
          redraw();
        } else if (code == plat::CBN_SETFOCUS) {
          if (m_hWndCmd) plat::SendMessage(m_hWndCmd, WM_CTRL_CLICKED, 0, 0);
          if (!busy_) {
            NotifyCommandWindow(sender);
            m_info.EnterMenuObject(GetStatus());
          }
        } else if (code == plat::CBN_KILLFOCUS && !busy_) {
          revert();
          m_info.ExitMenuObject(GetStatus());
        }
        result = 0;
        return true;
      }
      if (id == kListItem) {
        if (code == plat::LBN_SELCHANGE && !busy_) markModified();
        if (code == plat::LBN_SETFOCUS && !busy_) {
          NotifyCommandWindow(sender);
          m_info.EnterMenuObject(GetStatus());
        }
        if (code == plat::LBN_KILLFOCUS && !busy_) {
          revert();
          m_info.ExitMenuObject(GetStatus());
        }
        result = 0;
        return true;
      }
      for (const auto& b : buttons_) {
        if (b->m_hWnd != sender) continue;
        if (code == plat::BN_CLICKED && !busy_) {
          m_info.EnterMenuObject(GetStatus());
          markModified();
          if (!confirmation_)
            write();  // the selection stays modified until Enter, Escape or focus out
        } else if (code == plat::BN_SETFOCUS) {
          NotifyCommandWindow(sender);
        } else if (code == plat::BN_KILLFOCUS) {
          const plat::HWND focus = plat::GetFocus();
          if (!focus || (focus != hWnd() && !plat::IsChild(hWnd(), focus))) focusOut(focus);
        }
        result = 0;
        return true;
      }
      return false;
    }
    case plat::WM_SIZE:
      if (balloonShown_) GuiFrameworkBase::MoveBalloonToIcon(*this, item(kIconItem));
      return false;
    case plat::WM_SETCURSOR:
    case plat::WM_TIMER:
    case plat::WM_MOUSEMOVE:
    case GuiFrameworkBase::WM_KW_LINKPOINTER: {
      bool handled = true;
      result = OnToolTipMessage(msg, wParam, lParam, handled);
      return handled;
    }
    default: return false;
  }
}

plat::LRESULT CEnumDisplayCtrl::onInitDialog() {
  const plat::HWND h = hWnd();
  const std::uint32_t font = GetDefaultFont(h);
  combo_.m_hWndNotify = h;
  combo_.SubclassWindow(item(kComboItem));
  list_.m_hWndNotify = h;
  list_.SubclassWindow(item(kListItem));
  for (const int id : {kComboItem, kListItem, kReadOnlyItem})
    plat::SendMessage(item(id), plat::WM_SETFONT, font, plat::TRUE);
  m_bWindowReady = 1;
  m_stateIcon.SubclassWindow(item(kIconItem));
  plat::RECT icon;
  plat::GetClientRect(item(kIconItem), &icon);
  CKWDtmBase::SetDefIcondx(icon.width());
  unit_.Create(h, font, kUnitItem, 0);
  label_.Create(h, font, kLabelItem, 0);
  m_labelTooltip.Attach(item(kLabelItem), h);
  m_stateTooltip.Attach(item(kIconItem), h);
  GetMinDimension(&m_nDimension[0], &m_nDimension[1], &m_nDimension[2], &m_nDimension[3]);
  UpdateState(0);
  return plat::TRUE;
}

}  // namespace CRVH__000DtmEnumDisplayCtrl
