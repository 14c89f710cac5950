// Display pages of a stack made from DD menus and edit displays, and kept in step with them.
#include <string>

#include "ddtypes/menu_look.h"
#include "platform/automation/text.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/ui/control_host.h"
#include "platform/win/win.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using plat::Variant;
using VXRControls::_VXRDisplay;
using VXRControls::_VXRDisplayStack;
namespace ddt = VXRHartTypes;
namespace vxr = VXRControls;

namespace {

constexpr std::int32_t kOkString = 1362, kCancelString = 1363;
constexpr std::int32_t kOkCode = 1, kCancelCode = 2;
constexpr float kColumnTolerance = 8.05f;

ComPtr<_VXRDisplay> displayOf(plat::IDispatch* page) {
  return plat::query<_VXRDisplay>(controlOf(page).get());
}

std::string pageName(plat::IDispatch* page) { return plat::getProperty(page, "Name").toText(); }

bool sameName(std::string_view a, std::string_view b) {
  return plat::StrComp(a, b, plat::CompareMethod::Text) == 0;
}

void setColumnLayout(_VXRDisplay* page) { page->SetColumnLayout(-1, 1, -1, kColumnTolerance); }

// Shows a page once its items (and buttons) are in place.
void showPage(plat::IDispatch* page, _VXRDisplay* display) {
  setColumnLayout(display);
  setVisible(page, true);
  display->Redraw(true);
}

Variant copyOf(plat::Unknown* object) { return Variant(ComPtr<plat::Unknown>(object)); }

// The page item of a menu entry at menu position `position` (none for commands and relations),
// refreshed at once.
void addMenuItem(vxr::_clsVXRCollection* items, ddt::_CMenuItem* entry, std::int32_t position,
                 VXRHCRVH__000Vav::IGuiCtrl* guiControl, const Variant& extra,
                 const Variant& atPosition) {
  ComPtr<ddt::_CDefinition> definition = entry->Definition();
  const std::string key = MenuItemKey(definition->Name(), position);
  ComPtr<plat::Unknown> item;
  switch (definition->Kind()) {
    case ddt::ddoKVariableDef: {
      ComPtr<vxr::_clsVXRParam> param = items->AddParameter(key, vxr::vxrTypeDouble, atPosition);
      if (param && entry->Qualification(ddt::ddmiqTReadOnly))
        param->ParamState(param->ParamState() | vxr::vxrStateReadOnly | kReadOnlyMarker);
      item = param;
      break;
    }
    case ddt::ddoKMenuDef: item = items->AddAction(key, vxr::ddtypeMenu, atPosition); break;
    case ddt::ddoKEditDisplayDef:
      item = items->AddAction(key, vxr::ddtypeEditBox, atPosition);
      break;
    case ddt::ddoKMethodDef: {
      ComPtr<vxr::_clsVXRAction> action = items->AddAction(key, vxr::ddtypeMethod, atPosition);
      bool readOnly = true;  // an unreadable qualifier counts as read-only
      ignoringFailure([&] { readOnly = entry->Qualification(ddt::ddmiqTReadOnly); });
      if (action && readOnly)
        action->ActionState(
            static_cast<vxr::vxrActionState>(action->ActionState() | vxr::vxrActStateReadOnly));
      item = action;
      break;
    }
    default: return;
  }
  RefreshItem(item.get(), entry->obj().get(), guiControl, false, extra);
}

// Whether a menu entry of this kind makes a page item.
bool makesItem(ddt::enumDDObjectKind kind) {
  switch (kind) {
    case ddt::ddoKVariableDef:
    case ddt::ddoKMenuDef:
    case ddt::ddoKEditDisplayDef:
    case ddt::ddoKMethodDef: return true;
    default: return false;
  }
}

// The entries of a menu as the page update compares them: looked at in place where the menu
// answers a look (so that the items it shares with its copy stay shared), else read through its
// Items; an entry to show is taken through Items.
class MenuEntries {
 public:
  explicit MenuEntries(ddt::_CMenu* menu)
      : menu_(menu), look_(plat::query<ddt::IDDMenuLook>(menu)) {
    if (!look_) list_ = menu->Items();
    count_ = look_ ? look_->EntryCount() : list_->Count();
  }
  std::int32_t count() const { return count_; }
  ddt::enumDDObjectKind kind(std::int32_t i) {
    return look_ ? look_->EntryKind(i) : entry(i)->Definition()->Kind();
  }
  // Whether the entry names the object of this definition (the definition compared with the
  // entry's).
  bool names(std::int32_t i, ddt::_CDefinition* definition) {
    return look_ ? look_->EntryNames(i, definition)
                 : definition->Compare(entry(i)->Definition().get());
  }
  ComPtr<ddt::_CMenuItem> entry(std::int32_t i) {
    if (!list_) list_ = menu_->Items();
    return list_->Item(Variant(i));
  }

 private:
  ddt::_CMenu* menu_;
  ComPtr<ddt::IDDMenuLook> look_;
  ComPtr<ddt::_CMenuItemList> list_;
  std::int32_t count_ = 0;
};

void addParameter(vxr::_clsVXRCollection* items, const std::string& key, ddt::_CObject* object,
                  VXRHCRVH__000Vav::IGuiCtrl* guiControl, std::int32_t stateBits = 0) {
  ComPtr<vxr::_clsVXRParam> item = items->AddParameter(key, vxr::vxrTypeDouble);
  if (item && stateBits) item->ParamState(item->ParamState() | stateBits);
  RefreshItem(item.get(), object, guiControl, false);
}

// The DD object an edit display's entry refers to; one without raises 91.
ComPtr<ddt::_CObject> referredObject(ddt::_CEditDisplayItem* entry) {
  ComPtr<ddt::_CObject> object = entry->obj();
  if (!object)
    plat::raiseError(plat::rt::ObjectNotSet, "ToolsModule", "An entry without its object");
  return object;
}

// Runs fn for every item of the object of that name on every page of the stack (its key begins
// with the name and "^I").
template <class F>
void forEachItemOf(_VXRDisplayStack* stack, std::string_view name, F&& fn) {
  const std::string prefix = ItemKeyPrefix(name);
  const std::int32_t pages = stack->Count();
  for (std::int32_t p = 1; p <= pages; ++p) {
    ComPtr<_VXRDisplay> page = displayOf(stack->Pages(Variant(p)).get());
    vxr::_clsVXRCollection* items = page->Items();
    for (std::int32_t i : items->PositionsWithPrefix(prefix))
      fn(page.get(), items->Item(Variant(i)).get());
  }
}

// Whether the window with the keyboard focus lies inside the page's item container.
bool focusInside(_VXRDisplay* page) {
  const std::string container = plat::getProperty(page->ControlsContainer().get(), "Name").toText();
  const plat::HWND box = page->ControlsCollection().windowOf(container);
  const plat::HWND focus = plat::GetFocus();
  return box && focus && (focus == box || plat::IsChild(box, focus));
}

}  // namespace

void ShowDDObject(_VXRDisplayStack* stack, ddt::_CObject* object,
                  VXRHCRVH__000Vav::IGuiCtrl* guiControl, std::int16_t& refreshFlag,
                  const Variant& extra) {
  ComPtr<ddt::_CDefinition> definition = object->ObjectDefinition();
  switch (definition->Kind()) {
    case ddt::ddoKVariableDef:
    case ddt::ddoKMethodDef: {
      const bool force = refreshFlag != 0;
      forEachItemOf(stack, definition->Name(), [&](_VXRDisplay* page, plat::Unknown* entry) {
        const PageItem item(entry);
        // An item the refresh leaves alone keeps its visibility: nothing to compare.
        if (item && RefreshLeavesAlone(item, object, force)) return;
        ShownControl shown;
        shown.control = item.Control();
        shown.visible = isVisible(shown.control.get());
        shown.page = page;
        if (item)
          RefreshCheckedItem(item, object, guiControl, force, &shown);
        else
          RefreshItem(entry, object, guiControl, force, extra);
        if (isVisible(shown.control.get()) != shown.visible) page->LayoutControls(false);
      });
      return;
    }
    case ddt::ddoKMenuDef:
      BuildMenuPage(stack, object->MakeMenu().get(), guiControl, extra);
      return;
    case ddt::ddoKEditDisplayDef:
      BuildEditDisplayPage(stack, object->MakeEditDisplay().get(), guiControl);
      return;
    default: return;
  }
}

void BuildMenuPage(_VXRDisplayStack* stack, ddt::_CMenu* menu,
                   VXRHCRVH__000Vav::IGuiCtrl* guiControl, const Variant& extra) {
  const std::string name = menu->Definition()->Name();
  ComPtr<plat::IDispatch> page = stack->AddPage(name, GetLangText(menu->Label()), false);
  bool rebuilt = false;
  if (!page) {
    // A page of that name exists: the topmost page of this menu is built afresh.
    page = stack->Pages(Variant(stack->Count()));
    if (!page || !sameName(pageName(page.get()), name))
      plat::raiseError(plat::rt::InvalidCall, "ToolsModule",
                       "The page \"" + name + "\" exists below the topmost page");
    rebuilt = true;
  }
  ComPtr<_VXRDisplay> display = displayOf(page.get());
  vxr::_clsVXRCollection* items = display->Items();
  if (rebuilt) items->RemoveAll();
  display->ExtraData(copyOf(menu->GetCopy().get()));
  ComPtr<ddt::_CMenuItemList> entries = menu->Items();
  const std::int32_t count = entries->Count();
  for (std::int32_t i = 1; i <= count; ++i)
    addMenuItem(items, entries->Item(Variant(i)).get(), i, guiControl, extra, Variant::missing());
  showPage(page.get(), display.get());
  displayOf(stack->Pages(Variant(1)).get())
      ->TitleStyle(stack->Count() == 1 ? vxr::vxrTitleNone : vxr::vxrTitleStandard);
}

void BuildEditDisplayPage(_VXRDisplayStack* stack, ddt::_CEditDisplay* editDisplay,
                          VXRHCRVH__000Vav::IGuiCtrl* guiControl) {
  const std::string name = editDisplay->Definition()->Name();
  ComPtr<plat::IDispatch> page = stack->AddPage(name, GetLangText(editDisplay->Label()), true);
  if (!page)
    plat::raiseError(plat::rt::InvalidCall, "ToolsModule",
                     "The edit display \"" + name + "\" is shown already");
  ComPtr<_VXRDisplay> display = displayOf(page.get());
  display->ExtraData(copyOf(editDisplay->GetCopy().get()));
  vxr::_clsVXRCollection* items = display->Items();

  ComPtr<ddt::_CEditDisplayItemList> edits = editDisplay->EditItems();
  for (std::int32_t i = 1; i <= edits->Count(); ++i) {
    ComPtr<ddt::_CEditDisplayItem> entry = edits->Item(Variant(i));
    ComPtr<ddt::_CDefinition> definition = entry->Definition();
    if (definition->Kind() == ddt::ddoKVariableDef) {
      addParameter(items, EditItemKey(definition->Name(), i), referredObject(entry.get()).get(),
                   guiControl);
    } else if (definition->Kind() == ddt::ddoKWriteAsOneDef) {
      ComPtr<ddt::_CVariableItemList> members =
          referredObject(entry.get())->MakeWriteAsOne()->Modified();
      for (std::int32_t j = 1; j <= members->Count(); ++j) {
        ComPtr<ddt::_CVariableItem> member = members->Item(Variant(j));
        ComPtr<ddt::_CVariable> variable = member->Variable();
        if (!variable)
          plat::raiseError(plat::rt::ObjectNotSet, "ToolsModule", "A member without its variable");
        addParameter(items, WriteAsOneItemKey(member->Definition()->Name(), j, i),
                     variable->MakeObject().get(), guiControl);
      }
    }
  }
  ComPtr<ddt::_CEditDisplayItemList> shown = editDisplay->DisplayItems();
  for (std::int32_t i = 1; i <= shown->Count(); ++i) {
    ComPtr<ddt::_CEditDisplayItem> entry = shown->Item(Variant(i));
    ComPtr<ddt::_CDefinition> definition = entry->Definition();
    if (definition->Kind() == ddt::ddoKVariableDef)
      addParameter(items, DisplayItemKey(definition->Name(), i), referredObject(entry.get()).get(),
                   guiControl, vxr::vxrStateReadOnly);
  }

  vxr::_clsVXRButtons* buttons = display->Buttons();
  ComPtr<vxr::_clsVXRButton> ok = buttons->AddButton("bOk", standardText(kOkString));
  ok->Tag(Variant(kOkCode));
  plat::putProperty(ok->Control().get(), "Default", Variant(true));
  setVisible(ok->Control().get(), true);
  ComPtr<vxr::_clsVXRButton> cancel = buttons->AddButton("bCancel", standardText(kCancelString));
  cancel->Tag(Variant(kCancelCode));
  setVisible(cancel->Control().get(), true);

  showPage(page.get(), display.get());
  ignoringFailure([&] { display->SetItemFocus(Variant(1)); });
}

bool UpdateMenuPage(_VXRDisplayStack* stack, ddt::_CMenu* menu,
                    VXRHCRVH__000Vav::IGuiCtrl* guiControl) {
  ComPtr<plat::IDispatch> page;
  ignoringFailure([&] { page = stack->Pages(Variant(stack->Count())); });
  if (!page || !sameName(pageName(page.get()), menu->Definition()->Name())) return false;
  ComPtr<_VXRDisplay> display = displayOf(page.get());
  display->ExtraData(copyOf(menu->GetCopy().get()));
  vxr::_clsVXRCollection* items = display->Items();
  MenuEntries entries(menu);
  bool changed = false;
  // Entries that make no item (commands, relations) take no page position: the page's items
  // are compared with the entries that make one.
  std::int32_t at = 0;
  const std::int32_t count = entries.count();
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!makesItem(entries.kind(i))) continue;
    ++at;
    if (items->Count() < at) {
      changed = true;
      addMenuItem(items, entries.entry(i).get(), i, guiControl, Variant(), Variant::missing());
      continue;
    }
    ComPtr<ddt::_CObject> bound = objectIn(PageItem(items->Item(Variant(at)).get()).Tag());
    if (bound && entries.names(i, bound->ObjectDefinition().get())) continue;
    changed = true;
    items->Remove(Variant(at));
    addMenuItem(items, entries.entry(i).get(), i, guiControl, Variant(), Variant(at));
  }
  for (std::int32_t i = items->Count(); i > at; --i) {
    items->Remove(Variant(i));
    changed = true;
  }
  if (changed) {
    setColumnLayout(display.get());
    ignoringFailure([&] {
      if (!focusInside(display.get())) FocusFirstValidItem(display.get());
    });
  }
  return changed;
}

void HideObjectItems(_VXRDisplayStack* stack, ddt::_CObject* object) {
  ComPtr<ddt::_CDefinition> definition = object->ObjectDefinition();
  if (definition->Kind() != ddt::ddoKVariableDef && definition->Kind() != ddt::ddoKMethodDef)
    return;
  forEachItemOf(stack, definition->Name(), [&](_VXRDisplay* page, plat::Unknown* entry) {
    const PageItem item(entry);
    setVisible(item.Control().get(), false);
    item.Tag(copyOf(object->GetCopy().get()));
    page->LayoutControls(false);
  });
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
