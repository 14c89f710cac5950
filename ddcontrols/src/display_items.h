// The items of a display page: a parameter entry (clsVXRParam) owning one edit control, an
// action entry (clsVXRAction) owning one menu item, and the page's ordered, keyed collection of
// them (clsVXRCollection), which makes and removes the item controls on the page.
//
// Contract:
// - The collection keys each entry by its control's name (compared without regard to case);
//   positions run from 1 to Count. Generated names are "Parameter"/"Action" + n, n from Count + 1
//   up to the first free key. AddParameter/AddAction add the control by ProgID into the page's
//   item container (the controls collection's error reaches the caller; no control: null and no
//   change), insert in front of the position AtPosition resolves to (GetIndexOf, an error
//   counting as 0) or append, attach, announce the state (parameters) and the default layout.
// - GetIndexOf searches from Count down for the very entry and raises 0x80040003 "Object not
//   in collection." from clsVXRCollection when none matches. PositionsWithPrefix answers the
//   positions whose keys begin with the prefix (without regard to case), in order. Remove by entry
//   does nothing for an absent one; by position or key the list's error reaches the caller. No
//   announcement.
// - A parameter's state display is the first matching row of kStateDisplay; Locked exactly
//   while ReadOnly (1) is set; without a picture icon 2 is hidden and shows the blank.
//   TakeEditState (on Change, ItemCheck, Click, EndEdit, StatusChange) takes ValueError, bit 4
//   from ValueChanged, bits 16/32 from the error, and announces only a real change. The events
//   the edit raises while ParamValue hands it the host's value take nothing: ParamState and
//   ParamError stay as the host left them (the events are still relayed).
// - Every control event is relayed to the page with the entry's position, as copies. Errors in
//   the focus relays and the action relays are shown; in the parameter relays they end it.
// - The page is held weakly: an entry whose page is gone relays nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/hidden_ref.h"
#include "ddcontrols/src/keyed_entries.h"
#include "ddcontrols/src/vxr_errors.h"
#include "platform/com/weak_ref.h"
#include "platform/ui/control_host.h"

namespace VXRControls {

class clsVXRCollection;

// What the page announces for its items, each with the item's position.
enum class ItemEvent {
  ItemGotFocus,
  ItemLostFocus,
  ItemMenuClick,  // + menu item index (32-bit)
  ItemKeyDown,    // + KeyCode, Shift (16-bit)
  ItemKeyPress,   // + KeyAscii (16-bit)
  ItemKeyUp,      // + KeyCode, Shift (16-bit)
  ActionLayout,
  ActionClick,
  ParameterLayout,
  ParameterChange,
  ParameterItemCheck,  // + list item (16-bit)
  ParameterIcon1Click,
  ParameterIcon2Click,
  ParameterClick,
  ParameterStartEdit,
  ParameterEndEdit,  // + bChanged
  ParameterStatusChange,
};

// What an entry needs of its page. ItemGotFocus scrolls the item into view before it is
// announced; PageClick removes the page's tooltip before the page's Click.
struct IItemPage : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B61-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::ComPtr<_VXRImageList> ImageList() = 0;
  virtual plat::ControlHost& ControlsCollection() = 0;
  // The item container's control name in the controls collection ("" for the collection's own
  // window).
  virtual std::string ItemsContainerName() = 0;
  virtual clsVXRCollection* Items() = 0;
  virtual void FireItemEvent(ItemEvent event, std::int32_t index,
                             std::span<const plat::Variant> args) = 0;
  virtual void FirePageClick() = 0;
};

// The state display of a parameter: the first row whose bits ParamState has (0: always).
struct StateDisplayRow {
  std::int32_t bits;
  vxrImageId picture;
  std::uint32_t foreColor;
};
inline constexpr std::uint32_t kStateRed = 0x0000FF, kStateGreen = 0x007F00, kStateBlue = 0xFF0000,
                               kStateBlack = 0x000000;
inline constexpr StateDisplayRow kStateDisplay[] = {
    {vxrStateRangeError, vxrImageRangeErr, kStateRed},
    {vxrStateError, vxrImageInputErr, kStateRed},
    {vxrStateOtherError, vxrImageError, kStateRed},
    {vxrStateNeeded, vxrImageNeeded, kStateGreen},
    {vxrStateChanged | vxrStateDataDirty, vxrImageChanged, kStateBlue},
    {vxrStateDynOffline, vxrImageDynOffline, kStateGreen},
    {vxrStateDynamic, vxrImageDynamic1, kStateGreen},  // Dynamic2 in the odd phase
    {vxrStateInitValue, vxrImageInitValue, kStateBlack},
    {vxrStateReadOnly, vxrImageLocked, kStateBlack},
    {0, vxrImageInfo, kStateBlack},
};
// The row for a state, the dynamic picture chosen by the phase.
StateDisplayRow stateDisplayOf(std::int32_t state, int dynamicPhase);

// What the two entry kinds share: the control they own on the page and its event relay.
class ItemEntry : public PageControlEntry {
 public:
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;
  // The entry's COM identity, as its collection lists it.
  virtual plat::Unknown* entryIdentity() = 0;
  plat::Variant tag() const { return tag_; }
  void tag(const plat::Variant& tag) { tag_ = tag; }
  // The control's extender; null once the control has left the page.
  plat::ComPtr<plat::IDispatch> control();
  const std::string& controlName() const override { return name_; }
  // The control as it was attached (null once detached): what a page's layout reads without a
  // look-up by name.
  plat::IHostedControl* itemControl() const { return control_.get(); }

  // Library-internal: the collection hands the entry its fresh control (by name) and its page.
  virtual void AttachControl(IItemPage* owner, std::string_view name) = 0;
  // The control leaves the page: its events reach the entry no longer, Control is null.
  void detach() override;

 protected:
  ~ItemEntry() = default;
  plat::ComPtr<IItemPage> page() const { return plat::query<IItemPage>(page_.Item().get()); }
  plat::IHostedControl* hosted();
  // The entry's position (0 when it is no longer in its page's items).
  std::int32_t position();
  void announce(ItemEvent event, std::span<const plat::Variant> args = {});
  void relay(std::string_view event, std::function<void(std::span<plat::Variant>)> fn);
  void attach(IItemPage* owner, std::string_view name);
  void relayFocusAndKeys(bool showErrors);

 private:
  plat::Variant tag_;
  HiddenRef page_;
  std::string name_;
  plat::ComPtr<plat::IHostedControl> control_;
  std::vector<std::string> events_;
};

class clsVXRParam final
    : public plat::Implements<_clsVXRParam, IVXRClassName, plat::WeakReferenceable>,
      public ItemEntry {
  using Object = plat::Implements<_clsVXRParam, IVXRClassName, plat::WeakReferenceable>;

 public:
  std::uint32_t AddRef() override { return Object::AddRef(); }
  std::uint32_t Release() override { return Object::Release(); }
  plat::Unknown* entryIdentity() override { return identity(); }
  plat::Variant Tag() override { return tag(); }
  void Tag(const plat::Variant& value) override { tag(value); }
  plat::ComPtr<plat::IDispatch> Control() override { return control(); }
  void SetDefaultLayout(vxrValueType paramType) override;
  std::int32_t ParamState() override { return state_; }
  void ParamState(std::int32_t state) override;
  vxrErrorCode ParamError() override { return error_; }
  plat::Variant ParamValue() override;
  void ParamValue(const plat::Variant& value) override;

  void AttachControl(IItemPage* owner, std::string_view name) override;
  std::string_view ClassName() override { return "clsVXRParam"; }

 private:
  plat::ComPtr<_VXREdit> edit();
  void RefreshStateDisplay(bool announce);
  void TakeEditState();

  std::int32_t state_ = 0;
  vxrErrorCode error_ = vxrErrorNone;
  int dynamicPhase_ = 0;
  // True while ParamValue hands the host's value to the edit.
  bool hostValue_ = false;
};

class clsVXRAction final
    : public plat::Implements<_clsVXRAction, IVXRClassName, plat::WeakReferenceable>,
      public ItemEntry {
  using Object = plat::Implements<_clsVXRAction, IVXRClassName, plat::WeakReferenceable>;

 public:
  std::uint32_t AddRef() override { return Object::AddRef(); }
  std::uint32_t Release() override { return Object::Release(); }
  plat::Unknown* entryIdentity() override { return identity(); }
  plat::Variant Tag() override { return tag(); }
  void Tag(const plat::Variant& value) override { tag(value); }
  plat::ComPtr<plat::IDispatch> Control() override { return control(); }
  void SetDefaultLayout(ddtypeAction actionType) override;
  vxrActionState ActionState() override { return state_; }
  void ActionState(vxrActionState state) override;

  void AttachControl(IItemPage* owner, std::string_view name) override;
  std::string_view ClassName() override { return "clsVXRAction"; }

 private:
  plat::ComPtr<_VXRMenuItem> menuItem();

  vxrActionState state_ = vxrActStateNormal;
};

class clsVXRCollection final : public plat::Implements<_clsVXRCollection, IVXRClassName> {
 public:
  plat::ComPtr<_clsVXRAction> AddAction(std::string_view ctlName, ddtypeAction actionType,
                                        const plat::Variant& atPosition) override;
  plat::ComPtr<_clsVXRParam> AddParameter(std::string_view ctlName, vxrValueType paramType,
                                          const plat::Variant& atPosition) override;
  void Remove(const plat::Variant& selector) override;
  void RemoveAll() override;
  std::int32_t Count() override { return list_.Count(); }
  std::vector<plat::ComPtr<plat::Unknown>> NewEnum() override;
  std::int32_t GetIndexOf(const plat::Variant& selector) override;
  plat::ComPtr<plat::Unknown> Item(const plat::Variant& selector) override;
  std::vector<std::int32_t> PositionsWithPrefix(std::string_view prefix) override;

  // Library-internal: the same with the entries' own classes.
  plat::ComPtr<clsVXRAction> addAction(std::string_view ctlName, ddtypeAction actionType,
                                       const plat::Variant& atPosition = plat::Variant::missing());
  plat::ComPtr<clsVXRParam> addParameter(
      std::string_view ctlName, vxrValueType paramType,
      const plat::Variant& atPosition = plat::Variant::missing());
  // The entries in position order (a copy).
  std::vector<plat::ComPtr<ItemEntry>> entries() const;
  plat::ComPtr<ItemEntry> entry(const plat::Variant& selector);
  // The page hands itself over once, right after making its items.
  void SetParentDisplay(IItemPage* page) { page_.Item(page); }
  std::string_view ClassName() override { return "clsVXRCollection"; }

 private:
  plat::ComPtr<IItemPage> page() const;
  // Steps 1 to 4 of adding: the control, the entry in the list, attached.
  void add(ItemEntry& entry, std::string_view ctlName, std::string_view base,
           std::string_view progId, const plat::Variant& atPosition);
  static ItemEntry* entryOf(const plat::Variant& v);

  HiddenRef page_;
  PageControlList list_;
};

}  // namespace VXRControls
