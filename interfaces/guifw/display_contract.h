// The display-control contract of the GUI framework: the interfaces through which the display
// dialog and the display controls of one page talk about one row (IBaseDisplayCtrl,
// IBaseDisplayDlg), through which observer callback objects are told their target
// (IBaseCallback, IStatusCallback) and push values into a control (IBaseRange,
// IBaseAttributes); the enumerations and the classes of its type library
// CRVH__000DTMBASEDISPLAYCTRLLib, which the base display control library serves.
//
// Contract:
// - Result-code interfaces (see interfaces/fdt/fdt.h); members in the order of their dispatch
//   identifiers 1, 2, 3 ... (kContractMembers), which is also their slot order.
// - Texts are UTF-8; a text input is a std::string_view. Integers are 32-bit; window handles
//   travel as 32-bit integers; a truth value is a 16-bit VARIANT_BOOL.
// - Every enumeration is a 32-bit signed integer; each has a constexpr table of its members
//   (name, value) in the type library's order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace CRVH__000DTMBASEDISPLAYCTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{bd50a09b-680c-4e34-a714-95c8bde6fe43}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMBASEDISPLAYCTRLLib";
inline constexpr std::string_view kTypeLibVersion = "1.0";
inline constexpr std::uint32_t kTypeLibLocale = 1033;
inline constexpr std::string_view kTypeLibHelp = "CRVH__000DtmBaseDisplayCtrl 1.0 Type Library";

// ---- enumerations -------------------------------------------------------------------------

// The handling of an item, as bits: read and write together are 3.
enum enHandling : std::int32_t {
  HANDLING_READ = 1,
  HANDLING_WRITE = 2,
};

// The extended flags of a DD menu's item, as bits.
enum enMenuItemsExt : std::int32_t {
  MENUITEM_READONLY = 1,
  MENUITEM_REVIEW = 2,
  MENUITEM_HIDDEN = 4,
};

// The kind of a display control.
enum enCtrlType : std::int32_t {
  CONTROL_UNKNOWN = 0,
  CONTROL_EDIT = 1,
  CONTROL_STATIC = 2,
  CONTROL_BUTTON = 3,
  CONTROL_LIST = 4,
  CONTROL_COMBO = 5,
  CONTROL_RADIO = 6,
  CONTROL_IMAGE = 7,
  CONTROL_NEWCOLUMN = 8,
  CONTROL_EMPTYFIELD = 9,
  CONTROL_CHECKBOX = 10,
  CONTROL_READONLY = 11,
  CONTROL_LED = 12,
  CONTROL_LED_HANDLING = 13,
  CONTROL_HEADLINE = 14,
  CONTROL_MODULE = 15,
};

// Where a state is shown.
enum enStatePosition : std::int32_t {
  DISPLAY_RIGHT = 0,
  DISPLAY_LEFT = 1,
  DISPLAY_CENTER = 2,
};

// Sizes in pixels. The three DISTANCE_ values are the first process-wide distances of a row.
enum GUI_CONST : std::int32_t {
  SPACING_LEFT = 5,
  SPACING_RIGHT = 5,
  HEIGHT_HEADER = 70,
  HEIGHT_TOOLBAR = 32,
  HEIGHT_NAVIBAR = 24,
  HEIGHT_MENU = 20,
  DELTA_STATIC = 150,
  DISTANCE_LABELCONTROL = 20,
  DISTANCE_CONTROLICON = 10,
  DISTANCE_ICONUNIT = 1,
};

struct ContractEnumerationMember {
  std::string_view member;
  std::int32_t value;
};

#define CRVH_DISPLAY_MEMBER(m) \
  ContractEnumerationMember { #m, m }
inline constexpr ContractEnumerationMember kEnHandlingMembers[] = {
    CRVH_DISPLAY_MEMBER(HANDLING_READ),
    CRVH_DISPLAY_MEMBER(HANDLING_WRITE),
};
inline constexpr ContractEnumerationMember kEnMenuItemsExtMembers[] = {
    CRVH_DISPLAY_MEMBER(MENUITEM_READONLY),
    CRVH_DISPLAY_MEMBER(MENUITEM_REVIEW),
    CRVH_DISPLAY_MEMBER(MENUITEM_HIDDEN),
};
inline constexpr ContractEnumerationMember kEnCtrlTypeMembers[] = {
    CRVH_DISPLAY_MEMBER(CONTROL_UNKNOWN),   CRVH_DISPLAY_MEMBER(CONTROL_EDIT),
    CRVH_DISPLAY_MEMBER(CONTROL_STATIC),    CRVH_DISPLAY_MEMBER(CONTROL_BUTTON),
    CRVH_DISPLAY_MEMBER(CONTROL_LIST),      CRVH_DISPLAY_MEMBER(CONTROL_COMBO),
    CRVH_DISPLAY_MEMBER(CONTROL_RADIO),     CRVH_DISPLAY_MEMBER(CONTROL_IMAGE),
    CRVH_DISPLAY_MEMBER(CONTROL_NEWCOLUMN), CRVH_DISPLAY_MEMBER(CONTROL_EMPTYFIELD),
    CRVH_DISPLAY_MEMBER(CONTROL_CHECKBOX),  CRVH_DISPLAY_MEMBER(CONTROL_READONLY),
    CRVH_DISPLAY_MEMBER(CONTROL_LED),       CRVH_DISPLAY_MEMBER(CONTROL_LED_HANDLING),
    CRVH_DISPLAY_MEMBER(CONTROL_HEADLINE),  CRVH_DISPLAY_MEMBER(CONTROL_MODULE),
};
inline constexpr ContractEnumerationMember kEnStatePositionMembers[] = {
    CRVH_DISPLAY_MEMBER(DISPLAY_RIGHT),
    CRVH_DISPLAY_MEMBER(DISPLAY_LEFT),
    CRVH_DISPLAY_MEMBER(DISPLAY_CENTER),
};
inline constexpr ContractEnumerationMember kGuiConstMembers[] = {
    CRVH_DISPLAY_MEMBER(SPACING_LEFT),         CRVH_DISPLAY_MEMBER(SPACING_RIGHT),
    CRVH_DISPLAY_MEMBER(HEIGHT_HEADER),        CRVH_DISPLAY_MEMBER(HEIGHT_TOOLBAR),
    CRVH_DISPLAY_MEMBER(HEIGHT_NAVIBAR),       CRVH_DISPLAY_MEMBER(HEIGHT_MENU),
    CRVH_DISPLAY_MEMBER(DELTA_STATIC),         CRVH_DISPLAY_MEMBER(DISTANCE_LABELCONTROL),
    CRVH_DISPLAY_MEMBER(DISTANCE_CONTROLICON), CRVH_DISPLAY_MEMBER(DISTANCE_ICONUNIT),
};
#undef CRVH_DISPLAY_MEMBER

// ---- interfaces ---------------------------------------------------------------------------

// One display control: a row of label, value, state icon and unit, or a button, image,
// headline or hosted module. A member a control has no use for answers S_OK.
struct IBaseDisplayCtrl : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{515f4fc0-5749-40af-8234-e8e5f1e9e529}");
  // Binds the control to its item: the variable's identifier, label reference, legend,
  // display condition, alignment and format control; the description model (IGuiXmlModel);
  // the SDK manager and its DD processing; the host status (0 offline data set, 1 device).
  virtual HRESULT SetVariableInfo(std::string_view bstrVarID, std::string_view bstrLabelRef,
                                  std::string_view bstrLegend, std::int32_t nDisplayCondition,
                                  std::string_view bstrAlignment,
                                  std::string_view bstrFormatControl,
                                  plat::Unknown* pIUnkPresentation, plat::Unknown* pIUnkSDKManager,
                                  plat::Unknown* pIUnkSDKDDprocessing, std::int32_t iStatus) = 0;
  // The widths of label, value control and unit columns and the row height the control needs.
  virtual HRESULT GetDimension(std::int32_t* nLabeldx, std::int32_t* nControldx,
                               std::int32_t* nUnitdx, std::int32_t* dy) = 0;
  virtual HRESULT SetLayout(std::int32_t nDxLabel, std::int32_t nDxValue, std::int32_t nDxUnit) = 0;
  // Where the value control and the unit start and how wide the row is, changing nothing.
  virtual HRESULT CalculateLayout(std::int32_t nLabeldx, std::int32_t nControldx,
                                  std::int32_t nUnitdx, std::int32_t* nxPosControl,
                                  std::int32_t* nxPosUnit, std::int32_t* ndx) = 0;
  virtual HRESULT SetLabel(std::string_view strLabel) = 0;
  virtual HRESULT SetText(std::string_view strText) = 0;
  virtual HRESULT SetState(const plat::Variant& ctrlState) = 0;
  // The item kind (ParType), the variable's data type (VarType), the control kind (enCtrlType).
  virtual HRESULT GetType(std::int32_t* eParType, std::int32_t* eVarType,
                          std::int32_t* eControlType) = 0;
  virtual HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) = 0;
  virtual HRESULT SetSize(std::int32_t dx, std::int32_t dy) = 0;
  virtual HRESULT SetType(std::int32_t ParType, std::int32_t VarType, std::int32_t ControlType) = 0;
  // Detaches every observer and lets the model and SDK objects go.
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT SetUnit(std::string_view strUnit) = 0;
  virtual HRESULT EnableObservers(std::int32_t iStatus) = 0;
  virtual HRESULT SetDDMenuID(plat::Unknown* unkDDMenuID, std::string_view bstrMenuID,
                              std::int32_t Status) = 0;
  virtual HRESULT SetIsDeviceStatus(std::int32_t bIsDeviceStatus) = 0;
  virtual HRESULT Display() = 0;
  virtual HRESULT SetCmdHandler(std::int32_t hWndCmd) = 0;
  virtual HRESULT OnLanguageIDChange(plat::Unknown* pIUnkPresentation) = 0;
  // enHandling bits in a VT_UI4.
  virtual HRESULT SetHandlingType(const plat::Variant& varHandlingType) = 0;
  virtual HRESULT GetIsDeviceStatus(std::int32_t* bIsDeviceStatus) = 0;
  virtual HRESULT SetBaseDisplayDlg(plat::Unknown* pBaseDisplayDlg) = 0;
  virtual HRESULT SetFormat(std::string_view strFormat) = 0;
  virtual HRESULT SetLabelRef(std::string_view strLabelRef) = 0;
  virtual HRESULT SetHandlingByDisplay() = 0;
  virtual HRESULT SetDisplayConfirmation(std::int16_t bDisplayConfirmation) = 0;
  // The window that should take the input focus.
  virtual HRESULT GetPossibleCursorWindow(std::int32_t* hWndCursor) = 0;
  virtual HRESULT SetDisplayStyle(std::int32_t iDisplayStyle) = 0;
  // VT_EMPTY or VT_NULL leaves a property at its default.
  virtual HRESULT SetFontInfo(const plat::Variant& varFontName,
                              const plat::Variant& varFontColorNormal,
                              const plat::Variant& varFontColorVisited,
                              const plat::Variant& varFontHeight,
                              const plat::Variant& varFontWeight,
                              const plat::Variant& varFontItalic,
                              const plat::Variant& varFontUnderline) = 0;
  virtual HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) = 0;
  virtual HRESULT SetFunctionID(std::int32_t iFunctionID) = 0;
  virtual HRESULT SetValidity(std::int32_t validity) = 0;
  virtual HRESULT SetTransparentObserver(std::int32_t iCallBackID,
                                         const plat::Variant& varObserverValue) = 0;
  virtual HRESULT SetModuleID(std::string_view bstrModuleID) = 0;
  virtual HRESULT LockGUI() = 0;
  virtual HRESULT UnlockGUI() = 0;
  virtual HRESULT DisplayActivation(std::int32_t bActive) = 0;
};

// The control an observer callback object serves.
struct IBaseCallback : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{d3695e84-2d95-4a67-ad11-de61789e94c1}");
  virtual HRESULT SetControl(plat::Unknown* pUnkControl) = 0;
};

// The control whose status window an observer callback object serves.
struct IStatusCallback : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{afe1c5cc-2afe-41a3-80c8-a8e33d88e690}");
  virtual HRESULT SetStatusWindow(plat::Unknown* pUnkStatusControl) = 0;
};

// The display dialog, as the controls it hosts call it.
struct IBaseDisplayDlg : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{8edc4232-599d-4237-bbad-57866cacb7a9}");
  virtual HRESULT SetValidity(std::string_view bstrVarID, const plat::Variant& varValid) = 0;
  virtual HRESULT UpdateMenuItems(const plat::Variant& varMenu) = 0;
  virtual HRESULT SetHandling(std::string_view bstrVarID, const plat::Variant& varHandling) = 0;
  virtual HRESULT LayoutDisplay() = 0;
  virtual HRESULT RestoreFocus(std::int32_t fromHWND) = 0;
  // A table (VT_ARRAY | VT_VARIANT) of the DD menu's items: text, enMenuItemsExt bits, kind.
  virtual HRESULT SetMenuItemsExt(const plat::Variant& varMenuItemsExt) = 0;
  virtual HRESULT SetType(std::int32_t VarType, std::int32_t idx) = 0;
};

// The value ranges of a control's variable.
struct IBaseRange : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{50c4a059-f6a4-459f-bdb2-68ad1bc91565}");
  virtual HRESULT SetRange(const plat::Variant& pVarRanges) = 0;
};

// The currently valid enumeration entries of a control's variable, plain and extended.
struct IBaseAttributes : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{613dba27-f207-4305-bfc7-62b441426263}");
  virtual HRESULT SetValidEnumItems(const plat::Variant& varValidItems) = 0;
  virtual HRESULT SetExtValidEnumItems(const plat::Variant& varExtValidItems) = 0;
};

// ---- the type library's members and classes -----------------------------------------------

// One member of an interface: its dispatch identifier and name. Its help string is "method "
// and the name (contractHelpString).
struct ContractMember {
  std::string_view interfaceName;
  std::int32_t dispId;
  std::string_view name;
};

inline constexpr ContractMember kContractMembers[] = {
    {"IBaseDisplayCtrl", 1, "SetVariableInfo"},
    {"IBaseDisplayCtrl", 2, "GetDimension"},
    {"IBaseDisplayCtrl", 3, "SetLayout"},
    {"IBaseDisplayCtrl", 4, "CalculateLayout"},
    {"IBaseDisplayCtrl", 5, "SetLabel"},
    {"IBaseDisplayCtrl", 6, "SetText"},
    {"IBaseDisplayCtrl", 7, "SetState"},
    {"IBaseDisplayCtrl", 8, "GetType"},
    {"IBaseDisplayCtrl", 9, "GetSize"},
    {"IBaseDisplayCtrl", 10, "SetSize"},
    {"IBaseDisplayCtrl", 11, "SetType"},
    {"IBaseDisplayCtrl", 12, "Disconnect"},
    {"IBaseDisplayCtrl", 13, "SetUnit"},
    {"IBaseDisplayCtrl", 14, "EnableObservers"},
    {"IBaseDisplayCtrl", 15, "SetDDMenuID"},
    {"IBaseDisplayCtrl", 16, "SetIsDeviceStatus"},
    {"IBaseDisplayCtrl", 17, "Display"},
    {"IBaseDisplayCtrl", 18, "SetCmdHandler"},
    {"IBaseDisplayCtrl", 19, "OnLanguageIDChange"},
    {"IBaseDisplayCtrl", 20, "SetHandlingType"},
    {"IBaseDisplayCtrl", 21, "GetIsDeviceStatus"},
    {"IBaseDisplayCtrl", 22, "SetBaseDisplayDlg"},
    {"IBaseDisplayCtrl", 23, "SetFormat"},
    {"IBaseDisplayCtrl", 24, "SetLabelRef"},
    {"IBaseDisplayCtrl", 25, "SetHandlingByDisplay"},
    {"IBaseDisplayCtrl", 26, "SetDisplayConfirmation"},
    {"IBaseDisplayCtrl", 27, "GetPossibleCursorWindow"},
    {"IBaseDisplayCtrl", 28, "SetDisplayStyle"},
    {"IBaseDisplayCtrl", 29, "SetFontInfo"},
    {"IBaseDisplayCtrl", 30, "OnConnectionStatusChange"},
    {"IBaseDisplayCtrl", 31, "SetFunctionID"},
    {"IBaseDisplayCtrl", 32, "SetValidity"},
    {"IBaseDisplayCtrl", 33, "SetTransparentObserver"},
    {"IBaseDisplayCtrl", 34, "SetModuleID"},
    {"IBaseDisplayCtrl", 35, "LockGUI"},
    {"IBaseDisplayCtrl", 36, "UnlockGUI"},
    {"IBaseDisplayCtrl", 37, "DisplayActivation"},
    {"IBaseCallback", 1, "SetControl"},
    {"IStatusCallback", 1, "SetStatusWindow"},
    {"IBaseDisplayDlg", 1, "SetValidity"},
    {"IBaseDisplayDlg", 2, "UpdateMenuItems"},
    {"IBaseDisplayDlg", 3, "SetHandling"},
    {"IBaseDisplayDlg", 4, "LayoutDisplay"},
    {"IBaseDisplayDlg", 5, "RestoreFocus"},
    {"IBaseDisplayDlg", 6, "SetMenuItemsExt"},
    {"IBaseDisplayDlg", 7, "SetType"},
    {"IBaseRange", 1, "SetRange"},
    {"IBaseAttributes", 1, "SetValidEnumItems"},
    {"IBaseAttributes", 2, "SetExtValidEnumItems"},
};

inline std::string contractHelpString(const ContractMember& m) {
  return "method " + std::string(m.name);
}

// One class of the type library, with its default interface, its ProgIDs and the description
// its registry keys hold.
struct ContractClass {
  std::string_view name;
  plat::Clsid clsid;
  plat::Iid defaultInterface;
  std::string_view progId;
  std::string_view versionedProgId;
  std::string_view description;
};

inline constexpr plat::Clsid kBaseDisplayCtrlClsid =
    plat::guid("{3ecd2177-1d3b-44c1-b50b-231f609c9274}");
inline constexpr plat::Clsid kBaseCallbackClsid =
    plat::guid("{4579500a-6001-4cca-b4cb-cb38bf8d6fd9}");
inline constexpr plat::Clsid kStatusCallbackClsid =
    plat::guid("{15e5408e-d5fc-41e3-8096-d7327f52f741}");
inline constexpr plat::Clsid kBaseDisplayDlgClsid =
    plat::guid("{ea5a8fb5-badb-4c74-8c2f-b7015012c48a}");
inline constexpr plat::Clsid kBaseRangeClsid = plat::guid("{bdc01103-6b92-4ee2-af08-1b1e65670aa1}");
inline constexpr plat::Clsid kBaseAttributesClsid =
    plat::guid("{400f493d-f197-4d9b-85f8-46244f9eb199}");

// The ProgIDs and descriptions stand as the type library registers them: three of them name
// the library otherwise than the rest.
inline constexpr ContractClass kContractClasses[] = {
    {"BaseDisplayCtrl", kBaseDisplayCtrlClsid, IBaseDisplayCtrl::iid,
     "CRVH__000Gui.BaseDisplayCtrl", "CRVH__000Gui.BaseDisplayCtrl.1",
     "CRVH__000DTM.BaseDisplayCtrl Class"},
    {"BaseCallback", kBaseCallbackClsid, IBaseCallback::iid, "CRVH__000Gui.BaseCallback",
     "CRVH__000Gui.BaseCallback.1", "CRVH__000DTM.BaseCallback Class"},
    {"StatusCallback", kStatusCallbackClsid, IStatusCallback::iid, "CRVH__000Gui.StatusCallback",
     "CRVH__000Gui.StatusCallback.1", "KW.StatusCallback Class"},
    {"BaseDisplayDlg", kBaseDisplayDlgClsid, IBaseDisplayDlg::iid, "CRVH__000DTM.BaseDisplayDlg",
     "CRVH__000DTM.BaseDisplayDlg.1", "CRVH__000Gui.BaseDisplayDlg Class"},
    {"BaseRange", kBaseRangeClsid, IBaseRange::iid, "CRVH__000Gui.BaseRange",
     "CRVH__000Gui.BaseRange.1", "CRVH__000DTM.BaseRange Class"},
    {"BaseAttributes", kBaseAttributesClsid, IBaseAttributes::iid,
     "CRVH__000DtmBaseDisplayCtrl.BaseAttributes", "CRVH__000DtmBaseDisplayCtrl.BaseAttributes.1",
     "BaseAttributes Class"},
};

}  // namespace CRVH__000DTMBASEDISPLAYCTRLLib
