// What the panel manager does for the navigation tree beside the selection: it enters and leaves
// the DD menus of the selected page (the menu path), attaches the callbacks of an expanded item
// and detaches them on its collapse, renames the generated elements of a menu after the
// navigation control delivered the menu's current items, and runs the navigation bar's and the
// help commands.
//
// - Module numbers and item handles that name nothing are ignored.
// - An item counts as entered once StartMenu took its menu; only an entered item gets ExitMenu.
// - Observers are attached in the slot of the online mode and enabled there alone.
// - Help programs and documents are never handed to a shell: a program is started directly with
//   the document as its one argument, a document without a program goes to the desktop's
//   opener.
#include <set>

#include "guifw/base/menu_entry_match.h"
#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "interfaces/guifw/display_contract.h"
#include "platform/com/classes.h"
#include "platform/sys/process.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;
namespace sdk = SdkTypeCatalog;
namespace gx = CRVH__000GUIXMLREADERLib;
namespace nav = CRVH__000DtmNavigationCtrl;

namespace {

// The navigation bar's and the toolbar's commands.
enum TreeCommand : std::uint32_t {
  kGoPrevious = 32778,
  kGoLast = 32779,
  kGoNext = 32780,
  kGoFirst = 32781,
  kGoHome = 32782,
  kUserInterfaceHelp = 32785,
  kDtmHelp = 57670,
};

bool isMenu(const CGuiTreeItem& item) {
  return item.kind == gx::ITEM_ROOTMENU || item.kind == gx::ITEM_MENU;
}

// The callback kept in held, made by its ProgID when there is none yet; true when it was made
// now (the caller then gives it its entry). A class that cannot be made leaves none.
template <class I>
bool makeOnce(ComPtr<I>& held, std::string_view progId) {
  if (held) return false;
  ignoreErrors([&] { held = createObject<I>(progId); });
  return held != nullptr;
}

// The texts of the rows of kinds 1 and 2 of a delivered menu, hidden rows passed over.
std::set<std::string, std::less<>> menuRowTexts(const Variant& menu) {
  std::set<std::string, std::less<>> texts;
  const SafeArray& table = menu.array();
  if (table.dims() != 2 || table.count(2) < 3) return texts;
  for (std::uint32_t r = 0; r < table.count(1); ++r) {
    ignoreErrors([&] {
      const std::int32_t row = table.lower(1) + static_cast<std::int32_t>(r);
      const std::int32_t column = table.lower(2);
      const Variant text = table.get(row, column).deref();
      const Variant flags = table.get(row, column + 1).deref();
      const Variant kind = table.get(row, column + 2).deref();
      if (!text.isString() || kind.isEmpty()) return;
      if (flags.toI8() & CRVH__000DTMBASEDISPLAYCTRLLib::MENUITEM_HIDDEN) return;
      const std::int64_t k = kind.toI8();
      if (k == 1 || k == 2) texts.insert(text.str());
    });
  }
  return texts;
}

}  // namespace

bool CGuiPanelManager::ProcessTreeMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const auto module = static_cast<std::int32_t>(wParam);
  const auto item = static_cast<std::int32_t>(lParam);
  CGuiTreeItem* entry = nullptr;
  switch (msg) {
    case nav::WM_ITEMEXPANDED:
      result = 0;
      if (manager_ && presentation_.FindItem(module, item, &entry) == 0)
        attachObservers(module, item, *entry);
      return true;
    case nav::WM_ITEMCOLLAPSED:
      result = 0;
      collapsed_ = true;
      if (manager_ && presentation_.FindItem(module, item, &entry) == 0) entry->DetachObservers();
      return true;
    case nav::WM_ITEMGOTMENU: result = renameGeneratedElements(module, item); return true;
    case WM_COMMAND:
      switch (static_cast<std::uint32_t>(wParam)) {
        case kGoHome:
        case kGoFirst:
        case kGoPrevious:
        case kGoNext:
        case kGoLast: result = navigate(static_cast<std::uint32_t>(wParam)); return true;
        case kUserInterfaceHelp:
        case kDtmHelp:
          showHelp(wParam == kUserInterfaceHelp ? 1 : 0);
          result = 1;
          return true;
        default: return false;
      }
    default: return false;
  }
}

// ---- the SDK menu path ---------------------------------------------------------------------

std::vector<CGuiTreeItem*> CGuiPanelManager::menuChain(std::int32_t module, std::int32_t item,
                                                       std::int32_t stop) {
  std::vector<CGuiTreeItem*> chain;
  const auto m = presentation_.modules().find(module);
  if (m == presentation_.modules().end()) return chain;
  // A parent link that loops ends the walk once every item of the module was passed.
  const std::size_t most = m->second.items.size();
  CGuiTreeItem* entry = nullptr;
  for (std::int32_t h = item; h != -1 && h != stop && chain.size() < most; h = entry->parent) {
    if (presentation_.FindItem(module, h, &entry) != 0) break;
    chain.push_back(entry);
  }
  return chain;
}

ComPtr<sdk::ISDKDDObjectID>& CGuiPanelManager::menuObject(CGuiTreeItem& item) {
  return onlineMode_ == 1 ? item.menuOnline : item.menuOffline;
}

void CGuiPanelManager::enterMenus(std::int32_t module, std::int32_t item) {
  const std::vector<CGuiTreeItem*> chain = menuChain(module, item, -1);
  const sdk::enumSDKAccessType access = onlineMode_ == 1 ? sdk::sdkATonline : sdk::sdkAToffline;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    CGuiTreeItem& entry = **it;
    ComPtr<sdk::ISDKDDObjectID>& object = menuObject(entry);
    if (!object && manager_) {
      ComPtr<sdk::ISDKDDObjectID> made;
      ignoreErrors([&] {
        if (succeeded(manager_->GetObjectID(access, entry.id, made.put()))) object = made;
      });
    }
    if (!object || entry.entered || !ddProcessing_) continue;
    ignoreErrors(
        [&] { entry.entered = succeeded(ddProcessing_->StartMenu(object.get(), nullptr)); });
  }
}

void CGuiPanelManager::leaveMenus(std::int32_t module, std::int32_t item, std::int32_t stop) {
  for (CGuiTreeItem* entry : menuChain(module, item, stop)) {
    const bool wasEntered = entry->entered;
    entry->entered = false;
    const ComPtr<sdk::ISDKDDObjectID>& object = menuObject(*entry);
    if (wasEntered && object && ddProcessing_)
      ignoreErrors([&] { ddProcessing_->ExitMenu(object.get(), nullptr); });
  }
}

void CGuiPanelManager::ChangeMenuPath(std::int32_t module, std::int32_t item) {
  if (enteredItem_ != -1)
    leaveMenus(enteredModule_, enteredItem_, module == enteredModule_ ? item : -1);
  CGuiTreeItem* entry = nullptr;
  if (presentation_.FindItem(module, item, &entry) == 0 && isMenu(*entry)) {
    enterMenus(module, item);
    enteredModule_ = module;
    enteredItem_ = item;
  } else {
    enteredModule_ = -1;
    enteredItem_ = -1;
  }
}

void CGuiPanelManager::SwitchMenuPathMode(std::int32_t mode) {
  if (!ddProcessing_ || enteredItem_ == -1) {
    onlineMode_ = mode;
    return;
  }
  leaveMenus(enteredModule_, enteredItem_, -1);
  onlineMode_ = mode;
  enterMenus(enteredModule_, enteredItem_);
}

sdk::ISDKDDObjectID* CGuiPanelManager::EnteredMenuObject() {
  CGuiTreeItem* entry = nullptr;
  if (enteredItem_ == -1 || presentation_.FindItem(enteredModule_, enteredItem_, &entry) != 0)
    return nullptr;
  return menuObject(*entry).get();
}

// ---- the observers of a tree item ------------------------------------------------------------

void CGuiPanelManager::attachObservers(std::int32_t module, std::int32_t item,
                                       CGuiTreeItem& entry) {
  const std::int32_t slot = onlineMode_ == 1 ? 1 : 0;
  Unknown* const navigation = presentation_.navigation();
  // A link detached at a collapse has forgotten its attribute: each attach names it again.
  const auto observe = [&](CTreeDtmObject& link, sdk::enumSDKStdAttributeObserver attribute,
                           Unknown* callback, std::string_view name) {
    const auto observer = query<sdk::ISDKObserverCallback>(callback);
    if (!observer) return;
    link.setAttribute(attribute);
    if (link.Attach(name, manager_.get(), observer.get(), slot) == 0) link.EnableOnly(slot);
  };
  // The callbacks that take the module, the item and the navigation control.
  const auto plain = [&](auto& held, std::string_view progId) {
    if (makeOnce(held, progId))
      ignoreErrors([&] { held->SetEntry(module, item); }, [&] { held->SetNavCtrlPtr(navigation); });
    return held.get();
  };

  const bool valued = entry.kind == gx::ITEM_VARIABLE || entry.kind == gx::ITEM_METHOD ||
                      entry.kind == gx::ITEM_MODULE;
  if (valued) {
    if (makeOnce(entry.valueCallback, "CRVH__000Gui.KWObserverCallbackGUI"))
      ignoreErrors(
          [&] {
            entry.valueCallback->SetEntry(entry.id, entry.kind, module, item,
                                          presentation_.model());
          },
          [&] { entry.valueCallback->SetNavCtrlPtr(navigation); });
    observe(entry.valueLink, sdk::sdkAOValue, entry.valueCallback.get(), entry.id);
    if (entry.kind == gx::ITEM_VARIABLE)
      observe(entry.unitLink, sdk::sdkAOUnitXLang,
              plain(entry.unitCallback, "CRVH__000Gui.KWUnitCallback"), entry.id);
    if (entry.conditionalAttribute == 2 && entry.valueCallback) {
      if (makeOnce(entry.condEnumCallback, "CRVH__000Gui.KWCondEnumCallback"))
        ignoreErrors([&] { entry.condEnumCallback->SetOCBGuiPtr(entry.valueCallback.get()); });
      observe(entry.condEnumLink, sdk::sdkAOExtValidEnumItems, entry.condEnumCallback.get(),
              entry.id);
    }
  }
  observe(entry.validityLink, sdk::sdkAOValidity,
          plain(entry.validityCallback, "CRVH__000Gui.KWValidityCallback"), entry.id);
  if (makeOnce(entry.labelCallback, "CRVH__000Gui.KWLabelCallback"))
    ignoreErrors([&] { entry.labelCallback->SetLabelModule(labelModule_.get()); },
                 [&] { entry.labelCallback->SetNavCtrlPtr(navigation); },
                 [&] { entry.labelCallback->SetEntry(module, item, entry.id, onlineMode_); });
  if (!valued) {
    observe(entry.iconLink, sdk::sdkAOIcon,
            plain(entry.iconCallback, "CRVH__000Gui.KWIconCallback"), entry.id);
    observe(entry.labelRefLink, sdk::sdkAOLabelRefString,
            plain(entry.labelRefCallback, "CRVH__000Gui.KWLabelRefCallback"), entry.id);
    observe(entry.menuLink, sdk::sdkAOMenuItemsExt,
            plain(entry.menuCallback, "CRVH__000Gui.KWMenuCallback"), entry.id);
  }
  if (entry.kind != gx::ITEM_MENU && !entry.displayValidityRef.empty()) {
    entry.displayValidityLink.SetObserverHandle(slot, 1);
    observe(entry.displayValidityLink, sdk::sdkAOValidity,
            plain(entry.displayValidityCallback, "CRVH__000Gui.KWValidityCallback"),
            entry.displayValidityRef);
  }
  entry.expanded = true;
}

// ---- the generated elements of a delivered menu -----------------------------------------------

HRESULT CGuiPanelManager::renameGeneratedElements(std::int32_t module, std::int32_t item) {
  Variant menu;
  if (CGuiPresentationModel::NavigationCtrl* navigation = presentation_.navigation())
    ignoreErrors([&] { navigation->GetLastMenu(&menu); });
  if (menu.vt() != (VT_ARRAY | VT_VARIANT)) return 1;
  CGuiTreeItem* owner = nullptr;
  HRESULT answer = presentation_.FindItem(module, item, &owner);
  if (answer != 0 || !owner->elements) return answer;
  std::vector<CGuiMenuElement>& elements = *owner->elements;

  std::vector<GuiFrameworkBase::MenuEntryMatch> records(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    records[i].positional = elements[i].generated ? 1 : 0;
    records[i].group = elements[i].number;
    records[i].text = elements[i].identifier;
  }
  if (GuiFrameworkBase::MatchMenuEntryTexts(menu, records) >= 1) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (!records[i].changed) continue;
      CGuiMenuElement& element = elements[i];
      element.identifier = records[i].text;
      CGuiTreeItem* renamed = nullptr;
      if (presentation_.FindItem(element.module, element.item, &renamed) != 0) {
        answer = E_FAIL;
        continue;
      }
      answer = 0;
      renamed->id = records[i].text;
      if (CGuiPresentationModel::IGuiXmlModel* model = presentation_.model()) {
        std::string value, label, tooltip, topic, reference;
        std::int32_t conditional = 0;
        answer = boundary([&] {
          return model->GetParameterInfo(renamed->id, "", "", gx::PAR_VARIABLE, &value, &label,
                                         &conditional, &tooltip, &topic, &reference);
        });
        if (answer == S_OK && presentation_.navigation())
          ignoreErrors([&] {
            presentation_.navigation()->UpdateLabel(element.module, element.item, label);
          });
      }
      if (renamed->expanded && manager_) {
        renamed->DetachObservers();
        attachObservers(element.module, element.item, *renamed);
      }
    }
  }
  // Shown: what was paired with an item of the menu, and what a submenu or menu row names.
  const auto named = menuRowTexts(menu);
  if (CGuiPresentationModel::NavigationCtrl* navigation = presentation_.navigation())
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const bool visible = records[i].matched || named.count(records[i].text) != 0;
      ignoreErrors([&] {
        navigation->UpdateMenuVisibilty(elements[i].module, elements[i].item, visible ? 1 : 0);
      });
    }
  return answer;
}

// ---- navigation and help ---------------------------------------------------------------------

LRESULT CGuiPanelManager::navigate(std::uint32_t command) {
  const std::int32_t module = presentation_.GetCurrentModule();
  CGuiTreeItem* current = nullptr;
  if (presentation_.FindItem(module, presentation_.GetCurrentItemHandle(), &current) != 0) return 0;
  const std::string& target = command == kGoHome    ? current->home
                              : command == kGoFirst ? current->first
                              : command == kGoNext  ? current->next
                              : command == kGoLast  ? current->last
                                                    : current->previous;
  // A target names a page: the item that shows that display is the one to select. An empty
  // target, or a display no item of the module shows, selects nothing.
  const auto& displays = presentation_.modules().at(module).displays;
  const auto found = target.empty() ? displays.end() : displays.find(target);
  CGuiPresentationModel::NavigationCtrl* navigation = presentation_.navigation();
  if (found == displays.end() || !navigation) return 0;
  // Several items show one page (a menu and its elements): the topmost of them, the menu that
  // owns the page, is the one the tree selects.
  std::int32_t handle = found->second;
  CGuiTreeItem* entry = nullptr;
  const std::size_t most = presentation_.modules().at(module).items.size();
  for (std::size_t steps = 0; steps < most && presentation_.FindItem(module, handle, &entry) == 0;
       ++steps) {
    CGuiTreeItem* parent = nullptr;
    if (presentation_.FindItem(module, entry->parent, &parent) != 0 || parent->displayId != target)
      break;
    handle = entry->parent;
  }
  const std::int32_t forward = command == kGoNext || command == kGoLast ? 1 : 0;
  HRESULT hr = E_FAIL;
  ignoreErrors([&] { hr = navigation->SelectTreeItem(module, handle, forward); });
  return hr == S_OK ? 1 : 0;
}

void CGuiPanelManager::showHelp(std::int32_t kind) {
  const auto user = query<sdk::ISDKUserInteraction>(manager_);
  if (!user) return;
  std::int16_t enabled = 0;
  HRESULT hr = E_FAIL;
  ignoreErrors([&] { hr = user->PrivateDialogEnabled(&enabled); });
  if (hr == S_OK && !enabled) return;
  std::string document, program;
  std::int32_t anchor = 1;
  presentation_.GetHelpDocument(kind, &document, &anchor);
  if (document.empty()) return;
  if (presentation_.GetHelpProgram(kind, &program) != S_OK) program.clear();
  if (program.empty())
    openDocument(document);
  else
    startProgram(program, document);
}

}  // namespace CRVH__000GenericDtmFrame
