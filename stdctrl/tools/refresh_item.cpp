// One item of a display page brought up to date with a DD object.
#include <string>

#include "platform/automation/text.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/tools/value_settings.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using plat::Variant;
using VXRControls::_clsVXRAction;
using VXRControls::_clsVXRParam;
using VXRControls::_VXRDisplay;
namespace ddt = VXRHartTypes;
namespace vxr = VXRControls;

namespace {

constexpr std::size_t kHelpLength = 50;

struct PageFacts {
  ComPtr<_VXRDisplay> page;
  bool editDisplay = false;
  bool review = false;
};

PageFacts pageFactsOf(plat::IDispatch* control, _VXRDisplay* knownPage) {
  PageFacts facts;
  ignoringFailure([&] {
    facts.page = knownPage ? ComPtr<_VXRDisplay>(knownPage) : pageOf(control);
    if (!facts.page) return;
    const PageShows shows(facts.page.get());
    facts.review = shows.menu && shows.menu->Review();
    facts.editDisplay = shows.editDisplay != nullptr;
  });
  return facts;
}

// The help text as the value's tooltip: at most 50 characters, a cut one followed by " ...".
std::string helpTip(std::string_view help) {
  const std::string text = displayText(help);
  if (plat::Len(text) <= kHelpLength) return text;
  return plat::Left(text, kHelpLength) + " ...";
}

void refreshAction(_clsVXRAction* item, ddt::_CObject* object, ddt::enumDDObjectKind kind,
                   plat::IDispatch* control) {
  auto menuItem = plat::query<vxr::_VXRMenuItem>(controlOf(control).get());
  std::string label;
  bool visible = true;
  switch (kind) {
    case ddt::ddoKMenuDef: label = object->MakeMenu()->Label(); break;
    case ddt::ddoKEditDisplayDef: label = object->MakeEditDisplay()->Label(); break;
    default: {
      ComPtr<ddt::_CMethod> method = object->MakeMethod();
      visible = method->Validity();
      label = method->Label();
    }
  }
  setVisible(control, visible);
  if (kind != ddt::ddoKMenuDef)
    ignoringFailure([&] { menuItem->Enabled(item->ActionState() == vxr::vxrActStateNormal); });
  menuItem->Caption(displayText(label));
}

// Whether the user is typing a value not taken over yet into the page's active item.
bool userIsEditing(_clsVXRParam* item, const PageFacts& facts, vxr::_VXREdit* edit,
                   ddt::_CVariable* variable, bool force) {
  bool editing = false;
  ignoringFailure([&] {
    if (force || !facts.page) return;
    const std::int32_t active = facts.page->GetActiveItem(true);
    // Keys are unique without regard to case: the entry at the active position is the item.
    ComPtr<plat::Unknown> activeItem = facts.page->Items()->Item(Variant(active));
    editing = activeItem && plat::sameObject(activeItem.get(), item) && edit->ValueChanged() &&
              !variable->ToBeWritten();
  });
  return editing;
}

void refreshVariable(_clsVXRParam* item, ddt::_CObject* object, ddt::_CObject* previous,
                     VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool force, plat::IDispatch* control,
                     const PageFacts& facts, const bool* visible) {
  auto edit = plat::query<vxr::_VXREdit>(controlOf(control).get());
  if (!edit) plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "The item has no edit");
  ComPtr<ddt::_CVariable> variable = object->MakeVariable();
  if ((item->ParamState() & vxr::vxrStateChanged) &&
      userIsEditing(item, facts, edit.get(), variable.get(), force))
    return;

  const bool shown = visible ? *visible : isVisible(control);
  const std::string oldUnit = edit->UnitText();
  std::string unit = variable->VariableUnit();
  if (unit.empty()) unit = variable->ConstantUnit();
  unit = plat::Trim(displayText(unit));
  edit->UnitText(unit);
  edit->UnitVisible(!unit.empty());
  bool relayout = shown && unit != oldUnit;

  edit->ValueToolTip(helpTip(variable->Help()));
  edit->LabelText(DoubleAmpersands(displayText(variable->Label())));
  ComPtr<plat::IFontObject> font = edit->Font();
  font->Charset(GetLangCharset());
  edit->Font(font.get());

  const bool valid = variable->Validity();
  if (valid != shown) {
    setVisible(control, valid);
    relayout = true;
  }
  if (relayout)
    if (ComPtr<_VXRDisplay> page = pageOf(control)) page->LayoutControls(false);

  item->ParamState(refreshedParamState(item->ParamState(), variable.get(), guiControl,
                                       facts.editDisplay, facts.review));

  ComPtr<ddt::_CType> previousType;
  if (previous && previous->ObjectDefinition()->Kind() == ddt::ddoKVariableDef)
    ignoringFailure([&] { previousType = previous->MakeVariable()->TypeInfo(); });
  applyValueSettings(edit.get(), variable.get(), previousType.get(),
                     [item](const Variant& v) { item->ParamValue(v); });
  SetParamStateToolTipOn(item, edit.get());
}

}  // namespace

bool RefreshLeavesAlone(const PageItem& item, ddt::_CObject* object, bool force) {
  if (force || object->ObjectDefinition()->Kind() != ddt::ddoKVariableDef) return false;
  ComPtr<ddt::_CObject> previous = objectIn(item.Tag());
  // The availability first: it is one flag, the comparison reads every field of both.
  return previous && previous->ObjectDefinition()->Kind() == ddt::ddoKVariableDef &&
         !previous->MakeVariable()->Available() && object->Compare(previous.get());
}

void RefreshCheckedItem(const PageItem& item, ddt::_CObject* object,
                        VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool force,
                        const ShownControl* shown) {
  const ddt::enumDDObjectKind kind = object->ObjectDefinition()->Kind();
  const bool action =
      kind == ddt::ddoKMenuDef || kind == ddt::ddoKEditDisplayDef || kind == ddt::ddoKMethodDef;
  if (kind == ddt::ddoKVariableDef && !item.param)
    plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "The item has no edit");
  if (action && !item.action)
    plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "The item has no menu item");

  ComPtr<ddt::_CObject> previous = objectIn(item.Tag());
  ComPtr<plat::IDispatch> control = shown ? shown->control : item.Control();
  const PageFacts facts = pageFactsOf(control.get(), shown ? shown->page : nullptr);
  item.Tag(Variant(ComPtr<plat::Unknown>(object->GetCopy())));
  switch (kind) {
    case ddt::ddoKVariableDef:
      refreshVariable(item.param.get(), object, previous.get(), guiControl, force, control.get(),
                      facts, shown ? &shown->visible : nullptr);
      return;
    case ddt::ddoKMenuDef:
    case ddt::ddoKEditDisplayDef:
    case ddt::ddoKMethodDef: refreshAction(item.action.get(), object, kind, control.get()); return;
    default: return;
  }
}

void RefreshItem(plat::Unknown* entry, ddt::_CObject* object,
                 VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool force, const Variant&) {
  if (!entry || !object)
    plat::raiseError(plat::rt::ObjectNotSet, "ToolsModule", "No item or no DD object to show");
  const PageItem item(entry);
  if (!item) plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "Not an item of a page");
  if (RefreshLeavesAlone(item, object, force)) return;
  RefreshCheckedItem(item, object, guiControl, force);
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
