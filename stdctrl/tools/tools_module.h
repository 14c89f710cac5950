// ToolsModule: the free procedures with which the standard parameter page turns DD objects into
// display items and drives the kernel: item keys, language texts, the start and execution of a
// DD menu, range rules, the value settings of an edit item per DD type and their inverse, the
// write of a committed variable to the device, the editing and commit of an item, write-as-one
// groups, action items, the close of a page and the information tooltip of an item.
//
// Contract:
// - Item keys: name + "^I" + position in the format "0000" (five or more digits kept whole),
//   then "^EditItem", "^DisplayItem" or "^WAO" + the edit item's position in "0000". Parts are
//   joined as given, without validation. keyHasPrefix compares without regard to case, as the
//   item collection compares its keys.
// - GetLangText: the language part through the library's Tools.LangText (the thread's current
//   language code when none is given; a leading "|" stripped; no code asks for no language, which
//   gives the English part); a text that
//   holds "ru|" taken under exactly "|ru" passes through ConvertCyrillicText. ConvertCyrillicText
//   works on UTF-16 code units: high byte 0 gives the character of the low byte in the thread's
//   ANSI code page, a character code page 1251 encodes gives the ANSI character of its 1251 byte,
//   any other U+0400..U+04FF a blank, anything else nothing. A font of character set 204
//   (GetLangCharset under "|ru") shows such text in Cyrillic.
// - StartMenu/ExecuteMenu: offline the kernel's StartMenu/ExecuteMenu only. Online the host
//   variable "__VXR__ProgressTitle" gets the text of the control library's string 2112 (start)
//   or 2113 (execution) and is shown through the GUI manager's active control before the kernel
//   call (IDDKernel2's asynchronous members when the kernel offers them) and cleared after it,
//   also when the call fails (stdctrl/progress/progress_title.h). Which failures are ignored is
//   told at each procedure.
// - FocusFirstValidItem never fails and leaves the focus alone when no item qualifies.
// - FormatRangeBound: the locale-independent number text, a blank before a value of 0 or more,
//   "0" before a leading point (' 100', '-40', ' 0.5', '-0.25'). SetValueRule writes the
//   ranges of the variable's type as "min..max" joined by ";" ("0.." for an unsigned type
//   without any) and ValueFormat from the display format; on an error the edit keeps what was
//   written before it.
// - Value settings (the item refresh's type table) and their inverse: see value_settings.h.
// - RefreshItem brings a page item up to date with a DD object: skipped whole for an unchanged,
//   unavailable variable (unless forced); the Tag replaced by a copy; actions get visibility,
//   enabled state and caption; a variable being edited by the user keeps everything but the Tag
//   (unless forced); else unit, help tooltip (50 characters + " ..."), label (ampersands
//   doubled), font character set, visibility, the state word (the error bit, the read-only
//   marker and every bit from 1024 up kept, the rest computed) and the value settings, then the
//   state tooltip. The page is laid out again only when visibility or a shown unit changed.
// - SetParamStateToolTip: the state icon's tooltip from the value error, else the first state
//   bit (range rule appended for range errors); data-dirty clears other-error.
// - GetObjectValue: the edited value of an item (else of the item being committed) for a DD
//   object, Null for another object, an error state or an unchanged edit.
// - CommitEditDisplay writes every object of an edit display page into the worker database
//   (write-as-one members checked, the relation complete and not in progress), then reads each
//   back, writes it to the device where marked and shows it through the GUI manager.
// - Pages: ShowDDObject refreshes every item of a variable or method on every page (found by the
//   key prefix; a page laid out again only where an item's visibility changed) and builds the
//   page of a menu or edit display. BuildMenuPage adds the page (title in the current language,
//   not modal), or rebuilds the topmost page of that name, and refuses with an error while a
//   page of that name lies below the topmost one; ExtraData holds a copy of the menu before the
//   first item; one item per variable, menu, edit display or method, keyed with its menu
//   position; read-only entries marked; the bottom page without a title while alone.
//   BuildEditDisplayPage adds a modal page (refused: an error, nothing changed) with the edit
//   items (one per write-as-one member), the display items read-only, the buttons "bOk" (Tag 1,
//   Default) and "bCancel" (Tag 2), the focus on item 1. UpdateMenuPage adjusts the topmost page
//   of the menu item by item and answers whether anything changed; entries that make no item
//   take no page position. HideObjectItems hides an object's items on every page.
// - WriteVariableToDevice writes only while the data set is synchronized and the variable is
//   marked to be written; the variables it relates to go first, each variable at most once per
//   call, so a cycle of relations ends.
// - Editing, write-as-one tracking, actions, page close and item information: told at each
//   procedure below. The kernel always gets a copy of a page's edit display (it overwrites what
//   it is given), so the page keeps the objects it was opened with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/library/gui_interfaces.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

// ---- item keys ----------------------------------------------------------------------------
std::string MenuItemKey(std::string_view name, std::int32_t position);
std::string WriteAsOneItemKey(std::string_view memberName, std::int32_t memberPosition,
                              std::int32_t editItemPosition);
std::string EditItemKey(std::string_view name, std::int32_t position);
std::string DisplayItemKey(std::string_view name, std::int32_t position);
// name + "^I": what every key of an object's items begins with.
std::string ItemKeyPrefix(std::string_view name);
bool keyHasPrefix(std::string_view key, std::string_view prefix);

// ---- language texts -----------------------------------------------------------------------
std::string GetLangText(std::string_view text, std::string_view language = {});
std::string ConvertCyrillicText(std::string_view text);
std::string DoubleAmpersands(std::string_view text);
// 204 (Cyrillic) under the language code "|ru", else 0.
std::int16_t GetLangCharset();

// ---- range rules --------------------------------------------------------------------------
std::string FormatRangeBound(const plat::Variant& value);
void SetValueRule(VXRControls::_VXREdit* edit, VXRHartTypes::_CVariable* variable);

// ---- kernel -------------------------------------------------------------------------------
inline constexpr std::int32_t kStartMenuTitle = 2112, kExecuteMenuTitle = 2113;

plat::ComPtr<VXRHartTypes::_CMenu> StartMenu(VXRHartComps::IDDKernel* kernel,
                                             VXRHartTypes::_CDefinition* definition, bool online);
void ExecuteMenu(VXRHartComps::IDDKernel* kernel, VXRHartTypes::_CMenu* menu,
                 VXRHartTypes::_CObject* object, bool entered, bool online);

void WriteVariableToDevice(VXRHartComps::IDDComponents* model, VXRHartTypes::_CObject* object);

// ---- page items ---------------------------------------------------------------------------
// The read-only marker of an item whose menu entry is read-only: every bit from 15 up.
inline constexpr std::int32_t kReadOnlyMarker = static_cast<std::int32_t>(0xFFFF8000u);

void FocusFirstValidItem(VXRControls::_VXRDisplay* page);
// item: an entry of a page's Items, a parameter or an action.
void RefreshItem(plat::Unknown* item, VXRHartTypes::_CObject* object,
                 VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool force,
                 const plat::Variant& extra = {});
void SetParamStateToolTip(VXRControls::_clsVXRParam* item);

// The item whose edit is being committed (one per thread); GetObjectValue falls back on it.
plat::ComPtr<VXRControls::_clsVXRParam> CommittingParam();
void CommittingParam(VXRControls::_clsVXRParam* item);
plat::Variant GetObjectValue(VXRControls::_clsVXRParam* item, VXRHartTypes::_CObject* object);
// ---- pages ----------------------------------------------------------------------------------
void ShowDDObject(VXRControls::_VXRDisplayStack* stack, VXRHartTypes::_CObject* object,
                  VXRHCRVH__000Vav::IGuiCtrl* guiControl, std::int16_t& refreshFlag,
                  const plat::Variant& extra = {});
void BuildMenuPage(VXRControls::_VXRDisplayStack* stack, VXRHartTypes::_CMenu* menu,
                   VXRHCRVH__000Vav::IGuiCtrl* guiControl, const plat::Variant& extra = {});
void BuildEditDisplayPage(VXRControls::_VXRDisplayStack* stack,
                          VXRHartTypes::_CEditDisplay* editDisplay,
                          VXRHCRVH__000Vav::IGuiCtrl* guiControl);
bool UpdateMenuPage(VXRControls::_VXRDisplayStack* stack, VXRHartTypes::_CMenu* menu,
                    VXRHCRVH__000Vav::IGuiCtrl* guiControl);
void HideObjectItems(VXRControls::_VXRDisplayStack* stack, VXRHartTypes::_CObject* object);

void CommitEditDisplay(VXRHartComps::IDDComponents* model, VXRControls::_VXRDisplayStack* stack,
                       std::int32_t pageIndex, VXRHCRVH__000Vav::IGuiCtrl* guiControl = nullptr);

// ---- editing, actions and page close ------------------------------------------------------
// Every procedure here runs inside an event handler of the page control with the component model
// the handler took from its container; none traps an error: kernel, worker database and control
// failures go to the handler (except where a procedure says otherwise). Page and item indexes are
// 1-based; current is the page control's current edit item (none or one parameter item).

// Makes the item at the indexes the current edit item, after the pending edit is committed
// (StopEditing with the same flag). An action item ends after that commit. A variable that is
// not valid becomes no edit: the focus goes to the page's first valid item. A read-only item
// becomes current with no kernel call and no selection. Otherwise the kernel is told the variable
// is entered (an edit display page: ExecuteEditDisplay for "^EditItem" controls, then the
// write-as-one tracking; a menu page: ExecuteMenu) and the whole value text is selected.
void StartEditing(VXRHartComps::IDDComponents* model,
                  plat::ComPtr<VXRControls::_clsVXRParam>& current,
                  VXRControls::_VXRDisplayStack* stack, std::int32_t pageIndex,
                  std::int32_t itemIndex, VXRHCRVH__000Vav::IGuiCtrl* guiControl,
                  bool writeThrough);
// Ends the current edit (none: nothing happens). The item is the committing item (CommittingParam)
// from the start until the procedure returns, also by an error, so that GetObjectValue answers
// for it while the kernel fetches the edited value; current is none from the start. A read-only
// item ends there. An edit display page tells the kernel the item is left (ExecuteEditDisplay for
// "^EditItem" controls, then the write-as-one tracking) and writes nothing; any other page leaves
// the variable through ExecuteMenu, writes it to the device when writeThrough is set
// (WriteVariableToDevice) and starts the page's menu again. The stack is not used.
void StopEditing(VXRHartComps::IDDComponents* model,
                 plat::ComPtr<VXRControls::_clsVXRParam>& current,
                 VXRControls::_VXRDisplayStack* stack, VXRHCRVH__000Vav::IGuiCtrl* guiControl,
                 bool writeThrough);
// SetParamStateToolTip for the parameter item at the indexes.
void RefreshParamStateToolTip(VXRControls::_VXRDisplayStack* stack, std::int32_t pageIndex,
                              std::int32_t itemIndex);
// Keeps the kernel told when a member of a write-as-one relation on an edit display page is
// entered or left, and the page modal for a group in progress: only the group's items (those
// whose control name holds its key "^WAO" + four digits) enabled and the first button (OK)
// disabled until the kernel reports the group complete or not in progress. The relation is read
// afresh from the worker database on every call; a group not in progress is entered first
// through ExecuteEditDisplay on the relation, handed over in progress (the kernel stores it so). An
// item of no group leaves every group still in progress (ExecuteEditDisplay, not entered, on a copy
// of the edit display).
void TrackWriteAsOne(VXRHartComps::IDDComponents* model, VXRControls::_VXRDisplay* page,
                     VXRControls::_clsVXRParam* item, bool entering);
// Runs the action item at the indexes: a kind outside menu, edit display and method raises
// 0x80004001 without source or text and runs nothing. An edit display page enters the object
// through ExecuteEditDisplay only; a menu page through ExecuteMenu, and starts its menu again after
// a method.
void ExecuteAction(VXRHartComps::IDDComponents* model, VXRHCRVH__000Vav::IGuiCtrl* guiControl,
                   VXRControls::_VXRDisplayStack* stack, std::int32_t pageIndex,
                   std::int32_t itemIndex);
// Finishes the page at pageIndex that the stack is closing: the current edit ended (written
// through with the page control's SynchronousMode; false without a page control); then, for a
// page above the first, the page below is told the closing page's object is left: below an edit
// display through ExecuteEditDisplay; below a menu the closing edit display is committed
// (CommitEditDisplay) first, and unless cancelled ExecuteMenu leaves it. Page 1, or an index
// beyond the stack, only ends the edit.
void ClosePage(VXRHartComps::IDDComponents* model, VXRControls::_VXRDisplayStack* stack,
               plat::ComPtr<VXRControls::_clsVXRParam>& current, std::int32_t pageIndex,
               bool cancelled, VXRHCRVH__000Vav::IGuiCtrl* guiControl);
// Shows the information tooltip of the item at the indexes through the page's DisplayToolTip:
// title, for a parameter its value, status and error, the description heading, then the help
// (each failing step skipped) and the enumeration table with the DD reference (ending quietly
// at the first failure). A masked item (a password) shows one "*" per character of its value.
// Under the language "|ru" the pane's runs take character set 204, so that the single-byte
// Cyrillic texts show in Cyrillic. The DD reference and enumerator values follow the library's
// "ShowDDInformation" switch.
void ShowItemInfo(VXRControls::_VXRDisplayStack* stack, std::int32_t pageIndex,
                  std::int32_t itemIndex);

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
