// The navigation tree control: the hosted control that shows a device window's modules as tabs
// at the bottom and, on each tab, the tree of that module's menus, variables, methods and
// sub-modules as a list of label, value and unit columns. The frame fills every tree item by
// item and keeps it current; the control tells the frame what the user does through window
// messages sent to the frame's command handler window. The frame creates it by its ProgID in an
// "AtlAxWin" window and reaches it only through this header.
//
// Contract (result-code interface, see interfaces/fdt/fdt.h; members in this order; window
// handles and resource instances travel as 32-bit integers; texts are UTF-8):
// - Modules are numbered 0, 1, ... in the order AddModule made them; item handles 0, 1, ... in
//   the order AddRootMenu and InsertTreeItem made them within one module. A member naming a
//   module that is not there does nothing and answers S_OK (AddRootMenu and InsertTreeItem
//   S_FALSE, OnLanguageIDChangeModuleItem E_FAIL); an item handle the module never returned is
//   ignored.
// - Items are to be inserted depth-first (each item's whole subtree directly after it). A root
//   item gets its row at once; an item below shows only while every item up to its root is
//   valid, display valid, menu visible and expanded.
// - Messages to the command handler window are sent (the frame may call the control again while
//   it handles one; expansions, collapses and visibility changes asked for meanwhile run after
//   the one under way, in order): WM_SELCHANGED for the module's selected item, WM_ITEMEXPANDED
//   and WM_ITEMCOLLAPSED for every child of an item expanded or collapsed (and, through children
//   that are not collapsed, for theirs), WM_ITEMEXPANDED for each root on ExpandRoot,
//   WM_ITEMGOTMENU after UpdateMenu, WM_DISPLAYVALIDITYSET and WM_DISPLAYVALIDITYRESET before
//   UpdateDisplayValidity changes the flag; wParam the module, lParam the item.
// - In a tree: a click on an item's sign, a double click on its row, Enter or "k" (collapsed),
//   "j" (collapsed, every level), "m" and "%" (expanded), "'" (collapsed: expand; expanded: the
//   next deeper row) expand and collapse. A row whose icon value has bit 0x100 draws bold; bits
//   0x1000, 0x2000, 0x3000 and 0x4000 colour its text red, 0xC08000, yellow and blue.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace CRVH__000DtmNavigationCtrl {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{41d41c3c-108f-4692-97bc-fea12dee18de}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMNAVIGATIONCTRLLib";
inline constexpr std::string_view kNavigationCtrlProgId = "CRVH__000Gui.NavigationCtrl";
inline constexpr std::string_view kNavigationCtrlVersionedProgId = "CRVH__000Gui.NavigationCtrl.1";
// The control's event interface: it has no members and nothing is ever fired on it.
inline constexpr plat::Guid kNavigationCtrlEvents =
    plat::guid("{2986ac84-477f-415b-97ca-273c29274ac8}");

// The messages the command handler window receives.
enum MESSAGES : std::int32_t {
  WM_SELCHANGED = 1125,
  WM_ITEMEXPANDED = 1126,
  WM_ITEMCOLLAPSED = 1127,
  WM_ITEMINVALID = 1128,  // never sent
  WM_ITEMVALID = 1129,    // never sent
  WM_ITEMGOTMENU = 1130,
  WM_DISPLAYVALIDITYSET = 1131,
  WM_DISPLAYVALIDITYRESET = 1132,
};

// The columns and the defaults of a module's layout features.
enum NAVIGATION_CONST : std::int32_t {
  TREE_COLUMN_ID_LABEL = 0,
  TREE_COLUMN_ID_VALUE = 1,
  TREE_COLUMN_ID_UNIT = 2,
  TREE_COLUMN_LABEL_WIDTH = 250,
  TREE_COLUMN_VALUE_WIDTH = 100,
  TREE_COLUMN_UNIT_WIDTH = 80,
  TREE_INITIAL_MENU_EXPAND_LEVELS = 0,
};

struct INavigationCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{97006ed5-db0e-4071-8f93-d2a88a387a7e}",
                       "{e7913912-bbff-41be-9930-07238dbe9198}");
  // 1: applies a DD menu's item array to the item's children (VT_ARRAY | VT_VARIANT rows of
  // name, flags and a VT_I2), then, with a command handler window, keeps a copy for GetLastMenu
  // and sends WM_ITEMGOTMENU.
  virtual HRESULT UpdateMenu(std::int32_t nModuleID, std::int32_t nItemHandle,
                             const plat::Variant& vari) = 0;
  // 2: the value text (column 1), white space trimmed at both ends.
  virtual HRESULT UpdateVariable(std::int32_t nModuleID, std::int32_t nItemHandle,
                                 std::string_view strValue) = 0;
  // 3: a module tab with its tree; E_FAIL (nothing added) when its list cannot be made,
  // E_POINTER without a model, a failing model call's code (the module then partly built).
  virtual HRESULT AddModule(std::string_view strIconPath, std::string_view strLabel,
                            std::int32_t nImageListID, std::string_view strLanguage,
                            std::string_view strModuleId, std::int32_t* pnModuleID) = 0;
  // 4: the images of a library's bitmap appended to the standard image list (entry 0).
  virtual HRESULT LoadStdImageList(std::int32_t hResource, std::int32_t nResID,
                                   std::uint32_t crMask) = 0;
  // 5, 6: a new image list from a library's bitmap or a bitmap file; its number is the answer.
  virtual HRESULT LoadUserImageList(std::int32_t hResource, std::int32_t nResID,
                                    std::uint32_t crMask, std::int32_t* pnImageListID) = 0;
  virtual HRESULT LoadUserImageListFromFile(std::string_view strBmpPath, std::uint32_t crMask,
                                            std::int32_t* pnImageListID) = 0;
  // 7, 8: the module whose tab shows.
  virtual HRESULT SetActiveModule(std::int32_t nModuleID) = 0;
  virtual HRESULT GetActiveModule(std::int32_t* pnModuleID) = 0;
  // 9, 10: a root item, an item below another.
  virtual HRESULT AddRootMenu(std::int32_t nModuleID, std::string_view strID,
                              std::string_view strLabel, std::int32_t nIconID, std::int32_t nType,
                              std::int32_t* pnItemHandle) = 0;
  virtual HRESULT InsertTreeItem(std::int32_t nModuleID, std::int32_t nParentItem,
                                 std::string_view strID, std::string_view strLabel,
                                 std::int32_t nIconID, std::int32_t nType,
                                 std::int32_t* pnItemHandle) = 0;
  // 11: the unit text (column 2), the part for the tree's language.
  virtual HRESULT UpdateVariableUnit(std::int32_t nModuleID, std::int32_t nItemHandle,
                                     std::string_view strUnit) = 0;
  // 12: S_FALSE while the control's window is not made yet (the window then hears only the
  // control's own messages until a later call).
  virtual HRESULT SetCmdHandlerWnd(std::int32_t hwndCmdHandler) = 0;
  // 13: switches to the module and selects the item or its nearest selectable neighbour.
  virtual HRESULT SelectTreeItem(std::int32_t nModuleID, std::int32_t nTreeItem,
                                 std::int32_t forward) = 0;
  // 14, 15: nothing.
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT SetStatus(std::int16_t iStatus) = 0;
  // 16: the active module's list window (0 without one).
  virtual HRESULT GetControlWindow(std::int32_t* controlWnd) = 0;
  // 17: the focus to the active module's list window.
  virtual HRESULT KWSetFocus() = 0;
  // 18: the item's label.
  virtual HRESULT OnLanguageIDChangeTreeItem(std::int32_t nModuleID, std::int32_t nTreeItem,
                                             std::string_view strLabel) = 0;
  // 19: the item's valid flag.
  virtual HRESULT UpdateValidity(std::int32_t nModuleID, std::int32_t nItemHandle,
                                 std::int32_t varValidity) = 0;
  // 20: WM_ITEMEXPANDED for every root, then the roots expanded as the module's expand levels
  // say.
  virtual HRESULT ExpandRoot(std::int32_t nModuleID) = 0;
  // 21: the tree's language, the tab's text and the column headings anew.
  virtual HRESULT OnLanguageIDChangeModuleItem(std::int32_t nModuleID, std::string_view strLabel,
                                               std::string_view strLang) = 0;
  // 22, 23: the item's conditional labels (rows of key, label, tooltip), and the label of a key.
  virtual HRESULT SetConditionalLabels(std::int32_t nModuleID, std::int32_t nTreeItem,
                                       const plat::Variant& varCondLabels) = 0;
  virtual HRESULT UpdateLabelRef(std::int32_t nModuleID, std::int32_t nTreeItem,
                                 const plat::Variant& varLabelRef) = 0;
  // 24: a copy of the menu UpdateMenu last kept (empty before).
  virtual HRESULT GetLastMenu(plat::Variant* varMenu) = 0;
  // 25: the item's label.
  virtual HRESULT UpdateLabel(std::int32_t nModuleID, std::int32_t nTreeItem,
                              std::string_view bstrLabel) = 0;
  // 26: the description model and the SDK manager (kept, never called).
  virtual HRESULT Initialize(plat::Unknown* punkModel, plat::Unknown* punkManager) = 0;
  // 27: the item's display-valid flag, after the message to the command handler window.
  virtual HRESULT UpdateDisplayValidity(std::int32_t nModuleID, std::int32_t nItemHandle,
                                        std::int32_t varDisplayValidity) = 0;
  // 28: the item's icon value, only while the item has a row.
  virtual HRESULT UpdateIcon(std::int32_t nModuleID, std::int32_t nTreeItem,
                             std::int32_t iIcon) = 0;
  // 29: the item's menu-visible flag.
  virtual HRESULT UpdateMenuVisibilty(std::int32_t nModuleID, std::int32_t nTreeItem,
                                      std::int32_t bMenuVisible) = 0;
  // 30: "module/item/item...[|Jump=true]": switches to the module, expands and selects along
  // the path.
  virtual HRESULT ExpandTreePath(std::string_view sTreePath) = 0;
};

}  // namespace CRVH__000DtmNavigationCtrl
