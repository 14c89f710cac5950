// The GUI manager's refresh of the variables its containers display: the 200 ms tick that
// collects them and shows progress, the signal that starts the next read, the end of a read
// through life signal 3, and the refresh that keeps the windows' pages after a connection.
#include <string>
#include <vector>

#include "ddtypes/variable_look.h"
#include "platform/win/clock.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/jobs/gui_manager_detail.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

namespace {
constexpr std::string_view kCollectStart =
    "m_tmrAsynchronizer_TimerEvent: Start CollectRefreshData";
constexpr std::string_view kCollectFinished =
    "m_tmrAsynchronizer_TimerEvent: Finished CollectRefreshData Count(";
constexpr std::int32_t kRefreshSignal = 1;
constexpr std::int32_t kCollectTraceLevel = 2;

// A window's container answers both container faces; the job engine, which registers itself
// too, only the first.
bool isWindowContainer(const CGUIObj& r) { return r.container() && r.container2(); }
}  // namespace

void CDDDTMGUI::setTimer(bool on) {
  if (!asynchronizer_) return;
  plat::ignoreErrors([&] {
    if (on)
      asynchronizer_->SetTimer(kRefreshTickMs);
    else
      asynchronizer_->KillTimer();
  });
}

void CDDDTMGUI::addSignal() {
  if (asynchronizer_)
    plat::ignoreErrors([&] { asynchronizer_->AddSignal(plat::Variant(kRefreshSignal)); });
}

void CDDDTMGUI::ObservedDataChangeEvent() {
  pendingReads_ = VXRHartTypes::create<_CDefinitionSet>();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    std::shared_ptr<CGUIObj> r = controls_[i];
    plat::ignoreErrors([&] { r->CollectObservedData(); });
  }
}

bool CDDDTMGUI::HasContainers() const {
  for (const std::shared_ptr<CGUIObj>& r : controls_)
    if (isWindowContainer(*r)) return true;
  return false;
}

void CDDDTMGUI::RefreshKeepingPages() {
  plat::ComPtr<VXRHartComps::IDDComponents> model = model_.get();
  if (!model) return;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  // A control may unregister while it is refreshed: the pass walks a copy of the list.
  const std::vector<std::shared_ptr<CGUIObj>> controls = controls_;
  for (const std::shared_ptr<CGUIObj>& r : controls) {
    if (!isWindowContainer(*r)) {
      plat::ignoreErrors([&] {
        if (auto u = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(r->GuiControl()))
          u->RefreshView();
        else if (auto c = plat::query<IGuiCtrl>(r->GuiControl()))
          c->RefreshAllData();
      });
      continue;
    }
    auto observed = VXRHartTypes::create<_CDefinitionSet>();
    if (plat::ignoreErrors([&] { r->container2()->CollectObservedData(observed.get()); }) != 0)
      continue;
    // Only the variables: a menu shown to a page that did not ask for it is not its to show.
    for (std::int32_t i = 1; i <= observed->Count(); ++i)
      plat::ignoreErrors([&] {
        plat::ComPtr<_CDefinition> d = observed->Item(i);
        if (d->Kind() != VXRHartTypes::ddoKVariableDef) return;
        if (plat::ComPtr<_CObject> now = db->ReadObject(d.get()))
          r->GuiControl()->ShowObject(now.get());
      });
  }
}

void CDDDTMGUI::TimerEvent() {
  if (currentTransaction_) {
    plat::ComPtr<_CDefinition> reading = currentDefinition_;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      std::shared_ptr<CGUIObj> r = controls_[i];
      r->AsyncReadVariableProgress(reading.get());
    }
    return;
  }
  if (pendingReads_->Count() == 0 &&
      API32Helpers::IntervalElapsed(lastCollectTick_, kCollectIntervalMs)) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      std::shared_ptr<CGUIObj> r = controls_[i];
      guarded(gui_manager_detail::kGuardTimerEvent, [&] {
        TraceObject()->TraceText(kCollectTraceLevel, kCollectStart);
        r->CollectRefreshData(pendingReads_.get());
      });
      TraceObject()->TraceText(
          kCollectTraceLevel,
          std::string(kCollectFinished) + std::to_string(pendingReads_->Count()) + ")");
    }
  }
  if (pendingReads_->Count() > 0) addSignal();
}

void CDDDTMGUI::SignalEvent(const plat::Variant& id) {
  plat::ignoreErrors([&] {
    plat::ComPtr<VXRHartComps::IDDComponents> model = model_.get();
    if (!model || id.deref().toI4() != kRefreshSignal || currentTransaction_ || IsUILocked())
      return;
    plat::ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
    // The stored variables are looked at in place where the database lets them be read without
    // the copy ReadObject hands out; either way with ReadObject's steps.
    const plat::ComPtr<IStoredVariables> inPlace = plat::query<IStoredVariables>(db.get());
    const double now = plat::currentClock().now();
    double oldest = now;
    plat::ComPtr<_CDefinition> candidate;
    std::int32_t index = 1;
    while (index <= pendingReads_->Count()) {
      plat::ComPtr<_CDefinition> d = pendingReads_->Item(index);
      if (d->Kind() != VXRHartTypes::ddoKVariableDef) {
        pendingReads_->Remove(d.get());
        continue;
      }
      // A definition the worker database does not hold is dropped like one that needs no read.
      bool wanted = false;
      auto consider = [&](plat::Unknown* variable) {
        VXRHartTypes::DDVariableLook look;
        auto at = plat::query<VXRHartTypes::IDDVariableLook>(variable);
        if (!at || !at->LookAtVariable(look) || !look.validity || look.available || look.local)
          return;
        wanted = true;
        // A variable set later than now waits until time has passed it; of equal times the
        // first in the set is read first.
        if (candidate ? look.lastSetTime < oldest : look.lastSetTime <= oldest) {
          candidate = at->CopyOfVariableDefinition();
          oldest = look.lastSetTime;
        }
      };
      if (inPlace)
        inPlace->ReadStoredVariable(d.get(), [&](VXRHartTypes::_CVariable& v) { consider(&v); });
      else if (plat::ComPtr<_CObject> stored = db->ReadObject(d.get()))
        consider(stored.get());
      if (!wanted) {
        pendingReads_->Remove(d.get());
        continue;
      }
      ++index;
    }
    // Nothing to read now: what is left waits for the next tick.
    if (!candidate) return;
    plat::ComPtr<_CDefinition> def = candidate;
    currentDefinition_ = def;
    if (auto kernel = plat::query<_CHARTKernel>(model->DDKernel())) {
      struct Starting {
        CDDDTMGUI& manager;
        explicit Starting(CDDDTMGUI& m) : manager(m) {
          manager.startingRead_ = true;
          manager.endedWhileStarting_.clear();
        }
        ~Starting() { manager.startingRead_ = false; }
      } starting(*this);
      currentTransaction_ = kernel->AsyncReadVariableEx(def.get());
    }
    const std::vector<plat::ComPtr<plat::Unknown>> ended = std::move(endedWhileStarting_);
    endedWhileStarting_.clear();
    if (currentTransaction_) {
      // A read that ended inside its start is over: the scan goes on as after its life signal.
      for (const plat::ComPtr<plat::Unknown>& e : ended)
        if (plat::sameObject(e.get(), currentTransaction_.get())) return endCurrentRead();
      return;
    }
    currentDefinition_ = nullptr;
    model->DDKernelExtension()->ReadVariable(def.get());
    pendingReads_->Remove(def.get());
    addSignal();
  });
}

}  // namespace VXRHCRVH__000Vav
