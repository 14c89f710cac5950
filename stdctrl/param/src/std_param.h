// ctrlStdParam: the standard parameter page, the page a DTM function window shows for a DD menu
// unless the menu names another page class. It holds one display stack ("StackObj", added at
// run time) whose pages the ToolsModule procedures build from the kernel's menus and edit
// displays, and decides from the stack's events when an item's editing begins and ends, when an
// action runs and when a page closes.
//
// Contract:
// - The page keeps no reference to the component model, its kernel or its GUI manager: each
//   member and handler asks the hosting container (GetComponentModel, synchronous but where
//   said) and lets the access go before it returns, so the container's lock is held inside one
//   handler only. Without a model (the container is locked) a handler does less: a focus change
//   puts the focus back on the item in editing, a page refuses to close, actions, buttons and
//   Enter do nothing; Escape still puts a changed value back.
// - SetStartMenu raises 0x80004001 (source "OCX", "DD-Object <name> not found") for a menu the
//   worker database does not hold, changing nothing; the same name while pages show keeps them,
//   another closes every page and builds none. RefreshAllData closes the pages (twice when some
//   remain) and starts the menu, whose page the kernel's ShowObject builds before it returns.
// - ShowObject does nothing while LockUpdate: a menu or edit display the page asked for
//   (EnteredMenuName) becomes a page; another menu updates the top page in place; another edit
//   display is ignored; variables and methods refresh their items everywhere. The GUI manager
//   hears of each page change (ObservedDataChangeEvent).
// - CollectRefreshData and CollectObservedData look at the top page only, and only while the
//   page is online, visible and holds a page: refresh data names the variables that are not
//   available, valid, not local and readable.
// - Enabled never disables the control while a nested message loop runs; it answers what was
//   set. LanguageID "ru" (exactly) gives the fonts character set 204, anything else 0.
// - Title answers the first page's title; with an empty stack the start menu's label in the
//   current language, or the name in double quotes when the label cannot be read.
// - The members the page does not serve raise 0x80004001 without text. Nothing is persisted.
// - Everything runs on the frame's GUI thread; the kernel calls back (ShowObject,
//   GetObjectValue) while the handlers' ToolsModule steps run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/hartcomps.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/ui/user_control.h"
#include "stdctrl/ctrl_interfaces.h"

namespace VXRHCRVH__000Ctrl {

// The name of the page's display stack among its controls.
inline constexpr std::string_view kStackObjName = "StackObj";

class ctrlStdParam final : public plat::UserControl,
                           public _ctrlStdParam,
                           public VXRHCRVH__000Vav::IGuiCtrl,
                           public VXRHCRVH__000Vav::IGuiCtrl2,
                           public VXRHartComps::IDDDTMGUI,
                           public VXRHartComps::IDDDTMGUIUpdateControl {
 public:
  ctrlStdParam();
  ~ctrlStdParam() override;

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }

  // --- IGuiCtrl (and the default interface's Enabled) ---------------------------------------
  void SetStartMenu(std::string_view vNewValue) override;
  std::string Title() override;
  void Title(std::string_view) override;
  bool Enabled() override { return enabled_; }
  void Enabled(bool v) override;
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) override;
  bool QueryClose() override;
  bool IsOnline() override { return isOnline_; }
  void IsOnline(bool v) override { isOnline_ = v; }
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return actionType_; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions v) override { actionType_ = v; }
  void RefreshAllData() override;
  bool SynchronousMode() override { return synchronousMode_; }
  void SynchronousMode(bool v) override { synchronousMode_ = v; }

  // --- IGuiCtrl2 ------------------------------------------------------------------------------
  void CollectObservedData(VXRHartTypes::_CDefinitionSet* ObsData) override;

  // --- IDDDTMGUI ------------------------------------------------------------------------------
  void ErrorHandler(VXRHartComps::IDDErrorHandler*) override {}
  plat::ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override { return {}; }
  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return {}; }
  void LanguageID(std::string_view v) override;
  std::string LanguageID() override;
  plat::ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override { return {}; }
  void ShowObject(VXRHartTypes::_CObject* DDObject) override;
  void HideObject(VXRHartTypes::_CObject* DDObject) override;
  void ObjectError(VXRHartTypes::_CObject*, std::int32_t) override;
  void ResponseCodeError(std::span<const std::uint8_t>, VXRHartTypes::_CTransactionDef*) override;
  void EvaluationError(std::string_view) override;
  plat::Variant GetObjectValue(VXRHartTypes::_CObject* DDObject) override;
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::int32_t,
                                                       VXRHartTypes::_CVariable*) override;
  void HideUserMessage(std::int32_t) override;
  void LifeSignal(VXRHartComps::enumGuiLifeSignal, const plat::Variant&) override {}
  void StopCurrentEditing() override;
  std::int32_t SetUILock() override { return 0; }
  bool IsUILocked() override { return false; }
  void ReleaseUILock(std::int32_t) override {}

  // --- IDDDTMGUIUpdateControl -----------------------------------------------------------------
  bool LockUpdate() override { return lockUpdate_; }
  void LockUpdate(bool v) override { lockUpdate_ = v; }
  void RefreshView() override { RefreshAllData(); }

 protected:
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Resize() override;

 private:
  // The stack added and its events connected (first initialisation and loading alike).
  void addStack();
  void connectStackEvents();
  // The hosting container and its services; null without one.
  plat::ComPtr<VXRHCRVH__000Vav::IGuiContainer> container() const;
  plat::ComPtr<VXRHartComps::IDDComponents> model(bool synchronous = true) const;
  void activeControl(plat::Unknown* control) const;
  void notifyObservedDataChange();
  void stopAllEditing();
  std::int32_t pageCount() const;
  plat::ComPtr<VXRControls::_VXRDisplay> page(std::int32_t index) const;
  plat::ComPtr<plat::Unknown> itemAt(std::int32_t pageIndex, std::int32_t itemIndex) const;
  VXRHCRVH__000Vav::IGuiCtrl* self() { return static_cast<VXRHCRVH__000Vav::IGuiCtrl*>(this); }
  void closePagesFrom(std::int32_t pageIndex);

  // The stack's events.
  void itemGotFocus(std::int32_t pageIndex, std::int32_t itemIndex);
  void itemKeyUp(std::int32_t pageIndex, std::int32_t itemIndex, std::int16_t& keyCode,
                 std::int16_t& shift);
  void keyDown(std::int32_t pageIndex, std::int16_t& keyCode, std::int16_t& shift);
  void enterKey(std::int32_t pageIndex, std::int32_t itemIndex, std::int16_t& keyCode);
  void escapeKey(std::int16_t& keyCode);
  void actionClick(std::int32_t pageIndex, std::int32_t itemIndex);
  void addHelpEntry(std::int32_t pageIndex, std::int32_t itemIndex);
  void showItemInfo(std::int32_t pageIndex, std::int32_t itemIndex);
  void parameterChange(std::int32_t pageIndex, std::int32_t itemIndex);
  void parameterClick(std::int32_t pageIndex, std::int32_t itemIndex);
  void buttonClick(std::int32_t pageIndex, std::int32_t buttonIndex);
  void keepEditedValues(VXRHartComps::IDDComponents* model, VXRControls::_VXRDisplay* page);
  void pageActivate(std::int32_t pageIndex);
  void pageClose(std::int32_t pageIndex, bool& cancel);

  plat::ComPtr<plat::IDispatch> stackExtender_;
  plat::ComPtr<VXRControls::_VXRDisplayStack> stack_;
  std::string startMenuName_;
  std::string enteredMenuName_;
  bool isOnline_ = false;
  VXRHCRVH__000Vav::enumGuiActions actionType_{};
  bool synchronousMode_ = false;
  bool lockUpdate_ = false;
  plat::ComPtr<VXRControls::_clsVXRParam> currentItem_;
  bool enabled_ = false;
  plat::ComPtr<VXRHartTypes::_CDefinition> lastShownMenu_;
  bool keyHandled_ = false;
  bool keyFromItemKeyUp_ = false;
  std::int16_t keyItemIndex_ = 0;

  friend struct StdParamProbe;
};

}  // namespace VXRHCRVH__000Ctrl
