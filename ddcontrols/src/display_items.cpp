#include "ddcontrols/src/display_items.h"

#include <utility>

namespace VXRControls {

namespace {

plat::Variant i4(std::int32_t v) { return plat::Variant(v); }
plat::Variant i2(const plat::Variant& v) {
  return plat::Variant(static_cast<std::int16_t>(v.toI4()));
}

}  // namespace

StateDisplayRow stateDisplayOf(std::int32_t state, int dynamicPhase) {
  for (const StateDisplayRow& row : kStateDisplay)
    if (row.bits == 0 || (state & row.bits) != 0) {
      StateDisplayRow r = row;
      if (r.picture == vxrImageDynamic1 && dynamicPhase == 1) r.picture = vxrImageDynamic2;
      return r;
    }
  return kStateDisplay[std::size(kStateDisplay) - 1];
}

// ---- the shared part of the entries

plat::ComPtr<plat::IDispatch> ItemEntry::control() {
  plat::ComPtr<IItemPage> p = page();
  if (!p || name_.empty()) return {};
  try {
    return p->ControlsCollection().Extender(name_);
  } catch (const plat::ComError&) {
    return {};
  }
}

plat::IHostedControl* ItemEntry::hosted() {
  plat::ComPtr<IItemPage> p = page();
  if (!p || name_.empty()) return nullptr;
  try {
    return p->ControlsCollection().Item(name_);
  } catch (const plat::ComError&) {
    return nullptr;
  }
}

std::int32_t ItemEntry::position() {
  plat::ComPtr<IItemPage> p = page();
  clsVXRCollection* items = p ? p->Items() : nullptr;
  if (!items) return 0;
  return items->GetIndexOf(plat::Variant(plat::ComPtr<plat::Unknown>(entryIdentity())));
}

void ItemEntry::announce(ItemEvent event, std::span<const plat::Variant> args) {
  if (plat::ComPtr<IItemPage> p = page()) p->FireItemEvent(event, position(), args);
}

void ItemEntry::relay(std::string_view event, std::function<void(std::span<plat::Variant>)> fn) {
  plat::ComPtr<IItemPage> p = page();
  if (!p) return;
  // The handler holds the entry weakly: the host keeps it, the entry may go first.
  plat::WeakRef<plat::Unknown> self(entryIdentity());
  p->ControlsCollection().setHandler(name_, event,
                                     [self, fn = std::move(fn)](std::span<plat::Variant> args) {
                                       if (plat::ComPtr<plat::Unknown> alive = self.get()) fn(args);
                                     });
  events_.emplace_back(event);
}

void ItemEntry::attach(IItemPage* owner, std::string_view name) {
  page_.Item(owner);
  name_ = std::string(name);
  control_ = owner->ControlsCollection().Item(name_);
}

void ItemEntry::detach() {
  if (plat::ComPtr<IItemPage> p = page())
    for (const std::string& event : events_) p->ControlsCollection().setHandler(name_, event, {});
  events_.clear();
  name_.clear();
  control_ = nullptr;
}

void ItemEntry::relayFocusAndKeys(bool showErrors) {
  // Focus relays always show their errors; the others as the entry kind says.
  const auto guarded = [](bool show, auto step) {
    return [show, step](std::span<plat::Variant> args) {
      try {
        step(args);
      } catch (const plat::ComError& e) {
        if (show) VXRErrors::ShowError(e);
      }
    };
  };
  relay("GotFocus",
        guarded(true, [this](std::span<plat::Variant>) { announce(ItemEvent::ItemGotFocus); }));
  relay("LostFocus",
        guarded(true, [this](std::span<plat::Variant>) { announce(ItemEvent::ItemLostFocus); }));
  relay("MenuClick", guarded(showErrors, [this](std::span<plat::Variant> a) {
          const plat::Variant args[] = {i4(a[0].toI4())};
          announce(ItemEvent::ItemMenuClick, args);
        }));
  relay("KeyDown", guarded(showErrors, [this](std::span<plat::Variant> a) {
          const plat::Variant args[] = {i2(a[0]), i2(a[1])};
          announce(ItemEvent::ItemKeyDown, args);
        }));
  relay("KeyPress", guarded(showErrors, [this](std::span<plat::Variant> a) {
          const plat::Variant args[] = {i2(a[0])};
          announce(ItemEvent::ItemKeyPress, args);
        }));
  relay("KeyUp", guarded(showErrors, [this](std::span<plat::Variant> a) {
          const plat::Variant args[] = {i2(a[0]), i2(a[1])};
          announce(ItemEvent::ItemKeyUp, args);
        }));
}

// ---- parameter entries

plat::ComPtr<_VXREdit> clsVXRParam::edit() { return plat::query<_VXREdit>(hosted()); }

void clsVXRParam::AttachControl(IItemPage* owner, std::string_view name) {
  attach(owner, name);
  relayFocusAndKeys(false);
  const auto silent = [](auto step) {
    return [step](std::span<plat::Variant> args) {
      try {
        step(args);
      } catch (const plat::ComError&) {
      }
    };
  };
  const auto simple = [this, silent](ItemEvent event, bool takeState) {
    return silent([this, event, takeState](std::span<plat::Variant>) {
      if (takeState) TakeEditState();
      announce(event);
    });
  };
  relay("Change", simple(ItemEvent::ParameterChange, true));
  relay("Click", simple(ItemEvent::ParameterClick, true));
  relay("Icon1Click", simple(ItemEvent::ParameterIcon1Click, false));
  relay("Icon2Click", simple(ItemEvent::ParameterIcon2Click, false));
  relay("StartEdit", simple(ItemEvent::ParameterStartEdit, false));
  relay("ItemCheck", silent([this](std::span<plat::Variant> a) {
          TakeEditState();
          const plat::Variant args[] = {i2(a[0])};
          announce(ItemEvent::ParameterItemCheck, args);
        }));
  relay("EndEdit", silent([this](std::span<plat::Variant> a) {
          TakeEditState();
          const plat::Variant args[] = {plat::Variant(a[0].toBool())};
          announce(ItemEvent::ParameterEndEdit, args);
        }));
  relay("StatusChange", silent([this](std::span<plat::Variant>) { TakeEditState(); }));
  for (std::string_view click : {"BackgroundClick", "LabelClick", "UnitClick"})
    relay(click, silent([this](std::span<plat::Variant>) {
            if (plat::ComPtr<IItemPage> p = page()) p->FirePageClick();
          }));
  RefreshStateDisplay(true);
}

void clsVXRParam::SetDefaultLayout(vxrValueType paramType) {
  if (plat::ComPtr<_VXREdit> e = edit()) {
    e->ValueType(paramType);
    e->Icon1Column(0);
    e->Icon2Column(4);
    e->Icon2ButtonMode(vxrButtonFlat);
  }
  announce(ItemEvent::ParameterLayout);
}

void clsVXRParam::ParamState(std::int32_t state) {
  if (state == state_) return;
  state_ = state;
  RefreshStateDisplay(true);
}

plat::Variant clsVXRParam::ParamValue() {
  plat::ComPtr<_VXREdit> e = edit();
  return e ? e->Value() : plat::Variant();
}

void clsVXRParam::ParamValue(const plat::Variant& value) {
  dynamicPhase_ ^= 1;
  if (plat::ComPtr<_VXREdit> e = edit()) {
    // The host's value is no edit by the user: the state it set (changed, errors) stands.
    const bool outer = std::exchange(hostValue_, true);
    try {
      e->Value(value);
    } catch (...) {
      hostValue_ = outer;
      throw;
    }
    hostValue_ = outer;
  }
  if (state_ & vxrStateDynamic) RefreshStateDisplay(false);
}

void clsVXRParam::RefreshStateDisplay(bool announceIt) {
  plat::ComPtr<_VXREdit> e = edit();
  if (!e) return;
  const StateDisplayRow row = stateDisplayOf(state_, dynamicPhase_);
  plat::ComPtr<plat::IPicture> picture;
  plat::ComPtr<_VXRImageList> images;
  if (plat::ComPtr<IItemPage> p = page()) images = p->ImageList();
  try {
    if (images) picture = images->Image(row.picture);
    e->ValueForeColor(row.foreColor);
  } catch (const plat::ComError&) {
  }
  e->Locked((state_ & vxrStateReadOnly) != 0);
  if (picture) {
    e->Icon2Picture(picture.get());
    e->Icon2Hidden(false);
  } else {
    e->Icon2Hidden(true);
    plat::ComPtr<plat::IPicture> blank;
    try {
      if (images) blank = images->Image(vxrImageBlank);
    } catch (const plat::ComError&) {
    }
    e->Icon2Picture(blank.get());
  }
  if (announceIt) announce(ItemEvent::ParameterStatusChange);
}

void clsVXRParam::TakeEditState() {
  plat::ComPtr<_VXREdit> e = edit();
  if (!e || hostValue_) return;
  const std::int32_t oldState = state_;
  const vxrErrorCode oldError = error_;
  error_ = e->ValueError();
  std::int32_t state = state_;
  if (e->ValueChanged())
    state |= vxrStateChanged;
  else
    state &= ~vxrStateChanged;
  state &= ~(vxrStateError | vxrStateRangeError);
  switch (error_) {
    case vxrErrorUnknown:
    case vxrErrorTypeMismatch:
    case vxrErrorSyntax:
    case vxrErrorLength:
    case vxrErrorCharSet: state |= vxrStateError; break;
    case vxrErrorRange: state |= vxrStateError | vxrStateRangeError; break;
    default: break;
  }
  state_ = state;
  if (state_ != oldState || error_ != oldError) RefreshStateDisplay(true);
}

// ---- action entries

plat::ComPtr<_VXRMenuItem> clsVXRAction::menuItem() { return plat::query<_VXRMenuItem>(hosted()); }

void clsVXRAction::AttachControl(IItemPage* owner, std::string_view name) {
  attach(owner, name);
  relayFocusAndKeys(true);
  relay("Click", [this](std::span<plat::Variant>) {
    try {
      announce(ItemEvent::ActionClick);
    } catch (const plat::ComError& e) {
      VXRErrors::ShowError(e);
    }
  });
}

void clsVXRAction::SetDefaultLayout(ddtypeAction actionType) {
  vxrImageId id;
  switch (actionType) {
    case ddtypeMenu: id = vxrImageFolder; break;
    case ddtypeMethod: id = vxrImageMethod; break;
    case ddtypeEditBox: id = vxrImageDialog; break;
    default: id = vxrImageBlank; break;
  }
  plat::ComPtr<IItemPage> p = page();
  if (id != vxrImageBlank && p)
    if (plat::ComPtr<_VXRMenuItem> m = menuItem())
      if (plat::ComPtr<_VXRImageList> images = p->ImageList()) m->Icon(images->Image(id).get());
  announce(ItemEvent::ActionLayout);
}

void clsVXRAction::ActionState(vxrActionState state) {
  if (state == state_) return;
  state_ = state;
  try {
    if (plat::ComPtr<_VXRMenuItem> m = menuItem()) m->Enabled((state & vxrActStateReadOnly) == 0);
  } catch (const plat::ComError&) {
  }
  announce(ItemEvent::ParameterStatusChange);
}

// ---- the collection

plat::ComPtr<IItemPage> clsVXRCollection::page() const {
  return plat::query<IItemPage>(page_.Item().get());
}

ItemEntry* clsVXRCollection::entryOf(const plat::Variant& v) {
  return dynamic_cast<ItemEntry*>(PageControlList::entryOf(v));
}

void clsVXRCollection::add(ItemEntry& entry, std::string_view ctlName, std::string_view base,
                           std::string_view progId, const plat::Variant& atPosition) {
  plat::ComPtr<IItemPage> p = page();
  if (!p) VXRErrors::RaiseError(VXRErrors::kObjectNotInitialized, identity());
  const std::string name = list_.nameFor(ctlName, base);
  const std::string container = p->ItemsContainerName();
  plat::AddOptions options;
  options.container = container;
  plat::ControlHost& host = p->ControlsCollection();
  if (!host.Add(progId, name, options)) return;
  list_.insert(entry.entryIdentity(), name, atPosition, host, identity());
  entry.AttachControl(p.get(), name);
}

plat::ComPtr<clsVXRParam> clsVXRCollection::addParameter(std::string_view ctlName,
                                                         vxrValueType paramType,
                                                         const plat::Variant& atPosition) {
  plat::ComPtr<clsVXRParam> entry = plat::makeObject<clsVXRParam>();
  add(*entry, ctlName, "Parameter", kEditProgId, atPosition);
  if (entry->controlName().empty()) return {};
  entry->SetDefaultLayout(paramType);
  return entry;
}

plat::ComPtr<clsVXRAction> clsVXRCollection::addAction(std::string_view ctlName,
                                                       ddtypeAction actionType,
                                                       const plat::Variant& atPosition) {
  plat::ComPtr<clsVXRAction> entry = plat::makeObject<clsVXRAction>();
  add(*entry, ctlName, "Action", kMenuItemProgId, atPosition);
  if (entry->controlName().empty()) return {};
  entry->SetDefaultLayout(actionType);
  return entry;
}

plat::ComPtr<_clsVXRAction> clsVXRCollection::AddAction(std::string_view ctlName,
                                                        ddtypeAction actionType,
                                                        const plat::Variant& atPosition) {
  return plat::ComPtr<_clsVXRAction>(addAction(ctlName, actionType, atPosition).get());
}

plat::ComPtr<_clsVXRParam> clsVXRCollection::AddParameter(std::string_view ctlName,
                                                          vxrValueType paramType,
                                                          const plat::Variant& atPosition) {
  return plat::ComPtr<_clsVXRParam>(addParameter(ctlName, paramType, atPosition).get());
}

std::vector<plat::ComPtr<ItemEntry>> clsVXRCollection::entries() const {
  std::vector<plat::ComPtr<ItemEntry>> out;
  for (const plat::Variant& v : list_.Items()) out.emplace_back(entryOf(v));
  return out;
}

std::vector<plat::ComPtr<plat::Unknown>> clsVXRCollection::NewEnum() {
  std::vector<plat::ComPtr<plat::Unknown>> out;
  for (const plat::Variant& v : list_.Items()) out.push_back(v.object());
  return out;
}

plat::ComPtr<plat::Unknown> clsVXRCollection::Item(const plat::Variant& selector) {
  return list_.item(selector, identity()).object();
}

std::vector<std::int32_t> clsVXRCollection::PositionsWithPrefix(std::string_view prefix) {
  // By the keys, which are the controls' names: no entry handed out on the way.
  return list_.positionsWithPrefix(prefix);
}

std::int32_t clsVXRCollection::GetIndexOf(const plat::Variant& selector) {
  return list_.indexOf(selector, identity());
}

plat::ComPtr<ItemEntry> clsVXRCollection::entry(const plat::Variant& selector) {
  return entryOf(list_.item(selector, identity()));
}

void clsVXRCollection::Remove(const plat::Variant& selector) {
  plat::ComPtr<IItemPage> p = page();
  list_.remove(selector, p ? &p->ControlsCollection() : nullptr);
}

void clsVXRCollection::RemoveAll() {
  for (std::int32_t i = Count(); i >= 1; --i) Remove(plat::Variant(i));
}

}  // namespace VXRControls
