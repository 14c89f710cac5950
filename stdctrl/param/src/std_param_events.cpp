// The standard parameter page's handling of its display stack's events: focus changes and the
// editing they begin, keys, actions, the information entry, buttons and the pages' activation
// and close.
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/param/src/std_param.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using plat::Variant;
using ToolsModule::PageItem;
using VXRControls::_VXRDisplay;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;
namespace ddt = VXRHartTypes;

namespace {

constexpr std::string_view kHelpEntry = "?";
constexpr std::string_view kOkButton = "bOk";
constexpr std::int16_t kKeyF1 = 112, kKeyEnter = 13, kKeyEscape = 27;

using I2 = std::int16_t;
using I4 = std::int32_t;

void setFocus(plat::IDispatch* control) { plat::callByName(control, "SetFocus"); }

bool sameControl(plat::IDispatch* a, plat::IDispatch* b) {
  return a && b && ToolsModule::controlOf(a).get() == ToolsModule::controlOf(b).get();
}

// The kind of the DD object an item shows; -1 when it cannot be read.
std::int32_t kindOf(plat::Unknown* item) {
  std::int32_t kind = -1;
  plat::ignoreErrors(
      [&] { kind = ToolsModule::objectIn(PageItem(item).Tag())->ObjectDefinition()->Kind(); });
  return kind;
}

ComPtr<VXRControls::_VXREdit> editOf(VXRControls::_clsVXRParam* item) {
  return plat::query<VXRControls::_VXREdit>(ToolsModule::controlOf(item->Control().get()).get());
}

}  // namespace

void ctrlStdParam::connectStackEvents() {
  plat::ControlHost& c = Controls();
  const auto onItem = [&](std::string_view event, void (ctrlStdParam::*handler)(I4, I4)) {
    c.setHandler(kStackObjName, event, plat::typedHandler<I4&, I4&>([this, handler](I4& p, I4& i) {
                   (this->*handler)(p, i);
                 }));
  };
  onItem("ItemGotFocus", &ctrlStdParam::itemGotFocus);
  onItem("ActionClick", &ctrlStdParam::actionClick);
  onItem("ActionLayout", &ctrlStdParam::addHelpEntry);
  onItem("ParameterLayout", &ctrlStdParam::addHelpEntry);
  onItem("ParameterIcon2Click", &ctrlStdParam::showItemInfo);
  onItem("ParameterChange", &ctrlStdParam::parameterChange);
  onItem("ParameterClick", &ctrlStdParam::parameterClick);
  onItem("ButtonClick", &ctrlStdParam::buttonClick);
  c.setHandler(
      kStackObjName, "ItemMenuClick",
      plat::typedHandler<I4&, I4&, I4&>([this](I4& p, I4& i, I4&) { showItemInfo(p, i); }));
  c.setHandler(kStackObjName, "ItemKeyUp",
               plat::typedHandler<I4&, I4&, I2&, I2&>(
                   [this](I4& p, I4& i, I2& key, I2& shift) { itemKeyUp(p, i, key, shift); }));
  c.setHandler(kStackObjName, "KeyDown",
               plat::typedHandler<I4&, I2&, I2&>(
                   [this](I4& p, I2& key, I2& shift) { keyDown(p, key, shift); }));
  c.setHandler(kStackObjName, "PageActivate",
               plat::typedHandler<I4>([this](I4 p) { pageActivate(p); }));
  c.setHandler(kStackObjName, "PageClose",
               plat::typedHandler<I4, bool&>([this](I4 p, bool& cancel) { pageClose(p, cancel); }));
}

// ---- focus and editing ---------------------------------------------------------------------

void ctrlStdParam::itemGotFocus(std::int32_t pageIndex, std::int32_t itemIndex) {
  ComPtr<IDDComponents> quiet = model(false);
  ComPtr<plat::IDispatch> itemControl = PageItem(itemAt(pageIndex, itemIndex).get()).Control();
  ComPtr<plat::IDispatch> currentControl;
  if (currentItem_) plat::ignoreErrors([&] { currentControl = currentItem_->Control(); });
  if (sameControl(itemControl.get(), currentControl.get())) {
    setFocus(itemControl.get());
    return;
  }
  if (!quiet) {
    // The container is locked: the item in editing keeps the editing and the focus.
    plat::ignoreErrors([&] { setFocus(currentControl.get()); });
    return;
  }
  quiet = nullptr;
  stopAllEditing();
  {
    ComPtr<IDDComponents> components = model();
    activeControl(itemControl.get());
    if (components) {
      ToolsModule::StartEditing(components.get(), currentItem_, stack_.get(), pageIndex, itemIndex,
                                self(), synchronousMode_ && isOnline_);
      auto menu = plat::query<ddt::_CMenu>(page(pageIndex)->ExtraData().objectPtr());
      ComPtr<ddt::_CDefinition> shown = menu ? menu->Definition() : nullptr;
      if (shown && shown->Kind() == ddt::ddoKMenuDef &&
          !(lastShownMenu_ && lastShownMenu_->Compare(shown.get()))) {
        // The kernel's current menu is another one: this page's menu is started again.
        ComPtr<IDDKernel> kernel = components->DDKernelExtension();
        components = nullptr;
        ToolsModule::StartMenu(kernel.get(), shown.get(), isOnline_);
      }
    }
  }
  plat::ignoreErrors([&] {
    if (ActiveControl() != Controls().windowOf(kStackObjName)) setFocus(itemControl.get());
  });
}

// A click on a parameter begins its editing when none is in editing. A change of its value does
// so only when the user made it there (the item holds the focus): a value the page's refresh
// shows moves no focus.
void ctrlStdParam::parameterClick(std::int32_t pageIndex, std::int32_t itemIndex) {
  if (!currentItem_) itemGotFocus(pageIndex, itemIndex);
  ToolsModule::RefreshParamStateToolTip(stack_.get(), pageIndex, itemIndex);
}

void ctrlStdParam::parameterChange(std::int32_t pageIndex, std::int32_t itemIndex) {
  if (!currentItem_) {
    bool focused = false;
    plat::ignoreErrors([&] {
      const auto item = static_cast<plat::HWND>(
          plat::getProperty(PageItem(itemAt(pageIndex, itemIndex).get()).Control().get(), "hWnd")
              .toI4());
      const plat::HWND f = plat::GetFocus();
      focused = item && f && (f == item || plat::IsChild(item, f));
    });
    if (focused) itemGotFocus(pageIndex, itemIndex);
  }
  ToolsModule::RefreshParamStateToolTip(stack_.get(), pageIndex, itemIndex);
}

// ---- keys ----------------------------------------------------------------------------------

void ctrlStdParam::itemKeyUp(std::int32_t pageIndex, std::int32_t itemIndex, std::int16_t& keyCode,
                             std::int16_t& shift) {
  if (keyHandled_) {
    keyHandled_ = false;
    return;
  }
  keyItemIndex_ = static_cast<std::int16_t>(itemIndex);
  keyFromItemKeyUp_ = true;
  try {
    keyDown(pageIndex, keyCode, shift);
  } catch (...) {
    keyFromItemKeyUp_ = false;
    keyHandled_ = false;
    throw;
  }
  keyFromItemKeyUp_ = false;
  keyHandled_ = false;
}

void ctrlStdParam::keyDown(std::int32_t pageIndex, std::int16_t& keyCode, std::int16_t& shift) {
  keyHandled_ = true;
  const std::int32_t itemIndex =
      keyFromItemKeyUp_ ? keyItemIndex_ : page(pageIndex)->GetActiveItem(true);
  if (!currentItem_ && itemIndex > 0) itemGotFocus(pageIndex, itemIndex);
  if (shift != 0) return;
  switch (keyCode) {
    case kKeyF1:
      if (itemIndex > 0) showItemInfo(pageIndex, itemIndex);
      keyCode = 0;
      return;
    case kKeyEnter: enterKey(pageIndex, itemIndex, keyCode); return;
    case kKeyEscape: escapeKey(keyCode); return;
    default: return;
  }
}

void ctrlStdParam::enterKey(std::int32_t pageIndex, std::int32_t itemIndex, std::int16_t& keyCode) {
  ComPtr<IDDComponents> components = model();
  if (!components) return;
  ComPtr<ddt::_CObject> object;
  plat::ignoreErrors([&] {
    if (currentItem_) object = ToolsModule::objectIn(currentItem_->Tag());
  });
  if (!object) {
    if (itemIndex < 1) return;
    const std::int32_t kind = kindOf(itemAt(pageIndex, itemIndex).get());
    if (kind == ddt::ddoKMenuDef || kind == ddt::ddoKEditDisplayDef || kind == ddt::ddoKMethodDef) {
      components = nullptr;
      actionClick(pageIndex, itemIndex);
    }
    return;
  }
  ComPtr<ddt::_CDefinition> definition = object->ObjectDefinition();
  ComPtr<VXRControls::_VXREdit> edit = editOf(currentItem_.get());
  if (definition->Kind() != ddt::ddoKVariableDef || edit->Locked()) return;

  // A value the user changed is marked to be written; an unchanged one is committed as it is
  // held, which writes nothing.
  if (edit->ValueChanged()) {
    components->DDWorkerDB()->SetVariableToBeWritten(definition.get(), true);
    object->MakeVariable()->ToBeWritten(true);
  }
  // The item being edited begins its editing again where it stands on the page.
  std::int32_t edited = itemIndex;
  plat::ignoreErrors([&] {
    edited =
        page(pageIndex)->Items()->GetIndexOf(Variant(ComPtr<plat::Unknown>(currentItem_.get())));
  });
  ToolsModule::StopEditing(components.get(), currentItem_, stack_.get(), self(), isOnline_);
  ToolsModule::StartEditing(components.get(), currentItem_, stack_.get(), pageIndex, edited, self(),
                            isOnline_);
  if (currentItem_) {
    page(pageIndex)->SetItemFocus(Variant(edited));
    ComPtr<ddt::_CObject> stored = components->DDWorkerDB()->ReadObject(definition.get());
    ToolsModule::RefreshItem(currentItem_.get(), stored.get(), self(), true);
  }
  keyCode = 0;
}

void ctrlStdParam::escapeKey(std::int16_t& keyCode) {
  bool restored = false;
  plat::ignoreErrors([&] {
    if (!currentItem_) return;
    ComPtr<VXRControls::_VXREdit> edit = editOf(currentItem_.get());
    if (!edit->ValueChanged()) return;
    ComPtr<ddt::_CObject> object = ToolsModule::objectIn(currentItem_->Tag());
    // The edit's input state goes with the value it held: the refresh shows the stored value
    // as an unchanged one, whatever error the typed text had.
    edit->ValueChanged(false);
    ToolsModule::RefreshItem(currentItem_.get(), object.get(), self(), true);
    restored = true;
  });
  if (restored) {
    keyCode = 0;
    return;
  }
  plat::ignoreErrors([&] {
    if (pageCount() >= 2) closePagesFrom(pageCount() - 1);
  });
}

// ---- actions and the information entry ---------------------------------------------------

void ctrlStdParam::actionClick(std::int32_t pageIndex, std::int32_t itemIndex) {
  ComPtr<plat::Unknown> item = itemAt(pageIndex, itemIndex);
  {
    ComPtr<IDDComponents> components = model();
    if (!components) return;
    const std::int32_t kind = kindOf(item.get());
    if (kind == ddt::ddoKMenuDef || kind == ddt::ddoKEditDisplayDef)
      enteredMenuName_ =
          ToolsModule::objectIn(PageItem(item.get()).Tag())->ObjectDefinition()->Name();
  }
  stopAllEditing();
  activeControl(PageItem(item.get()).Control().get());
  if (ComPtr<IDDComponents> components = model())
    ToolsModule::ExecuteAction(components.get(), self(), stack_.get(), pageIndex, itemIndex);
}

void ctrlStdParam::addHelpEntry(std::int32_t pageIndex, std::int32_t itemIndex) {
  ComPtr<plat::Unknown> control =
      ToolsModule::controlOf(PageItem(itemAt(pageIndex, itemIndex).get()).Control().get());
  if (auto edit = plat::query<VXRControls::_VXREdit>(control.get()))
    edit->AddMenuItem(kHelpEntry);
  else if (auto action = plat::query<VXRControls::_VXRMenuItem>(control.get()))
    action->AddMenuItem(kHelpEntry);
}

void ctrlStdParam::showItemInfo(std::int32_t pageIndex, std::int32_t itemIndex) {
  ToolsModule::ShowItemInfo(stack_.get(), pageIndex, itemIndex);
}

// ---- buttons and pages ---------------------------------------------------------------------

void ctrlStdParam::buttonClick(std::int32_t pageIndex, std::int32_t buttonIndex) {
  try {
    if (currentItem_) {
      if (!model()) return;
      stopAllEditing();
    }
    ComPtr<IDDComponents> components = model();
    if (!components) return;
    ComPtr<_VXRDisplay> display = page(pageIndex);
    const std::string name =
        plat::getProperty(display->Buttons()->Item(Variant(buttonIndex))->Control().get(), "Name")
            .toText();
    if (name == kOkButton) keepEditedValues(components.get(), display.get());
  } catch (const plat::ComError&) {
    // The page closes all the same.
  }
  // The model is let go first: the page's close handling asks for it again.
  plat::ignoreErrors([&] { closePagesFrom(pageCount() - 1); });
}

void ctrlStdParam::keepEditedValues(IDDComponents* components, _VXRDisplay* display) {
  auto editDisplay = plat::query<ddt::_CEditDisplay>(display->ExtraData().objectPtr());
  if (!editDisplay) return;
  ComPtr<VXRHartComps::IDDWorkerDB> db = components->DDWorkerDB();
  ComPtr<ddt::_CEditDisplayItemList> edits = editDisplay->EditItems();
  const std::int32_t count = edits->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<ddt::_CEditDisplayItem> entry = edits->Item(Variant(i));
    ComPtr<ddt::_CObject> object = entry->obj();
    if (object->ObjectDefinition()->Kind() != ddt::ddoKWriteAsOneDef) {
      entry->obj(db->ReadObject(entry->Definition().get()).get());
      continue;
    }
    ComPtr<ddt::_CVariableItemList> members = object->MakeWriteAsOne()->Modified();
    for (std::int32_t j = 1; j <= members->Count(); ++j) {
      ComPtr<ddt::_CVariableItem> member = members->Item(Variant(j));
      ComPtr<ddt::_CVariable> variable = db->ReadObject(member->Definition().get())->MakeVariable();
      member->Variable(variable.get());
      variable->ToBeWritten(true);
    }
  }
}

void ctrlStdParam::pageActivate(std::int32_t pageIndex) {
  ComPtr<ddt::_CMenu> menu;
  plat::ignoreErrors(
      [&] { menu = plat::query<ddt::_CMenu>(page(pageIndex)->ExtraData().objectPtr()); });
  if (!menu) return;
  ComPtr<IDDComponents> components = model();
  if (!components) return;
  ComPtr<IDDKernel> kernel = components->DDKernelExtension();
  ComPtr<ddt::_CMenu> started =
      ToolsModule::StartMenu(kernel.get(), menu->Definition().get(), isOnline_);
  if (!started) return;
  std::int16_t noForce = 0;
  ToolsModule::ShowDDObject(stack_.get(), started->MakeObject().get(), self(), noForce);
  ComPtr<VXRHCRVH__000Vav::IGuiManager> manager;
  plat::ignoreErrors(
      [&] { manager = plat::query<VXRHCRVH__000Vav::IGuiManager>(components->DDGUI().get()); });
  if (manager) plat::ignoreErrors([&] { manager->ObservedDataChangeEvent(); });
}

void ctrlStdParam::pageClose(std::int32_t pageIndex, bool& cancel) {
  StopCurrentEditing();
  ComPtr<IDDComponents> components = model();
  if (!components) {
    cancel = true;
    return;
  }
  ToolsModule::ClosePage(components.get(), stack_.get(), currentItem_, pageIndex, cancel, self());
}

}  // namespace VXRHCRVH__000Ctrl
