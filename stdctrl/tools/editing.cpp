// The editing of a page item and its write-back, the write-as-one tracking of edit display pages,
// the action items and the close of a page.
#include <string>

#include "interfaces/hartcomps/workerdb.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using plat::Variant;
using VXRControls::_clsVXRParam;
using VXRControls::_VXRDisplay;
namespace ddt = VXRHartTypes;
namespace vxr = VXRControls;

namespace {

constexpr std::string_view kEditItemMark = "^EditItem";
constexpr std::string_view kWriteAsOneMark = "^WAO";

bool online(VXRHCRVH__000Vav::IGuiCtrl* guiControl) { return guiControl && guiControl->IsOnline(); }

std::string controlName(plat::IDispatch* control) {
  return plat::getProperty(control, "Name").toText();
}

void setEnabled(plat::IDispatch* control, bool on) {
  plat::putProperty(control, "Enabled", Variant(on));
}

// Tells the kernel an object of an edit display page is entered or left. The kernel overwrites
// the edit display it is given with the stored one, whose edit items hold no objects: it gets a
// copy, so that the page keeps the objects it was opened with (a commit writes them back).
void executeEditDisplay(VXRHartComps::IDDKernel* kernel, ddt::_CEditDisplay* display,
                        ddt::_CObject* object, bool entered) {
  kernel->ExecuteEditDisplay(display->GetCopy().get(), object, entered);
}

// The item's DD object (its Tag); raises 91 when it holds none.
ComPtr<ddt::_CObject> taggedObject(const Variant& tag) { return required(objectIn(tag)); }

// The worker database's write-as-one relation of an edit display's edit item, read afresh.
ComPtr<ddt::_CWriteAsOne> storedRelation(VXRHartComps::IDDWorkerDB* db,
                                         ddt::_CEditDisplayItem* editItem) {
  ComPtr<ddt::_CObject> object = required(editItem->obj());
  return required(required(db->ReadObject(object->ObjectDefinition().get()))->MakeWriteAsOne());
}

// The edit item number k of a group key "^WAO" + digits: its digits as a whole number, 13 when
// they are not one.
std::int32_t editItemOfGroup(std::string_view key) {
  const std::string_view digits = key.substr(kWriteAsOneMark.size());
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "Type mismatch");
  return Variant(std::string(digits)).toI4();
}

// Every item of the page enabled where its control name holds key (every item for an empty
// key), the first button as told.
void enableItems(_VXRDisplay* page, std::string_view key, bool okEnabled) {
  vxr::_clsVXRCollection* items = page->Items();
  const std::int32_t count = items->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<plat::IDispatch> control = PageItem(items->Item(Variant(i)).get()).Control();
    if (!control) continue;
    setEnabled(control.get(),
               key.empty() || controlName(control.get()).find(key) != std::string::npos);
  }
  setEnabled(required(page->Buttons()->Item(Variant(1)))->Control().get(), okEnabled);
}

// The committing item of the thread from the start of a commit until it ends, also by an error.
class CommittingItem {
 public:
  explicit CommittingItem(_clsVXRParam* item) { CommittingParam(item); }
  ~CommittingItem() { CommittingParam(nullptr); }
  CommittingItem(const CommittingItem&) = delete;
  CommittingItem& operator=(const CommittingItem&) = delete;
};

}  // namespace

void StartEditing(VXRHartComps::IDDComponents* model, ComPtr<_clsVXRParam>& current,
                  vxr::_VXRDisplayStack* stack, std::int32_t pageIndex, std::int32_t itemIndex,
                  VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool writeThrough) {
  StopEditing(model, current, stack, guiControl, writeThrough);
  ComPtr<_VXRDisplay> page = pageAt(stack, pageIndex);
  const PageItem item(page->Items()->Item(Variant(itemIndex)).get());
  ComPtr<ddt::_CObject> object = taggedObject(item.Tag())->GetCopy();
  if (object->ObjectDefinition()->Kind() != ddt::ddoKVariableDef) return;
  if (!item.param)
    plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "A variable's item has no edit");
  if (!object->MakeVariable()->Validity()) {
    FocusFirstValidItem(page.get());
    return;
  }
  current = item.param;
  if (item.param->ParamState() & vxr::vxrStateReadOnly) return;

  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  const PageShows shows(page.get());
  if (shows.editDisplay) {
    if (controlName(item.param->Control().get()).find(kEditItemMark) != std::string::npos)
      executeEditDisplay(kernel.get(), shows.editDisplay.get(), object.get(), true);
    TrackWriteAsOne(model, page.get(), item.param.get(), true);
  } else if (shows.menu) {
    ExecuteMenu(kernel.get(), shows.menu.get(), object.get(), true, online(guiControl));
  }
  if (current)
    if (auto edit = plat::query<vxr::_VXREdit>(controlOf(current->Control().get()).get()))
      edit->SetSelection(0, -1);
}

void StopEditing(VXRHartComps::IDDComponents* model, ComPtr<_clsVXRParam>& current,
                 vxr::_VXRDisplayStack*, VXRHCRVH__000Vav::IGuiCtrl* guiControl,
                 bool writeThrough) {
  if (!current) return;
  ComPtr<_clsVXRParam> item = current;
  const CommittingItem committing(item.get());
  current = nullptr;
  if (item->ParamState() & vxr::vxrStateReadOnly) return;

  ComPtr<plat::IDispatch> control = item->Control();
  ComPtr<_VXRDisplay> page = required(pageOf(required(control).get()));
  const PageShows shows(page.get());
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  if (shows.editDisplay) {
    if (controlName(control.get()).find(kEditItemMark) != std::string::npos)
      executeEditDisplay(kernel.get(), shows.editDisplay.get(),
                         taggedObject(item->Tag())->GetCopy().get(), false);
    TrackWriteAsOne(model, page.get(), item.get(), false);
    return;
  }
  if (shows.menu)
    ExecuteMenu(kernel.get(), shows.menu.get(), taggedObject(item->Tag())->GetCopy().get(), false,
                online(guiControl));
  // The commit has shown the stored object on the page: the Tag is the stored variable now.
  if (writeThrough) WriteVariableToDevice(model, taggedObject(item->Tag()).get());
  StartMenu(kernel.get(), shows.definition().get(), online(guiControl));
}

void RefreshParamStateToolTip(vxr::_VXRDisplayStack* stack, std::int32_t pageIndex,
                              std::int32_t itemIndex) {
  ComPtr<_VXRDisplay> page = pageAt(stack, pageIndex);
  auto item = plat::query<_clsVXRParam>(page->Items()->Item(Variant(itemIndex)));
  if (!item) plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "The item has no edit");
  SetParamStateToolTip(item.get());
}

void TrackWriteAsOne(VXRHartComps::IDDComponents* model, _VXRDisplay* page, _clsVXRParam* item,
                     bool entering) {
  const PageShows shows(page);
  ddt::_CEditDisplay* display = shows.editDisplay.get();
  if (!display) plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "No edit display page");
  ComPtr<ddt::_CEditDisplayItemList> editItems = display->EditItems();
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  const std::string name = controlName(required(item->Control()).get());
  const std::size_t mark = name.find(kWriteAsOneMark);

  if (mark != std::string::npos) {
    const std::string key = name.substr(mark);
    ComPtr<ddt::_CWriteAsOne> relation =
        storedRelation(db.get(), required(editItems->Item(Variant(editItemOfGroup(key)))).get());
    if (entering && !relation->InProgress()) {
      // The kernel stores the relation it is handed as it is: the group entered is in progress.
      relation->InProgress(true);
      executeEditDisplay(kernel.get(), display, relation->MakeObject().get(), true);
    }
    kernel->ExecuteWriteAsOne(relation.get(),
                              taggedObject(item->Tag())->MakeVariable()->GetCopy().get(), entering);
    if (!relation->InProgress() || relation->IsComplete())
      enableItems(page, {}, true);
    else
      enableItems(page, key, false);
    return;
  }

  const std::int32_t count = editItems->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<ddt::_CEditDisplayItem> editItem = editItems->Item(Variant(i));
    ComPtr<ddt::_CObject> object = editItem->obj();
    if (!object || object->ObjectDefinition()->Kind() != ddt::ddoKWriteAsOneDef) continue;
    ComPtr<ddt::_CWriteAsOne> relation = storedRelation(db.get(), editItem.get());
    if (relation->InProgress())
      executeEditDisplay(kernel.get(), display, relation->MakeObject().get(), false);
  }
}

void ExecuteAction(VXRHartComps::IDDComponents* model, VXRHCRVH__000Vav::IGuiCtrl* guiControl,
                   vxr::_VXRDisplayStack* stack, std::int32_t pageIndex, std::int32_t itemIndex) {
  ComPtr<_VXRDisplay> page = pageAt(stack, pageIndex);
  const PageItem item(page->Items()->Item(Variant(itemIndex)).get());
  ComPtr<ddt::_CObject> object = taggedObject(item.Tag())->GetCopy();
  const ddt::enumDDObjectKind kind = object->ObjectDefinition()->Kind();
  if (kind < ddt::ddoKMenuDef || kind > ddt::ddoKMethodDef) plat::raiseError(plat::E_NOTIMPL);
  const PageShows shows(page.get());
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  if (shows.editDisplay) {
    executeEditDisplay(kernel.get(), shows.editDisplay.get(), object.get(), true);
    return;
  }
  if (!shows.menu) return;
  ExecuteMenu(kernel.get(), shows.menu.get(), object.get(), true, online(guiControl));
  if (object->ObjectDefinition()->Kind() == ddt::ddoKMethodDef)
    StartMenu(kernel.get(), shows.menu->Definition().get(), online(guiControl));
}

void ClosePage(VXRHartComps::IDDComponents* model, vxr::_VXRDisplayStack* stack,
               ComPtr<_clsVXRParam>& current, std::int32_t pageIndex, bool cancelled,
               VXRHCRVH__000Vav::IGuiCtrl* guiControl) {
  const bool writeThrough = guiControl && guiControl->SynchronousMode();
  StopEditing(model, current, stack, guiControl, writeThrough);
  if (pageIndex <= 1 || pageIndex > stack->Count()) return;
  const PageShows closing(pageAt(stack, pageIndex).get());
  const PageShows below(pageAt(stack, pageIndex - 1).get());
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  if (below.editDisplay) {
    executeEditDisplay(kernel.get(), below.editDisplay.get(), closing.object().get(), false);
    return;
  }
  if (!below.menu) return;
  if (closing.editDisplay) CommitEditDisplay(model, stack, pageIndex, guiControl);
  if (!cancelled)
    ExecuteMenu(kernel.get(), below.menu.get(), closing.object().get(), false, online(guiControl));
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
