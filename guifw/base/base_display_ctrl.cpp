#include "guifw/base/base_display_ctrl.h"

#include "guifw/base/language_pick.h"
#include "guifw/base/parameter_info.h"
#include "guifw/base/row_layout.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/basedisplay/target_binding.h"
#include "platform/draw/gdi.h"
#include "platform/draw/text_metric.h"
#include "platform/errors/errors.h"
#include "platform/registry/registry.h"
#include "platform/ui/composite_control.h"
#include "platform/ui/system_values.h"

namespace GuiFrameworkBase {

namespace lib = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using plat::E_POINTER;
using plat::S_OK;

namespace {

constexpr std::string_view kErrorTextLabel = "toolInfoStateErrorText";
constexpr std::string_view kErrorCodeLabel = "toolInfoStateErrorCode";

// Whether a setting read into four bytes gives bytes that are not all zero: a DWORD, binary
// data of at most four bytes, a text of one UTF-16 unit with its terminator; anything longer
// does not fit and reads as a failure.
bool fourBytesSet(const plat::RegValue& v) {
  switch (v.type) {
    case plat::RegType::Dword: return v.dword != 0;
    case plat::RegType::String:
    case plat::RegType::ExpandString: {
      if (v.text.empty()) return false;
      std::size_t pos = 0;
      const char32_t first = plat::nextCharacter(v.text, pos);
      return pos == v.text.size() && first != 0 && first <= 0xFFFF;
    }
    case plat::RegType::MultiString: return false;  // its two terminators fill the four bytes
    default:
      if (v.bytes.size() > 4) return false;
      for (std::uint8_t b : v.bytes)
        if (b) return true;
      return false;
  }
}

// A value as a 32-bit integer, 0 when it does not convert.
std::int32_t integerOf(const plat::Variant& v) {
  std::int32_t out = 0;
  plat::ignoreErrors([&] { out = v.toI4(); });
  return out;
}

}  // namespace

CBaseDisplayCtrl::CBaseDisplayCtrl(LibraryShare& share, plat::ui::CompositeControl& control)
    : m_stateIcon(share), share_(share), control_(control) {}

CBaseDisplayCtrl::~CBaseDisplayCtrl() {
  ReleaseDefaultFont();
  for (const auto& [state, bitmap] : m_stateBitmaps) plat::DeleteObject(bitmap);
  if (auto* model = m_pModel.detach()) model->Release();
  m_stateTooltip.Detach();
  m_labelTooltip.Detach();
  m_pDisplayDlg = nullptr;
  m_strAlignment.clear();
  m_strFormatControl.clear();
  m_strErrorInformation.clear();
  m_varOwnerData = plat::Variant();
  m_varWorkerData = plat::Variant();
  m_stateBitmaps.clear();
  // The members go in their order backwards: the state icon last, then the tracking tooltip.
}

// ---- contract members --------------------------------------------------------------------

HRESULT CBaseDisplayCtrl::GetType(std::int32_t* parType, std::int32_t* varType,
                                  std::int32_t* controlType) const {
  if (!parType || !varType || !controlType) return E_POINTER;
  *parType = m_eParType;
  *varType = m_eVarType;
  *controlType = m_eControlType;
  return S_OK;
}

HRESULT CBaseDisplayCtrl::GetSize(std::int32_t* dx, std::int32_t* dy) {
  if (!dx || !dy) return E_POINTER;
  const plat::SIZE size = control_.templateSizePixels();
  control_.setExtent(size);
  *dx = size.cx;
  *dy = size.cy;
  return S_OK;
}

HRESULT CBaseDisplayCtrl::CalculateLayout(std::int32_t labelWidth, std::int32_t controlWidth,
                                          std::int32_t unitWidth, std::int32_t* controlX,
                                          std::int32_t* unitX, std::int32_t* rowWidth) const {
  if (!controlX || !unitX || !rowWidth) return E_POINTER;
  const RowLayout row = CalculateRowLayout(labelWidth, controlWidth, unitWidth);
  *controlX = row.controlX;
  *unitX = row.unitX;
  *rowWidth = row.width;
  return S_OK;
}

HRESULT CBaseDisplayCtrl::Display() {
  if (const plat::HWND h = control_.hWnd(); h && plat::IsWindow(h))
    plat::ShowWindow(h, plat::SW_SHOWNA);
  return S_OK;
}

HRESULT CBaseDisplayCtrl::SetCmdHandler(std::int32_t hWndCmd) {
  m_hWndCmd = static_cast<plat::HWND>(hWndCmd);
  return S_OK;
}

HRESULT CBaseDisplayCtrl::SetHandlingType(const plat::Variant& handling) {
  using namespace CRVH__000DTMBASEDISPLAYCTRLLib;
  const std::int32_t h = integerOf(handling);
  if (!(h & HANDLING_WRITE))
    m_eHandling = lib::kREADONLY;
  else if (h & HANDLING_READ)
    m_eHandling = lib::kREADWRITE;
  else
    m_eHandling = lib::kWRITEONLY;
  return S_OK;
}

HRESULT CBaseDisplayCtrl::SetBaseDisplayDlg(plat::Unknown* dialog) {
  return CRVH__000DtmBaseDisplayCtrl::BindTarget(dialog, m_pDisplayDlg);
}

HRESULT CBaseDisplayCtrl::SetExtValidEnumItems(
    CRVH__000DTMBASEDISPLAYCTRLLib::IBaseAttributes& control, const plat::Variant& items) {
  return control.SetValidEnumItems(items);
}

HRESULT CBaseDisplayCtrl::get_OwnerData(plat::Variant* v) const {
  if (!v) return E_POINTER;
  *v = m_varOwnerData;
  return S_OK;
}
HRESULT CBaseDisplayCtrl::put_OwnerData(const plat::Variant& v) {
  m_varOwnerData = v;
  return S_OK;
}
HRESULT CBaseDisplayCtrl::get_WorkerData(plat::Variant* v) const {
  if (!v) return E_POINTER;
  *v = m_varWorkerData;
  return S_OK;
}
HRESULT CBaseDisplayCtrl::put_WorkerData(const plat::Variant& v) {
  m_varWorkerData = v;
  return S_OK;
}
HRESULT CBaseDisplayCtrl::get_ErrorInformation(std::string* v) const {
  if (!v) return E_POINTER;
  *v = m_strErrorInformation;
  return S_OK;
}
HRESULT CBaseDisplayCtrl::put_ErrorInformation(std::string_view v) {
  m_strErrorInformation = v;
  return S_OK;
}
HRESULT CBaseDisplayCtrl::get_Status(AsyncStatus* v) const {
  if (!v) return E_POINTER;
  *v = m_eAsyncStatus;
  return S_OK;
}
HRESULT CBaseDisplayCtrl::get_Result(plat::Variant* v) const {
  if (!v) return E_POINTER;
  GetAsyncResult(v);
  return S_OK;
}

// ---- for the control ---------------------------------------------------------------------

std::int32_t CBaseDisplayCtrl::GetMinDimension(std::int32_t* label, std::int32_t* control,
                                               std::int32_t* unit, std::int32_t* height) {
  if (label) *label = CKWDtmBase::ciMinLabelLength;
  if (control) *control = CKWDtmBase::ciMinControlLength;
  if (unit) *unit = CKWDtmBase::ciMinUnitLength;
  if (height) *height = CKWDtmBase::ciMinControlHeight;
  return 1;
}

void CBaseDisplayCtrl::SetDisplayInfo(std::int32_t displayCondition, std::string_view alignment,
                                      std::string_view formatControl) {
  m_eDisplayCondition = static_cast<DisplayCondition>(displayCondition);
  m_strAlignment = alignment;
  m_strFormatControl = formatControl;
}

CBaseDisplayCtrl::HandlingType CBaseDisplayCtrl::GetHandlingFlag() const {
  return m_eDisplayCondition == lib::kDISPLAYREADONLY ? lib::kREADONLY : m_eHandling;
}

std::int32_t CBaseDisplayCtrl::IsShowVariableName() {
  if (m_bShowVariableNameRead) return m_bShowVariableName;
  bool on = false;
  plat::ignoreErrors([&] {
    const plat::RegKey* key = plat::registry().openKey(kEddKeyPath);
    const plat::RegValue* v = key ? key->value(kShowVariableNameValue) : nullptr;
    on = v && fourBytesSet(*v);
  });
  m_bShowVariableName = on ? 1 : 0;
  m_bShowVariableNameRead = 1;
  return m_bShowVariableName;
}

std::uint32_t CBaseDisplayCtrl::GetDefaultFont(plat::HWND) {
  if (!m_bHoldsDefaultFont) {
    ++share_.defaultFontHolders;
    m_bHoldsDefaultFont = 1;
  }
  if (share_.defaultFont) return share_.defaultFont;
  plat::LOGFONT font;
  if (plat::SystemParametersInfo(plat::SPI_GETICONTITLELOGFONT, sizeof font, &font, 0))
    share_.defaultFont = plat::CreateFontIndirect(font);
  if (share_.defaultFont) return share_.defaultFont;
  --share_.defaultFontHolders;
  m_bHoldsDefaultFont = 0;
  return 0;
}

void CBaseDisplayCtrl::ReleaseDefaultFont() {
  if (!m_bHoldsDefaultFont) return;
  m_bHoldsDefaultFont = 0;
  if (share_.defaultFontHolders <= 0) return;
  if (--share_.defaultFontHolders == 0 && share_.defaultFont) {
    plat::DeleteObject(share_.defaultFont);
    share_.defaultFont = 0;
  }
}

void CBaseDisplayCtrl::SetGuiModel(plat::Unknown* presentation) {
  m_pModel = plat::query<lib::IGuiXmlModel>(presentation);
}

std::string CBaseDisplayCtrl::GetGuiLabel(std::string_view labelId) const {
  std::string text;
  if (!m_pModel || plat::failed(m_pModel->GetGuiLabel(labelId, &text))) return {};
  return text;
}

std::int32_t CBaseDisplayCtrl::ParseState(CParameterInfo* info, const plat::Variant& state) {
  if (state.vt() == plat::VT_I4) return state.toI4();
  if (state.vt() != (plat::VT_ARRAY | plat::VT_VARIANT)) return sdk::sdkObserverStatusError;
  const plat::SafeArray& list = state.array();
  if (list.dims() != 1 || list.count(1) < 3) return sdk::sdkObserverStatusError;
  plat::Variant element[3];
  bool read = true;
  for (std::int32_t i = 0; i < 3 && read; ++i)
    read = !plat::ignoreErrors([&] { element[i] = list.get(i); });
  if (!read) return sdk::sdkObserverStatusError;
  const std::int32_t value = integerOf(element[0]);
  const std::int32_t code = integerOf(element[1]);
  std::string text;
  plat::ignoreErrors([&] { text = element[2].toText(); });
  std::string tooltip;
  if (code != 0) {
    tooltip = GetGuiLabel(kErrorTextLabel);
    tooltip += info ? info->LocalizeText(text) : PickLanguageText(text, "en");
    tooltip += "\r\n";
    tooltip += GetGuiLabel(kErrorCodeLabel);
    tooltip += std::to_string(code);
  }
  m_stateTooltip.SetTooltipText(tooltip);
  return value;
}

void CBaseDisplayCtrl::NotifyCommandWindow(plat::HWND window) {
  if (m_pDisplayDlg && window) m_pDisplayDlg->RestoreFocus(static_cast<std::int32_t>(window));
  if (m_hWndCmd)
    plat::SendMessage(m_hWndCmd, WM_KW_SAVELASTACTIVEWND, 0, static_cast<plat::LPARAM>(window));
}

std::int32_t CBaseDisplayCtrl::SetAsyncStatus(AsyncStatus status) {
  m_eAsyncStatus = status;
  switch (status) {
    case sdk::sdkASInitialized: m_bResult = 0; return 0;
    case sdk::sdkASError:
    case sdk::sdkASBreakByCaller:
    case sdk::sdkASBreakByCallee: return 1;
    case sdk::sdkASDone:
    case sdk::sdkASDoneSynchronous: return m_bResult ? 2 : 1;
    default: return 0;
  }
}

void CBaseDisplayCtrl::SetAsyncResult(const plat::Variant& result) {
  bool value = false;
  plat::ignoreErrors([&] { value = result.toBool(); });
  m_bResult = value ? -1 : 0;
}

void CBaseDisplayCtrl::GetAsyncResult(plat::Variant* out) const {
  if (out) *out = plat::Variant(m_bResult != 0);
}

plat::LRESULT CBaseDisplayCtrl::OnToolTipMessage(plat::UINT msg, plat::WPARAM wParam,
                                                 plat::LPARAM lParam, bool& handled) {
  if (msg == plat::WM_TIMER) {
    if (wParam == m_labelTooltip.timerId())
      return m_labelTooltip.OnPointer(msg, wParam, lParam, handled);
    if (wParam == m_stateTooltip.timerId())
      return m_stateTooltip.OnPointer(msg, wParam, lParam, handled);
    return 0;
  }
  plat::POINT pointer;
  if (!plat::GetCursorPos(&pointer)) return 0;
  const auto over = [&pointer](const CHoverToolTip& tip) {
    plat::RECT r;
    return tip.GetOwnerRect(&r) && pointer.x >= r.left && pointer.x < r.right &&
           pointer.y >= r.top && pointer.y < r.bottom;
  };
  if (over(m_labelTooltip)) return m_labelTooltip.OnPointer(msg, wParam, lParam, handled);
  if (over(m_stateTooltip)) return m_stateTooltip.OnPointer(msg, wParam, lParam, handled);
  return 0;
}

}  // namespace GuiFrameworkBase
