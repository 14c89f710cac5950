// The GUI container's tab strip and pages, its state update and its services to the pages.
#include <algorithm>

#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/library/gui_manager_class.h"
#include "interfaces/library/library_tools.h"
#include "interfaces/library/model_provider.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/errors/errors.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/input_router.h"
#include "platform/ui/pre_translate.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/src/sync_access.h"
#include "stdctrl/support/page_keys.h"
#include "stdctrl/support/std_code_ctl_compat.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using plat::Variant;

namespace {

constexpr std::string_view kPageSource = "VXRHCRVH__000Ctrl.ctrlGUIContainer";
constexpr int kHourglass = 11;
constexpr std::string_view kSyncTrace =
    "Control tried to access the Component model, while it was already locked synchronous!";

constexpr std::string_view kTransferButtons[] = {"cmdDownload",  "cmdUpload",  "cmdWrite",
                                                 "cmdDownloadS", "cmdUploadS", "cmdWriteS"};

std::string defaultPageClass(std::string subCtrlName) {
  return subCtrlName.empty() ? std::string(kStdParamProgId) : subCtrlName;
}

}  // namespace

// ---- late-bound children -------------------------------------------------------------------

void ctrlGUIContainer::setProperty(std::string_view control, std::string_view name,
                                   const Variant& v) {
  plat::putProperty(Controls().Extender(control).get(), name, v);
}

Variant ctrlGUIContainer::property(std::string_view control, std::string_view name) {
  return plat::getProperty(Controls().Extender(control).get(), name);
}

ComPtr<plat::Unknown> ctrlGUIContainer::tabs() {
  return ComPtr<plat::Unknown>(property("tabSelection", "Tabs").objectPtr());
}

std::int32_t ctrlGUIContainer::tabCount() { return static_cast<std::int32_t>(tabKeys_.size()); }

plat::HWND ctrlGUIContainer::childWindow(std::string_view name) {
  for (const auto& [n, h] : childWindows_)
    if (n == name) return h;
  const plat::HWND h = Controls().windowOf(name);
  childWindows_.emplace_back(std::string(name), h);
  return h;
}

void ctrlGUIContainer::setEnabled(std::string_view name, bool on) {
  const plat::HWND h = childWindow(name);
  if (h && plat::IsWindowEnabled(h) == on) return;
  setProperty(name, "Enabled", Variant(on));
}

void ctrlGUIContainer::setVisible(std::string_view name, plat::HWND h, bool on) {
  if (h && ((plat::GetWindowLongPtr(h, plat::GWL_STYLE) & plat::WS_VISIBLE) != 0) == on) return;
  Controls().Visible(name, on);
}

ComPtr<plat::Unknown> ctrlGUIContainer::tab(const Variant& indexOrKey) {
  return ComPtr<plat::Unknown>(plat::callByName(tabs().get(), "Item", {indexOrKey}).objectPtr());
}

void ctrlGUIContainer::removeTab(const std::string& key) {
  plat::callByName(tabs().get(), "Remove", {Variant(key)});
  if (auto it = std::find(tabKeys_.begin(), tabKeys_.end(), key); it != tabKeys_.end())
    tabKeys_.erase(it);
}

void ctrlGUIContainer::selectTab(const Variant& indexOrKey) {
  setProperty("tabSelection", "SelectedItem", Variant::dispatch(tab(indexOrKey)));
}

std::string ctrlGUIContainer::selectedTabTag() {
  if (tabKeys_.empty()) return {};
  const plat::LRESULT selected =
      plat::SendMessage(childWindow("tabSelection"), plat::TCM_GETCURSEL);
  return selected >= 0 && static_cast<std::size_t>(selected) < tabKeys_.size()
             ? tabKeys_[static_cast<std::size_t>(selected)]
             : tabKeys_.front();
}

ctrlGUIContainer::PageEntry* ctrlGUIContainer::findPage(std::vector<PageEntry>& list,
                                                        const std::string& key) {
  for (PageEntry& p : list)
    if (p.key == key) return &p;
  return nullptr;
}

void ctrlGUIContainer::setMenuTitle(const std::string& key, const std::string& title) {
  menus_.emplace_back(key, title);
}

void ctrlGUIContainer::removeMenuTitle(const std::string& key) {
  auto it =
      std::find_if(menus_.begin(), menus_.end(), [&](const auto& m) { return m.first == key; });
  if (it == menus_.end())
    plat::raiseError(5, std::string(kPageSource), "Invalid procedure call or argument");
  menus_.erase(it);
}

std::string ctrlGUIContainer::MenuTitle(const std::string& key) const {
  for (const auto& [k, title] : menus_)
    if (k == key) return title;
  return {};
}

// ---- starting and removing pages -----------------------------------------------------------

bool ctrlGUIContainer::addPageControl(const std::string& progId, const std::string& key) {
  return plat::ignoreErrors([&] { Controls().Add(progId, key); }) == 0;
}

void ctrlGUIContainer::measureMinimumSize(const std::string& key) {
  plat::ControlHost& host = Controls();
  const double left = host.Left(key), top = host.Top(key);
  const double width = host.Width(key), height = host.Height(key);
  host.Move(key, left, top, 10, 10);
  minPageWidth_ = std::max(minPageWidth_, static_cast<std::int32_t>(host.Width(key)));
  minPageHeight_ = std::max(minPageHeight_, static_cast<std::int32_t>(host.Height(key)));
  host.Move(key, left, top, width, height);
}

bool ctrlGUIContainer::StartMenu(std::string_view HartName, std::string& Title,
                                 std::int32_t& ActionType, std::string& SubCtrlName) {
  SubCtrlName = defaultPageClass(SubCtrlName);
  const std::string key = MakePageKey(HartName, SubCtrlName, useErrorHandler_);
  if (!addPageControl(SubCtrlName, key)) return false;

  ComPtr<plat::Unknown> t = addPageTab(key);
  ComPtr<plat::Unknown> object(Controls().Item(key));
  pages_.push_back({key, object, Controls().windowOf(key)});
  ComPtr<IGuiCtrl> page = plat::query<IGuiCtrl>(object.get());
  if (!page) plat::raiseError(13, std::string(kPageSource), "Type mismatch");
  page->ActionType(static_cast<VXRHCRVH__000Vav::enumGuiActions>(ActionType));

  try {
    page->SetStartMenu(HartName);
    page->IsOnline(isOnline_);
    UpdatePageState();
    const bool wasVisible = Controls().Visible(key);
    Controls().Visible(key, false);
    page->SynchronousMode((ActionType & 4) != 0);
    if (lockControls_) holdWhileLocked(Controls().windowOf(key));
    selectNewPage(key, t.get(), Title, wasVisible);
    return true;
  } catch (const plat::ComError&) {
    MousePointer(0);
    if (ComPtr<VXRHartComps::IDDDTMGUI> gui = modelGui())
      // The title in the current language: the message is shown by its language part, which
      // would end at the title's first other language and cut off the page class.
      gui->EvaluationError("Failed to start Menu:" + std::string(HartName) + ":" +
                           StdCodeCtlCompat::LocalText(Title) + " with " + SubCtrlName);
    RemoveMenu(HartName, SubCtrlName);
    return false;
  }
}

bool ctrlGUIContainer::StartSdkModulePage(std::string_view HartName, std::string& Title,
                                          ComPtr<SdkTypeCatalog::ISDKModule>& Module, std::int32_t,
                                          std::string& SubCtrlName) {
  SubCtrlName = defaultPageClass(SubCtrlName);
  const std::string key = MakePageKey(HartName, SubCtrlName, useErrorHandler_);
  try {
    Controls().Add(SubCtrlName, key);
  } catch (const plat::ComError& e) {
    plat::MsgBox("Error " + std::to_string(e.number()) + " : " + e.description() + "\r\n" + "in " +
                     e.source() + "\r\n" + "Please report this Error!",
                 plat::MB_OK | plat::MB_ICONERROR);
    return false;
  }
  Module = plat::query<SdkTypeCatalog::ISDKModule>(Controls().Item(key));
  if (!Module) {
    plat::ignoreErrors([&] { Controls().Remove(key); });
    plat::MsgBox("Module " + SubCtrlName + " doesn't support SDK functionality", plat::MB_OK);
    return false;
  }
  ComPtr<plat::Unknown> t = addPageTab(key);
  sdkPages_.push_back({key, ComPtr<plat::Unknown>(Controls().Item(key)), Controls().windowOf(key)});
  UpdatePageState();
  const bool wasVisible = Controls().Visible(key);
  Controls().Visible(key, false);
  selectNewPage(key, t.get(), Title, wasVisible);
  return true;
}

ComPtr<plat::Unknown> ctrlGUIContainer::addPageTab(const std::string& key) {
  setProperty(key, "TabStop", Variant(true));
  Controls().TabIndex(key, Controls().TabIndex("cmdUpload"));
  MousePointer(kHourglass);
  measureMinimumSize(key);
  ComPtr<plat::Unknown> t(
      plat::callByName(tabs().get(), "Add", {Variant::missing(), Variant(key)}).objectPtr());
  plat::putProperty(t.get(), "Tag", Variant(key));
  tabKeys_.push_back(key);
  return t;
}

void ctrlGUIContainer::selectNewPage(const std::string& key, plat::Unknown* tab,
                                     const std::string& title, bool wasVisible) {
  plat::putProperty(tab, "Caption", Variant(StdCodeCtlCompat::LocalText(title)));
  setMenuTitle(key, title);
  layout();
  selectTab(Variant(key));
  MousePointer(0);
  if (wasVisible) Controls().Visible(key, true);
}

void ctrlGUIContainer::RemoveMenu(std::string_view HartName, std::string& SubCtrlName) {
  SubCtrlName = defaultPageClass(SubCtrlName);
  const std::string key = MakePageKey(HartName, SubCtrlName, useErrorHandler_);
  step([&] { removeTab(key); });
  step([&] { removeMenuTitle(key); });
  if (!findPage(pages_, key)) {
    if (findPage(sdkPages_, key)) {
      MousePointer(kHourglass);
      step([&] { Controls().Visible(key, false); });
      step([&] { Controls().Remove(key); });
      sdkPages_.erase(std::remove_if(sdkPages_.begin(), sdkPages_.end(),
                                     [&](const PageEntry& p) { return p.key == key; }),
                      sdkPages_.end());
    }
  } else {
    MousePointer(kHourglass);
    ComPtr<IGuiCtrl> page = plat::query<IGuiCtrl>(findPage(pages_, key)->object.get());
    Controls().Visible(key, false);
    if (page) page->QueryClose();
    // A control held strongly goes with any page removed.
    activeCtrlStrong_ = nullptr;
    Controls().Remove(key);
    pages_.erase(std::remove_if(pages_.begin(), pages_.end(),
                                [&](const PageEntry& p) { return p.key == key; }),
                 pages_.end());
  }
  layout();
  UpdatePageState();
  MousePointer(0);
}

void ctrlGUIContainer::RemoveAllMenus() {
  if (headerCtrl_) {
    ComPtr<IGuiCtrl> header = plat::query<IGuiCtrl>(headerCtrl_.get());
    Controls().Visible("ManufacturerSpecHeader", false);
    if (header) header->QueryClose();
  }
  for (const PageEntry& p : std::vector<PageEntry>(pages_)) {
    plat::ignoreErrors([&] { removeTab(p.key); });
    ComPtr<IGuiCtrl> page = plat::query<IGuiCtrl>(p.object.get());
    step([&] { Controls().Visible(p.key, false); });
    step([&] {
      if (page) page->QueryClose();
    });
  }
  for (const PageEntry& p : std::vector<PageEntry>(sdkPages_)) {
    step([&] { removeTab(p.key); });
    step([&] { Controls().Visible(p.key, false); });
  }
  if (headerCtrl_) {
    Controls().Remove("ManufacturerSpecHeader");
    headerCtrl_ = nullptr;
  }
  activeCtrlStrong_ = nullptr;
  for (const PageEntry& p : pages_) plat::ignoreErrors([&] { Controls().Remove(p.key); });
  for (const PageEntry& p : sdkPages_) plat::ignoreErrors([&] { Controls().Remove(p.key); });
  sdkPages_.clear();
  menus_.clear();
  pages_.clear();
  tabKeys_.clear();
}

// ---- the state update ----------------------------------------------------------------------

void ctrlGUIContainer::UpdatePageState() {
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider;
  plat::ignoreErrors(
      [&] { provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get()); });
  if (!components_ || !IsModelReady() || lockControls_) return;
  bool changed = false;
  step([&] {
    if (!onlineStateVar_) findOnlineStateVariable();
  });
  // The state is read from the model at every update: what the kernel handed out is a copy of
  // the stored variable, which a later change of the online state does not reach.
  const std::optional<std::int32_t> state = onlineStateValue();
  step([&] {
    if (!state)
      plat::raiseError(91, std::string(kPageSource),
                       "Object variable or With block variable not set");
    const bool connected = *state == 100;
    if (isOnline_ != connected) {
      isOnline_ = connected;
      changed = true;
    }
  });
  step([&] { LifeSignal(VXRHartComps::enumGuiLifeSignal(1), Variant()); });
  for (std::string_view button : kTransferButtons)
    step([&] { setVisible(button, childWindow(button), false); });
  step([&] {
    // Help answers whenever the frame lets the DTM show its own dialogs: it opens the manual,
    // or says that the driver has none.
    const bool help = provider && provider->PrivateDialogsEnabled();
    for (std::string_view b : {"cmdDownload", "cmdUpload", "cmdWrite"}) setEnabled(b, isOnline_);
    setEnabled("cmdHelp", help);
    setEnabled("cmdSetDefault", !isOnlineFunction_);
    for (std::string_view b : {"cmdDownloadS", "cmdUploadS", "cmdWriteS"}) setEnabled(b, isOnline_);
    setEnabled("cmdHelpS", help);
    setEnabled("cmdSetDefaultS", !isOnlineFunction_);
  });
  step([&] {
    bool reconnect = false, refresh = false;
    if (state) {
      refresh = *state == 100 && isOnlineFunction_;
      reconnect = (*state == 1 || *state == 2 || *state == 3) && isOnlineFunction_;
    }
    setEnabled("cmdReconnect", reconnect);
    setEnabled("cmdReconnectS", reconnect);
    setEnabled("cmdRefresh", refresh);
    setEnabled("cmdRefreshS", refresh);
  });
  step([&] {
    if (printAllowed_) {
      setEnabled("cmdPrint", !printDisabledForFunction_);
      setEnabled("cmdPrintS", !printDisabledForFunction_);
    } else {
      setVisible("cmdPrint", childWindow("cmdPrint"), false);
      setVisible("cmdPrintS", childWindow("cmdPrintS"), false);
    }
  });
  const bool pagesShow = isOnline_ || !isOnlineFunction_;
  std::string selected;
  step([&] {
    const std::int32_t n = tabCount();
    if (n == 0) return;
    selected = selectedTabTag();
    setVisible("tabSelection", childWindow("tabSelection"), n > 1 && pagesShow);
  });
  step([&] {
    const bool statusPage = isOnlineFunction_ && !isOnline_;
    setVisible("picOnlineState", childWindow("picOnlineState"), statusPage);
    if (statusPage)
      showOnlineStatusPage();
    else
      closeOnlineStatusPage();
  });
  for (const std::string& tag : std::vector<std::string>(tabKeys_)) {
    plat::ignoreErrors([&] {
      PageEntry* entry = findPage(pages_, tag);
      if (!entry) {
        if (PageEntry* module = findPage(sdkPages_, tag))
          setVisible(tag, module->hwnd, tag == selected ? pagesShow : false);
        return;
      }
      ComPtr<IGuiCtrl> page = plat::query<IGuiCtrl>(entry->object.get());
      page->IsOnline(isOnline_);
      if (tag != selected) {
        setVisible(tag, entry->hwnd, false);
        return;
      }
      if (!lockControls_) {
        const std::int32_t actions = page->ActionType();
        const bool pageOnline = page->IsOnline() && isOnline_;
        setEnabled("cmdDownload", (actions & 2) != 0 && pageOnline);
        setEnabled("cmdDownloadS", (actions & 2) != 0 && pageOnline);
        setEnabled("cmdUpload", (actions & 1) != 0 && pageOnline);
        setEnabled("cmdUploadS", (actions & 1) != 0 && pageOnline);
        setEnabled("cmdWrite", (actions & 4) != 0 && pageOnline);
        setEnabled("cmdWriteS", (actions & 4) != 0 && pageOnline);
      }
      setVisible(tag, entry->hwnd, pagesShow);
    });
  }
  if (changed && components_)
    plat::ignoreErrors([&] {
      if (auto manager = plat::query<VXRHCRVH__000Vav::IGuiManager>(components_->DDGUI().get()))
        manager->ObservedDataChangeEvent();
    });
}

void ctrlGUIContainer::FocusFirstPage() {
  if (Controls().Visible("tabSelection")) {
    plat::SetFocus(Controls().windowOf("tabSelection"));
    return;
  }
  for (const std::vector<PageEntry>* list : {&pages_, &sdkPages_})
    for (const PageEntry& p : *list)
      plat::ignoreErrors([&] {
        if (Controls().Visible(p.key)) plat::SetFocus(Controls().windowOf(p.key));
      });
}

// ---- the pages' services -------------------------------------------------------------------

ComPtr<VXRHartComps::IDDComponents> ctrlGUIContainer::GetComponentModel(bool Synchronous) {
  if (!IsModelReady()) return nullptr;
  if (!syncProcessLock_) {
    auto access = plat::makeObject<clsSyncAccess>();
    access->Initialize(static_cast<IGuiContainer*>(this), components_.get(),
                       [this](const std::string& key) -> ComPtr<IGuiCtrl> {
                         PageEntry* p = findPage(pages_, key);
                         return p ? plat::query<IGuiCtrl>(p->object.get()) : nullptr;
                       });
    UserControl_EnterFocus();
    return plat::query<VXRHartComps::IDDComponents>(access.get());
  }
  if (Synchronous) traceText(-1, kSyncTrace);
  return nullptr;
}

void ctrlGUIContainer::SyncProcessLock(bool v) {
  syncProcessLock_ = v;
  MousePointer(v ? kHourglass : 0);
}

void ctrlGUIContainer::holdWhileLocked(plat::HWND h) {
  if (!h || std::find(heldWindows_.begin(), heldWindows_.end(), h) != heldWindows_.end()) return;
  plat::ui::holdInput(h);
  heldWindows_.push_back(h);
}

void ctrlGUIContainer::releaseHeldInput() {
  const std::vector<plat::HWND> held = std::move(heldWindows_);
  heldWindows_.clear();
  for (const plat::HWND h : held) plat::ui::releaseInput(h);
}

void ctrlGUIContainer::LockControls(bool v) {
  const bool old = lockControls_;
  lockControls_ = v;
  if (!v && asynchronizer_) asynchronizer_->SetTimer(200);
  if (v) {
    // What the lock keeps the user away from, its input held instead of the windows disabled.
    holdWhileLocked(Controls().windowOf("tabSelection"));
    for (const std::string& name : Controls().names())
      if (plat::query<IGuiCtrl>(Controls().Item(name))) holdWhileLocked(Controls().windowOf(name));
    if (activeLoops() < 1 && !syncProcessLock_) holdWhileLocked(hWnd());
  } else {
    releaseHeldInput();
  }
  if (!Enabled() && !lockControls_) Enabled(true);
  if (v != old) UpdatePageState();
}

void ctrlGUIContainer::LockUpdate(bool v) {
  lockUpdate_ = v;
  for (const PageEntry& p : pages_)
    if (auto page = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(p.object.get()))
      page->LockUpdate(v);
}

void ctrlGUIContainer::RefreshView() {
  if (isOnlineFunction_)
    plat::ignoreErrors([&] {
      if (auto comm = plat::query<VXRHCRVH__000Vav::IFDTCommWrapper>(components_->HARTComm().get()))
        comm->CheckConnection();
    });
  if (auto header = plat::query<IGuiCtrl>(headerCtrl_.get())) header->RefreshAllData();
  for (const PageEntry& p : std::vector<PageEntry>(pages_)) {
    if (auto update = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(p.object.get()))
      update->RefreshView();
    else if (auto page = plat::query<IGuiCtrl>(p.object.get()))
      page->RefreshAllData();
  }
  UpdatePageState();
}

void ctrlGUIContainer::LanguageID(std::string_view v) {
  languageId_ = std::string(v);
  applyLanguageCharset(v);
  if (auto header = plat::query<VXRHartComps::IDDDTMGUI>(headerCtrl_.get())) header->LanguageID(v);
  for (const PageEntry& p : pages_)
    if (auto page = plat::query<VXRHartComps::IDDDTMGUI>(p.object.get())) page->LanguageID(v);
  StdCodeCtlCompat::LanguageKey("|" + std::string(v));
  std::int32_t n = 0;
  step([&] { n = tabCount(); });
  for (std::int32_t i = 1; i <= n; ++i)
    step([&] {
      ComPtr<plat::Unknown> t = tab(Variant(i));
      const std::string title = MenuTitle(plat::getProperty(t.get(), "Tag").toText());
      plat::putProperty(t.get(), "Caption", Variant(StdCodeCtlCompat::LocalText(title)));
    });
  step([&] { setOnlineStateToolTips(); });
  step([&] { showOnlineStateText(); });
  step([&] {
    if (auto header = plat::query<IGuiCtrl>(headerCtrl_.get())) header->RefreshAllData();
    for (const PageEntry& p : pages_)
      if (auto page = plat::query<IGuiCtrl>(p.object.get())) page->RefreshAllData();
  });
  step([&] { setButtonToolTips(); });
  // The online status page again, in the new language.
  step([&] {
    if (!onlinePageLoaded_) return;
    closeOnlineStatusPage();
    showOnlineStatusPage();
  });
}

std::string ctrlGUIContainer::LanguageID() {
  const std::string& key = StdCodeCtlCompat::LanguageKey();
  return key.empty() ? std::string() : key.substr(1);
}

void ctrlGUIContainer::HideObject(VXRHartTypes::_CObject* DDObject) {
  if (auto header = plat::query<VXRHartComps::IDDDTMGUI>(headerCtrl_.get()))
    header->HideObject(DDObject);
  for (const PageEntry& p : std::vector<PageEntry>(pages_))
    if (auto page = plat::query<VXRHartComps::IDDDTMGUI>(p.object.get()))
      page->HideObject(DDObject);
}

void ctrlGUIContainer::StopCurrentEditing() {
  if (auto header = plat::query<VXRHartComps::IDDDTMGUI>(headerCtrl_.get()))
    header->StopCurrentEditing();
  for (const PageEntry& p : std::vector<PageEntry>(pages_))
    if (auto page = plat::query<VXRHartComps::IDDDTMGUI>(p.object.get()))
      page->StopCurrentEditing();
}

Variant ctrlGUIContainer::GetObjectValue(VXRHartTypes::_CObject* DDObject) {
  Variant answer = Variant::null();
  for (const PageEntry& p : std::vector<PageEntry>(pages_)) {
    auto page = plat::query<VXRHartComps::IDDDTMGUI>(p.object.get());
    if (page && Controls().Visible(p.key)) {
      Variant v = page->GetObjectValue(DDObject);
      if (!v.isNull()) answer = v;
    }
  }
  return answer;
}

void ctrlGUIContainer::ObjectError(VXRHartTypes::_CObject*, std::int32_t) {
  plat::raiseError(plat::E_NOTIMPL);
}

void ctrlGUIContainer::ResponseCodeError(std::span<const std::uint8_t>,
                                         VXRHartTypes::_CTransactionDef*) {
  plat::raiseError(plat::E_NOTIMPL);
}

void ctrlGUIContainer::EvaluationError(std::string_view) { plat::raiseError(plat::E_NOTIMPL); }

VXRHartComps::enumDDBuiltinResponses ctrlGUIContainer::ShowUserMessage(
    std::int32_t&, VXRHartComps::enumDDMessageIcon Icon, std::string_view Title,
    std::string_view Prompt, std::string_view HelpString, std::int32_t DelayTime,
    VXRHartTypes::_CVariable* InputVar) {
  modalMessageHwnd_ = plat::GetActiveWindow();
  std::shared_ptr<ModalMessageWindow> message = newModalMessageWindow();
  modalMessage_ = message;
  message->CreateMsgBox(Icon, Title, Prompt, HelpString, DelayTime, InputVar);
  // Taken down by HideUserMessage meanwhile.
  if (modalMessage_ != message) return VXRHartComps::BI_ABORT;
  modalMessage_ = nullptr;
  // A window closed without a decision is no decision to retry: only OK confirms.
  return message->MsgBoxResult() == 0 ? VXRHartComps::BI_SUCCESS : VXRHartComps::BI_ABORT;
}

void ctrlGUIContainer::HideUserMessage(std::int32_t) {
  if (std::shared_ptr<ModalMessageWindow> message = modalMessage_) {
    bool closed = false;
    plat::ignoreErrors([&] {
      message->Close();
      closed = true;
    });
    if (closed) modalMessage_ = nullptr;
  }
  for (const PageEntry& p : std::vector<PageEntry>(sdkPages_))
    plat::ignoreErrors([&] {
      const plat::HWND h = Controls().windowOf(p.key);
      if (modalMessageHwnd_ && plat::IsChild(modalMessageHwnd_, h) && plat::IsWindowVisible(h))
        plat::invokeByName(Controls().Extender(p.key).get(), "SetFocus", plat::DISPATCH_METHOD, {});
    });
}

bool ctrlGUIContainer::DoPrint(std::string_view FunctionID, std::string_view PrintType,
                               Variant& PrintResult) {
  ComPtr<VXRHCRVH__000Vav::_Tools> t = libraryTools();
  const std::string key = MakePageKey(t->StripMenuName(FunctionID),
                                      t->StripMenuGuiClass(FunctionID, ""), useErrorHandler_);
  ComPtr<VXRHartComps::IDDPrint> page;
  plat::ignoreErrors([&] { page = plat::query<VXRHartComps::IDDPrint>(Controls().Item(key)); });
  return page ? page->DoPrint(FunctionID, PrintType, PrintResult) : false;
}

void ctrlGUIContainer::CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) {
  if (!IsModelReady() || lockControls_) return;
  plat::ignoreErrors([&] {
    if (auto header = plat::query<IGuiCtrl>(headerCtrl_.get())) header->CollectRefreshData(DynData);
  });
  // A page that collects observed data is refreshed through those.
  for (const PageEntry& p : pages_)
    plat::ignoreErrors([&] {
      if (plat::query<VXRHCRVH__000Vav::IGuiCtrl2>(p.object.get())) return;
      if (auto page = plat::query<IGuiCtrl>(p.object.get())) page->CollectRefreshData(DynData);
    });
}

void ctrlGUIContainer::CollectObservedData(VXRHartTypes::_CDefinitionSet* ObsData) {
  if (!IsModelReady() || lockControls_ || (isOnlineFunction_ && !isOnline_)) return;
  for (const PageEntry& p : pages_)
    plat::ignoreErrors([&] {
      if (auto page = plat::query<VXRHCRVH__000Vav::IGuiCtrl2>(p.object.get()))
        page->CollectObservedData(ObsData);
    });
}

// ---- the container's own members -----------------------------------------------------------

ComPtr<plat::Unknown> ctrlGUIContainer::ActiveCtrl() {
  return activeCtrlStrong_ ? activeCtrlStrong_ : activeCtrlWeak_.get();
}

void ctrlGUIContainer::ActiveCtrl(plat::Unknown* v) {
  activeCtrlWeak_ = nullptr;
  activeCtrlStrong_ = nullptr;
  if (!v) return;
  // A control that allows it is held weakly; another is let go when a page is removed.
  if (plat::query<plat::IWeakReferenceSource>(v)) {
    activeCtrlWeak_ = plat::WeakRef<plat::Unknown>(v);
    return;
  }
  activeCtrlStrong_ = v;
}

void ctrlGUIContainer::GetClientAreaInfo(float& width, float& height, float& TextHeight) {
  width = static_cast<float>(ScaleWidth());
  height = static_cast<float>(ScaleHeight());
  const std::int32_t line = plat::currentTextMetric().lineHeight(Font());
  TextHeight = static_cast<float>(ScaleY(line, plat::vbPixels, ScaleMode()));
}

}  // namespace VXRHCRVH__000Ctrl
