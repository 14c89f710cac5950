#include "guifw/genericframe/src/display_host.h"

#include <filesystem>
#include <system_error>

#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/navigation_bar.h"
#include "platform/sys/process.h"
#include "platform/ui/app_object.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resource_library.h"

namespace CRVH__000GenericDtmFrame {
namespace {

using namespace plat;
namespace dd = CRVH__000DTMDISPLAYDLGCTRLLib;
namespace gx = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;

// The answer of a module display's queries without a module.
constexpr std::int32_t kNoModuleAnswer = 4;
// The answer of a module that refuses outright: asking the others ends there.
constexpr std::int32_t kRefusedAnswer = 1;

HINSTANCE& resourceInstanceSlot() {
  static HINSTANCE instance = 0;
  return instance;
}

// Raises a page's failure with the display dialog's interface identifier as its source.
void checkPage(HRESULT h) {
  if (failed(h)) check(h, dd::IDisplayDlgControl::iid.toString());
}

std::string trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string moduleFeature(gx::IGuiXmlModel* model, std::string_view module,
                          std::string_view feature) {
  std::string value;
  if (!model) return value;
  const HRESULT h = model->GetModuleFeature(module, feature, &value);
  check(h);
  return h == S_OK ? value : std::string();
}

// The folder of the installed libraries: that of the frame's own library file.
std::filesystem::path installedLibraryFolder() {
  std::error_code ec;
  const std::string own = moduleFileOf(reinterpret_cast<const void*>(&displayIdOfKey));
  if (own.empty()) return {};
  std::filesystem::path file = std::filesystem::weakly_canonical(own, ec);
  if (ec) return {};
  return file.parent_path();
}

// Loads a module's resource library when the path names a file in the folder of the installed
// libraries (links followed first, so a link there to a file elsewhere is elsewhere); anything
// else loads nothing. Answers the library's instance, 0 when nothing was loaded.
HINSTANCE loadInstalledResourceLibrary(std::string_view path) {
  const std::string file = libraryFileOf(path);
  if (file.empty()) return 0;
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
  if (ec || !std::filesystem::is_regular_file(canonical, ec)) return 0;
  const std::filesystem::path folder = installedLibraryFolder();
  if (folder.empty() || canonical.parent_path() != folder) return 0;
  const auto library = ResourceLibrary::load(canonical.string());
  if (!library) return 0;
  const void* table = library->symbol(kResourceTableExport);
  return static_cast<HINSTANCE>(AppObject(table, {}).hInstance());
}

// The frame's resource instance for the duration of a scope.
class ScopedResourceInstance {
 public:
  explicit ScopedResourceInstance(HINSTANCE instance)
      : previous_(std::exchange(resourceInstanceSlot(), instance)) {}
  ~ScopedResourceInstance() { resourceInstanceSlot() = previous_; }
  ScopedResourceInstance(const ScopedResourceInstance&) = delete;
  ScopedResourceInstance& operator=(const ScopedResourceInstance&) = delete;

 private:
  HINSTANCE previous_;
};

}  // namespace

HINSTANCE FrameResourceInstance() {
  const HINSTANCE instance = resourceInstanceSlot();
  return instance ? instance : FrameLibraryInstance();
}

std::string_view displayIdOfKey(std::string_view key) {
  const auto feed = key.rfind('\n');
  return feed == std::string_view::npos ? key : key.substr(feed + 1);
}

CGuiDisplayHost::CGuiDisplayHost(CGuiDisplayNavbarHost& navigationBar)
    : CGuiHostDialog(kDisplayHostDialog), navigationBar_(navigationBar) {}

CGuiDisplayHost::~CGuiDisplayHost() { DestroyWindow(); }

void CGuiDisplayHost::OnDestroyed() {
  for (auto& [key, entry] : entries_) entry.container = 0;
}

bool CGuiDisplayHost::ProcessWindowMessage(HWND window, UINT msg, WPARAM, LPARAM, LRESULT& result) {
  switch (msg) {
    case WM_INITDIALOG: result = 1; return true;
    case WM_SIZE:
      GetClientRect(window, &client_);
      if (const CGuiDisplayEntry* entry = find(current_)) {
        placeContainer(*entry);
        InvalidateRect(entry->container, nullptr);
      }
      result = 1;
      return true;
    default: return false;
  }
}

const CGuiDisplayEntry* CGuiDisplayHost::find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

CGuiDisplayEntry* CGuiDisplayHost::findEntry(std::string_view key) {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

void CGuiDisplayHost::placeContainer(const CGuiDisplayEntry& entry) const {
  if (entry.container)
    MoveWindow(entry.container, client_.left, client_.top, client_.right - client_.left,
               client_.bottom - client_.top);
}

bool CGuiDisplayHost::IsDisplayCreated(std::string_view key) const {
  const CGuiDisplayEntry* entry = find(key);
  return entry && (entry->status & kDisplayCreated);
}

std::int32_t CGuiDisplayHost::CreatePageDisplay(
    std::string_view moduleId, std::string_view menuId, std::string_view displayKey, Model* model,
    IKWGenericDtmGui* control, std::string* home, std::string* first, std::string* previous,
    std::string* next, std::string* last, sdk::ISDKManager* manager,
    sdk::ISDKDDProcessing* ddProcessing, Unknown* menuObject, HWND commandWindow,
    HWND progressWindow, std::int32_t onlineMode, std::int32_t functionId, std::string_view busId,
    std::int32_t connectionStatus) {
  CGuiDisplayEntry entry;
  entry.moduleId = std::string(moduleId);
  entry.displayKey = std::string(displayKey);
  entry.displayId = std::string(displayIdOfKey(displayKey));
  // A page that is not made whole takes its container with it.
  auto fail = [&entry](std::int32_t answer) {
    entry.page.reset();
    if (entry.container) plat::DestroyWindow(entry.container);
    return answer;
  };
  try {
    entry.container = CreateWindowEx(0, kAxHostClass, dd::kDisplayDlgControlProgId, WS_CHILD, 0, 0,
                                     0, 0, window_);
    const ComPtr<Unknown> hosted = ui::hostedControl(entry.container);
    if (!hosted) return fail(1);
    const HRESULT asked = hosted->QueryInterface(dd::IDisplayDlgControl::iid, entry.page.putVoid());
    if (asked == E_NOINTERFACE || !entry.page) return fail(1);
    checkPage(asked);
    if (!model) return fail(1);

    std::string targets[5];  // first, previous, next, last, home
    if (const HRESULT h =
            model->GetDisplayButtonNav(entry.moduleId, entry.displayId, &targets[0], &targets[1],
                                       &targets[2], &targets[3], &targets[4]);
        failed(h))
      return fail(h);
    ConfigureNavigationBar(manager, model, moduleId);
    navigationBar_.SetModel(model);
    std::string closeLabel;
    if (model->GetGuiLabel("navBarCloseButton", &closeLabel) == S_OK)
      navigationBar_.SetCloseLabel(closeLabel);
    BuildPathLabel(entry, model);
    if (first) *first = targets[0];
    if (previous) *previous = targets[1];
    if (next) *next = targets[2];
    if (last) *last = targets[3];
    if (home) *home = targets[4];

    // The page's kind as the description declares it (a single-module page fills its dialog).
    std::string label, validity;
    gx::DisplayType type = gx::DISPLAY_CUSTOM;
    entry.displayType =
        model->GetDisplayInfo(entry.moduleId, entry.displayId, &label, &type, &validity) == S_OK
            ? static_cast<std::int32_t>(type)
            : dd::DISPLAY_CUSTOM;

    dd::IDisplayDlgControl& page = *entry.page;
    HRESULT h = page.OnConnectionStatusChange(busId, connectionStatus);
    if (succeeded(h)) h = page.SetFunctionID(functionId);
    if (succeeded(h)) h = page.SetDTMWriteHandling(writeHandling_ ? 1 : 0);
    if (succeeded(h)) h = page.SetGenericDtmGuiPtr(control);
    if (succeeded(h))
      h = page.Initialize(entry.moduleId, menuId, entry.displayId, model, manager, ddProcessing,
                          menuObject, static_cast<std::int32_t>(commandWindow),
                          static_cast<std::int32_t>(progressWindow), onlineMode, entry.displayType);
    if (succeeded(h)) h = page.SetDisplayStyle(displayStyle_);
    if (failed(h)) return fail(h);
    placeContainer(entry);
    entry.status |= kDisplayCreated;

    const ComPtr<dd::IDisplayDlgControl> stored = entry.page;
    auto [it, added] = entries_.try_emplace(entry.displayId);
    if (!added) replaced(it->first, it->second);
    it->second = std::move(entry);
    h = stored->SetDTMWriteHandling(writeHandling_ ? 1 : 0);
    return failed(h) ? h : 0;
  } catch (...) {
    return fail(1);
  }
}

std::int32_t CGuiDisplayHost::CreateModuleDisplay(
    std::string_view moduleId, Model* model, sdk::ISDKManager* manager, std::int32_t functionId,
    std::string_view busId, std::int32_t connectionStatus, std::string_view language,
    std::string_view progId, std::string_view initString) {
  CGuiDisplayEntry entry;
  entry.moduleId = std::string(moduleId);
  entry.displayId = entry.moduleId;
  auto fail = [&entry] {
    entry.module.reset();
    if (entry.container) plat::DestroyWindow(entry.container);
    return 1;
  };
  try {
    std::string prog(progId), init(initString);
    if (prog.empty()) {
      if (!model) return fail();
      std::string label;
      init.clear();
      check(model->GetExternModule(moduleId, &prog, &label, &init));
      if (prog.empty()) return fail();
    }
    entry.container = CreateWindowEx(0, kAxHostClass, prog, WS_CHILD, 0, 0, 0, 0, window_);
    entry.module = query<sdk::ISDKModule>(ui::hostedControl(entry.container));
    if (!entry.module) return fail();
    check(entry.module->OnConnectionStatusChange(busId, connectionStatus));
    check(entry.module->OnLanguageIDChange(language));
    check(entry.module->Initialize(moduleId, functionId, init, manager));
    resourceProvider_ = query<IModuleResourceProvider>(entry.module);
    if (resourceProvider_) {
      std::string path;
      check(resourceProvider_->GetResourceLibrary(language, &path));
      LoadResourceLibrary(path, entry, std::move(resourceProvider_));
    }
    entry.status |= kDisplayCreated;
    auto [it, added] = entries_.try_emplace(entry.moduleId);
    if (!added) replaced(it->first, it->second);
    it->second = std::move(entry);
    placeContainer(it->second);
    return 0;
  } catch (...) {
    resourceProvider_.reset();
    return fail();
  }
}

void CGuiDisplayHost::LoadResourceLibrary(std::string_view path, CGuiDisplayEntry& entry,
                                          ComPtr<IModuleResourceProvider> provider) {
  resourceProvider_.reset();
  if (path.empty() || !provider) return;
  entry.resourceLibrary = loadInstalledResourceLibrary(path);
  if (!entry.resourceLibrary) return;
  const ScopedResourceInstance asLibrary(entry.resourceLibrary);
  std::int32_t number = 0;
  if (succeeded(provider->GetMenuResource(&number))) entry.menuResource = number;
  if (succeeded(provider->GetAcceleratorResource(&number))) entry.acceleratorResource = number;
  if (succeeded(provider->GetToolbarResource(&number))) entry.toolbarResource = number;
}

HWND CGuiDisplayHost::GetDisplayChildWindow(std::string_view key) const {
  const CGuiDisplayEntry* entry = find(key);
  return entry && entry->container ? GetWindow(entry->container, GW_CHILD) : 0;
}

CGuiModuleResources CGuiDisplayHost::GetModuleResources(std::string_view key) const {
  CGuiModuleResources resources;
  const CGuiDisplayEntry* entry = find(key);
  if (!entry) return resources;
  resources.library = entry->resourceLibrary;
  resources.menu = entry->menuResource;
  resources.accelerator = entry->acceleratorResource;
  resources.toolbar = entry->toolbarResource;
  resources.resourceInfo =
      query<CRVH__000DTMMENUCTRLLib::IResInfo>(query<IModuleCommandSource>(entry->module));
  return resources;
}

bool CGuiDisplayHost::ShowDisplay(std::string_view key, bool deactivatePrevious) {
  if (key == current_) return false;
  if (CGuiDisplayEntry* shown = findEntry(current_)) {
    if (deactivatePrevious)
      shown->status &= ~kDisplayActivated;
    else
      shown->status |= kDisplayActivated;
    shown->status &= ~kDisplayVisible;
    if (shown->container) ShowWindow(shown->container, SW_HIDE);
  }
  current_.clear();
  CGuiDisplayEntry* entry = findEntry(key);
  if (!entry) return false;
  current_ = std::string(key);
  entry->status |= kDisplayActivated | kDisplayVisible;
  if (entry->container) ShowWindow(entry->container, SW_SHOWNA);
  navigationBar_.SetPathLabel(entry->pathLabel);
  placeContainer(*entry);
  if (entry->page) checkPage(entry->page->Display());
  return true;
}

std::int32_t CGuiDisplayHost::HideCurrentDisplay() {
  if (CGuiDisplayEntry* shown = findEntry(current_)) {
    shown->status &= ~(kDisplayActivated | kDisplayVisible);
    if (shown->container) ShowWindow(shown->container, SW_HIDE);
  }
  current_.clear();
  return 1;
}

void CGuiDisplayHost::BuildPathLabel(CGuiDisplayEntry& entry, Model* model) const {
  std::string text;
  if (model) {
    const std::string divider =
        moduleFeature(model, entry.moduleId, "SetHorizontalNavigationPathDivider");
    const std::string key = entry.displayKey + '\n';
    bool firstPart = true;
    for (std::size_t start = 0, feed; (feed = key.find('\n', start)) != std::string::npos;
         start = feed + 1) {
      const std::string_view part = std::string_view(key).substr(start, feed - start);
      if (part.empty()) continue;
      std::string label, validity;
      gx::DisplayType type = gx::DISPLAY_CUSTOM;
      if (failed(model->GetDisplayInfo(entry.moduleId, part, &label, &type, &validity))) break;
      if (!firstPart) text += divider;
      text += trimmed(label);
      firstPart = false;
    }
  }
  entry.pathLabel = std::move(text);
}

HRESULT CGuiDisplayHost::OnIdle(std::string_view key, std::int32_t count, std::int16_t* answer) {
  const CGuiDisplayEntry* entry = find(key);
  if (!entry || !entry->module) return S_OK;
  return entry->module->OnIdle(count, answer);
}

void CGuiDisplayHost::LanguageChange(std::string_view key, Unknown* model,
                                     std::string_view language) {
  CGuiDisplayEntry* entry = findEntry(key);
  if (!entry) return;
  if (entry->page) {
    const auto description = query<Model>(model);
    BuildPathLabel(*entry, description.get());
    checkPage(entry->page->OnLanguageIDChange(model));
    return;
  }
  if (!entry->module) return;
  entry->module->OnLanguageIDChange(language);
  resourceProvider_ = query<IModuleResourceProvider>(entry->module);
  if (!resourceProvider_) return;
  std::string path;
  if (failed(resourceProvider_->GetResourceLibrary(language, &path))) {
    resourceProvider_.reset();
    return;
  }
  LoadResourceLibrary(path, *entry, std::move(resourceProvider_));
}

HRESULT CGuiDisplayHost::QueryDisconnect(std::string_view key, std::int32_t* answer) {
  if (!answer) return E_POINTER;
  const CGuiDisplayEntry* entry = find(key);
  if (!entry || !entry->module) {
    *answer = kNoModuleAnswer;
    return S_OK;
  }
  return entry->module->QueryDisconnect(answer);
}

HRESULT CGuiDisplayHost::QueryDestroyModule(std::string_view key, std::string_view moduleId,
                                            std::int32_t* answer) {
  if (!answer) return E_POINTER;
  const CGuiDisplayEntry* entry = find(key);
  if (!entry || !entry->module) {
    *answer = kNoModuleAnswer;
    return S_OK;
  }
  return entry->module->QueryDestroyModule(moduleId, answer);
}

void CGuiDisplayHost::ConnectionChange(std::string_view key, std::string_view busId,
                                       std::int32_t connectionStatus) {
  const CGuiDisplayEntry* entry = find(key);
  if (!entry) return;
  if (entry->module) entry->module->OnConnectionStatusChange(busId, connectionStatus);
  if (entry->page) checkPage(entry->page->OnConnectionStatusChange(busId, connectionStatus));
}

// Disconnects the display and destroys its container; a page's failure to disconnect comes
// back after that.
void CGuiDisplayHost::Destroy(CGuiDisplayEntry& entry) {
  HRESULT answer = S_OK;
  if (entry.page) answer = entry.page->Disconnect();
  if (entry.module) entry.module->Disconnect();
  entry.page.reset();
  entry.module.reset();
  if (entry.container && plat::IsWindow(entry.container)) plat::DestroyWindow(entry.container);
  entry.container = 0;
  checkPage(answer);
}

// The display kept under a key before a new one takes it over goes (nothing could reach it
// any more); its failure to disconnect does not stop the new one.
void CGuiDisplayHost::replaced(const std::string& key, CGuiDisplayEntry& previous) {
  if (current_ == key) current_.clear();
  try {
    Destroy(previous);
  } catch (...) {
  }
}

void CGuiDisplayHost::DropDisplay(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  CGuiDisplayEntry entry = std::move(it->second);
  if (current_ == it->first) current_.clear();
  entries_.erase(it);
  Destroy(entry);
}

std::string CGuiDisplayHost::GetCurrentKey() const { return current_; }

HRESULT CGuiDisplayHost::OnIdleAll(std::int32_t count, std::int16_t* answer) {
  std::int16_t more = 0;
  for (auto& [key, entry] : entries_) {
    if (!entry.module) continue;
    std::int16_t one = 0;
    if (succeeded(entry.module->OnIdle(count, &one)) && one) more = -1;
  }
  if (answer) *answer = more;
  return S_OK;
}

void CGuiDisplayHost::LockAll(bool withPages) {
  for (auto& [key, entry] : entries_) {
    if (entry.module) entry.module->LockGUI();
    if (withPages && entry.page) checkPage(entry.page->LockGUI());
  }
}

void CGuiDisplayHost::UnlockAll(bool withPages) {
  for (auto& [key, entry] : entries_) {
    if (entry.module) entry.module->UnlockGUI();
    if (withPages && entry.page) checkPage(entry.page->UnlockGUI());
  }
}

void CGuiDisplayHost::LanguageChangeAll(Unknown* model, std::string_view language) {
  for (auto& [key, entry] : entries_) LanguageChange(key, model, language);
  const auto description = query<Model>(model);
  std::string closeLabel;
  if (description && description->GetGuiLabel("navBarCloseButton", &closeLabel) == S_OK)
    navigationBar_.SetCloseLabel(closeLabel);
}

HRESULT CGuiDisplayHost::QueryDisconnectAll(std::int32_t* answer) {
  if (!answer) return E_POINTER;
  *answer = kNoModuleAnswer;
  for (auto& [key, entry] : entries_) {
    if (!entry.module) continue;
    std::int32_t one = kNoModuleAnswer;
    check(entry.module->QueryDisconnect(&one));
    if (one == kRefusedAnswer) return *answer = kRefusedAnswer, S_OK;
    if (one < *answer) *answer = one;
  }
  return S_OK;
}

HRESULT CGuiDisplayHost::QueryDestroyModuleAll(std::string_view moduleId, std::int32_t* answer) {
  if (!answer) return E_POINTER;
  *answer = kNoModuleAnswer;
  for (auto& [key, entry] : entries_) {
    if (!entry.module) continue;
    std::int32_t one = kNoModuleAnswer;
    check(entry.module->QueryDestroyModule(moduleId, &one));
    if (one == kRefusedAnswer) return *answer = kRefusedAnswer, S_OK;
    if (one < *answer) *answer = one;
  }
  return S_OK;
}

void CGuiDisplayHost::ConnectionChangeAll(std::string_view busId, std::int32_t connectionStatus) {
  for (auto& [key, entry] : entries_) ConnectionChange(key, busId, connectionStatus);
}

void CGuiDisplayHost::DropAll() {
  auto dropped = std::move(entries_);
  entries_.clear();
  current_.clear();
  std::exception_ptr firstFailure;
  for (auto& [key, entry] : dropped) {
    try {
      Destroy(entry);
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

void CGuiDisplayHost::SetDisplayStyleAll(std::int32_t bits) {
  displayStyle_ = bits;
  for (auto& [key, entry] : entries_)
    if (entry.page) checkPage(entry.page->SetDisplayStyle(bits));
}

void CGuiDisplayHost::SetWriteHandlingAll(bool writable) {
  writeHandling_ = writable;
  for (auto& [key, entry] : entries_)
    if (entry.page) checkPage(entry.page->SetDTMWriteHandling(writable ? 1 : 0));
}

void CGuiDisplayHost::MouseWheel(WPARAM wParam, LPARAM lParam) {
  const CGuiDisplayEntry* entry = find(current_);
  if (!entry || !entry->page || entry->module || entry->resourceLibrary || entry->displayId.empty())
    return;
  entry->page->MouseWheel(static_cast<std::int32_t>(wParam), static_cast<std::int32_t>(lParam));
}

void CGuiDisplayHost::DisplayActivation(bool active) {
  const CGuiDisplayEntry* entry = find(current_);
  if (!entry || !entry->page || entry->module || entry->resourceLibrary || entry->displayId.empty())
    return;
  entry->page->DisplayActivation(active ? 1 : 0);
}

HWND CGuiDisplayHost::GetActiveDisplayWindow(bool* isModule) const {
  if (isModule) *isModule = false;
  const CGuiDisplayEntry* entry = find(current_);
  if (!entry) return 0;
  if (entry->page) {
    std::int32_t window = 0;
    checkPage(entry->page->GetControlWindow(&window));
    return static_cast<HWND>(window);
  }
  if (!entry->module) return 0;
  if (isModule) *isModule = true;
  return entry->container ? GetWindow(entry->container, GW_CHILD) : 0;
}

HRESULT CGuiDisplayHost::GetSubModules(Variant* modules) const {
  if (!modules) return E_POINTER;
  std::vector<const CGuiDisplayEntry*> withLibrary;
  for (const auto& [key, entry] : entries_)
    if (entry.module && entry.resourceLibrary) withLibrary.push_back(&entry);
  if (withLibrary.empty()) return E_FAIL;
  Variant list = Variant::array(VT_VARIANT, 0, static_cast<std::uint32_t>(withLibrary.size()));
  for (std::size_t i = 0; i < withLibrary.size(); ++i)
    list.arrayForWrite().put(static_cast<std::int32_t>(i),
                             Variant::dispatch(query<Unknown>(withLibrary[i]->module)));
  *modules = std::move(list);
  return S_OK;
}

void CGuiDisplayHost::ConfigureNavigationBar(sdk::ISDKManager* manager, Model* model,
                                             std::string_view moduleId) {
  std::string logo = moduleFeature(model, moduleId, "HorizontalNavigationLogoLeftPath");
  if (!logo.empty()) {
    ComPtr<sdk::ISDKDDInformation> information;
    std::string dataPath;
    if (manager && succeeded(manager->get_DDInformation(information.put())) && information &&
        succeeded(information->get_DataPath(&dataPath)))
      logo = dataPath + "\\" + logo;
    else
      logo.clear();
  }
  const bool buttons =
      moduleFeature(model, moduleId, "HorizontalNavigationNaviBarShow") != "Disabled";
  const std::string close = moduleFeature(model, moduleId, "HorizontalNavigationCloseButtonShow");
  navigationBar_.Configure(logo, buttons, !close.empty() && close != "Disabled");
}

}  // namespace CRVH__000GenericDtmFrame
