#include "guifw/genericframe/src/panel_manager.h"

#include <algorithm>
#include <cctype>

#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/frame_texts.h"
#include "platform/errors/errors.h"
#include "platform/ui/resources.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using namespace plat;
namespace gx = CRVH__000GUIXMLREADERLib;

namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The leading decimal number of a text as the C library reads one: blanks, a sign, digits; 0
// without digits. Kept within 32 bits.
std::int32_t leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t n = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    n = std::min<std::int64_t>(n * 10 + (text[i] - '0'), std::int64_t{1} << 32);
  n = negative ? -n : n;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// A number as "%x" or "%d" reads it: blanks, a sign, for hexadecimal an optional "0x", at least
// one digit; none when no digit follows. The value wraps to 32 bits as the conversion does.
std::optional<std::uint32_t> scannedNumber(std::string_view text, int base) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const auto digit = [base](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (base == 16 && i + 2 < text.size() && text[i] == '0' &&
      (text[i + 1] == 'x' || text[i + 1] == 'X') && digit(text[i + 2]) >= 0)
    i += 2;
  if (i >= text.size() || digit(text[i]) < 0) return std::nullopt;
  std::uint32_t n = 0;
  for (; i < text.size() && digit(text[i]) >= 0; ++i)
    n = n * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit(text[i]));
  return negative ? 0u - n : n;
}

void moveTo(HWND window, const RECT& r) {
  if (!window || !IsWindow(window)) return;
  MoveWindow(window, r.left, r.top, std::max(0, r.width()), std::max(0, r.height()));
}

}  // namespace

std::int32_t MruLimitSetting(std::string_view value, std::int32_t limit) {
  if (value.size() != 1 && value.size() != 2) return limit;
  const std::int32_t n = leadingNumber(value);
  if (n > kMaxMruLimit) return kMaxMruLimit;
  if (n >= 1) return n;
  return limit;
}

std::int32_t HelpImageSetting(std::string_view value) {
  if (value.empty() || value.size() >= 5) return kDefaultHelpImage;
  return leadingNumber(value);
}

std::uint32_t HeaderColourSetting(std::string_view value) {
  if (value.empty() || value == "SYSTEM") return kDefaultHeaderColour;
  if (const auto hex = scannedNumber(value, 16)) return *hex;
  if (const auto decimal = scannedNumber(value, 10)) return *decimal;
  return kDefaultHeaderColour;
}

std::string DataDirectory(std::string_view dataPath) {
  std::size_t end = dataPath.size();
  while (end > 0 && (dataPath[end - 1] == ' ' || dataPath[end - 1] == '\\')) --end;
  return std::string(dataPath.substr(0, end)) + "\\";
}

CGuiPanelManager::CGuiPanelManager() = default;

CGuiPanelManager::~CGuiPanelManager() {
  destroyPanels();
  presentation_.SuspendAll(nullptr);
  labelModule_ = nullptr;
  frame_ = nullptr;
  ddProcessing_ = nullptr;
  manager_ = nullptr;
}

// ---- panels ------------------------------------------------------------------------------------

HRESULT CGuiPanelManager::Create(HWND control) {
  if (!control) return E_POINTER;
  control_ = control;
  GetWindowRectInParent(control, &controlRect_);
  try {
    ComputeLayout();
    // The outer splitter: the tree at its left, the display area at its right; its bar moves
    // the panes at the release only.
    if (!outer_.create(control, mainRect_,
                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                       WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE))
      raiseError(E_FAIL);
    outer_.setStyle(outer_.style() & ~ui::Splitter::kProportional);
    outer_.setFullDrag(false);
    outer_.setPosition(kFirstSplitterPosition);
    if (!header_.Create(control) || !toolbar_.Create(control)) raiseError(E_FAIL);
    // The inner splitter: the display host above the navigation bar, which keeps its height.
    if (!inner_.create(outer_.hWnd(), RECT{},
                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                       WS_EX_CONTROLPARENT))
      raiseError(E_FAIL);
    inner_.setStyle(ui::Splitter::kNonInteractive | ui::Splitter::kBottomAligned);
    const HWND tree = navigation_.Create(outer_.hWnd());
    if (!tree) raiseError(E_FAIL);
    outer_.setPanes(tree, inner_.hWnd());
    outer_.setMinimumPane(std::max(kMinimumTreeWidth, outer_.minimumPane() + 2));
    outer_.setSinglePane(ui::Splitter::Pane::Second);
    splitterCursor_ = LoadCursor(FrameLibraryInstance(), kSplitterCursor);
    outer_.setBarCursor(splitterCursor_);
    const HWND bar = navbar_.Create(inner_.hWnd());
    const HWND displays = bar ? display_.Create(inner_.hWnd()) : 0;
    if (!displays) raiseError(E_FAIL);
    inner_.setPanes(displays, bar);
    inner_.setBarWidth(0);
    created_ = true;
    return S_OK;
  } catch (...) {
    destroyPanels();
    return E_FAIL;
  }
}

void CGuiPanelManager::destroyPanels() {
  // Header control, frame toolbar, menu bar, navigation bar, the displays, the inner splitter,
  // the navigation control, the outer splitter with its cursor. The controls that observe the
  // SDK manager are disconnected first: an observation left behind would hold them.
  ignoreErrors([&] {
    if (header_.hostState() == kHeaderInitialised) header_.Disconnect(false);
  });
  ignoreErrors([&] { header_.Destroy(true); }, [&] { toolbar_.DestroyWindow(); },
               [&] { menubar_.Disconnect(); }, [&] { menubar_.DestroyWindow(); },
               [&] { navbar_.DestroyWindow(); }, [&] { display_.DropAll(); },
               [&] { display_.DestroyWindow(); },
               [&] {
                 if (inner_.hWnd()) DestroyWindow(inner_.hWnd());
               },
               [&] {
                 if (auto* tree = navigation_.control()) tree->Disconnect();
               },
               [&] { navigation_.DestroyWindow(); },
               [&] {
                 if (outer_.hWnd()) DestroyWindow(outer_.hWnd());
                 outer_.setBarCursor(0);
               });
  if (splitterCursor_) DestroyCursor(splitterCursor_);
  splitterCursor_ = 0;
  created_ = false;
}

// ---- layout ------------------------------------------------------------------------------------

CGuiPanelManager::Extent CGuiPanelManager::clientSize() const {
  RECT client{};
  if (!layoutSuppressed_ && control_) GetClientRect(control_, &client);
  return Extent{client.width(), client.height()};
}

std::int32_t CGuiPanelManager::HeaderHeight() {
  if (!headerShown_) return 0;
  // A header control that cannot say what it needs gets the least.
  std::int32_t needed = 0;
  ignoreErrors([&] { needed = header_.GetNeededHeight(); });
  return std::max<std::int32_t>(HEIGHT_HEADER, needed);
}

void CGuiPanelManager::ComputeLayout() {
  const Extent client = clientSize();
  const std::int32_t right = client.width - rightMargin_;
  for (RECT* r : {&menuRect_, &toolbarRect_, &headerRect_, &mainRect_}) {
    r->left = leftMargin_;
    r->right = right;
  }
  if (menuBarEnabled_) {
    menuRect_.top = 0;
    if (menuHeight_ > 0) menuRect_.bottom = menuHeight_;
  }
  toolbarRect_.top = menuBarEnabled_ ? menuRect_.bottom + gap_ : gap_;
  toolbarRect_.bottom = toolbarRect_.top + toolbarHeight_;
  headerRect_.top = toolbarRect_.bottom + gap_;
  headerRect_.bottom = headerRect_.top + HeaderHeight();
  mainRect_.top = headerRect_.bottom + gap_;
  mainRect_.bottom = client.height - gap_;
}

void CGuiPanelManager::UpdateLayout() {
  ComputeLayout();
  moveTo(outer_.hWnd(), mainRect_);
  moveTo(header_.window(), headerRect_);
  if (menuBarEnabled_) moveTo(menubar_.window(), menuRect_);
  moveTo(toolbar_.window(), toolbarRect_);
  if (singleModule_) {
    inner_.setSinglePane(ui::Splitter::Pane::First);
    return;
  }
  // The bottom pane exactly as high as the navigation bar needs.
  RECT bar{}, area{};
  if (navbar_.window()) GetClientRect(navbar_.window(), &bar);
  if (inner_.hWnd()) GetClientRect(inner_.hWnd(), &area);
  const std::int32_t needed = navbar_.GetNeededHeight();
  if (inner_.hWnd() && bar.height() != needed) inner_.setPosition(area.height() - needed);
}

void CGuiPanelManager::PlaceSplitter() {
  if (splitterTouched_) return;
  outer_.setPosition(clientSize().width / 5);
}

void CGuiPanelManager::ShowTree(bool show) {
  treeShown_ = show ? 1 : 0;
  const HWND tree = navigation_.window();
  if (tree) {
    const LONG_PTR style = GetWindowLongPtr(tree, GWL_STYLE);
    if (show) {
      outer_.setSinglePane(ui::Splitter::Pane::None);
      SetWindowLongPtr(tree, GWL_STYLE, style | WS_VISIBLE);
      ShowWindow(tree, SW_SHOWNORMAL);
      EnableWindow(tree, true);
    } else {
      SetWindowLongPtr(tree, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VISIBLE));
      ShowWindow(tree, SW_HIDE);
      EnableWindow(tree, false);
      outer_.setSinglePane(ui::Splitter::Pane::Second);
    }
  }
  checkToggle(kCmdToggleTree, show);
}

void CGuiPanelManager::ShowHeader(bool show) {
  headerShown_ = show ? 1 : 0;
  if (header_.window()) UpdateLayout();
  checkToggle(kCmdToggleHeader, show);
}

void CGuiPanelManager::ShowPictures(bool show) {
  displayStyle_ = show ? (displayStyle_ & ~1) : (displayStyle_ | 1);
  ignoreErrors([&] { display_.SetDisplayStyleAll(displayStyle_); });
  checkToggle(kCmdTogglePictures, show);
}

// The toggles' check states and enabled states only show what the panels do: a toolbar that
// refuses them changes nothing else.
void CGuiPanelManager::checkToggle(std::int32_t command, bool checked) {
  ignoreErrors([&] { toolbar_.SetCheck(command, checked); });
}

void CGuiPanelManager::enableToggle(std::int32_t command, bool enabled) {
  ignoreErrors([&] { toolbar_.Enable(command, enabled); });
}

void CGuiPanelManager::SetOnlineMode(std::int32_t mode) {
  // The menu path entered again under the new mode; every panel hears of the mode, whatever one
  // of them answers.
  SwitchMenuPathMode(mode);
  ignoreErrors([&] { header_.SetHeaderStatus(mode); },
               [&] { presentation_.NotifyModuleLinks(mode, display_, busId_, status_); },
               [&] { navigation_.SetStatus(mode); });
}

// ---- the start-up build ------------------------------------------------------------------------

HRESULT CGuiPanelManager::BuildGui(std::string_view dataPath, std::string_view descriptionFile,
                                   std::string_view localisationFile, std::string_view language,
                                   std::int32_t functionId, Unknown* control, HWND progressWindow) {
  return buildGui(dataPath, descriptionFile, localisationFile, language, functionId, control,
                  progressWindow);
}

HRESULT CGuiPanelManager::buildGui(std::string_view dataPath, std::string_view descriptionFile,
                                   std::string_view localisationFile, std::string_view language,
                                   std::int32_t functionId, Unknown* control, HWND progressWindow) {
  // 1. The control's own interface, the data directory.
  frame_ = query<IKWGenericDtmGui>(control).get();
  dataDirectory_ = DataDirectory(dataPath);
  language_ = std::string(language);
  functionId_ = functionId;
  HRESULT result = manager_ ? S_OK : E_FAIL;
  std::int32_t online = 1;
  try {
    // 2. Full or single-module mode.
    const std::string loadModule = GetInitValue(initString_, "LoadModuleId");
    const std::string progId = GetInitValue(initString_, "ModuleProgId");
    if (loadModule.empty() || progId.empty()) {
      moduleProgId_.clear();
      presentation_.SetNavigationCtrl(navigation_.control());
      if (result == S_OK) {
        result = presentation_.Initialize(dataDirectory_, descriptionFile, localisationFile,
                                          language, functionId,
                                          static_cast<std::int32_t>(progressWindow), initString_);
        if (succeeded(result) && !model()) result = E_FAIL;
      }
      if (manager_) {
        if (auto* tree = navigation_.control()) {
          check(tree->Initialize(model(), manager_.get()));
          check(tree->SetCmdHandlerWnd(static_cast<std::int32_t>(control_)));
        }
        navbar_.SetSdkManager(manager_.get(), moduleId_);
      } else {
        result = E_FAIL;
      }
      std::int32_t isOnline = 1;
      if (model() && model()->GetFunctionIdIsOnline(&isOnline) == S_OK) online = isOnline;
    } else {
      singleModule_ = true;
      loadModuleId_ = loadModule;
      moduleProgId_ = progId;
      moduleInitString_ = GetInitValue(initString_, "ModuleInitstring");
      const std::string requiresOnline = GetInitValue(initString_, "RequiresOnline");
      if (!requiresOnline.empty()) online = leadingNumber(requiresOnline) == 1 ? 1 : 0;
    }
  } catch (const ComError& e) {
    // The first failure stands (the description's answer before a control's).
    if (succeeded(result)) result = failed(e.hresult()) ? e.hresult() : E_FAIL;
  } catch (const std::exception&) {
    if (succeeded(result)) result = E_FAIL;
  }
  // 3. The online mode; from here a failure of steps 4 to 7 skips to step 9.
  SetOnlineMode(online);
  if (result != S_OK) return result;
  try {
    result = buildPanels(language, result);
  } catch (const ComError& e) {
    result = failed(e.hresult()) ? e.hresult() : E_FAIL;
  } catch (const std::exception&) {
    result = E_FAIL;
  }
  // 9. The panels as the settings want them.
  ShowPictures(settings_.initialPictures);
  ShowHeader(settings_.initialHeader);
  ShowTree(settings_.initialTree);
  PlaceSplitter();
  for (const HWND w : {navigation_.window(), header_.window(), display_.window()})
    if (w) InvalidateRect(w, nullptr);
  return result;
}

HRESULT CGuiPanelManager::buildPanels(std::string_view language, HRESULT result) {
  // 4. The menu bar; 5. the frame toolbar.
  buildMenuBar();
  toolbar_.Initialize(model());
  // 6. The tree, or the first module display.
  if (!manager_) return E_FAIL;
  result = presentation_.LoadModules(frame_, language);
  if (result != S_OK) result = openStartModule(result);
  // 7. The start module, the help button and the header.
  if (failed(result)) return result;
  result = initializeHeader(result);
  // 8. The module features, the start-up path.
  if (failed(result)) return result;
  readModuleFeatures(startModule_);
  const std::string path = GetInitValue(initString_, "StartupMenuPath");
  if (!path.empty()) navigation_.ExpandTreePath(path);
  return result;
}

void CGuiPanelManager::buildMenuBar() {
  menuBarEnabled_ = lowered(GetInitValue(initString_, "EnableMenuBar")) != "disabled";
  if (!menuBarEnabled_) return;
  if (!menubar_.Create(control_) || !manager_) {
    menuBarEnabled_ = false;
    return;
  }
  menubar_.Initialize(model(), manager_.get(), onlineMode_);
  std::int32_t height = 0;
  if (menubar_.LoadDtmMenu(model(), &height) && height >= 1 && height != menuHeight_) {
    menuHeight_ = height;
    UpdateLayout();
    InvalidateRect(control_, nullptr);
  }
}

HRESULT CGuiPanelManager::openStartModule(HRESULT result) {
  if (singleModule_) {
    // Without a description there is no tree: the module named by the init string fills the
    // display area, and the build answers the tree's failure.
    OpenModuleDisplay(loadModuleId_, -1, nullptr, nullptr);
    readModuleFeatures({});
    return failed(result) ? result : E_FAIL;
  }
  gx::IGuiXmlModel* description = model();
  if (!description) return result;
  Variant modules;
  if (description->GetTabModules(1, &modules) == S_OK) return result;
  modules = Variant();
  if (description->GetTabModules(0, &modules) != S_OK || modules.vt() != (VT_ARRAY | VT_VARIANT))
    return result;
  const SafeArray& rows = modules.array();
  const std::uint32_t count = rows.count(1);
  for (std::uint32_t r = 0; r < count; ++r) {
    Variant cell;
    result = boundary([&] {
      cell = rows.dims() == 2
                 ? rows.get(rows.lower(1) + static_cast<std::int32_t>(r), rows.lower(2))
                 : rows.get(rows.lower(1) + static_cast<std::int32_t>(r));
    });
    cell = cell.deref();
    const std::string id = cell.isString() ? cell.str() : std::string();
    if (failed(result) || id.empty()) continue;
    OpenModuleDisplay(id, -1, nullptr, nullptr);
    startModule_ = id;
    readModuleFeatures(id);
    break;
  }
  return result;
}

HRESULT CGuiPanelManager::initializeHeader(HRESULT result) {
  gx::IGuiXmlModel* description = model();
  if (description && startModule_.empty()) {
    std::string id;
    if (presentation_.GetModuleId(presentation_.GetCurrentModule(), &id) == S_OK) startModule_ = id;
    result = S_OK;
  }
  if (description) {
    if (lowered(feature(startModule_, "EnableUIHelpButton")) == "enabled") {
      settings_.helpImage = HelpImageSetting(feature(startModule_, "UIHelpButtonIconIndex"));
      toolbar_.AddHelpButton(*settings_.helpImage);
    }
  }
  if (failed(result)) return result;
  settings_.leftLogoOnTop = feature(startModule_, "HeaderLeftLogoOnTop") != "Disabled";
  settings_.rightLogoOnTop = feature(startModule_, "HeaderRightLogoOnTop") != "Disabled";
  settings_.headerColour = HeaderColourSetting(feature(startModule_, "HeaderBackgroundColor"));
  std::string offlineRef, onlineRef;
  if (description) description->GetHeaderRefs(startModule_, &offlineRef, &onlineRef);
  header_.SetHeaderRefs(offlineRef, onlineRef);
  if (!manager_) return E_FAIL;
  return header_.Initialize(
      description, manager_.get(), ddProcessing_.get(), onlineMode_, status_, control_,
      settings_.leftLogoOnTop ? 1 : 0, settings_.rightLogoOnTop ? 1 : 0,
      static_cast<std::int32_t>(settings_.headerColour), startModule_, functionId_);
}

std::string CGuiPanelManager::feature(std::string_view moduleId, std::string_view name) {
  std::string value;
  gx::IGuiXmlModel* description = model();
  if (!description || description->GetModuleFeature(moduleId, name, &value) != S_OK) return {};
  return value;
}

void CGuiPanelManager::readModuleFeatures(std::string_view moduleId) {
  if (!model()) {
    mruLimit_ = 1;
    settings_.initialTree = settings_.initialHeader = settings_.initialPictures = false;
    return;
  }
  settings_.initialTree = feature(moduleId, "InitialShowTreeview") != "Disabled";
  settings_.initialHeader = feature(moduleId, "InitialShowHeaderview") != "Disabled";
  settings_.initialPictures = feature(moduleId, "InitialShowPicture") != "Disabled";
  enableToggle(kCmdToggleTree, feature(moduleId, "EnableButtonTree") != "Disabled");
  enableToggle(kCmdToggleHeader, feature(moduleId, "EnableButtonHeader") != "Disabled");
  enableToggle(kCmdTogglePictures, feature(moduleId, "EnableButtonPicture") != "Disabled");
  mruLimit_ = MruLimitSetting(feature(moduleId, "MaxMRUdisplays"), mruLimit_);
}

// ---- module displays ---------------------------------------------------------------------------

HRESULT CGuiPanelManager::OpenModuleDisplay(std::string_view moduleId, std::int32_t, bool* created,
                                            CGuiTreeItem* item) {
  HRESULT answer = 1;
  ignoreErrors([&] {
    const bool existed = display_.IsDisplayCreated(moduleId);
    if (!existed) {
      if (item)
        display_.CreateModuleDisplay(moduleId, model(), manager_.get(), functionId_, busId_,
                                     status_, language_, {}, {});
      else
        display_.CreateModuleDisplay(moduleId, model(), manager_.get(), functionId_, busId_,
                                     status_, language_, moduleProgId_, moduleInitString_);
      if (created) *created = true;
    }
    // The module's own menu and toolbar from its resource library, else its description menu
    // with its window as command window.
    const CGuiModuleResources resources = display_.GetModuleResources(moduleId);
    const HWND window = display_.GetDisplayChildWindow(moduleId);
    Unknown* info = resources.resourceInfo.get();
    if (resources.library && resources.menu) {
      if (menuBarEnabled_)
        menubar_.LoadModuleMenuH(static_cast<std::uint32_t>(resources.menu),
                                 static_cast<std::uint32_t>(resources.accelerator),
                                 resources.library, info);
    } else if (menuBarEnabled_) {
      menubar_.LoadModuleMenu(model(), window, moduleId);
    }
    if (resources.library && resources.toolbar)
      toolbar_.LoadModuleToolbar(static_cast<std::uint32_t>(resources.toolbar), resources.library,
                                 window, info);
    if (display_.ShowDisplay(moduleId, true)) answer = 0;
    if (item) {
      // A display made before: its item's targets are read again.
      if (created && existed) loadTargets(moduleId, *item);
      enableNavigation(*item);
    }
    currentModuleDisplay_ = std::string(moduleId);
    moduleDisplayActive_ = true;
  });
  return answer;
}

void CGuiPanelManager::loadTargets(std::string_view moduleId, CGuiTreeItem& item) {
  gx::IGuiXmlModel* description = model();
  if (!description) return;
  std::string first, previous, next, last, home;
  if (succeeded(description->GetDisplayButtonNav(moduleId, item.displayId, &first, &previous, &next,
                                                 &last, &home))) {
    item.first = first;
    item.previous = previous;
    item.next = next;
    item.last = last;
    item.home = home;
  }
}

void CGuiPanelManager::enableNavigation(const CGuiTreeItem& item) {
  navbar_.EnableHome(!item.home.empty());
  navbar_.EnableFirst(!item.first.empty());
  navbar_.EnablePrevious(!item.previous.empty());
  navbar_.EnableNext(!item.next.empty());
  navbar_.EnableLast(!item.last.empty());
}

void CGuiPanelManager::ReloadDtmMenu() {
  if (!menuBarEnabled_) return;
  std::int32_t height = 0;
  if (menubar_.LoadDtmMenu(model(), &height) && height > 0 && height != menuHeight_)
    menuHeight_ = height;
}

void CGuiPanelManager::ResetModuleToolbar() { toolbar_.ResetModuleToolbar(); }

// ---- the SDK members ---------------------------------------------------------------------------

HRESULT CGuiPanelManager::SetSdkContext(std::string_view moduleId, std::int32_t functionId,
                                        std::string_view initString,
                                        SdkTypeCatalog::ISDKManager* manager) {
  manager_ = manager;
  moduleId_ = std::string(moduleId);
  functionId_ = functionId;
  initString_ = std::string(initString);
  ddProcessing_ = nullptr;
  if (manager && failed(manager->get_DDProcessing(ddProcessing_.put()))) ddProcessing_ = nullptr;
  return S_OK;
}

HRESULT CGuiPanelManager::FocusNavigation() {
  if (const HWND tree = GetNavigationWindow(); tree && IsWindow(tree)) {
    SetFocus(tree);
    lastFocus_ = tree;
  }
  return S_OK;
}

void CGuiPanelManager::SetLayoutSuppressed(bool suppressed) { layoutSuppressed_ = suppressed; }

void CGuiPanelManager::setLastFocusWindow(HWND window) { lastFocus_ = window; }

// ---- messages ----------------------------------------------------------------------------------

bool CGuiPanelManager::ProcessWindowMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam,
                                            LRESULT& result) {
  if (window != control_) return false;
  // The control window's place in its parent: its origin from WM_MOVE, its size from WM_SIZE.
  const auto low = static_cast<std::int16_t>(lParam & 0xFFFF);
  const auto high = static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
  switch (msg) {
    case WM_MOVE: {
      const int width = controlRect_.right - controlRect_.left;
      const int height = controlRect_.bottom - controlRect_.top;
      controlRect_ = RECT{low, high, low + width, high + height};
      return false;
    }
    case WM_SIZE:
      if (lParam != 0) {
        controlRect_.right = controlRect_.left + low;
        controlRect_.bottom = controlRect_.top + high;
      }
      if (created_) UpdateLayout();
      PlaceSplitter();
      result = 1;
      return true;
    case WM_MOUSEACTIVATE: {
      // A press on the outer bar while both panes show: the user places the bar from now on.
      if (outer_.hWnd() && outer_.singlePane() == ui::Splitter::Pane::None) {
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(outer_.hWnd(), &p);
        const RECT bar = outer_.barRect();
        if (p.x >= bar.left && p.x < bar.right && p.y >= bar.top && p.y < bar.bottom)
          splitterTouched_ = true;
      }
      result = 0;
      return false;
    }
    case WM_COMMAND:
      return ProcessFrameCommand(wParam, lParam, result) ||
             ProcessTreeMessage(msg, wParam, lParam, result);
    case WM_MOUSEWHEEL:
    case kForwardedMouseWheel:
      ignoreErrors([&] { display_.MouseWheel(wParam, lParam); });
      result = 1;
      return true;
    case CRVH__000DtmNavigationCtrl::WM_SELCHANGED: {
      bool handled = true;
      result = OnSelectionChanged(static_cast<std::int32_t>(wParam),
                                  static_cast<std::int32_t>(lParam), handled);
      return handled;
    }
    case CRVH__000DtmNavigationCtrl::WM_DISPLAYVALIDITYSET:
    case CRVH__000DtmNavigationCtrl::WM_DISPLAYVALIDITYRESET: result = E_FAIL; return true;
    default: return ProcessTreeMessage(msg, wParam, lParam, result);
  }
}

// ---- The keyboard ----------------------------------------------------------------------------

bool CGuiPanelManager::PreTranslateMessage(const MSG& msg) {
  return menuBarEnabled_ && menubar_.ForwardKey(&msg);
}

HWND CGuiPanelManager::GetActiveDisplayWindow(bool* isModule) const {
  if (isModule) *isModule = false;
  HWND window = 0;
  ignoreErrors([&] { window = display_.GetActiveDisplayWindow(isModule); });
  return window;
}

HWND CGuiPanelManager::GetNavigationWindow() const {
  HWND window = 0;
  ignoreErrors([&] { window = const_cast<CGuiNavigationHost&>(navigation_).GetControlWindow(); });
  return window;
}

}  // namespace CRVH__000GenericDtmFrame
