// What the panel manager does when the navigation tree selects an item: the page of the item
// (made once, kept in the list of recent pages, shown with its navigation targets) or the
// display of a linked module, with the DD menus of the page entered; and the frame's own
// commands (module displays, language, module requests, the menu bar's height, the toggles).
//
// - Module numbers and item handles that name nothing select nothing: the tree is refocused and
//   repainted, nothing else happens.
// - The list of recent pages never holds more identifiers than its limit: the oldest page's
//   display is dropped before a new identifier is added.
// Everything runs on the frame's apartment thread.
#include <algorithm>

#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "platform/errors/errors.h"
#include "platform/ui/resources.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;
namespace sdk = SdkTypeCatalog;
namespace gx = CRVH__000GUIXMLREADERLib;

namespace {

// The commands of this file.
enum FrameCommand : std::uint32_t {
  kDisplayModule = gx::WM_DISPLAYMODULE,
  kLanguageChanged = gx::WM_LANGUAGECHANGED,
  kCallFunction = gx::WM_CALLFUNCTION,
  kSetLanguage = gx::WM_SETLANGUAGE,
  kMenuHeightChanged = gx::WM_MENUHEIGHTCHANGED,
  kToggleTree = 32771,
  kToggleTreeToo = 32772,
  kToggleHeader = 32783,
  kTogglePictures = 32784,
  kNothing = 32769,
  kNothingToo = 57607,
};

bool ownsPages(const CGuiTreeItem& item) {
  return item.kind == gx::ITEM_ROOTMENU || item.kind == gx::ITEM_MENU;
}

bool hasPage(const CGuiTreeItem& item) { return item.hasDisplay || !item.displayId.empty(); }

}  // namespace

std::string CGuiPanelManager::CommandText(LPARAM lParam) {
  if (static_cast<std::uintptr_t>(lParam) >= 0x10000)
    return std::string(reinterpret_cast<const char*>(lParam));
  const auto text = findStringResource(FrameLibraryInstance(), static_cast<std::uint32_t>(lParam));
  return text ? std::string(*text) : std::string();
}

bool CGuiPanelManager::ProcessFrameCommand(WPARAM command, LPARAM lParam, LRESULT& result) {
  switch (static_cast<std::uint32_t>(command)) {
    case kDisplayModule: {
      const std::string moduleId = CommandText(lParam);
      if (showModulePage(moduleId)) {
        result = 1;
        return true;
      }
      if (moduleDisplayActive_) {
        ReloadDtmMenu();
        ResetModuleToolbar();
      }
      ignoreErrors([&] { display_.HideCurrentDisplay(); });
      CGuiTreeItem link(moduleId, gx::ITEM_MODULE);
      OpenModuleDisplay(moduleId, -1, nullptr, &link);
      FocusNavigation();
      result = 1;
      return true;
    }
    case kLanguageChanged:
    case kSetLanguage:
      ChangeLanguage(CommandText(lParam));
      result = 1;
      return true;
    case kCallFunction: {
      const std::string moduleId = CommandText(lParam);
      if (manager_ && !moduleId.empty())
        ignoreErrors([&] { manager_->RequestModule(moduleId, nullptr); });
      result = 1;
      return true;
    }
    case kMenuHeightChanged: {
      const auto height = static_cast<std::int32_t>(lParam);
      if (height >= 1 && height != menuHeight_) {
        menuHeight_ = height;
        UpdateLayout();
        if (control_) InvalidateRect(control_, nullptr);
      }
      result = 0;
      return true;
    }
    case kToggleTree:
    case kToggleTreeToo: ShowTree((lParam & 1) != 0); break;
    case kToggleHeader: ShowHeader((lParam & 1) != 0); break;
    case kTogglePictures: ShowPictures((lParam & 1) != 0); break;
    case kNothing:
    case kNothingToo: result = 1; return true;
    default: return false;
  }
  result = 0;
  return true;
}

// A module the description gives a tree of its own is a view of the tree: its tree is shown
// (added the first time) with the page it showed last, its first root menu's the first time.
bool CGuiPanelManager::showModulePage(std::string_view moduleId) {
  std::int32_t module = presentation_.FindModule(moduleId);
  if (module == -1) module = presentation_.LoadMenuModule(moduleId, frame_, language_);
  if (module == -1) return false;
  const auto last = pageItems_.find(module);
  const std::int32_t item =
      last != pageItems_.end() ? last->second : presentation_.FirstRootItem(module);
  if (item == -1) return false;
  // Shown again even where the selection did not change (a module display may have hidden it).
  selectedModule_ = selectedItem_ = -1;
  ignoreErrors([&] {
    CGuiPresentationModel::NavigationCtrl* tree = presentation_.navigation();
    if (tree) check(tree->SetActiveModule(module));
    SendMessage(control_, CRVH__000DtmNavigationCtrl::WM_SELCHANGED, static_cast<WPARAM>(module),
                static_cast<LPARAM>(item));
    if (tree) check(tree->SelectTreeItem(module, item, 0));
  });
  return true;
}

// ---- the selection -----------------------------------------------------------------------------

std::string CGuiPanelManager::DisplayPath(std::int32_t module, std::int32_t item) {
  CGuiTreeItem* entry = nullptr;
  if (presentation_.FindItem(module, item, &entry) != 0) return {};
  std::string moduleId;
  presentation_.GetModuleId(module, &moduleId);
  if (feature(moduleId, "SetHorizontalNavigationPathDivider").empty()) return entry->displayId;
  // The ancestors from the root down; a parent link that loops ends once every item was passed.
  std::vector<const CGuiTreeItem*> chain{entry};
  const std::size_t most = presentation_.modules().at(module).items.size();
  for (std::int32_t h = entry->parent; h != -1 && chain.size() <= most;) {
    CGuiTreeItem* parent = nullptr;
    if (presentation_.FindItem(module, h, &parent) != 0) break;
    chain.push_back(parent);
    h = parent->parent;
  }
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty() || it != chain.rbegin()) path += '\n';
    path += (*it)->displayId;
  }
  return path;
}

LRESULT CGuiPanelManager::OnSelectionChanged(std::int32_t module, std::int32_t item,
                                             bool& handled) {
  handled = true;
  // 1. Nothing during a language change, nor for the same item again.
  if (languageChanging_ ||
      (module == selectedModule_ && item == selectedItem_ && !connectionChanged_ && !collapsed_))
    return 1;
  // 2.
  ignoreErrors([&] { display_.DisplayActivation(false); });
  connectionChanged_ = collapsed_ = false;
  selectedModule_ = module;
  selectedItem_ = item;
  bool shown = false, openedModule = false;
  CGuiTreeItem* entry = nullptr;
  if (presentation_.FindItem(module, item, &entry) == 0) {
    // 3. A menu followed by unflagged items up to a flagged one stands for that one.
    if (entry->kind == gx::ITEM_MENU) {
      std::int32_t next = item + 1;
      CGuiTreeItem* candidate = nullptr;
      while (presentation_.FindItem(module, next, &candidate) == 0 &&
             candidate->kind != gx::ITEM_MENU && !candidate->flag)
        ++next;
      if (next > item + 1 && presentation_.FindItem(module, next, &candidate) == 0 &&
          candidate->kind != gx::ITEM_MENU && candidate->flag) {
        item = next;
        entry = candidate;
      }
    }
    // 4.
    if (moduleDisplayActive_) {
      ReloadDtmMenu();
      ResetModuleToolbar();
    }
    if (entry->kind == gx::ITEM_MODULE) {
      // 5. and 7. for a module link: the whole menu path left, the linked module's display.
      ChangeMenuPath(-1, -1);
      if (OpenModuleDisplay(entry->id, module, &entry->targetsLoaded, entry) == 0) shown = true;
      openedModule = true;
    } else {
      // 5. The item with the page, then the menu that owns it.
      std::int32_t displayItem = item, owner = -1;
      CGuiTreeItem* walk = entry;
      const std::size_t most = presentation_.modules().at(module).items.size();
      std::size_t steps = 0;
      while (walk && !hasPage(*walk) && ++steps <= most) {
        displayItem = walk->parent;
        if (presentation_.FindItem(module, displayItem, &walk) != 0) walk = nullptr;
      }
      for (std::int32_t h = displayItem; walk && ++steps <= 2 * most;) {
        if (ownsPages(*walk)) {
          owner = h;
          break;
        }
        h = walk->parent;
        if (presentation_.FindItem(module, h, &walk) != 0) walk = nullptr;
      }
      if (walk && owner != -1) {
        ChangeMenuPath(module, owner);
        // 6. The entered menu's object goes to a new page.
        sdk::ISDKDDObjectID* menuObject = enteredItem_ != -1 ? EnteredMenuObject() : nullptr;
        // 7.
        shown = showPage(module, displayItem, owner, menuObject);
        if (shown) handled = false;
      }
    }
  }
  // 8. A module display opened now stays the active one.
  if (!openedModule) moduleDisplayActive_ = false;
  // 9.
  FocusNavigation();
  if (const HWND tree = navigation_.window()) InvalidateRect(tree, nullptr);
  if (shown) {
    bool ignored = false;
    presentation_.SetCurrentItem(0, module, item, ignored);
    pageItems_[module] = item;
  }
  ignoreErrors([&] { display_.DisplayActivation(true); });
  return 1;
}

bool CGuiPanelManager::showPage(std::int32_t module, std::int32_t displayItem, std::int32_t owner,
                                sdk::ISDKDDObjectID* menuObject) {
  CGuiTreeItem* page = nullptr;
  CGuiTreeItem* menu = nullptr;
  if (presentation_.FindItem(module, displayItem, &page) != 0 ||
      presentation_.FindItem(module, owner, &menu) != 0)
    return false;
  const std::string displayId = page->displayId;
  const std::string menuId = menu->id;
  // The recent pages: a listed one moves to the end, the oldest go while the list is full.
  const auto listed = std::find(mru_.begin(), mru_.end(), displayId);
  if (listed != mru_.end()) {
    mru_.erase(listed);
  } else {
    while (!mru_.empty() && static_cast<std::int32_t>(mru_.size()) >= mruLimit_) {
      const std::string oldest = mru_.front();
      mru_.erase(mru_.begin());
      ignoreErrors([&] { display_.DropDisplay(oldest); });
    }
  }
  mru_.push_back(displayId);
  std::string moduleId;
  presentation_.GetModuleId(module, &moduleId);
  if (!display_.IsDisplayCreated(displayId)) {
    const std::string path = DisplayPath(module, displayItem);
    std::string home, first, previous, next, last;
    display_.CreatePageDisplay(moduleId, menuId, path, model(), frame_, &home, &first, &previous,
                               &next, &last, manager_.get(), ddProcessing_.get(), menuObject,
                               control_, 0, onlineMode_, functionId_, busId_, status_);
    // The page may have run messages of its own: the item is looked up again.
    if (presentation_.FindItem(module, displayItem, &page) != 0) return false;
    page->home = home;
    page->first = first;
    page->previous = previous;
    page->next = next;
    page->last = last;
    page->targetsLoaded = true;
  }
  bool shown = false;
  ignoreErrors([&] { shown = display_.ShowDisplay(displayId, true); });
  if (presentation_.FindItem(module, displayItem, &page) != 0) return shown;
  if (!page->targetsLoaded) {
    loadTargets(moduleId, *page);
    page->targetsLoaded = true;
  }
  ignoreErrors([&] { enableNavigation(*page); },
               [&] { display_.ConfigureNavigationBar(manager_.get(), model(), moduleId); });
  if (moduleDisplayActive_) {
    ReloadDtmMenu();
    ResetModuleToolbar();
  }
  return shown;
}

}  // namespace CRVH__000GenericDtmFrame
