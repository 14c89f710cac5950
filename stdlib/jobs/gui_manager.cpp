// The GUI manager: the model, registration, the guarded pass-on to the controls, user
// messages, showing and hiding, and the UI locks across the managers of the thread.
#include "stdlib/jobs/gui_manager.h"

#include <algorithm>
#include <string>

#include "interfaces/hartcomps/driver.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/trace_object.h"
#include "stdlib/jobs/gui_manager_detail.h"

namespace VXRHCRVH__000Vav {

using VXRHartComps::enumDDBuiltinResponses;
using VXRHartComps::enumGuiLifeSignal;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDDTMGUI;

namespace gui_manager_detail {

ThreadManagers& threadManagers() noexcept {
  thread_local ThreadManagers managers;
  return managers;
}

}  // namespace gui_manager_detail

using gui_manager_detail::PropagationScope;
using gui_manager_detail::threadManagers;

namespace {

// The managers alive on this thread, with a component model or without.
constinit thread_local std::size_t tLiveManagers = 0;

}  // namespace

std::int32_t LibraryInstanceHandle() noexcept {
  static const char anchor = 0;
  return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(&anchor) & 0x7FFFFFFF);
}

// ---- the record of a control ------------------------------------------------------------------

CGUIObj::CGUIObj(plat::ComPtr<IDDDTMGUI> control)
    : control_(std::move(control)),
      cont2_(plat::query<IGuiCont2>(control_)),
      container_(plat::query<IGuiContainer>(control_)) {
  if (!cont2_) return;
  sameContext_ = false;
  plat::ignoreErrors([&] {
    sameContext_ = cont2_->hAppInstance() == LibraryInstanceHandle() &&
                   cont2_->threadid() == static_cast<std::int32_t>(plat::GetCurrentThreadId());
  });
}

bool CGUIObj::IsNewObject(_CObject* DDObject) {
  plat::ComPtr<_CDefinition> def = DDObject->ObjectDefinition();
  if (!def) plat::raiseError(plat::rt::ObjectNotSet, "CGUIObj", "The object has no definition");
  const VXRHartTypes::enumDDObjectKind kind = def->Kind();
  if (kind != VXRHartTypes::ddoKVariableDef && kind != VXRHartTypes::ddoKMethodDef) return true;
  std::string name = def->Name();
  auto found = activeTLOs_.find(name);
  if (found != activeTLOs_.end()) {
    _CObject* stored = found->second.get();
    const bool same = kind == VXRHartTypes::ddoKVariableDef
                          ? DDObject->MakeVariable()->Compare(stored->MakeVariable().get())
                          : DDObject->MakeMethod()->Compare(stored->MakeMethod().get());
    if (same) return false;
    found->second = DDObject->GetCopy();
    return true;
  }
  activeTLOs_.emplace(std::move(name), DDObject->GetCopy());
  return true;
}

void CGUIObj::LifeSignal(enumGuiLifeSignal code, const plat::Variant& signalObject) {
  if (code == VXRHartComps::glsAsyncCommunicationFinished || !cont2_ ||
      API32Helpers::IntervalElapsed(lastLifeSignalTick_, CDDDTMGUI::kLifeSignalIntervalMs))
    control_->LifeSignal(code, signalObject);
}

plat::ComPtr<_CDefinitionSet> CGUIObj::adopt(const plat::ComPtr<_CDefinitionSet>& source) const {
  if (sameContext_ || !source) return source;
  auto copy = VXRHartTypes::create<_CDefinitionSet>();
  const std::int32_t count = source->Count();
  for (std::int32_t i = 1; i <= count; ++i)
    plat::ignoreErrors([&] {
      plat::ComPtr<_CDefinition> d = source->Item(i);
      const VXRHartTypes::enumDDObjectKind kind = d->Kind();
      if (kind == VXRHartTypes::ddoKUndefined) return;
      auto nd = VXRHartTypes::create<_CDefinition>();
      nd->Initialize(d->Name(), kind);
      copy->Add(nd.get());
    });
  return copy;
}

namespace {
// Every definition of the set inserted into target (a set that is nothing adds nothing).
void insertAll(_CDefinitionSet* target, _CDefinitionSet* source) {
  if (!source) return;
  const std::int32_t count = source->Count();
  for (std::int32_t i = 1; i <= count; ++i) target->Insert(source->Item(i).get());
}
}  // namespace

void CGUIObj::CollectRefreshData(_CDefinitionSet* DynData) {
  if (!cont2_) return;
  auto fresh = VXRHartTypes::create<_CDefinitionSet>();
  if (plat::ignoreErrors([&] { cont2_->CollectRefreshData(fresh.get()); }) != 0)
    fresh = VXRHartTypes::create<_CDefinitionSet>();
  currentRefreshSet_ = adopt(fresh);
  insertAll(DynData, currentRefreshSet_.get());
  insertAll(DynData, currentObservedSet_.get());
}

void CGUIObj::CollectObservedData() {
  if (!cont2_) return;
  auto fresh = VXRHartTypes::create<_CDefinitionSet>();
  if (plat::ignoreErrors([&] { cont2_->CollectObservedData(fresh.get()); }) != 0)
    fresh = VXRHartTypes::create<_CDefinitionSet>();
  currentObservedSet_ = adopt(fresh);
}

void CGUIObj::AsyncReadVariableProgress(_CDefinition* definition) {
  if (!cont2_) return;
  const plat::Variant nothing{plat::ComPtr<plat::Unknown>()};
  for (const auto* set : {&currentRefreshSet_, &currentObservedSet_})
    plat::ignoreErrors([&] {
      if (*set && (*set)->IsInSet(definition))
        control_->LifeSignal(VXRHartComps::glsCommunicationInProgress, nothing);
    });
}

void CGUIObj::DisConnect() {
  activeTLOs_.clear();
  currentRefreshSet_ = nullptr;
  currentObservedSet_ = nullptr;
  control_ = nullptr;
  cont2_ = nullptr;
  container_ = nullptr;
}

// ---- the manager's events ---------------------------------------------------------------------

// ---- construction and termination -------------------------------------------------------------

CDDDTMGUI::CDDDTMGUI()
    : externalTracer_(plat::makeObject<CExtTraceConn>()),
      externalAsTracer_(plat::query<VXRHartComps::IDDExternalTracer>(externalTracer_)),
      stack_(std::make_shared<plat::Collection>()),
      // The asynchronizer's events keep the manager alive while they run.
      link_([this](plat::DispId event, const plat::Variant& argument) {
        plat::ComPtr<CDDDTMGUI> keep(this);
        if (event == VXRAsynchronizer::event::TimerEvent)
          TimerEvent();
        else if (event == VXRAsynchronizer::event::SignalEvent)
          SignalEvent(argument);
      }),
      pendingReads_(VXRHartTypes::create<_CDefinitionSet>()) {
  stack_->Add(plat::Variant(gui_manager_detail::kNoTraceInfo));
  asynchronizer_ = link_.object();
  ++tLiveManagers;
}

CDDDTMGUI::~CDDDTMGUI() {
  auto& list = threadManagers().managers;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  link_.reset();
  plat::ignoreErrors([&] {
    if (externalTracer_) externalTracer_->PrepareTermination();
  });
  // The frames the thread's call stacks keep for their next frames go with its last manager.
  if (--tLiveManagers == 0) plat::Collection::FreeKeptRoom();
}

// ---- guarded calls and tracing ----------------------------------------------------------------

void CDDDTMGUI::traceError(std::string_view head, const plat::ComError& e) {
  std::string text(head);
  text.append("\r\n").append(e.source()).append(":").append(std::to_string(e.number()));
  text.append("=").append(e.description());
  plat::ignoreErrors([&] { TraceObject()->TraceText(-1, text); });
}

plat::ComPtr<VXRHartComps::IDDDebugTracer> CDDDTMGUI::TraceObject() {
  auto t = plat::makeObject<CTraceObj>();
  t->MainGui(static_cast<IDDDTMGUI*>(this), static_cast<IGuiStackInformation*>(this));
  if (externalTracer_) {
    t->ExternalTracerOf(externalAsTracer_.get(), externalTracer_.get());
    std::int32_t level = externalTracer_->GetTraceInfoLevel();
    t->SetTraceInfoLevel(level);
  }
  return t;
}

bool CDDDTMGUI::quietNow(std::int32_t& level) {
  // As TraceObject sets its object up: it passes on where the connection has a tracer, and it
  // takes the connection's level (1 without a connection).
  if (externalTracer_ && externalAsTracer_ && externalTracer_->CheckConnection()) return false;
  if (!stack_) return false;
  level = externalTracer_ ? externalTracer_->GetTraceInfoLevel() : 1;
  return true;
}

bool CDDDTMGUI::QuietStack(std::shared_ptr<plat::Collection>& stack, std::int32_t& level) {
  if (!quietNow(level)) return false;
  stack = stack_;
  return true;
}

plat::Collection* CDDDTMGUI::LendQuietStack(std::int32_t& level) {
  if (!quietNow(level)) return nullptr;
  stackLent_ = true;
  return stack_.get();
}

void CDDDTMGUI::StackInformation(std::shared_ptr<plat::Collection> v) {
  if (v == stack_) return;
  if (stackLent_) lentStacks_.push_back(std::move(stack_));
  stackLent_ = false;
  stack_ = std::move(v);
}

plat::Variant CDDDTMGUI::language() const {
  return plat::Variant(languageId_.empty() ? std::string_view("en")
                                           : std::string_view(languageId_));
}

std::string CDDDTMGUI::inLanguage(std::string_view text) const {
  return StdCodeLibCompat::LangText(text, language());
}

// ---- the component model ----------------------------------------------------------------------

void CDDDTMGUI::readSettings(IDDComponents* model) {
  std::string driverKey;
  plat::ignoreErrors([&] {
    driverKey = RegUtil::DriverSubKeyName(model->KernelInformation()->ServerName());
    enableHostVariableFilter_ =
        RegUtil::ReadRegistryValue(driverKey, kLibraryKey, "EnableHostVariableFilter", 0).toI4() ==
        1;
    filterDDObjectsForGUI_ =
        RegUtil::ReadRegistryValue(driverKey, kLibraryKey, "FilterDDObjectsForGUI", 1).toI4() > 0;
  });
  useErrorHandler_ = true;
  showDDInformation_ = true;
  plat::ignoreErrors([&] {
    const std::string libraryPath = RegistryKey::open(kLibraryKey).path();
    plat::RegKey* library = plat::registry().openKey(libraryPath);
    if (!library || driverKey.empty()) return;
    std::string driverPath;
    if (library->subKey(driverKey)) {
      driverPath = libraryPath + "\\" + driverKey;
    } else {
      for (const auto& sub : library->subKeys())
        if (sub->subKey(driverKey)) {
          driverPath = libraryPath + "\\" + sub->name() + "\\" + driverKey;
          break;
        }
    }
    if (driverPath.empty()) return;
    const plat::Variant v = RegUtil::ReadKeyValue(RegistryKey::open("\\" + driverPath),
                                                  "UseErrorHandler", plat::Variant());
    if (!v.isEmpty()) useErrorHandler_ = v.toI4() != 0;
  });
}

void CDDDTMGUI::ComponentModel(IDDComponents* model) {
  errorHandler_ = nullptr;
  inplaceAcknowledge_ = false;
  auto& list = threadManagers().managers;
  if (!model) {
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    PropagationScope scope;
    propagatedLocks_.clear();
  } else {
    model_ = model;
    readSettings(model);
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  }
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    if (!model && r->container())
      guarded(gui_manager_detail::kGuardComponentModel, [&] { r->container()->RemoveAllMenus(); });
    guarded(gui_manager_detail::kGuardComponentModel,
            [&] { r->GuiControl()->ComponentModel(model); });
  }
  if (!model) {
    setTimer(false);
    model_ = nullptr;
  } else {
    setTimer(true);
  }
  if (messageControl_) messageControl_->ComponentModel(model);
}

// ---- registration -----------------------------------------------------------------------------

void CDDDTMGUI::RegisterCtrl(plat::Unknown* nobj) {
  UnregisterCtrl(nobj);
  plat::ComPtr<IDDDTMGUI> control = plat::query<IDDDTMGUI>(nobj);
  if (!control) return;
  auto record = std::make_shared<CGUIObj>(control);
  controls_.push_back(record);
  plat::ignoreErrors([&] { control->LanguageID(languageId_); },
                     [&] {
                       if (IsUILocked() && record->container())
                         record->container()->LockControls(true);
                     });
}

void CDDDTMGUI::UnregisterCtrl(plat::Unknown* nobj) {
  plat::ignoreErrors([&] {
    if (!nobj) {
      while (!controls_.empty()) {
        std::shared_ptr<CGUIObj> first = controls_.front();
        controls_.erase(controls_.begin());
        first->DisConnect();
      }
      return;
    }
    for (std::size_t i = 0; i < controls_.size();) {
      if (plat::sameObject(controls_[i]->GuiControl(), nobj)) {
        std::shared_ptr<CGUIObj> r = controls_[i];
        controls_.erase(controls_.begin() + static_cast<std::ptrdiff_t>(i));
        r->DisConnect();
      } else {
        ++i;
      }
    }
    if (activeControl_ && plat::sameObject(activeControl_.get(), nobj)) activeControl_ = nullptr;
  });
}

// ---- plain pass-on members --------------------------------------------------------------------

void CDDDTMGUI::LanguageID(std::string_view v) {
  languageId_ = v;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    r->GuiControl()->LanguageID(languageId_);
  }
  if (messageControl_) messageControl_->LanguageID(languageId_);
}

void CDDDTMGUI::LifeSignal(enumGuiLifeSignal LifeSignalCode, const plat::Variant& SignalObject) {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    guarded(gui_manager_detail::kGuardLifeSignal,
            [&] { r->LifeSignal(LifeSignalCode, SignalObject); });
  }
  if (LifeSignalCode != VXRHartComps::glsAsyncCommunicationFinished) return;
  const plat::Variant signal = SignalObject.deref();
  // The end of the read being started arrives before its transaction is known: kept for the
  // start to see.
  if (startingRead_ && signal.isObject())
    endedWhileStarting_.push_back(plat::ComPtr<plat::Unknown>(signal.objectPtr()));
  if (!currentTransaction_) return;
  if (!signal.isObject() || !plat::sameObject(signal.objectPtr(), currentTransaction_.get()))
    return;
  endCurrentRead();
}

void CDDDTMGUI::endCurrentRead() {
  currentTransaction_ = nullptr;
  currentDefinition_ = nullptr;
  addSignal();
}

plat::Variant CDDDTMGUI::GetObjectValue(_CObject* DDObject) {
  auto usable = [](const plat::Variant& v) { return !v.isEmpty() && !v.isNull(); };
  if (activeControl_) {
    plat::Variant v = activeControl_->GetObjectValue(DDObject);
    if (usable(v)) return v;
  }
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    plat::Variant v = r->GuiControl()->GetObjectValue(DDObject);
    if (usable(v)) return v;
  }
  return plat::Variant::null();
}

void CDDDTMGUI::LockUpdate(bool v) {
  lockUpdate_ = v;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    if (auto u = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(r->GuiControl()))
      u->LockUpdate(v);
  }
}

void CDDDTMGUI::RefreshView() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    if (auto u = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(r->GuiControl()))
      u->RefreshView();
    else if (auto c = plat::query<IGuiCtrl>(r->GuiControl()))
      c->RefreshAllData();
  }
}

bool CDDDTMGUI::DoPrint(std::string_view FunctionID, std::string_view PrintType,
                        plat::Variant& PrintResult) {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    if (auto p = plat::query<VXRHartComps::IDDPrint>(r->GuiControl()))
      if (p->DoPrint(FunctionID, PrintType, PrintResult)) return true;
  }
  return false;
}

// ---- user messages ----------------------------------------------------------------------------

enumDDBuiltinResponses CDDDTMGUI::ShowUserMessage(std::int32_t& DisplayId,
                                                  VXRHartComps::enumDDMessageIcon Icon,
                                                  std::string_view Title, std::string_view Prompt,
                                                  std::string_view HelpString,
                                                  std::int32_t DelayTime,
                                                  VXRHartTypes::_CVariable* InputVar) {
  try {
    if (messageControl_) {
      if (DisplayId == -1 && activeControl_ && privateDialogsEnabled_) {
        try {
          return activeControl_->ShowUserMessage(DisplayId, Icon, Title, Prompt, HelpString,
                                                 DelayTime, InputVar);
        } catch (const plat::ComError&) {
          // the message control shows it instead
        }
      }
      return messageControl_->ShowUserMessage(DisplayId, Icon, inLanguage(Title),
                                              inLanguage(Prompt), inLanguage(HelpString), DelayTime,
                                              InputVar);
    }
    if (activeControl_)
      return activeControl_->ShowUserMessage(DisplayId, Icon, Title, Prompt, HelpString, DelayTime,
                                             InputVar);
    const std::string title = inLanguage(Title), prompt = inLanguage(Prompt),
                      help = inLanguage(HelpString);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      std::shared_ptr<CGUIObj> r = controls_[i];
      r->GuiControl()->ShowUserMessage(DisplayId, Icon, title, prompt, help, DelayTime, InputVar);
    }
  } catch (const plat::ComError& e) {
    traceError(gui_manager_detail::kShowUserMessageTrap, e);
  }
  return VXRHartComps::BI_SUCCESS;
}

void CDDDTMGUI::HideUserMessage(std::int32_t DisplayId) {
  if (messageControl_ && DisplayId != -1) messageControl_->HideUserMessage(DisplayId);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    guarded(gui_manager_detail::kGuardHideUserMessage,
            [&] { r->GuiControl()->HideUserMessage(DisplayId); });
  }
}

// ---- showing and hiding DD objects ------------------------------------------------------------

void CDDDTMGUI::ShowObject(_CObject* DDObject) { showOrHide(DDObject, true); }
void CDDDTMGUI::HideObject(_CObject* DDObject) { showOrHide(DDObject, false); }

void CDDDTMGUI::showOrHide(_CObject* DDObject, bool show) {
  if (enableHostVariableFilter_ && lockUpdate_ &&
      !DDObject->ObjectDefinition()->Name().starts_with(gui_manager_detail::kHostVariablePrefix))
    return;
  const std::string_view guard =
      show ? gui_manager_detail::kGuardShowObject : gui_manager_detail::kGuardHideObject;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    IDDDTMGUI* control = r->GuiControl();
    auto pass = [&] { show ? control->ShowObject(DDObject) : control->HideObject(DDObject); };
    if (!r->container2() || !filterDDObjectsForGUI_)
      pass();
    else if (r->IsNewObject(DDObject))
      guarded(guard, pass);
  }
}

void CDDDTMGUI::StopCurrentEditing() {
  if (!threadManagers().propagating) {
    PropagationScope scope;
    const std::vector<CDDDTMGUI*> others = threadManagers().managers;
    for (CDDDTMGUI* m : others)
      if (m != this) m->StopCurrentEditing();
  }
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    guarded(gui_manager_detail::kGuardStopCurrentEditing,
            [&] { r->GuiControl()->StopCurrentEditing(); });
  }
}

// ---- UI locks ---------------------------------------------------------------------------------

std::int32_t CDDDTMGUI::SetUILock() {
  if (locks_.empty()) setTimer(false);
  std::int32_t n = 1;
  while (std::find(locks_.begin(), locks_.end(), n) != locks_.end()) ++n;
  locks_.push_back(n);
  if (locks_.size() == 1)
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      std::shared_ptr<CGUIObj> r = controls_[i];
      if (r->container())
        guarded(gui_manager_detail::kGuardSetUILock, [&] { r->container()->LockControls(true); });
    }
  if (!threadManagers().propagating) {
    PropagationScope scope;
    std::vector<std::unique_ptr<CLockObject>> others;
    const std::vector<CDDDTMGUI*> managers = threadManagers().managers;
    for (CDDDTMGUI* m : managers) {
      if (m == this) continue;
      auto lock = std::make_unique<CLockObject>();
      lock->SetLock(static_cast<IDDDTMGUI*>(m));
      others.push_back(std::move(lock));
    }
    propagatedLocks_[n] = std::move(others);
  }
  return n;
}

void CDDDTMGUI::ReleaseUILock(std::int32_t IdLock) {
  auto held = std::find(locks_.begin(), locks_.end(), IdLock);
  if (held != locks_.end()) {
    {
      PropagationScope scope;
      propagatedLocks_.erase(IdLock);
    }
    locks_.erase(std::find(locks_.begin(), locks_.end(), IdLock));
    if (locks_.empty())
      for (std::size_t i = 0; i < controls_.size(); ++i) {
        std::shared_ptr<CGUIObj> r = controls_[i];
        if (r->container())
          guarded(gui_manager_detail::kGuardReleaseUILock,
                  [&] { r->container()->LockControls(false); });
      }
  }
  if (locks_.empty() && hasModel()) setTimer(true);
}

}  // namespace VXRHCRVH__000Vav
