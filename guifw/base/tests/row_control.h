// A display control built on the base as the framework's display controls are: a composite
// control whose dialog holds a label (201), a unit (202), an edit field for the value (203) and
// the state icon (204), hosted by its ProgID; its label and unit are label links, its icon the
// state icon window, and the pointer and timer messages of its dialog go to the base's tooltip
// dispatch. Bound to a variable it observes the value, unit, extended status and ranges through
// four links of the base (each with its own observer handle) and shows what they deliver.
// Members it has no use for answer S_OK; it records what the base hands to its own members.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/label_link.h"
#include "guifw/base/range_display_ctrl.h"
#include "guifw/base/sdk_observer_link.h"
#include "guifw/base/tk_status.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "interfaces/guifw/display_contract.h"
#include "platform/com/classes.h"
#include "platform/ui/composite_control.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"

namespace guifw_row_testing {

namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

inline constexpr plat::HINSTANCE kRowInstance = 0x71E3;
inline constexpr std::uint32_t kRowDialog = 300;
inline constexpr std::string_view kRowProgId = "GuiFrameworkBaseTests.Row";
inline constexpr int kLabelItem = 201, kUnitItem = 202, kValueItem = 203, kIconItem = 204;

// An 11-point face: dialog units of 8 by 18 pixels, so the icon static is 16 x 16.
inline constexpr plat::DialogItem kRowItems[] = {
    {plat::kStaticClass, kLabelItem, "Label", plat::WS_VISIBLE, 0, 0, 2, 40, 7},
    {plat::kEditClass, kValueItem, "", plat::WS_VISIBLE | plat::WS_TABSTOP | plat::WS_BORDER, 0, 45,
     1, 40, 8},
    {plat::kStaticClass, kIconItem, "", plat::WS_VISIBLE, 0, 88, 2, 8, 7},
    {plat::kStaticClass, kUnitItem, "", plat::WS_VISIBLE, 0, 98, 2, 20, 7},
};
inline constexpr plat::DialogTemplate kRowTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                   plat::WS_EX_CONTROLPARENT,
                                                   0,
                                                   0,
                                                   120,
                                                   10,
                                                   {"MS Sans Serif", 11},
                                                   {},
                                                   kRowItems};
inline constexpr plat::ResourceEntry kRowResources[] = {
    plat::dialogResource(kRowDialog, kRowTemplate)};

// The observer handles of the links, by attribute.
enum RowObserver : sdk::SDKHANDLE {
  kValueObserver = 0,
  kUnitObserver = 1,
  kStatusObserver = 2,
  kRangesObserver = 3
};

class TestRowControl final
    : public plat::ui::CompositeControlFaces<contract::IBaseDisplayCtrl, contract::IBaseRange,
                                             contract::IBaseAttributes, sdk::ISDKObserverCallback,
                                             sdk::ISDKAsyncStatus>,
      public GuiFrameworkBase::CRangeDisplayCtrl,
      public GuiFrameworkBase::CTKStatus {
 public:
  static constexpr plat::Clsid clsid = plat::guid("{6A1E0B52-3C7D-4E19-9F20-5B8D4C3E2A71}");
  // The library share of the test control's library.
  static GuiFrameworkBase::LibraryShare& library() {
    static GuiFrameworkBase::LibraryShare share;
    return share;
  }
  static void registerClass() {
    plat::registerResources(kRowInstance, kRowResources);
    plat::addClass(plat::classEntry<TestRowControl>("Row", kRowProgId));
  }

  TestRowControl()
      : ControlFaces(kRowInstance, kRowDialog),
        CRangeDisplayCtrl(library(), *this),
        unitLink_(library(), sdk::sdkAOUnitXLang),
        statusLink_(library(), sdk::sdkAOStatusExt),
        rangesLink_(library(), sdk::sdkAORanges) {}

  GuiFrameworkBase::CLabelLink labelLink;
  GuiFrameworkBase::CLabelLink unitLink;
  // What the base handed to the control's own members.
  std::vector<std::string> record;

  plat::HWND item(int id) const { return plat::GetDlgItem(hWnd(), id); }
  std::string valueText() const { return plat::GetWindowText(item(kValueItem)); }

  // --- IBaseDisplayCtrl ----------------------------------------------------------------------
  HRESULT SetVariableInfo(std::string_view varId, std::string_view labelRef,
                          std::string_view legend, std::int32_t displayCondition,
                          std::string_view alignment, std::string_view formatControl,
                          plat::Unknown* presentation, plat::Unknown* manager,
                          plat::Unknown* processing, std::int32_t status) override {
    m_bVariableBound = 1;
    SetGuiModel(presentation);
    plat::SetWindowText(hWnd(), varId);
    SetStatus(status);
    SetDisplayInfo(displayCondition, alignment, formatControl);
    m_info.ReadLanguage(presentation);
    m_info.ReadParameterInfo(varId, labelRef, legend, guixml::PAR_VARIABLE, presentation);
    m_info.ReadParameterType(varId, guixml::PAR_VARIABLE, presentation);
    SetVarType(m_info.m_eVarType);
    SetTypeBounds(m_info.m_eVarType);
    labelLink.SetText(m_info.m_strLabel.empty() ? " " : m_info.m_strLabel + ": ");
    m_info.PrepareParameterHelp(presentation);
    std::string application, command;
    guixml::AnchorType anchor{};
    m_info.GetHelpTexts(&application, &command, &anchor);
    labelLink.SetHelpLink(application, command, anchor, manager);
    std::string tooltip = m_info.m_strTooltip;
    if (IsShowVariableName()) m_info.AppendVariableName(tooltip);
    m_labelTooltip.SetTooltipText(tooltip);
    auto* sdkManager = plat::query<sdk::ISDKManager>(manager).get();
    m_info.SetDDProcessing(processing);
    m_info.Attach(varId, sdkManager, this, status);
    unitLink_.SetObserverHandle(status, kUnitObserver);
    statusLink_.SetObserverHandle(status, kStatusObserver);
    rangesLink_.SetObserverHandle(status, kRangesObserver);
    unitLink_.Attach(varId, sdkManager, this, status);
    if (plat::failed(statusLink_.Attach(varId, sdkManager, this, status))) {
      statusLink_.setAttribute(sdk::sdkAOStatus);
      statusLink_.Attach(varId, sdkManager, this, status);
    }
    rangesLink_.Attach(varId, sdkManager, this, status);
    return S_OK;
  }
  HRESULT GetDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                       std::int32_t* dy) override {
    if (!label || !control || !unit || !dy) return plat::E_POINTER;
    GetMinDimension(label, control, unit, dy);
    std::int32_t w = 0, h = 0;
    labelLink.GetTextSize(&w, &h);
    *label = std::max(*label, w);
    unitLink.GetTextSize(&w, &h);
    *unit = std::max(*unit, w);
    return S_OK;
  }
  HRESULT SetLayout(std::int32_t label, std::int32_t value, std::int32_t unit) override {
    m_nAssignedDx[0] = label, m_nAssignedDx[1] = value, m_nAssignedDx[2] = unit;
    std::int32_t controlX = 0, unitX = 0, width = 0;
    CalculateLayout(label, value, unit, &controlX, &unitX, &width);
    const auto place = [this](int id, std::int32_t x, std::int32_t w) {
      plat::RECT r;
      plat::GetWindowRectInParent(item(id), &r);
      plat::MoveWindow(item(id), x, r.top, w, r.height());
    };
    place(kLabelItem, 0, label);
    place(kValueItem, controlX, value);
    place(kIconItem,
          controlX + std::min(value, CRVH__000DtmBaseDisplayCtrl::CKWDtmBase::ciMaxControlLength) +
              CRVH__000DtmBaseDisplayCtrl::CKWDtmBase::GetDefDistanceControlIcon(),
          CRVH__000DtmBaseDisplayCtrl::CKWDtmBase::GetDefIcondx());
    place(kUnitItem, unitX, unit);
    return S_OK;
  }
  HRESULT CalculateLayout(std::int32_t l, std::int32_t c, std::int32_t u, std::int32_t* x,
                          std::int32_t* ux, std::int32_t* w) override {
    return CBaseDisplayCtrl::CalculateLayout(l, c, u, x, ux, w);
  }
  HRESULT SetLabel(std::string_view text) override {
    labelLink.SetText(text);
    return S_OK;
  }
  HRESULT SetText(std::string_view text) override {
    plat::SetWindowText(item(kValueItem), text);
    return S_OK;
  }
  HRESULT SetState(const Variant& state) override {
    ShowState(ParseState(&m_info, state));
    return S_OK;
  }
  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override {
    return CBaseDisplayCtrl::GetType(p, v, c);
  }
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override {
    return CBaseDisplayCtrl::GetSize(dx, dy);
  }
  HRESULT SetSize(std::int32_t dx, std::int32_t dy) override {
    return CBaseDisplayCtrl::SetSize(dx, dy);
  }
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override {
    SetParType(p), SetVarType(v), SetControlType(c);
    if (m_bWindowReady) plat::InvalidateRect(hWnd(), nullptr);
    return S_OK;
  }
  HRESULT Disconnect() override {
    m_info.DetachAll();
    unitLink_.DetachAll();
    statusLink_.DetachAll();
    rangesLink_.DetachAll();
    return S_OK;
  }
  HRESULT SetUnit(std::string_view unit) override {
    unitLink.SetText(unit);
    return S_OK;
  }
  HRESULT EnableObservers(std::int32_t) override {
    if (!m_bVariableBound) return S_OK;
    for (GuiFrameworkBase::CSdkObserverLink* link :
         {static_cast<GuiFrameworkBase::CSdkObserverLink*>(&m_info), &unitLink_, &statusLink_,
          &rangesLink_})
      link->SelectSlot(GetStatus());
    return S_OK;
  }
  HRESULT SetDDMenuID(plat::Unknown* menu, std::string_view menuId, std::int32_t slot) override {
    m_info.SetDDMenuID(menu, menuId, slot);
    return S_OK;
  }
  HRESULT SetIsDeviceStatus(std::int32_t) override { return S_OK; }
  HRESULT Display() override { return CBaseDisplayCtrl::Display(); }
  HRESULT SetCmdHandler(std::int32_t h) override { return CBaseDisplayCtrl::SetCmdHandler(h); }
  HRESULT OnLanguageIDChange(plat::Unknown*) override { return S_OK; }
  HRESULT SetHandlingType(const Variant& v) override {
    return CBaseDisplayCtrl::SetHandlingType(v);
  }
  HRESULT GetIsDeviceStatus(std::int32_t* v) override {
    if (!v) return plat::E_POINTER;
    *v = 0;
    return S_OK;
  }
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog) override {
    return CBaseDisplayCtrl::SetBaseDisplayDlg(dialog);
  }
  HRESULT SetFormat(std::string_view) override { return S_OK; }
  HRESULT SetLabelRef(std::string_view) override { return S_OK; }
  HRESULT SetHandlingByDisplay() override { return S_OK; }
  HRESULT SetDisplayConfirmation(std::int16_t) override { return S_OK; }
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override {
    if (h) *h = 0;
    return S_OK;
  }
  HRESULT SetDisplayStyle(std::int32_t) override { return S_OK; }
  HRESULT SetFontInfo(const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&, const Variant&, const Variant&) override {
    return S_OK;
  }
  HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override { return S_OK; }
  HRESULT SetFunctionID(std::int32_t) override { return S_OK; }
  HRESULT SetValidity(std::int32_t) override { return S_OK; }
  HRESULT SetTransparentObserver(std::int32_t, const Variant&) override { return S_OK; }
  HRESULT SetModuleID(std::string_view) override { return S_OK; }
  HRESULT LockGUI() override { return S_OK; }
  HRESULT UnlockGUI() override { return S_OK; }
  HRESULT DisplayActivation(std::int32_t) override { return S_OK; }

  // --- IBaseRange, IBaseAttributes -----------------------------------------------------------
  HRESULT SetRange(const Variant& ranges) override {
    CRangeDisplayCtrl::SetRange(ranges);
    return S_OK;
  }
  HRESULT SetValidEnumItems(const Variant& items) override {
    record.push_back("SetValidEnumItems " + std::to_string(items.vt()));
    return m_info.UpdateValidItems(items, 1);
  }
  HRESULT SetExtValidEnumItems(const Variant& items) override {
    return CBaseDisplayCtrl::SetExtValidEnumItems(*this, items);
  }

  // --- ISDKObserverCallback -------------------------------------------------------------------
  HRESULT Update(sdk::SDKHANDLE observer, const Variant& value) override {
    switch (observer) {
      case kValueObserver: {
        std::string text;
        m_info.GetValueText(&text, value);
        plat::SetWindowText(item(kValueItem), text);
        break;
      }
      case kUnitObserver: SetUnit(value.isString() ? value.str() : std::string()); break;
      case kStatusObserver: SetState(value); break;
      case kRangesObserver: SetRange(value); break;
      default: break;
    }
    return S_OK;
  }

  // --- ISDKAsyncStatus ------------------------------------------------------------------------
  HRESULT get_OwnerData(Variant* v) override { return CBaseDisplayCtrl::get_OwnerData(v); }
  HRESULT put_OwnerData(const Variant& v) override { return CBaseDisplayCtrl::put_OwnerData(v); }
  HRESULT get_Status(sdk::enumSDKAsyncStatus* v) override {
    return CBaseDisplayCtrl::get_Status(v);
  }
  HRESULT put_Status(sdk::enumSDKAsyncStatus v) override {
    record.push_back("Status " + std::to_string(SetAsyncStatus(v)));
    return S_OK;
  }
  HRESULT get_ErrorInformation(std::string* v) override {
    return CBaseDisplayCtrl::get_ErrorInformation(v);
  }
  HRESULT put_ErrorInformation(std::string_view v) override {
    return CBaseDisplayCtrl::put_ErrorInformation(v);
  }
  HRESULT get_WorkerData(Variant* v) override { return CBaseDisplayCtrl::get_WorkerData(v); }
  HRESULT put_WorkerData(const Variant& v) override { return CBaseDisplayCtrl::put_WorkerData(v); }
  HRESULT get_Result(Variant* v) override { return CBaseDisplayCtrl::get_Result(v); }
  HRESULT put_Result(const Variant& v) override {
    SetAsyncResult(v);
    return S_OK;
  }

  void ShowState(std::int32_t state) {
    m_stateIcon.SetState(state);
    if (m_bWindowReady) plat::InvalidateRect(m_stateIcon.m_hWnd, nullptr);
  }

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override {
    switch (msg) {
      case plat::WM_INITDIALOG: result = OnInitDialog(); return true;
      case plat::WM_TIMER:
      case plat::WM_MOUSEMOVE:
      case plat::WM_SETCURSOR:
      case GuiFrameworkBase::WM_KW_LINKPOINTER: {
        bool handled = true;
        result = OnToolTipMessage(msg, wParam, lParam, handled);
        return handled;
      }
      case plat::WM_COMMAND:
        if (plat::HIWORD(wParam) == plat::EN_SETFOCUS)
          NotifyCommandWindow(static_cast<plat::HWND>(lParam));
        return false;
      default: return false;
    }
  }

 private:
  plat::LRESULT OnInitDialog() {
    const plat::HWND h = hWnd();
    const std::uint32_t font = GetDefaultFont(h);
    labelLink.Create(h, font, kLabelItem, 0);
    unitLink.Create(h, font, kUnitItem, 0);
    plat::SendDlgItemMessage(h, kValueItem, plat::WM_SETFONT, font, plat::TRUE);
    m_bWindowReady = 1;
    m_stateIcon.SubclassWindow(item(kIconItem));
    plat::RECT icon;
    plat::GetClientRect(item(kIconItem), &icon);
    CRVH__000DtmBaseDisplayCtrl::CKWDtmBase::SetDefIcondx(icon.width());
    m_labelTooltip.Attach(item(kLabelItem), h);
    m_stateTooltip.Attach(item(kIconItem), h);
    ShowState(0);
    return 1;
  }

  GuiFrameworkBase::CSdkObserverLink unitLink_;
  GuiFrameworkBase::CSdkObserverLink statusLink_;
  GuiFrameworkBase::CSdkObserverLink rangesLink_;
};

}  // namespace guifw_row_testing
