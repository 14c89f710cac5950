// The base of every display control of the framework: what a row of label, value control,
// state icon and unit shares, held beside the control's composite-control machinery. The
// control derives from the contract's interfaces, from the SDK's observer callback and
// asynchronous status, and from this class, and answers the contract members listed below by
// calling the members of the same names here.
//
// - Contract members answered here (S_OK unless said; E_POINTER for a null out-pointer):
//   GetType; GetSize (the dialog template's size in pixels, which becomes the control's
//   extent); SetSize (nothing); CalculateLayout (the row layout); Display (shown without
//   activation); SetCmdHandler; SetHandlingType; SetBaseDisplayDlg (an object without the
//   display dialog's interface leaves none held and answers S_OK); SetExtValidEnumItems
//   (through the control's own SetValidEnumItems); the asynchronous status's OwnerData,
//   WorkerData, ErrorInformation, Status (get) and Result (get).
// - The default font is the icon-title font, one per control library (its LibraryShare),
//   made by the first control that asks and deleted when the last holder lets it go.
// - IsShowVariableName reads HKEY_LOCAL_MACHINE "SOFTWARE\Vexor\EDD" "ShowVariableName" once
//   per control, read-only: on when the value fits four bytes and they are not all zero; any
//   failure is off.
// - ParseState: a VT_I4 is the state; a one-dimensional list of VARIANTs of three or more
//   elements gives state, error code and error text, the state tooltip then "Error: " with the
//   text localised, CR LF, "Error code: " and the code (the labels the description model
//   gives; empty for code 0); anything else is state 1 with the tooltip left as it was. An
//   element that does not convert counts as 0 (an empty text).
// - The asynchronous status: SetAsyncStatus answers 0 while a write is under way, 1 when it
//   ended without success, 2 when it ended with success; a result that does not convert to a
//   truth value counts as false.
// - Pointer and timer messages of the control's window go to OnToolTipMessage, which hands
//   them to the label tooltip (timer 4000) or the state tooltip (timer 4001).
// - Destruction: the default font let go, the state bitmaps deleted, the model released (the
//   field cleared first), the state tooltip then the label tooltip destroyed, the display
//   dialog released and the texts and values cleared, then the state icon and last the
//   tracking tooltip.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "guifw/base/display_tooltips.h"
#include "guifw/base/library_share.h"
#include "guifw/base/state_icon.h"
#include "interfaces/guifw/display_contract.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"

namespace plat::ui {
class CompositeControl;
}  // namespace plat::ui

namespace GuiFrameworkBase {

class CParameterInfo;
using plat::HRESULT;

// The message a control sends its command window when one of its windows takes the focus.
inline constexpr plat::UINT WM_KW_SAVELASTACTIVEWND = 1239;
inline constexpr plat::UINT_PTR kLabelTooltipTimer = 4000;
inline constexpr plat::UINT_PTR kStateTooltipTimer = 4001;
// The registry value that adds the variable's name to the label tooltip.
inline constexpr std::string_view kEddKeyPath = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\EDD";
inline constexpr std::string_view kShowVariableNameValue = "ShowVariableName";

class CBaseDisplayCtrl : public CTKToolTipCtrl {
 public:
  using HandlingType = CRVH__000GUIXMLREADERLib::HandlingType;
  using DisplayCondition = CRVH__000GUIXMLREADERLib::DisplayCondition;
  using AsyncStatus = SdkTypeCatalog::enumSDKAsyncStatus;

  // The control is the composite control this base belongs to (its window, template and
  // extent); neither it nor the share is used before the control's construction is done.
  CBaseDisplayCtrl(LibraryShare& share, plat::ui::CompositeControl& control);
  ~CBaseDisplayCtrl() override;

  // --- contract members -------------------------------------------------------------------
  HRESULT GetType(std::int32_t* parType, std::int32_t* varType, std::int32_t* controlType) const;
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy);
  HRESULT SetSize(std::int32_t, std::int32_t) { return plat::S_OK; }
  HRESULT CalculateLayout(std::int32_t labelWidth, std::int32_t controlWidth,
                          std::int32_t unitWidth, std::int32_t* controlX, std::int32_t* unitX,
                          std::int32_t* rowWidth) const;
  HRESULT Display();
  HRESULT SetCmdHandler(std::int32_t hWndCmd);
  // enHandling bits: write clear read-only, both read-write, write alone write-only. A value
  // that does not convert counts as 0.
  HRESULT SetHandlingType(const plat::Variant& handling);
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog);
  static HRESULT SetExtValidEnumItems(CRVH__000DTMBASEDISPLAYCTRLLib::IBaseAttributes& control,
                                      const plat::Variant& items);
  HRESULT get_OwnerData(plat::Variant* v) const;
  HRESULT put_OwnerData(const plat::Variant& v);
  HRESULT get_WorkerData(plat::Variant* v) const;
  HRESULT put_WorkerData(const plat::Variant& v);
  HRESULT get_ErrorInformation(std::string* v) const;
  HRESULT put_ErrorInformation(std::string_view v);
  HRESULT get_Status(AsyncStatus* v) const;
  HRESULT get_Result(plat::Variant* v) const;

  // --- for the control ---------------------------------------------------------------------
  std::int32_t GetParType() const { return m_eParType; }
  std::int32_t GetControlType() const { return m_eControlType; }
  void SetParType(std::int32_t v) { m_eParType = v; }
  void SetVarType(std::int32_t v) { m_eVarType = v; }
  void SetControlType(std::int32_t v) { m_eControlType = v; }
  // The minimum label, control and unit widths and row height; answers 1.
  static std::int32_t GetMinDimension(std::int32_t* label, std::int32_t* control,
                                      std::int32_t* unit, std::int32_t* height);
  void SetDisplayInfo(std::int32_t displayCondition, std::string_view alignment,
                      std::string_view formatControl);
  // Read-only while the display condition is kDISPLAYREADONLY, else the handling.
  HandlingType GetHandlingFlag() const;
  std::int32_t IsShowVariableName();
  // The library's default font (a font handle; 0 when none could be made).
  std::uint32_t GetDefaultFont(plat::HWND window);
  void ReleaseDefaultFont();
  // The description model the presentation object offers (none without it).
  void SetGuiModel(plat::Unknown* presentation);
  CRVH__000GUIXMLREADERLib::IGuiXmlModel* GetGuiModel() const { return m_pModel.get(); }
  // The model's label text; empty without a model or on any failure.
  std::string GetGuiLabel(std::string_view labelId) const;
  std::int32_t ParseState(CParameterInfo* info, const plat::Variant& state);
  // The display dialog told of the window (RestoreFocus), then the command window
  // (WM_KW_SAVELASTACTIVEWND, lParam the window).
  void NotifyCommandWindow(plat::HWND window);
  std::int32_t SetAsyncStatus(AsyncStatus status);
  void SetAsyncResult(const plat::Variant& result);
  void GetAsyncResult(plat::Variant* out) const;
  plat::LRESULT OnToolTipMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                 bool& handled);

  LibraryShare& share() const { return share_; }
  plat::ui::CompositeControl& control() const { return control_; }

  // --- fields, in their order --------------------------------------------------------------
  CStateIconCtrl m_stateIcon;
  plat::HWND m_hWndCmd = 0;
  // Bitmaps a control loads per state; deleted at destruction.
  std::map<std::int32_t, std::uint32_t> m_stateBitmaps;
  std::int32_t m_eParType = 0;
  std::int32_t m_eVarType = 0;
  std::int32_t m_eControlType = 0;
  plat::Variant m_varOwnerData;
  AsyncStatus m_eAsyncStatus{};
  std::string m_strErrorInformation;
  plat::Variant m_varWorkerData;
  std::int32_t m_bResult = 0;
  std::uint8_t m_bValueChangePending = 0;
  std::int32_t m_bWindowReady = 0;
  std::int32_t m_bVariableBound = 0;
  std::int32_t m_bShowVariableNameRead = 0;
  std::int32_t m_bShowVariableName = 0;
  HandlingType m_eHandling{CRVH__000GUIXMLREADERLib::kREADWRITE};
  DisplayCondition m_eDisplayCondition{CRVH__000GUIXMLREADERLib::kDISPLAYALWAYS};
  std::string m_strAlignment;
  std::string m_strFormatControl;
  plat::ComPtr<CRVH__000DTMBASEDISPLAYCTRLLib::IBaseDisplayDlg> m_pDisplayDlg;
  std::int32_t m_nAssignedDx[3] = {0, 0, 0};
  std::int32_t m_nDimension[4] = {0, 0, 0, 0};
  CHoverToolTip m_labelTooltip{kLabelTooltipTimer};
  CHoverToolTip m_stateTooltip{kStateTooltipTimer};
  std::uint8_t m_bHoldsDefaultFont = 0;

 private:
  plat::ComPtr<CRVH__000GUIXMLREADERLib::IGuiXmlModel> m_pModel;
  LibraryShare& share_;
  plat::ui::CompositeControl& control_;
};

}  // namespace GuiFrameworkBase
