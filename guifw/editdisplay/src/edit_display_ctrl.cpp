#include "guifw/editdisplay/src/edit_display_ctrl.h"

#include <algorithm>

#include "guifw/base/control_server.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/editdisplay/src/edit_template.h"
#include "guifw/staticdisplay/static_display.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_router.h"
#include "platform/ui/resources.h"

namespace CRVH__000DtmEditDisplayCtrl {

using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using plat::S_FALSE;
using plat::S_OK;
namespace statics = CRVH__000DTMSTATICDISPLAYCTRLLib;

namespace {

constexpr plat::ResourceEntry kResources[] = {plat::dialogResource(kEditDialog, kEditTemplate)};
constexpr plat::UINT kIconExclamation = 0x30;  // MB_ICONEXCLAMATION
constexpr plat::UINT kSimpleBeep = 0xFFFFFFFF;

// Which setter an attribute's callback is given the control with.
enum Setter { kRangesSetter, kUnitSetter, kStatusSetter, kFormatSetter, kLabelRefSetter };

std::string trimmed(std::string_view text) {
  const std::size_t a = text.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const std::size_t b = text.find_last_not_of(' ');
  return std::string(text.substr(a, b - a + 1));
}

}  // namespace

plat::HINSTANCE EditLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

GuiFrameworkBase::LibraryShare& EditLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

CEditDisplayCtrl::Observation::Observation(sdk::enumSDKStdAttributeObserver attribute)
    : link(EditLibraryShare(), attribute) {}

CEditDisplayCtrl::CEditDisplayCtrl()
    : CRowDisplayFaces(EditLibraryInstance(), kEditDialog, EditLibraryShare()) {}

CEditDisplayCtrl::~CEditDisplayCtrl() { ReleaseDefaultFont(); }

// --- the members the base answers ---------------------------------------------------------------

HRESULT CEditDisplayCtrl::SetType(std::int32_t p, std::int32_t v, std::int32_t c) {
  SetParType(p), SetVarType(v), SetControlType(c);
  redraw();
  return S_OK;
}
HRESULT CEditDisplayCtrl::CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u,
                                          std::int32_t* x, std::int32_t* ux, std::int32_t* w) {
  const HRESULT hr = CBaseDisplayCtrl::CalculateLayout(l, c, u, x, ux, w);
  plat::RECT r;
  label_.GetRect(&r);
  return hr;
}
HRESULT CEditDisplayCtrl::SetBaseDisplayDlg(plat::Unknown* dialog) {
  if (dialog) {
    plat::ComPtr<contract::IBaseDisplayDlg> asked;
    const HRESULT hr = dialog->QueryInterface(contract::IBaseDisplayDlg::iid, asked.putVoid());
    if (plat::failed(hr) && hr != plat::E_NOINTERFACE) return hr;
  }
  CBaseDisplayCtrl::SetBaseDisplayDlg(dialog);
  if (const plat::HWND field = hWnd() ? item(kEditItem) : 0)
    plat::SetWindowLongPtr(field, plat::GWL_STYLE,
                           plat::GetWindowLongPtr(field, plat::GWL_STYLE) | plat::WS_TABSTOP);
  return S_OK;
}
HRESULT CEditDisplayCtrl::SetDisplayConfirmation(std::int16_t on) {
  confirmation_ = on != 0;
  return S_OK;
}
HRESULT CEditDisplayCtrl::SetModuleID(std::string_view id) {
  moduleId_ = id;
  return S_OK;
}
HRESULT CEditDisplayCtrl::GetPossibleCursorWindow(std::int32_t* h) {
  if (!h) return S_OK;
  *h = !readOnly() && hWnd() ? static_cast<std::int32_t>(item(kEditItem)) : 0;
  return S_OK;
}
HRESULT CEditDisplayCtrl::SetDDMenuID(plat::Unknown* menu, std::string_view menuId,
                                      std::int32_t slot) {
  return GuiFrameworkBase::Guarded([&] { return m_info.SetDDMenuID(menu, menuId, slot); });
}
HRESULT CEditDisplayCtrl::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IEditDisplayCtrl::iid || riid == contract::IBaseDisplayCtrl::iid ||
                 riid == contract::IBaseRange::iid
             ? S_OK
             : S_FALSE;
}

bool CEditDisplayCtrl::readOnly() const { return GetHandlingFlag() == guixml::kREADONLY; }
bool CEditDisplayCtrl::numericText() const {
  const std::int32_t t = m_info.m_eVarType;
  return t != guixml::TYPE_DD_VISIBLE_STR && t != guixml::TYPE_DD_VISIBLE_STR_PACKED &&
         t != guixml::TYPE_DD_PASSWORD;
}
plat::HWND CEditDisplayCtrl::valueWindow() const {
  return item(readOnly() ? kReadOnlyItem : kEditItem);
}
void CEditDisplayCtrl::redraw() {
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
}

// --- building the control -----------------------------------------------------------------------

void CEditDisplayCtrl::attach(Observation& o, std::string_view progId, std::string_view varId,
                              sdk::ISDKManager* manager, HRESULT& lastCreation, int setter) {
  plat::ComPtr<plat::Unknown> made;
  lastCreation = GuiFrameworkBase::CreateByProgId(progId, made);
  if (plat::failed(lastCreation)) return;
  plat::Unknown* self = static_cast<lib::IEditDisplayCtrl*>(this);
  if (setter == kUnitSetter) {
    if (const auto unit = plat::query<statics::IStaticUnitCallback>(made))
      unit->SetUnitWindow(self);
  } else if (const auto s = plat::query<statics::IStaticStatusCallback>(made)) {
    if (setter == kRangesSetter) s->SetRangesWindow(self);
    if (setter == kStatusSetter) s->SetStatusWindow(self);
    if (setter == kFormatSetter) s->SetFormatWindow(self);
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

HRESULT CEditDisplayCtrl::SetVariableInfo(std::string_view varId, std::string_view labelRef,
                                          std::string_view legend, std::int32_t displayCondition,
                                          std::string_view alignment,
                                          std::string_view formatControl,
                                          plat::Unknown* presentation, plat::Unknown* manager,
                                          plat::Unknown* processing, std::int32_t status) {
  // 1. to 4.
  attached_ = true;
  m_bVariableBound = 1;
  if (presentation) {
    plat::ComPtr<guixml::IGuiXmlModel> model;
    const HRESULT hr = presentation->QueryInterface(guixml::IGuiXmlModel::iid, model.putVoid());
    if (plat::failed(hr) && hr != plat::E_NOINTERFACE) return hr;
  }
  SetGuiModel(presentation);
  varId_ = varId, labelRef_ = labelRef, legend_ = legend;
  manager_ = manager;
  if (hWnd()) plat::SetWindowText(hWnd(), varId);
  SetStatus(status);
  SetDisplayInfo(displayCondition, alignment, formatControl);
  // 5. a read-only variable in the read-only display.
  if (hWnd() && readOnly()) {
    const plat::HWND field = item(kEditItem), display = item(kReadOnlyItem);
    plat::SetWindowLongPtr(field, plat::GWL_STYLE,
                           plat::GetWindowLongPtr(field, plat::GWL_STYLE) &
                               ~static_cast<plat::LONG_PTR>(plat::WS_TABSTOP));
    plat::ShowWindow(field, plat::SW_HIDE);
    plat::EnableWindow(field, false);
    plat::EnableWindow(display, true);
    plat::RECT r;
    plat::GetWindowRectInParent(display, &r);
    plat::MoveWindow(display, r.left, r.top - 1, r.width(), r.height());
    plat::ShowWindow(display, plat::SW_SHOWNA);
  }
  // 6. to 8.
  const auto parType = static_cast<guixml::ParType>(GetParType());
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  const HRESULT typeRead = GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterDatatype(varId, parType, presentation); });
  const std::int32_t type = m_info.m_eVarType;
  if (hWnd()) {
    const plat::HWND field = item(kEditItem);
    if (type == guixml::TYPE_DD_PASSWORD) {
      plat::SetWindowLongPtr(field, plat::GWL_STYLE,
                             plat::GetWindowLongPtr(field, plat::GWL_STYLE) | plat::ES_PASSWORD);
      plat::SendMessage(field, plat::EM_SETPASSWORDCHAR, '*', 0);
    } else if (type == guixml::TYPE_DD_VISIBLE_STR_PACKED && !readOnly()) {
      plat::SetWindowLongPtr(field, plat::GWL_STYLE,
                             plat::GetWindowLongPtr(field, plat::GWL_STYLE) | plat::ES_UPPERCASE);
    }
  }
  if (!plat::failed(typeRead))
    m_range.m_nMaxTextLength = type == guixml::TYPE_DD_VISIBLE_STR_PACKED ? m_info.m_nSizeInBit / 6
                                                                          : m_info.m_nSizeInBit / 8;
  SetVarType(type);
  // 9. the module's features.
  beepOnRangeError_ = false;
  if (auto* model = GetGuiModel()) {
    std::string value;
    if (model->GetModuleFeature(moduleId_, "RequestToBeepOnRangeErrorInEditProcess", &value) ==
            S_OK &&
        value == "Enabled")
      beepOnRangeError_ = true;
    value.clear();
    if (model->GetModuleFeature(moduleId_, "WriteIEEEValue", &value) == S_OK && value == "Always")
      acceptIeee_ = true;
  }
  // 10. to 12. texts, help, format, conditional labels.
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId, labelRef, legend, parType, presentation); });
  GuiFrameworkBase::Guarded([&] { return m_info.PrepareParameterHelp(presentation); });
  std::string application, command;
  guixml::AnchorType anchor{};
  m_info.GetHelpTexts(&application, &command, &anchor);
  label_.SetHelpLink(application, command, anchor, manager);
  std::string tooltip = m_info.m_strTooltip;
  if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
  m_labelTooltip.SetTooltipText(tooltip);
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterFormat(varId, parType, presentation); });
  GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadConditionalLabels(varId, presentation, condLabels_), S_OK; });
  label_.SetText(m_info.m_strLabel.empty() ? " " : m_info.m_strLabel + ": ");
  // 14. the natural limits.
  SetTypeBounds(type);
  // 15. the observations.
  HRESULT lastCreation = S_OK;
  const auto sdkManager = plat::query<sdk::ISDKManager>(manager);
  m_info.Attach(varId, sdkManager.get(), static_cast<sdk::ISDKObserverCallback*>(this), status);
  attach(ranges_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(), lastCreation,
         kRangesSetter);
  attach(unitObs_, statics::kStaticUnitCallbackProgId, varId, sdkManager.get(), lastCreation,
         kUnitSetter);
  attach(status_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(), lastCreation,
         kStatusSetter);
  if (m_info.m_bConditionalFormat)
    attach(format_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(), lastCreation,
           kFormatSetter);
  if (m_info.m_bConditionalLabel)
    attach(labelRefObs_, statics::kStaticStatusCallbackProgId, varId, sdkManager.get(),
           lastCreation, kLabelRefSetter);
  // 16. to 19.
  GuiFrameworkBase::Guarded([&] { return m_info.SetDDProcessing(processing); });
  readTooltipLabels();
  buildRangeTooltip();
  if (m_pDisplayDlg) {
    const plat::ComPtr<contract::IBaseDisplayDlg> dialog = m_pDisplayDlg;
    dialog->RestoreFocus(0);
  }
  layoutCheck();
  return lastCreation;
}

void CEditDisplayCtrl::readTooltipLabels() {
  labels_.range = GetGuiLabel("toolInfoRange");
  labels_.ranges = GetGuiLabel("toolInfoRanges");
  labels_.rangeTo = GetGuiLabel("toolInfoRangeTo");
  labels_.rangeRest = GetGuiLabel("toolInfoRangeRest");
  labels_.pressEnter = GetGuiLabel("toolInfoPressEnter");
  labels_.check.outOfRange = GetGuiLabel("toolInfoOutOfRange");
  labels_.check.invalidCharacter = GetGuiLabel("toolInfoInvalidCharacter");
  labels_.check.charactersAllowed = GetGuiLabel("toolInfoCharactersAllowed");
  labels_.check.ascii8BitAllowed = GetGuiLabel("toolInfoAscii8BitAllowed");
  labels_.check.dateFormat = GetGuiLabel("toolInfoDateFormat");
}

void CEditDisplayCtrl::buildRangeTooltip() {
  rangeTip_.clear();
  const std::int32_t t = m_info.m_eVarType;
  const bool numeric = (t >= 1 && t <= 11) || t == 24 || (t >= 34 && t <= 41);
  const bool text = !numericText();
  if (!numeric && !text) return;
  if (text) {
    rangeTip_ += labels_.rangeTo + std::to_string(m_range.m_nMaxTextLength) + labels_.rangeRest;
    return;
  }
  const WriteKind kind = WriteKindOf(t);
  std::vector<std::pair<Variant, Variant>> limits;
  if (kind == WriteKind::Double)
    for (const auto& r : m_range.m_doubleRanges)
      limits.emplace_back(Variant(r.lower), Variant(r.upper));
  else if (kind == WriteKind::Signed)
    for (const auto& r : m_range.m_longRanges)
      limits.emplace_back(Variant(r.lower), Variant(r.upper));
  else
    for (const auto& r : m_range.m_ulongRanges)
      limits.emplace_back(Variant(r.lower), Variant(r.upper));
  if (limits.empty()) return;
  rangeTip_ += limits.size() == 1 ? labels_.range : labels_.ranges + "\r\n";
  for (std::size_t i = 0; i < limits.size(); ++i) {
    std::string lower, upper;
    m_info.FormatValue(&lower, limits[i].first);
    m_info.FormatValue(&upper, limits[i].second);
    if (i) rangeTip_ += "\r\n";
    rangeTip_ += lower + " .. " + upper;
  }
}

HRESULT CEditDisplayCtrl::EnableObservers(std::int32_t) {
  if (!attached_) return S_OK;
  const std::int32_t slot = GetStatus();
  m_info.SelectSlot(slot);
  for (Observation* o : {&ranges_, &unitObs_, &status_, &format_, &labelRefObs_})
    o->link.SelectSlot(slot);
  return S_OK;
}

HRESULT CEditDisplayCtrl::Disconnect() {
  attached_ = false;
  m_bVariableBound = 0;
  m_info.DetachAll();
  for (Observation* o : {&ranges_, &unitObs_, &status_, &format_, &labelRefObs_})
    o->link.DetachAll();
  if (const auto s = plat::query<statics::IStaticStatusCallback>(ranges_.callback))
    s->SetRangesWindow(nullptr);
  if (const auto u = plat::query<statics::IStaticUnitCallback>(unitObs_.callback))
    u->SetUnitWindow(nullptr);
  if (const auto s = plat::query<statics::IStaticStatusCallback>(status_.callback))
    s->SetStatusWindow(nullptr);
  if (const auto s = plat::query<statics::IStaticStatusCallback>(format_.callback))
    s->SetFormatWindow(nullptr);
  if (const auto s = plat::query<statics::IStaticStatusCallback>(labelRefObs_.callback))
    s->SetLabelRefWindow(nullptr);
  labelRefObs_.callback = nullptr;
  manager_ = nullptr;
  return S_OK;
}

// --- values and texts ---------------------------------------------------------------------------

HRESULT CEditDisplayCtrl::Update(sdk::SDKHANDLE, const Variant& value) {
  // 1.
  if (received_ && value.vt() == lastValue_.vt()) {
    if (value.isNull()) return S_OK;
    std::string a, b;
    const bool same =
        plat::ignoreErrors([&] { a = value.toText(), b = lastValue_.toText(); }) && a == b;
    if (same) return S_OK;
  }
  // 2.
  ++busy_;
  lastValue_ = value;
  lastText_.clear();
  GuiFrameworkBase::Guarded([&] { return m_info.GetValueText(&lastText_, value); });
  received_ = true;
  hideBalloon();
  // 3. and 4.
  if (state_.baseState == 3) UpdateState(99);
  if (!state_.localOverride) {
    SetText(lastText_);
    rangeCheckShown();
  }
  --busy_;
  return S_OK;
}

void CEditDisplayCtrl::rangeCheckShown() {
  const bool inside = CheckShownValue(lastValue_, lastText_, m_range.m_nMaxTextLength);
  if (inside && outOfRange_) {
    outOfRange_ = false;
    UpdateState(99);
  } else if (!inside && !outOfRange_) {
    outOfRange_ = true;
    UpdateState(15);
  }
}

HRESULT CEditDisplayCtrl::SetText(std::string_view given) {
  if (!hWnd()) return S_FALSE;
  const std::string text = trimValues_ && numericText() ? trimmed(given) : std::string(given);
  if (readOnly()) {
    std::string shown = " ";
    for (const char c : text) {
      shown += c;
      if (c == '&') shown += '&';
    }
    plat::SetWindowText(item(kReadOnlyItem), shown);
  } else {
    const plat::HWND field = item(kEditItem);
    ++busy_;
    if (confirmation_ || plat::GetWindowText(field) != text) plat::SetWindowText(field, text);
    --busy_;
  }
  layoutCheck();
  return S_FALSE;
}

HRESULT CEditDisplayCtrl::SetFormat(std::string_view format) {
  m_info.m_strFormat = format;
  ++busy_;
  lastText_.clear();
  GuiFrameworkBase::Guarded([&] { return m_info.GetValueText(&lastText_, lastValue_); });
  SetText(lastText_);
  --busy_;
  redraw();
  return S_OK;
}

HRESULT CEditDisplayCtrl::SetLabel(std::string_view text) {
  label_.SetText(text.empty() ? std::string() : std::string(text) + ": ");
  layoutCheck();
  return S_OK;
}

HRESULT CEditDisplayCtrl::SetUnit(std::string_view unit) {
  if (unit == unitText_) return S_OK;
  unitText_ = unit;
  unit_.SetText(m_info.LocalizeText(unit));
  layoutCheck();
  redraw();
  return S_OK;
}

HRESULT CEditDisplayCtrl::SetLabelRef(std::string_view ref) {
  std::string label, tooltip;
  if (!condLabels_.Lookup(ref, &label, &tooltip)) return S_OK;
  label_.SetText(label.empty() ? label : label + ": ");
  if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
  m_labelTooltip.SetTooltipText(tooltip);
  if (!layoutCheck()) redraw();
  return S_OK;
}

HRESULT CEditDisplayCtrl::SetRange(const Variant& ranges) {
  CRangeDisplayCtrl::SetRange(ranges);
  buildRangeTooltip();
  if (!state_.localOverride && received_) rangeCheckShown();
  return S_OK;
}

HRESULT CEditDisplayCtrl::SetState(const Variant& state) {
  UpdateState(ParseState(&m_info, state));
  return S_OK;
}

HRESULT CEditDisplayCtrl::OnLanguageIDChange(plat::Unknown* presentation) {
  SetGuiModel(presentation);
  const auto parType = static_cast<guixml::ParType>(GetParType());
  GuiFrameworkBase::Guarded([&] { return m_info.ReadLanguage(presentation), S_OK; });
  unit_.SetText(m_info.LocalizeText(unitText_));
  readTooltipLabels();
  buildRangeTooltip();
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
    std::string tooltip = m_info.m_strTooltip;
    if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
    m_labelTooltip.SetTooltipText(tooltip);
    label_.SetText(m_info.m_strLabel.empty() ? std::string() : m_info.m_strLabel + ": ");
  }
  redraw();
  layoutCheck();
  return S_OK;
}

// --- the state icon -----------------------------------------------------------------------------

void CEditDisplayCtrl::UpdateState(std::int32_t t) {
  if (t == 15 && beepOnRangeError_ && state_.localOverride) plat::MessageBeep(kIconExclamation);
  state_.problem = outOfRange_;
  if (const std::optional<std::int32_t> shown = state_.Next(t, GetStatus())) {
    m_stateIcon.SetState(*shown);
    if (m_stateIcon.m_hWnd) plat::InvalidateRect(m_stateIcon.m_hWnd, nullptr);
    redraw();
  }
}

// --- the user's input ---------------------------------------------------------------------------

CheckResult CEditDisplayCtrl::Check(std::string_view text, bool readable) const {
  return CheckInput(m_range, m_info, text, readable, m_range.m_nMaxTextLength, acceptIeee_,
                    labels_.check);
}

bool CEditDisplayCtrl::feedback(const CheckResult& r) {
  check_ = r;
  if (r.outcome == CheckResult::kValid) return false;
  plat::MessageBeep(kSimpleBeep);
  if (hWnd()) plat::SetFocus(item(kEditItem));
  if (r.outcome == CheckResult::kRejected) {
    hideBalloon();
    return true;
  }
  UpdateState(15);
  std::string message =
      r.outcome == CheckResult::kOutOfRange ? labels_.check.outOfRange : r.message;
  if (!rangeTip_.empty()) message += (message.empty() ? "" : "\r\n\r\n") + rangeTip_;
  showBalloon(message);
  return true;
}

void CEditDisplayCtrl::showBalloon(const std::string& text) {
  if (!hWnd()) return;
  GuiFrameworkBase::ShowBalloonAtIcon(*this, hWnd(), item(kIconItem), text);
  balloonShown_ = true;
}

void CEditDisplayCtrl::hideBalloon() {
  if (!balloonShown_) return;
  SetToolTip(false, hWnd(), 0, 0, "");
  balloonShown_ = false;
}

void CEditDisplayCtrl::moveBalloon() {
  if (balloonShown_ && hWnd()) GuiFrameworkBase::MoveBalloonToIcon(*this, item(kIconItem));
}

void CEditDisplayCtrl::textChanged() {
  const plat::HWND field = item(kEditItem);
  if (!field || !plat::SendMessage(field, plat::EM_GETMODIFY, 0, 0)) return;
  if (confirmation_) UpdateState(17);
  entered_ = plat::GetWindowText(field);
  const CheckResult r = Check(entered_);
  if (!feedback(r)) {
    if (confirmation_)
      showBalloon(labels_.pressEnter);
    else
      write();
  }
  redraw();
}

HRESULT CEditDisplayCtrl::write() {
  const plat::HWND field = hWnd() ? item(kEditItem) : 0;
  if (busy_ != 0 || !field) return S_FALSE;
  // Only what the user changed is written: an untouched field shows the value as formatted,
  // which may be shorter than the value held, and is never read back from its text.
  if (!plat::SendMessage(field, plat::EM_GETMODIFY, 0, 0)) return S_FALSE;
  entered_ = plat::GetWindowText(field);
  if (feedback(Check(entered_))) return S_FALSE;
  ++busy_;
  UpdateState(confirmation_ ? 16 : 99);
  SetAsyncStatus(sdk::sdkASInitialized);
  writing_ = true;
  const std::int32_t slot = GetStatus();
  plat::Unknown* status = static_cast<sdk::ISDKAsyncStatus*>(this);
  HRESULT hr = S_FALSE;
  switch (WriteKindOf(m_info.m_eVarType)) {
    case WriteKind::Double: hr = m_info.WriteDouble(check_.pendingDouble, slot, status); break;
    case WriteKind::Signed: hr = m_info.WriteLong(check_.pendingLong, slot, status); break;
    case WriteKind::Unsigned: hr = m_info.WriteULong(check_.pendingULong, slot, status); break;
    case WriteKind::Text:
      hr = GuiFrameworkBase::Guarded([&] { return m_info.WriteText(entered_, slot, status); });
      break;
  }
  plat::SendMessage(field, plat::EM_SETMODIFY, 0, 0);
  hideBalloon();
  if (hr != S_OK) {
    UpdateState(1);
    SetText(lastText_);
    --busy_;
    writing_ = false;
  }
  return hr;
}

HRESULT CEditDisplayCtrl::put_Status(sdk::enumSDKAsyncStatus s) {
  const std::int32_t outcome = SetAsyncStatus(s);
  if (writing_ && s != sdk::sdkASInitialized && s != sdk::sdkASRunning) {
    if (outcome == 1) {
      hideBalloon();
      SetText(lastText_);
    }
    writing_ = false;
    --busy_;
  }
  return S_OK;
}

HRESULT CEditDisplayCtrl::put_Result(const Variant& v) {
  SetAsyncResult(v);
  UpdateState(99);
  return S_OK;
}

void CEditDisplayCtrl::revert() {
  if (busy_ != 0) return;
  SetText(lastText_);
  UpdateState(99);
  hideBalloon();
  if (hWnd()) plat::SendMessage(item(kEditItem), plat::EM_SETMODIFY, 0, 0);
}

// --- layout -------------------------------------------------------------------------------------

HRESULT CEditDisplayCtrl::SetLayout(std::int32_t l, std::int32_t v, std::int32_t u) {
  m_nAssignedDx[0] = l, m_nAssignedDx[1] = v, m_nAssignedDx[2] = u;
  if (!hWnd()) return S_OK;
  const plat::RECT value =
      GuiFrameworkBase::PlaceRowWindows(label_, unit_, item(kIconItem), l, v, u);
  const plat::HWND window = valueWindow();
  plat::RECT r;
  plat::GetWindowRectInParent(window, &r);
  plat::MoveWindow(window, value.left, r.top, value.width(), r.height());
  plat::InvalidateRect(window, nullptr);
  return S_OK;
}

bool CEditDisplayCtrl::layoutCheck() {
  if (!active_ || !hWnd()) return false;
  std::int32_t label = 0, control = 0, unit = 0, height = 0;
  GetMinDimension(&label, &control, &unit, &height);
  label_.GrowToTextSize(label, height);
  unit_.GrowToTextSize(unit, height);
  const plat::HWND value = valueWindow();
  const std::int32_t text = GuiFrameworkBase::MeasureValueText(
      hWnd(), static_cast<std::uintptr_t>(plat::SendMessage(value, plat::WM_GETFONT, 0, 0)),
      plat::GetWindowText(value));
  control = std::max(control, text + 12);
  // The row holds each of its windows whole: the bottom of each counts, not only its height,
  // since the value field starts below the control's top and would be cut by its bottom edge.
  for (const plat::HWND window : {label_.linkWindow().m_hWnd, item(kEditItem), value,
                                  item(kIconItem), unit_.linkWindow().m_hWnd}) {
    plat::RECT r;
    if (window && plat::GetWindowRectInParent(window, &r)) height = std::max(height, r.bottom);
  }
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

bool CEditDisplayCtrl::dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                     plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG: result = onInitDialog(); return true;
    case plat::WM_COMMAND:
      if (plat::LOWORD(wParam) != kEditItem || plat::HIWORD(wParam) != plat::EN_CHANGE)
        return false;
      // A change the control did not make itself is the user's.
      if (busy_ == 0) {
        plat::SendMessage(item(kEditItem), plat::EM_SETMODIFY, 1, 0);
        textChanged();
      }
      result = 0;
      return true;
    case plat::WM_CHAR:
      if (wParam == 13) {
        write();
        plat::SendMessage(item(kEditItem), plat::EM_SETSEL, 0, -1);
      } else if (wParam == 27) {
        revert();
      }
      result = wParam == 9 ? 1 : 0;
      return true;
    case WM_KW_SETFOCUS:
      if (busy_ == 0) {
        NotifyCommandWindow(item(kEditItem));
        m_info.EnterMenuObject(GetStatus());
        plat::SendMessage(item(kEditItem), plat::EM_SETSEL, 0, -1);
      }
      result = 0;
      return true;
    case WM_KW_KILLFOCUS:
      if (busy_ == 0) {
        revert();
        m_info.ExitMenuObject(GetStatus());
      }
      hideBalloon();
      result = 0;
      return true;
    case WM_CTRL_CLICKED:
      if (m_hWndCmd) plat::SendMessage(m_hWndCmd, WM_CTRL_CLICKED, 0, 0);
      result = 0;
      return true;
    case plat::WM_SIZE: moveBalloon(); return false;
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

plat::LRESULT CEditDisplayCtrl::onInitDialog() {
  const plat::HWND h = hWnd();
  m_bWindowReady = 1;
  field_.m_nCtrlId = kEditItem;
  field_.m_hWndNotify = h;
  field_.SubclassWindow(item(kEditItem));
  const std::uint32_t font = GetDefaultFont(h);
  label_.Create(h, font, kLabelItem, 0);
  unit_.Create(h, font, kUnitItem, 0);
  m_stateIcon.SubclassWindow(item(kIconItem));
  plat::RECT icon;
  plat::GetClientRect(item(kIconItem), &icon);
  CKWDtmBase::SetDefIcondx(icon.width());
  plat::SendMessage(item(kReadOnlyItem), plat::WM_SETFONT, font, plat::TRUE);
  plat::SendMessage(item(kEditItem), plat::WM_SETFONT, font, plat::TRUE);
  m_labelTooltip.Attach(item(kLabelItem), h);
  m_stateTooltip.Attach(item(kIconItem), h);
  GetMinDimension(&m_nDimension[0], &m_nDimension[1], &m_nDimension[2], &m_nDimension[3]);
  UpdateState(0);
  return plat::TRUE;
}

}  // namespace CRVH__000DtmEditDisplayCtrl
