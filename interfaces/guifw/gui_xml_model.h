// The contract of the GUI description model: IGuiXmlModel, through which the generic frame and
// every control of the GUI framework read a device's GUI description, and the enumerations of
// its type library CRVH__000GUIXMLREADERLib.
//
// Contract:
// - Result-code interface (see interfaces/fdt/fdt.h); members in the order of their dispatch
//   identifiers 1 to 41. Every member answers only S_OK or S_FALSE and raises nothing.
// - Texts are UTF-8; a text input is a std::string_view, a text output a std::string*.
// - Arrays are Variants of VT_ARRAY | VT_VARIANT with lower bounds 0: a list is one-
//   dimensional; a table has its rows in dimension 1 and its columns in dimension 2 (element
//   (r, c) is get(r, c)). Strings are VT_BSTR, numbers VT_I4, flags VT_BOOL.
// - Every enumeration is a 32-bit signed integer; kGuiXmlEnumerationMembers lists each
//   (enumeration, member, value) in the type library's order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace CRVH__000GUIXMLREADERLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{e55072e0-9229-4b9b-a462-069ebfc02017}");
inline constexpr std::string_view kGuiXmlModelProgId = "CRVH__000Gui.GuiXmlModel";
inline constexpr std::string_view kGuiXmlModelVersionedProgId = "CRVH__000Gui.GuiXmlModel.1";

enum ModuleIntegration : std::int32_t { kTAB = 0, kMENU = 1, kNONE = 2 };
enum AnchorType : std::int32_t { kNO = 0, kEQTOID = 1, kEQTOHELPTOPIC = 2 };
enum HelpFileType : std::int32_t { kHELPDTM = 0, kHELPUI = 1 };
enum HandlingType : std::int32_t {
  kREADONLY = 0,
  kREADWRITE = 1,
  kWRITEONLY = 2,
  kCONDITIONAL = 3
};
enum MenuType : std::int32_t { kPOPUP_BEGIN = 0, kPOPUP_END = 1, kMENUITEM = 2, kSEPARATOR = 3 };
enum ToolbarType : std::int32_t { kTOOLBAR_BUTTON = 0, kTOOLBAR_SEP = 1, kTOOLBAR_CHECK = 2 };
enum ActionType : std::int32_t {
  kDIALOGBOX = 0,
  kMODULE = 1,
  kFUNCTION = 2,
  kSETLANGUAGE = 3,
  kENUM = 4,
  kFUNCTIONONLINE = 5,
};
enum ParType : std::int32_t {
  PAR_UNKNOWN = 0,
  PAR_META = 1,
  PAR_VARIABLE = 2,
  PAR_METHODE = 3,
  PAR_MODULE = 4,
  PAR_IMAGE = 5,
  PAR_EMPTYELEMENT = 6,
  PAR_HEADLINE = 7,
};
enum ControlStyle : std::int32_t {
  CTRL_UNKNOWN = 0,
  CTRL_VAR_EDIT = 1,
  CTRL_VAR_STATIC = 2,
  CTRL_VAR_RADIO = 3,
  CTRL_VAR_CHECKBOX = 4,
  CTRL_VAR_LIST = 5,
  CTRL_VAR_COMBO = 6,
  CTRL_MET_BUTTON = 7,
  CTRL_EMPTYFIELD = 8,
  CTRL_NEWCOLUMN = 9,
  CTRL_MOD_BUTTON = 10,
  CTRL_VAR_LED = 11,
  CTRL_VAR_HEADLINE = 12,
};
// Published only: the numbers of the first seven ItemType values.
enum MenuItem : std::int32_t {
  UNKNOWN = 0,
  ROOTMENU = 1,
  MENU = 2,
  VARIABLE = 3,
  METHOD = 4,
  MODULE = 5,
  EDITDISPLAY = 6,
};
enum LogoType : std::int32_t { LOGO_VENDOR = 0, LOGO_DEVICE = 1 };
enum VarType : std::int32_t {
  TYPE_UNKNOWN = 0,
  TYPE_DD_FLOAT = 1,
  TYPE_DD_DOUBLE = 2,
  TYPE_DD_INT8 = 3,
  TYPE_DD_INT16 = 4,
  TYPE_DD_INT24 = 5,
  TYPE_DD_INT32 = 6,
  TYPE_DD_UINT8 = 7,
  TYPE_DD_UINT16 = 8,
  TYPE_DD_UINT24 = 9,
  TYPE_DD_UINT32 = 10,
  TYPE_DD_ULONG = 11,
  TYPE_DD_ENUM8 = 12,
  TYPE_DD_ENUM16 = 13,
  TYPE_DD_ENUM24 = 14,
  TYPE_DD_ENUM32 = 15,
  TYPE_DD_BIT_ENUM8 = 16,
  TYPE_DD_BIT_ENUM16 = 17,
  TYPE_DD_BIT_ENUM24 = 18,
  TYPE_DD_BIT_ENUM32 = 19,
  TYPE_DD_DATE = 20,
  TYPE_DD_TIME = 21,
  TYPE_DD_DATETIME = 22,
  TYPE_DD_TIMEVALUE = 23,
  TYPE_DD_INDEX = 24,
  TYPE_DD_BITSTRING = 25,
  TYPE_DD_VISIBLE_STR = 26,
  TYPE_DD_VISIBLE_STR_PACKED = 27,
  TYPE_DD_BUTTON = 28,
  TYPE_DD_IMAGE = 29,
  TYPE_DD_MODULE = 30,
  TYPE_DD_EMPTYFIELD = 31,
  TYPE_DD_NEWCOLUMN = 32,
  TYPE_DD_NOTUNIQUE = 33,
  TYPE_DD_INT8_FP = 34,
  TYPE_DD_INT16_FP = 35,
  TYPE_DD_INT24_FP = 36,
  TYPE_DD_INT32_FP = 37,
  TYPE_DD_UINT8_FP = 38,
  TYPE_DD_UINT16_FP = 39,
  TYPE_DD_UINT24_FP = 40,
  TYPE_DD_UINT32_FP = 41,
  TYPE_DD_PASSWORD = 42,
};
enum ItemType : std::int32_t {
  ITEM_UNKNOWN = 0,
  ITEM_ROOTMENU = 1,
  ITEM_MENU = 2,
  ITEM_VARIABLE = 3,
  ITEM_METHOD = 4,
  ITEM_MODULE = 5,
  ITEM_EDITDISPLAY = 6,
  ITEM_IMAGE = 7,
  ITEM_NEWCOLUMN = 8,
};
enum DisplayType : std::int32_t {
  DISPLAY_CUSTOM = 0,
  DISPLAY_SINGLE_MODULE = 1,
  DISPLAY_UNKNOWN = 2,
};
enum IconID : std::int32_t {
  ICON_DEFAULT = -1,
  ICON_ROOTMENU = 0,
  ICON_MENU = 1,
  ICON_VARIABLE = 2,
  ICON_METHOD = 3,
  ICON_MODULE = 4,
  ICON_EDITDISPLAY = 5,
  ICON_ROOTMENUEXPANDED = 6,
  ICON_MENUEXPANDED = 7,
  ICON_UNKNOWN = 65535,
};
enum Mode : std::int32_t { MODE_GENERAL = 0, MODE_ONLINE = 1, MODE_OFFLINE = 2 };
enum HeaderVarType : std::int32_t {
  HEADERVARTYPE_UNDEF = 0,
  HEADERVARTYPE_STATIC = 1,
  HEADERVARTYPE_LED = 2,
  HEADERVARTYPE_LED_HANDLING = 3,
  HEADERVARTYPE_MODULE = 4,
};
enum DisplayCondition : std::int32_t {
  kDISPLAYALWAYS = 0,
  kDISPLAYREADONLY = 1,
  kDISPLAYNOTZERO = 2,
  kDISPLAYOFFLINE = 3,
};
// The GUI framework's window messages and command identifiers (WM_USER + 201 onwards).
enum KW_MESSAGES : std::int32_t {
  WM_DISPLAYMODULE = 1225,
  WM_LANGUAGECHANGED = 1226,
  WM_DISPLAYDIALOG = 1227,
  WM_CALLFUNCTION = 1228,
  WM_KW_SETFOCUS = 1229,
  WM_KW_ACCELERATOR = 1230,
  PBM_KW_SETRANGE = 1231,
  PBM_KW_SETPOS = 1232,
  PBM_KW_DELTAPOS = 1233,
  PBM_KW_SETSTEP = 1234,
  PBM_KW_STEPIT = 1235,
  WM_SETLANGUAGE = 1236,
  WM_KW_KILLFOCUS = 1237,
  WM_MENUHEIGHTCHANGED = 1238,
  WM_KW_SAVELASTACTIVEWND = 1239,
};

struct GuiXmlEnumerationMember {
  std::string_view enumeration;
  std::string_view member;
  std::int32_t value;
};

#define CRVH_GUIXML_MEMBER(e, m) \
  GuiXmlEnumerationMember { #e, #m, e::m }
inline constexpr GuiXmlEnumerationMember kGuiXmlEnumerationMembers[] = {
    CRVH_GUIXML_MEMBER(ModuleIntegration, kTAB),
    CRVH_GUIXML_MEMBER(ModuleIntegration, kMENU),
    CRVH_GUIXML_MEMBER(ModuleIntegration, kNONE),
    CRVH_GUIXML_MEMBER(AnchorType, kNO),
    CRVH_GUIXML_MEMBER(AnchorType, kEQTOID),
    CRVH_GUIXML_MEMBER(AnchorType, kEQTOHELPTOPIC),
    CRVH_GUIXML_MEMBER(HelpFileType, kHELPDTM),
    CRVH_GUIXML_MEMBER(HelpFileType, kHELPUI),
    CRVH_GUIXML_MEMBER(HandlingType, kREADONLY),
    CRVH_GUIXML_MEMBER(HandlingType, kREADWRITE),
    CRVH_GUIXML_MEMBER(HandlingType, kWRITEONLY),
    CRVH_GUIXML_MEMBER(HandlingType, kCONDITIONAL),
    CRVH_GUIXML_MEMBER(MenuType, kPOPUP_BEGIN),
    CRVH_GUIXML_MEMBER(MenuType, kPOPUP_END),
    CRVH_GUIXML_MEMBER(MenuType, kMENUITEM),
    CRVH_GUIXML_MEMBER(MenuType, kSEPARATOR),
    CRVH_GUIXML_MEMBER(ToolbarType, kTOOLBAR_BUTTON),
    CRVH_GUIXML_MEMBER(ToolbarType, kTOOLBAR_SEP),
    CRVH_GUIXML_MEMBER(ToolbarType, kTOOLBAR_CHECK),
    CRVH_GUIXML_MEMBER(ActionType, kDIALOGBOX),
    CRVH_GUIXML_MEMBER(ActionType, kMODULE),
    CRVH_GUIXML_MEMBER(ActionType, kFUNCTION),
    CRVH_GUIXML_MEMBER(ActionType, kSETLANGUAGE),
    CRVH_GUIXML_MEMBER(ActionType, kENUM),
    CRVH_GUIXML_MEMBER(ActionType, kFUNCTIONONLINE),
    CRVH_GUIXML_MEMBER(ParType, PAR_UNKNOWN),
    CRVH_GUIXML_MEMBER(ParType, PAR_META),
    CRVH_GUIXML_MEMBER(ParType, PAR_VARIABLE),
    CRVH_GUIXML_MEMBER(ParType, PAR_METHODE),
    CRVH_GUIXML_MEMBER(ParType, PAR_MODULE),
    CRVH_GUIXML_MEMBER(ParType, PAR_IMAGE),
    CRVH_GUIXML_MEMBER(ParType, PAR_EMPTYELEMENT),
    CRVH_GUIXML_MEMBER(ParType, PAR_HEADLINE),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_UNKNOWN),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_EDIT),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_STATIC),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_RADIO),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_CHECKBOX),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_LIST),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_COMBO),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_MET_BUTTON),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_EMPTYFIELD),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_NEWCOLUMN),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_MOD_BUTTON),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_LED),
    CRVH_GUIXML_MEMBER(ControlStyle, CTRL_VAR_HEADLINE),
    CRVH_GUIXML_MEMBER(MenuItem, UNKNOWN),
    CRVH_GUIXML_MEMBER(MenuItem, ROOTMENU),
    CRVH_GUIXML_MEMBER(MenuItem, MENU),
    CRVH_GUIXML_MEMBER(MenuItem, VARIABLE),
    CRVH_GUIXML_MEMBER(MenuItem, METHOD),
    CRVH_GUIXML_MEMBER(MenuItem, MODULE),
    CRVH_GUIXML_MEMBER(MenuItem, EDITDISPLAY),
    CRVH_GUIXML_MEMBER(LogoType, LOGO_VENDOR),
    CRVH_GUIXML_MEMBER(LogoType, LOGO_DEVICE),
    CRVH_GUIXML_MEMBER(VarType, TYPE_UNKNOWN),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_FLOAT),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_DOUBLE),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT8),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT16),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT24),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT32),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT8),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT16),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT24),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT32),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_ULONG),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_ENUM8),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_ENUM16),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_ENUM24),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_ENUM32),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_BIT_ENUM8),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_BIT_ENUM16),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_BIT_ENUM24),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_BIT_ENUM32),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_DATE),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_TIME),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_DATETIME),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_TIMEVALUE),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INDEX),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_BITSTRING),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_VISIBLE_STR),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_VISIBLE_STR_PACKED),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_BUTTON),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_IMAGE),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_MODULE),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_EMPTYFIELD),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_NEWCOLUMN),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_NOTUNIQUE),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT8_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT16_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT24_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_INT32_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT8_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT16_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT24_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_UINT32_FP),
    CRVH_GUIXML_MEMBER(VarType, TYPE_DD_PASSWORD),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_UNKNOWN),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_ROOTMENU),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_MENU),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_VARIABLE),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_METHOD),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_MODULE),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_EDITDISPLAY),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_IMAGE),
    CRVH_GUIXML_MEMBER(ItemType, ITEM_NEWCOLUMN),
    CRVH_GUIXML_MEMBER(DisplayType, DISPLAY_CUSTOM),
    CRVH_GUIXML_MEMBER(DisplayType, DISPLAY_SINGLE_MODULE),
    CRVH_GUIXML_MEMBER(DisplayType, DISPLAY_UNKNOWN),
    CRVH_GUIXML_MEMBER(IconID, ICON_DEFAULT),
    CRVH_GUIXML_MEMBER(IconID, ICON_ROOTMENU),
    CRVH_GUIXML_MEMBER(IconID, ICON_MENU),
    CRVH_GUIXML_MEMBER(IconID, ICON_VARIABLE),
    CRVH_GUIXML_MEMBER(IconID, ICON_METHOD),
    CRVH_GUIXML_MEMBER(IconID, ICON_MODULE),
    CRVH_GUIXML_MEMBER(IconID, ICON_EDITDISPLAY),
    CRVH_GUIXML_MEMBER(IconID, ICON_ROOTMENUEXPANDED),
    CRVH_GUIXML_MEMBER(IconID, ICON_MENUEXPANDED),
    CRVH_GUIXML_MEMBER(IconID, ICON_UNKNOWN),
    CRVH_GUIXML_MEMBER(Mode, MODE_GENERAL),
    CRVH_GUIXML_MEMBER(Mode, MODE_ONLINE),
    CRVH_GUIXML_MEMBER(Mode, MODE_OFFLINE),
    CRVH_GUIXML_MEMBER(HeaderVarType, HEADERVARTYPE_UNDEF),
    CRVH_GUIXML_MEMBER(HeaderVarType, HEADERVARTYPE_STATIC),
    CRVH_GUIXML_MEMBER(HeaderVarType, HEADERVARTYPE_LED),
    CRVH_GUIXML_MEMBER(HeaderVarType, HEADERVARTYPE_LED_HANDLING),
    CRVH_GUIXML_MEMBER(HeaderVarType, HEADERVARTYPE_MODULE),
    CRVH_GUIXML_MEMBER(DisplayCondition, kDISPLAYALWAYS),
    CRVH_GUIXML_MEMBER(DisplayCondition, kDISPLAYREADONLY),
    CRVH_GUIXML_MEMBER(DisplayCondition, kDISPLAYNOTZERO),
    CRVH_GUIXML_MEMBER(DisplayCondition, kDISPLAYOFFLINE),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_DISPLAYMODULE),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_LANGUAGECHANGED),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_DISPLAYDIALOG),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_CALLFUNCTION),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_KW_SETFOCUS),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_KW_ACCELERATOR),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, PBM_KW_SETRANGE),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, PBM_KW_SETPOS),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, PBM_KW_DELTAPOS),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, PBM_KW_SETSTEP),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, PBM_KW_STEPIT),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_SETLANGUAGE),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_KW_KILLFOCUS),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_MENUHEIGHTCHANGED),
    CRVH_GUIXML_MEMBER(KW_MESSAGES, WM_KW_SAVELASTACTIVEWND),
};
#undef CRVH_GUIXML_MEMBER

// The model of one GUI description. Members in dispatch-identifier order (1 to 41).
struct IGuiXmlModel : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{08489a39-7b55-418f-97ce-3a8a477893da}",
                       "{150f04be-870e-4bcd-ab80-7e9c80ba5f91}");
  virtual HRESULT Initialize(std::string_view bstrDirectory, std::string_view bstrXMLFile,
                             std::string_view bstrXMLLocalizedFile, std::string_view bstrLangID,
                             std::int32_t lFunctionID, std::int32_t lWndProgress) = 0;
  virtual HRESULT GetLanguage(std::string* pbstrLangID) = 0;
  virtual HRESULT SetLanguage(std::string_view bstrLangID) = 0;
  virtual HRESULT GetSupportedLanguages(plat::Variant* pvarLanguages) = 0;
  virtual HRESULT GetHelpFilePath(std::int32_t lHelpFileType, std::string* pbstrHelpFilePath,
                                  AnchorType* anchorType) = 0;
  virtual HRESULT GetTabModules(std::int32_t isTab, plat::Variant* pvarModuleID) = 0;
  virtual HRESULT GetModuleIcon(std::string_view bstrModuleID, std::string* pbstrIconPath) = 0;
  virtual HRESULT GetModuleRootMenus(std::string_view bstrModuleID,
                                     plat::Variant* pvarRootMenus) = 0;
  virtual HRESULT GetModuleTreeIconList(std::string_view bstrModuleID,
                                        std::string* pbstrIconList) = 0;
  virtual HRESULT GetModuleInfo(std::string_view bstrModuleID, std::string* pbstrModuleName,
                                std::string* pbstrIcon, std::string* pbstrTreeIcons,
                                std::string* pbstrHelpFilePath) = 0;
  virtual HRESULT GetExternModulePath(std::string_view bstrModuleID,
                                      std::string* pbstrExternModulePath) = 0;
  virtual HRESULT GetMenuItems(std::string_view bstrModuleID, std::string_view bstrMenuID,
                               plat::Variant* pvarItems) = 0;
  virtual HRESULT GetDisplayItems(std::string_view bstrModuleID, std::string_view bstrDisplayID,
                                  std::string* pImagePath, plat::Variant* pvarItems,
                                  std::int32_t* pbRWROCond) = 0;
  virtual HRESULT GetDisplayInfo(std::string_view bstrModuleID, std::string_view bstrDisplayID,
                                 std::string* pbstrLabel, DisplayType* penDisplayType,
                                 std::string* pbstrValidId) = 0;
  virtual HRESULT GetDisplayButtonNav(std::string_view bstrModuleID, std::string_view bstrDisplayID,
                                      std::string* pbstrFirst, std::string* pbstrPrev,
                                      std::string* pbstrNext, std::string* pbstrLast,
                                      std::string* pbstrHome) = 0;
  virtual HRESULT GetItemInfo(std::string_view bstrModuleID, std::string_view bstrParentMenuID,
                              std::string_view bstrItemID, std::string* pbstrLabel,
                              std::int32_t* pIsConditionalLabel, std::int32_t* pIconID,
                              std::string* pbstrDisplayID, ItemType* penType) = 0;
  virtual HRESULT GetLogo(LogoType enLogoType, plat::Variant* pvarLogos) = 0;
  virtual HRESULT GetMetaVarRef(plat::Variant* pvarRefs) = 0;
  virtual HRESULT GetParameterType(std::string_view bstrParameterID, ParType enParType,
                                   VarType* penVarType, HandlingType* penHandlingType) = 0;
  virtual HRESULT GetParameterInfo(std::string_view bstrParameterID, std::string_view bstrLabelRef,
                                   std::string_view bstrLegend, ParType enParType,
                                   std::string* pbstrValue, std::string* pbstrLabel,
                                   std::int32_t* nIsConditionalLabel, std::string* pbstrToolTip,
                                   std::string* pbstrHelpTopic, std::string* pbstrHelpRef) = 0;
  virtual HRESULT GetParameterDatatype(std::string_view bstrParameterID, ParType enParType,
                                       VarType* penVarType, std::int32_t* nSizeInBit,
                                       std::int32_t* nConditionalAttribute,
                                       std::string* pbstrStorage, std::string* pbstrHandling) = 0;
  virtual HRESULT GetParameterFormat(std::string_view bstrParameterID, ParType enParType,
                                     std::string* pbstrFormat, std::string* pbstrAlignment,
                                     DisplayCondition* nDisplayCondition, std::string* pbstrStyle,
                                     std::int32_t* pbIsConditionalFormat) = 0;
  virtual HRESULT GetParameterEnumItems(std::string_view bstrParameterID, ParType enParType,
                                        plat::Variant* pEnumItems) = 0;
  virtual HRESULT GetHeaderVarRef(Mode enMode, std::string_view bstrMapping,
                                  std::string* pbstrParID, ParType* pbstrOrigin,
                                  std::string* pbstrLabelRef, std::string* pbstrStatusID,
                                  HeaderVarType* pVarType) = 0;
  virtual HRESULT GetParameterRef(std::string_view bstrParameterID, ParType enParType,
                                  std::string* pbstrRef) = 0;
  virtual HRESULT GetMenubarItems(plat::Variant* pvarMenubarItems) = 0;
  virtual HRESULT GetExternModule(std::string_view bstrModuleID, std::string* pbstrExternModule,
                                  std::string* pbstrLabel, std::string* pbstrInit) = 0;
  virtual HRESULT GetModulebarItems(std::string_view moduleID, plat::Variant* pvarMenubarItems) = 0;
  virtual HRESULT GetToolbarItems(plat::Variant* pvarMenubarItems) = 0;
  virtual HRESULT GetToolbarIconsList(std::string* pbstrPath) = 0;
  virtual HRESULT OnLanguageIDChange(std::string_view bstrLangID, std::int32_t lWndProgress) = 0;
  virtual HRESULT GetConditionalLabelData(std::string_view bstrParameterID,
                                          plat::Variant* pVarLabels) = 0;
  virtual HRESULT GetModuleFeature(std::string_view bstrModule, std::string_view bstrFeatureName,
                                   std::string* pbstrFeatureValue) = 0;
  virtual HRESULT GetFunctionIdIsOnline(std::int32_t* online) = 0;
  virtual HRESULT GetHeaderRefs(std::string_view bstrModule, std::string* strHeaderRefOffline,
                                std::string* strHeaderRefOnline) = 0;
  virtual HRESULT GetHeaderCtrlInfo(Mode enMode, std::string_view bstrMapping, std::string* pbstrID,
                                    std::string* pbstrProgID, std::string* pbstrInit,
                                    std::int32_t* plWidth, std::int32_t* plHeight) = 0;
  virtual HRESULT GetGuiLabel(std::string_view bstrLabelID, std::string* pbstrLabelText) = 0;
  virtual HRESULT SetSDKInitialization(std::string_view bstrSDKInitialization) = 0;
  virtual HRESULT GetSDKInitialization(std::string* pbstrSDKInitialization) = 0;
  virtual HRESULT GetSDKInitHelp(std::string* pbstrHelpApplication,
                                 std::string* pbstrHelpParameter) = 0;
  virtual HRESULT ParseInitString(std::string_view bstrParameter, std::string* pbstrValue) = 0;
};

// The error-information support every model object answers: S_OK for IGuiXmlModel.
struct ISupportErrorInfo : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{DF0B3D60-548F-101B-8E65-08002B2BD119}");
  virtual HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) = 0;
};

}  // namespace CRVH__000GUIXMLREADERLib
