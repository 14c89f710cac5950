#include "guifw/staticdisplay/src/static_display_ctrl.h"

#include <algorithm>

#include "guifw/base/control_server.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/staticdisplay/src/static_template.h"
#include "platform/com/classes.h"
#include "platform/ui/common_controls.h"

namespace CRVH__000DtmStaticDisplayCtrl {

using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using plat::S_FALSE;
using plat::S_OK;

namespace {

constexpr plat::ResourceEntry kResources[] = {plat::dialogResource(kStaticDialog, kStaticTemplate)};

// A tooltip asking for its text (TTN_GETDISPINFOW): answered as handled.
constexpr plat::UINT kTooltipTextRequest = static_cast<plat::UINT>(-530);

// A value's low 32 bits as the automation reads a whole number (false when it holds none).
bool ValueBits(const Variant& value, std::uint32_t* bits) {
  try {
    *bits = static_cast<std::uint32_t>(value.toI8());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

plat::HINSTANCE StaticLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

GuiFrameworkBase::LibraryShare& StaticLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

CStaticDisplayCtrl::Observation::Observation(sdk::enumSDKStdAttributeObserver attribute)
    : link(StaticLibraryShare(), attribute) {}

CStaticDisplayCtrl::CStaticDisplayCtrl()
    : ControlFaces(StaticLibraryInstance(), kStaticDialog),
      CRangeDisplayCtrl(StaticLibraryShare(), *this) {
  statusVarObs_.link.SetObserverHandle(0, kStatusVariableObserver);
  statusVarObs_.link.SetObserverHandle(1, kStatusVariableObserver);
  communicationObs_.link.SetObserverHandle(0, kCommunicationObserver);
  communicationObs_.link.SetObserverHandle(1, kCommunicationObserver);
}

CStaticDisplayCtrl::~CStaticDisplayCtrl() {
  for (plat::HGDIOBJ* object : {&headerBrush_, &headerLabelFont_, &headlineFont_})
    if (*object) plat::DeleteObject(*object), *object = 0;
  ReleaseDefaultFont();
}

bool CStaticDisplayCtrl::isLed() const {
  const std::int32_t kind = GetControlType();
  return (kind == contract::CONTROL_LED || kind == contract::CONTROL_LED_HANDLING) &&
         !deviceStatus_;
}
bool CStaticDisplayCtrl::isHeadline() const {
  return GetControlType() == contract::CONTROL_HEADLINE;
}
bool CStaticDisplayCtrl::isConstantItem() const {
  return GetParType() == guixml::PAR_META || GetParType() == guixml::PAR_HEADLINE;
}

std::string CStaticDisplayCtrl::labelShown(std::string_view label) const {
  if (label.empty() || isLed() || isHeadline()) return std::string(label);
  return std::string(label) + ": ";
}

// --- the members the base answers ---------------------------------------------------------------

HRESULT CStaticDisplayCtrl::GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) {
  return CBaseDisplayCtrl::GetType(p, v, c);
}
HRESULT CStaticDisplayCtrl::GetSize(std::int32_t* dx, std::int32_t* dy) {
  return CBaseDisplayCtrl::GetSize(dx, dy);
}
HRESULT CStaticDisplayCtrl::SetType(std::int32_t p, std::int32_t v, std::int32_t c) {
  SetParType(p), SetVarType(v), SetControlType(c);
  return S_OK;
}
HRESULT CStaticDisplayCtrl::CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u,
                                            std::int32_t* x, std::int32_t* ux, std::int32_t* w) {
  return CBaseDisplayCtrl::CalculateLayout(l, c, u, x, ux, w);
}
HRESULT CStaticDisplayCtrl::Display() { return CBaseDisplayCtrl::Display(); }
HRESULT CStaticDisplayCtrl::SetCmdHandler(std::int32_t h) {
  return CBaseDisplayCtrl::SetCmdHandler(h);
}
HRESULT CStaticDisplayCtrl::SetHandlingType(const Variant& v) {
  return CBaseDisplayCtrl::SetHandlingType(v);
}
HRESULT CStaticDisplayCtrl::SetBaseDisplayDlg(plat::Unknown* dialog) {
  return CBaseDisplayCtrl::SetBaseDisplayDlg(dialog);
}
HRESULT CStaticDisplayCtrl::SetStatePosition(std::int32_t position) {
  statePosition_ = position;
  return S_OK;
}
HRESULT CStaticDisplayCtrl::SetStatusVarRef(std::string_view ref) {
  statusVarRef_ = ref;
  statusVarSet_ = !statusVarRef_.empty();
  return S_OK;
}
HRESULT CStaticDisplayCtrl::SetIsDeviceStatus(std::int32_t v) {
  deviceStatus_ = v != 0;
  return S_OK;
}
HRESULT CStaticDisplayCtrl::GetIsDeviceStatus(std::int32_t* v) {
  if (!v) return plat::E_POINTER;
  *v = deviceStatus_ ? 1 : 0;
  return S_OK;
}
HRESULT CStaticDisplayCtrl::SetFunctionID(std::int32_t id) {
  functionId_ = id;
  return S_OK;
}
HRESULT CStaticDisplayCtrl::SetModuleID(std::string_view id) {
  moduleId_ = id;
  return S_OK;
}
HRESULT CStaticDisplayCtrl::GetPossibleCursorWindow(std::int32_t* h) {
  if (h) *h = 0;
  return S_OK;
}
HRESULT CStaticDisplayCtrl::SetDDMenuID(plat::Unknown* menu, std::string_view menuId,
                                        std::int32_t slot) {
  return GuiFrameworkBase::Guarded([&] { return m_info.SetDDMenuID(menu, menuId, slot); });
}
HRESULT CStaticDisplayCtrl::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IStaticDisplayCtrl::iid || riid == contract::IBaseDisplayCtrl::iid ||
                 riid == contract::IBaseAttributes::iid || riid == contract::IBaseRange::iid
             ? S_OK
             : S_FALSE;
}

void CStaticDisplayCtrl::ReadProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::ReadExtentProperties(*this, bag);
}
void CStaticDisplayCtrl::WriteProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::WriteExtentProperties(*this, bag);
}

// --- building the control -----------------------------------------------------------------------

HRESULT CStaticDisplayCtrl::makeCallback(Observation& o, Setter setter,
                                         std::string_view variableId) {
  const std::string_view progId =
      setter == Setter::Unit ? lib::kStaticUnitCallbackProgId : lib::kStaticStatusCallbackProgId;
  plat::ComPtr<plat::Unknown> made;
  const HRESULT hr = GuiFrameworkBase::CreateByProgId(progId, made);
  if (plat::failed(hr)) return hr;
  plat::Unknown* self = static_cast<lib::IStaticDisplayCtrl*>(this);
  if (setter == Setter::Unit) {
    const auto unit = plat::query<lib::IStaticUnitCallback>(made);
    if (!unit) return plat::E_NOINTERFACE;
    unit->SetUnitWindow(self);
  } else {
    const auto status = plat::query<lib::IStaticStatusCallback>(made);
    if (!status) return plat::E_NOINTERFACE;
    switch (setter) {
      case Setter::Ranges: status->SetRangesWindow(self); break;
      case Setter::Status: status->SetStatusWindow(self); break;
      case Setter::Format: status->SetFormatWindow(self); break;
      case Setter::LabelRef: status->SetLabelRefWindow(self); break;
      case Setter::Enum: status->SetEnumWindow(self); break;
      case Setter::ExtEnum: status->SetExtEnumWindow(self); break;
      case Setter::Validity: status->SetValidityWindow(self, variableId); break;
      case Setter::Handling: status->SetTransparentObserverWindow(self, 0); break;
      default: break;
    }
  }
  o.callback = made;
  o.setter = setter;
  return hr;
}

void CStaticDisplayCtrl::attachCallback(Observation& o, std::string_view name,
                                        sdk::ISDKManager* manager) {
  const auto callback = plat::query<sdk::ISDKObserverCallback>(o.callback);
  if (callback) o.link.Attach(name, manager, callback.get(), GetStatus());
}

void CStaticDisplayCtrl::releaseCallback(Observation& o) {
  if (!o.callback) return;
  if (o.setter == Setter::Unit) {
    if (const auto unit = plat::query<lib::IStaticUnitCallback>(o.callback))
      unit->SetUnitWindow(nullptr);
  } else if (const auto status = plat::query<lib::IStaticStatusCallback>(o.callback)) {
    switch (o.setter) {
      case Setter::Ranges: status->SetRangesWindow(nullptr); break;
      case Setter::Status: status->SetStatusWindow(nullptr); break;
      case Setter::Format: status->SetFormatWindow(nullptr); break;
      case Setter::LabelRef: status->SetLabelRefWindow(nullptr); break;
      case Setter::Enum: status->SetEnumWindow(nullptr); break;
      case Setter::ExtEnum: status->SetExtEnumWindow(nullptr); break;
      case Setter::Validity: status->SetValidityWindow(nullptr, ""); break;
      case Setter::Handling: status->SetTransparentObserverWindow(nullptr, 0); break;
      default: break;
    }
  }
  o.callback = nullptr;
  o.setter = Setter::None;
}

void CStaticDisplayCtrl::attachAll(std::string_view varId, sdk::ISDKManager* manager,
                                   HRESULT& lastCreation) {
  const std::int32_t slot = GetStatus();
  auto* self = static_cast<sdk::ISDKObserverCallback*>(this);
  // 1. the value, the control itself.
  m_info.SetObserverHandle(slot, kValueObserver);
  m_info.Attach(varId, manager, self, slot);
  // 2. to 4. unit, ranges and status; the status falls back to the plain status once.
  const auto withCallback = [&](Observation& o, Setter setter, std::string_view name) {
    lastCreation = makeCallback(o, setter, varId);
    if (plat::failed(lastCreation)) return false;
    attachCallback(o, name, manager);
    return true;
  };
  withCallback(unitObs_, Setter::Unit, varId);
  withCallback(rangesObs_, Setter::Ranges, varId);
  lastCreation = makeCallback(statusObs_, Setter::Status, varId);
  if (!plat::failed(lastCreation)) {
    const auto callback = plat::query<sdk::ISDKObserverCallback>(statusObs_.callback);
    if (callback && plat::failed(statusObs_.link.Attach(varId, manager, callback.get(), slot))) {
      statusObs_.link.setAttribute(sdk::sdkAOStatus);
      statusObs_.link.Attach(varId, manager, callback.get(), slot);
    }
  }
  // 5. to 7. conditional format, label and valid items.
  if (m_info.m_bConditionalFormat) withCallback(formatObs_, Setter::Format, varId);
  if (m_info.m_bConditionalLabel) withCallback(labelRefObs_, Setter::LabelRef, varId);
  if (m_info.m_nConditionalAttribute == 1) withCallback(enumObs_, Setter::Enum, varId);
  if (m_info.m_nConditionalAttribute == 2) withCallback(extEnumObs_, Setter::ExtEnum, varId);
  // 8. and 9. the status variable and the communication status, the control itself.
  if (statusVarSet_) statusVarObs_.link.Attach(statusVarRef_, manager, self, slot);
  if (inHeader_ && header_.communicationStatus && deviceStatus_)
    communicationObs_.link.Attach(kLastCommunicationStatus, manager, self, slot);
  // 10. and 11. validity in the header, the handling of an LED that shows it.
  if (inHeader_) withCallback(validityObs_, Setter::Validity, varId);
  if (GetControlType() == contract::CONTROL_LED_HANDLING && !handlingObs_.callback)
    withCallback(handlingObs_, Setter::Handling, statusVarSet_ ? statusVarRef_ : varId);
}

HRESULT CStaticDisplayCtrl::SetVariableInfo(std::string_view varId, std::string_view labelRef,
                                            std::string_view legend, std::int32_t, std::string_view,
                                            std::string_view, plat::Unknown* presentation,
                                            plat::Unknown* manager, plat::Unknown* processing,
                                            std::int32_t status) {
  // 1. and 2.
  attached_ = true;
  m_bVariableBound = 1;
  SetGuiModel(presentation);
  varId_ = varId, labelRef_ = labelRef, legend_ = legend;
  manager_ = manager;
  if (hWnd()) plat::SetWindowText(hWnd(), varId);
  // 3. and 4. the value window.
  if (hWnd()) {
    if (inHeader_) {
      const plat::HWND framed = item(kValueItem), flat = item(kFlatValueItem);
      plat::ShowWindow(framed, plat::SW_HIDE);
      plat::EnableWindow(framed, false);
      plat::SetWindowLongPtr(flat, plat::GWL_STYLE,
                             (plat::GetWindowLongPtr(flat, plat::GWL_STYLE) & ~plat::SS_TYPEMASK) |
                                 plat::SS_LEFTNOWORDWRAP);
      plat::EnableWindow(flat, true);
      plat::ShowWindow(flat, plat::SW_SHOWNA);
      valueWnd_ = flat;
    } else if (valueWnd_) {
      plat::RECT r;
      plat::GetWindowRectInParent(valueWnd_, &r);
      plat::MoveWindow(valueWnd_, r.left, r.top - 1, r.width(), r.height());
    }
    if (isLed() && valueWnd_) plat::ShowWindow(valueWnd_, plat::SW_HIDE);
    // 5.
    if (valueWnd_)
      plat::SendMessage(valueWnd_, plat::WM_SETFONT, GetDefaultFont(hWnd()), plat::TRUE);
  }
  SetStatus(status);
  SetText("");
  // 6. the description's data type and texts.
  const auto parType = static_cast<guixml::ParType>(GetParType());
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterDatatype(varId, parType, presentation); });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId, labelRef, legend, parType, presentation); });
  // 7. the header's settings and menu.
  auto* model = GetGuiModel();
  if (inHeader_) {
    readHeaderSettings(model, false);
    SetDDMenuID(nullptr, header_.menuName, GetStatus());
  }
  // 8. and 9. help, type, label and tooltip.
  GuiFrameworkBase::Guarded([&] { return m_info.PrepareParameterHelp(presentation); });
  GuiFrameworkBase::Guarded([&] { return m_info.ReadParameterType(varId, parType, presentation); });
  std::string application, command;
  guixml::AnchorType anchor{};
  m_info.GetHelpTexts(&application, &command, &anchor);
  if (isHeadline())
    applyHeadlineLook();
  else
    label_.SetHelpLink(application, command, anchor, manager);
  std::string tooltip = m_info.m_strTooltip;
  if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
  m_labelTooltip.SetTooltipText(tooltip);
  // 10. format and conditional labels.
  const HRESULT formatRead = GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterFormat(varId, parType, presentation); });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadConditionalLabels(varId, presentation, condLabels_), S_OK; });
  // 11. the label.
  if (isHeadline()) {
    label_.SetText(m_info.m_strLabel);
    if (hWnd()) plat::ShowWindow(item(kIconItem), plat::SW_HIDE);
  } else {
    label_.SetText(m_info.m_strLabel.empty() ? " " : labelShown(m_info.m_strLabel));
  }
  // 12. the longest text and the data type.
  if (!plat::failed(formatRead)) {
    const std::int32_t bits = m_info.m_nSizeInBit;
    m_range.m_nMaxTextLength =
        m_info.m_eVarType == guixml::TYPE_DD_VISIBLE_STR_PACKED ? bits / 6 : bits / 8;
    SetVarType(m_info.m_eVarType);
  }
  SetTypeBounds(m_info.m_eVarType);
  // 13. a constant item shows the description's text.
  if (isConstantItem()) {
    lastValue_ = Variant(m_info.m_strValue);
    SetText(m_info.m_strValue);
    return formatRead;
  }
  // 14. the observations.
  HRESULT lastCreation = S_OK;
  const auto sdkManager = plat::query<sdk::ISDKManager>(manager);
  attachAll(varId, sdkManager.get(), lastCreation);
  // 15.
  GuiFrameworkBase::Guarded([&] { return m_info.SetDDProcessing(processing); });
  measure();
  return lastCreation;
}

HRESULT CStaticDisplayCtrl::EnableObservers(std::int32_t) {
  if (!attached_) return S_OK;
  const std::int32_t slot = GetStatus();
  m_info.SelectSlot(slot);
  for (Observation* o : {&unitObs_, &rangesObs_, &statusObs_, &enumObs_, &extEnumObs_, &formatObs_,
                         &labelRefObs_, &validityObs_})
    o->link.SelectSlot(slot);
  if (GetControlType() == contract::CONTROL_LED_HANDLING) handlingObs_.link.SelectSlot(slot);
  if (statusVarSet_) statusVarObs_.link.SelectSlot(slot);
  if (header_.communicationStatus) communicationObs_.link.SelectSlot(slot);
  redraw();
  return S_OK;
}

HRESULT CStaticDisplayCtrl::Disconnect() {
  attached_ = false;
  m_bVariableBound = 0;
  m_info.DetachAll();
  unitObs_.link.DetachAll();
  rangesObs_.link.DetachAll();
  releaseCallback(rangesObs_);
  statusObs_.link.DetachAll();
  for (Observation* o : {&formatObs_, &enumObs_, &extEnumObs_, &labelRefObs_, &statusVarObs_,
                         &communicationObs_, &validityObs_, &handlingObs_})
    o->link.DetachAll();
  for (Observation* o : {&unitObs_, &statusObs_, &formatObs_, &enumObs_, &extEnumObs_,
                         &labelRefObs_, &validityObs_, &handlingObs_})
    releaseCallback(*o);
  m_pDisplayDlg = nullptr;
  manager_ = nullptr;
  return S_OK;
}

// --- texts --------------------------------------------------------------------------------------

HRESULT CStaticDisplayCtrl::SetText(std::string_view text) {
  if (!valueWnd_) return S_OK;
  const std::size_t start = text.find_first_not_of(" \t\r\n\v\f");
  const std::string_view trimmed = start == std::string_view::npos ? "" : text.substr(start);
  std::string shown;
  if (!trimmed.empty()) shown = " ";
  for (const char c : trimmed) {
    shown += c;
    if (c == '&') shown += '&';
  }
  plat::SetWindowText(valueWnd_, shown);
  if (valueTextSurelyFits(shown))
    dimensionStale_ = true;
  else
    measureAndRequestLayout();
  return S_OK;
}

HRESULT CStaticDisplayCtrl::SetLabel(std::string_view text) {
  label_.SetText(labelShown(text));
  measureAndRequestLayout();
  return S_OK;
}

HRESULT CStaticDisplayCtrl::SetUnit(std::string_view unit) {
  if (unit == unitText_) return S_OK;
  unitText_ = unit;
  unit_.SetText(m_info.LocalizeText(unit));
  measureAndRequestLayout();
  redraw();
  return S_OK;
}

HRESULT CStaticDisplayCtrl::SetLabelRef(std::string_view ref) {
  std::string label, tooltip;
  if (!condLabels_.Lookup(ref, &label, &tooltip)) return S_OK;
  label_.SetText(labelShown(label));
  if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
  m_labelTooltip.SetTooltipText(tooltip);
  if (!measureAndRequestLayout()) redraw();
  return S_OK;
}

HRESULT CStaticDisplayCtrl::SetFormat(std::string_view format) {
  m_info.m_strFormat = format;
  if (valueShown_) {
    std::string text;
    m_info.GetValueText(&text, lastValue_);
    lastValueText_ = text;
    SetText(text);
  }
  redraw();
  return S_OK;
}

HRESULT CStaticDisplayCtrl::OnLanguageIDChange(plat::Unknown* presentation) {
  SetGuiModel(presentation);
  const auto parType = static_cast<guixml::ParType>(GetParType());
  // 1.
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId_, labelRef_, legend_, parType, presentation); });
  // 2.
  if (inHeader_) {
    header_.menuName = headerMenuName(GetGuiModel());
    SetDDMenuID(nullptr, header_.menuName, GetStatus());
  }
  // 3.
  GuiFrameworkBase::Guarded([&] { return m_info.PrepareParameterHelp(presentation); });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterType(varId_, parType, presentation); });
  std::string application, command;
  guixml::AnchorType anchor{};
  m_info.GetHelpTexts(&application, &command, &anchor);
  // 4.
  if (m_info.m_bConditionalLabel) {
    GuiFrameworkBase::Guarded(
        [&] { return m_info.ReadConditionalLabels(varId_, presentation, condLabels_), S_OK; });
    SetLabelRef("");
  } else {
    if (isHeadline()) {
      label_.SetText(m_info.m_strLabel);
      applyHeadlineLook();
    } else {
      label_.SetHelpLink(application, command, anchor, manager_.get());
      label_.SetText(m_info.m_strLabel.empty() ? " " : labelShown(m_info.m_strLabel));
    }
    std::string tooltip = m_info.m_strTooltip;
    if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
    m_labelTooltip.SetTooltipText(tooltip);
  }
  // 5. and 6. A constant item shows the description's new text; an observed one formats its
  // last value in the new language.
  if (isConstantItem()) {
    lastValue_ = Variant(m_info.m_strValue);
    SetText(m_info.m_strValue);
    if (parType == guixml::PAR_META) SetUnit("");
  } else {
    Update(kValueObserver, Variant(lastValue_));
  }
  // 7.
  measureAndRequestLayout();
  redraw();
  return S_OK;
}

// --- attributes ---------------------------------------------------------------------------------

HRESULT CStaticDisplayCtrl::SetValidEnumItems(const Variant& items) {
  // A list of texts names the items as "value:DD string"; any other list gives their values.
  const bool named = items.isArray() && (items.vt() & ~plat::VT_ARRAY) == plat::VT_BSTR;
  const HRESULT hr =
      GuiFrameworkBase::Guarded([&] { return m_info.UpdateValidItems(items, named ? 2 : 1); });
  if (hr != S_OK) return S_FALSE;
  Update(kValueObserver, Variant(lastValue_));
  return S_OK;
}

HRESULT CStaticDisplayCtrl::SetExtValidEnumItems(const Variant& items) {
  return SetValidEnumItems(items);
}

HRESULT CStaticDisplayCtrl::SetRange(const Variant& ranges) {
  CRangeDisplayCtrl::SetRange(ranges);
  rangeCheck_ = true;
  if (!valueShown_) return S_OK;
  std::string text;
  const HRESULT hr = m_info.GetValueText(&text, lastValue_);
  markInvalid(hr != S_OK || !checkShown(lastValue_, text));
  return S_OK;
}

bool CStaticDisplayCtrl::checkShown(const Variant& value, const std::string& text) const {
  return CheckShownValue(value, text, m_range.m_nMaxTextLength);
}

void CStaticDisplayCtrl::markInvalid(bool invalid) {
  if (invalid && !invalid_) {
    invalid_ = true;
    showState(15);
  } else if (!invalid && invalid_) {
    invalid_ = false;
    showState(99);
  }
}

HRESULT CStaticDisplayCtrl::SetState(const Variant& state) {
  showState(ParseState(&m_info, state));
  return S_OK;
}

HRESULT CStaticDisplayCtrl::SetTransparentObserver(std::int32_t, const Variant& value) {
  std::uint32_t bits = 0;
  if (!ValueBits(value, &bits)) return S_OK;
  const std::int32_t code = (bits & 3) == 3 ? 13 : (bits & 1) ? 14 : (bits & 2) ? 12 : 10;
  if (GetControlType() == contract::CONTROL_LED_HANDLING) {
    setIconState(code);
    redraw();
  } else {
    showState(code);
  }
  return S_OK;
}

// --- updates ------------------------------------------------------------------------------------

HRESULT CStaticDisplayCtrl::Update(sdk::SDKHANDLE observer, const Variant& value) {
  switch (observer) {
    case kValueObserver: valueUpdate(value); break;
    case kStatusVariableObserver: statusVariableUpdate(value); break;
    case kCommunicationObserver: communicationUpdate(value); break;
    default: break;
  }
  return S_OK;
}

void CStaticDisplayCtrl::valueUpdate(const Variant& value) {
  lastValue_ = value;
  if (!m_bWindowReady) return;
  if (isLed()) {
    std::uint32_t bits = 0;
    const std::optional<std::uint32_t> led =
        ValueBits(value, &bits) ? std::optional<std::uint32_t>(bits) : std::nullopt;
    if (!ledFirst_ && led == ledValue_) return;
    ledFirst_ = false;
    ledValue_ = led;
    const std::int32_t code = !led || *led > 3 ? 10 : 11 + static_cast<std::int32_t>(*led);
    storedState_ = code;
    if (GetControlType() != contract::CONTROL_LED_HANDLING) setIconState(code);
    redraw();
    return;
  }
  if (deviceStatus_ && !statusVarSet_ && GetControlType() != contract::CONTROL_LED_HANDLING) {
    std::int32_t code = 0;
    if (GuiFrameworkBase::Guarded([&] { return m_info.GetValueState(value, &code); }) == S_OK)
      showState(code);
  }
  std::string text;
  const bool formatted =
      GuiFrameworkBase::Guarded([&] { return m_info.GetValueText(&text, value); }) == S_OK;
  if (valueShown_ && text == lastValueText_) return;
  lastValueText_ = text;
  valueShown_ = true;
  if (!formatted) {
    text.clear();
    markInvalid(true);
  } else if (rangeCheck_) {
    const bool passes = checkShown(value, text);
    if (passes) {
      invalid_ = false;
      showState(99);
    } else {
      invalid_ = true;
      showState(15);
    }
  } else {
    markInvalid(false);
  }
  SetText(text);
}

void CStaticDisplayCtrl::statusVariableUpdate(const Variant& value) {
  if (!deviceStatus_ || GetControlType() == contract::CONTROL_LED_HANDLING) return;
  if (value.isString()) {
    showState(value.str().empty() ? 12 : 14);
    return;
  }
  std::uint32_t bits = 0;
  if (!ValueBits(value, &bits)) return;
  showState(bits == 0 ? 12 : 14);
}

void CStaticDisplayCtrl::communicationUpdate(const Variant& value) {
  if (!header_.communicationStatus || !inHeader_ || !deviceStatus_) return;
  std::uint32_t bits = 0;
  if (!ValueBits(value, &bits)) return;
  const bool error = bits == 0xFFFFFFFDu || bits == 0xFFFFFFFCu;
  if (error == communicationError_) return;
  communicationError_ = error;
  if (valueWnd_) plat::ShowWindow(valueWnd_, error ? plat::SW_HIDE : plat::SW_SHOWNA);
  showState(99);
}

// --- the state display --------------------------------------------------------------------------

void CStaticDisplayCtrl::showState(std::int32_t code) {
  if (isLed() || isHeadline()) return;
  const std::int32_t previous = storedState_;
  if (inHeader_) {
    const plat::HWND icon = hWnd() ? item(kIconItem) : 0;
    if (!deviceStatus_) {
      if (icon) plat::ShowWindow(icon, plat::SW_HIDE);
    } else {
      if (icon) plat::ShowWindow(icon, plat::SW_SHOWNA);
      if (code == 0 || code == 12 || code == 13 || code == 14)
        storedState_ = code;
      else if (code == 99)
        code = storedState_;
      else
        return;
    }
  } else if (code < 15) {
    storedState_ = code;
  } else if (code == 99) {
    code = storedState_;
  } else if (code > 17) {
    storedState_ = code;
  }
  if ((code == 6 || code == 7) && GetStatus() == 0) {
    if (previous == 6 || previous == 7) return;
    code = 5;
  }
  if (invalid_) {
    if (code == 1 || code == 8 || code == 9) {
    } else if (code == 0 || (code >= 2 && code <= 7) || (code >= 10 && code <= 17) || code == 99) {
      code = 15;
    } else {
      code = 14;
    }
  }
  if (header_.communicationStatus && communicationError_) code = 8;
  setIconState(code);
  redraw();
}

void CStaticDisplayCtrl::setIconState(std::int32_t code) {
  m_stateIcon.SetState(code);
  if (m_stateIcon.m_hWnd) plat::InvalidateRect(m_stateIcon.m_hWnd, nullptr);
}

void CStaticDisplayCtrl::redraw() {
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
}

// --- messages -----------------------------------------------------------------------------------

bool CStaticDisplayCtrl::dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                       plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_CTLCOLORDLG:
      if (!headerBrush_) return false;
      result = static_cast<plat::LRESULT>(headerBrush_);
      return true;
    case plat::WM_CTLCOLORSTATIC:
      if (!headerBrush_) return false;
      plat::SetBkColor(static_cast<plat::HDC>(wParam), header_.backgroundColor);
      result = static_cast<plat::LRESULT>(headerBrush_);
      return true;
    case plat::WM_INITDIALOG: result = onInitDialog(); return true;
    case plat::WM_NOTIFY: {
      const auto* header = reinterpret_cast<const plat::NMHDR*>(lParam);
      if (!header || header->code != kTooltipTextRequest) return false;
      result = 0;
      return true;
    }
    case plat::WM_CHAR: result = wParam == 9 || wParam == 13 ? 1 : 0; return true;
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

plat::LRESULT CStaticDisplayCtrl::onInitDialog() {
  const plat::HWND h = hWnd();
  m_bWindowReady = 1;
  valueWnd_ = item(kValueItem);
  plat::RECT value;
  plat::GetWindowRectInParent(valueWnd_, &value);
  defaultValueSize_ = plat::SIZE{value.width(), value.height()};
  m_stateIcon.SubclassWindow(item(kIconItem));
  setIconState(0);
  plat::RECT icon;
  plat::GetClientRect(item(kIconItem), &icon);
  CKWDtmBase::SetDefIcondx(icon.width());
  const std::uint32_t font = GetDefaultFont(h);
  unit_.Create(h, font, kUnitItem, 0);
  label_.Create(h, font, kLabelItem, 0);
  m_labelTooltip.Attach(item(kLabelItem), h);
  m_stateTooltip.Attach(item(kIconItem), h);
  return plat::TRUE;
}

}  // namespace CRVH__000DtmStaticDisplayCtrl
