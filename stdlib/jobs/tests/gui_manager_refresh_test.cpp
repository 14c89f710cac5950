// The GUI manager's refresh of displayed variables on the manual clock: what is collected and
// when, which variables are read and in which order, progress signals, and the end of an
// asynchronous read through the kernel.
#include "platform/win/win.h"
#include "stdlib/jobs/tests/gui_manager_fixture.h"
#include "stdlib/jobs/tests/gui_manager_probe.h"
#include "stdlib/kernel/tests/kernel_model.h"
#include "stdlib/workerdb/worker_db.h"

namespace gui_manager_tests {
namespace {

using testing_support::kGuiCont2;
using VXRHCRVH__000Vav::GuiManagerProbe;

// What a displayed variable is like; the defaults need a read.
struct Shown {
  std::string name;
  double age = 0;  // days before the clock's date when it was last set
  bool valid = true;
  bool available = false;
  bool local = false;
};

// A model whose kernel reads synchronously (it is not the library's kernel) on the library's
// worker database; the container shows the definitions a test gives.
class Refresh : public GuiManagerTest {
 protected:
  Refresh() {
    model_->workerDB(store_);
    model_->kernel(kernel_);
    model_->kernelExtension(kernel_);
    attach();
    container_ = control(kGuiCont2);
  }
  ~Refresh() override {
    model_->kernelExtension(nullptr);
    model_->kernel(nullptr);
  }
  void add(const Shown& s) {
    auto v = variable(s.name, plat::Variant(1.0));
    v->Validity(s.valid);
    v->Available(s.available);
    v->Class()->ClassInfo(ddvCLocal, s.local);
    v->LastSetTime(plat::currentClock().now() - s.age);
    store_->AddObject(v->MakeObject().get());
    kernel_->variable(s.name, v);
  }
  void shows(std::vector<ComPtr<_CDefinition>> defs) {
    container_->faces().refreshDefinitions(std::move(defs));
  }
  std::size_t collections() const {
    std::size_t n = 0;
    for (const auto& c : container_->faces().calls()) n += c == "CollectRefreshData";
    return n;
  }

  ComPtr<IDDWorkerDB> store_ = plat::query<IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<testing_support::ScriptedKernel> kernel_ =
      plat::makeObject<testing_support::ScriptedKernel>();
  ComPtr<ControlDouble> container_;
};

TEST_F(Refresh, ReadsValidUnavailableDeviceVariablesOldestFirst) {
  add({"fresh", 1});
  add({"old", 3});
  add({"older_too", 3});
  add({"local", 5, true, false, true});
  add({"invalid", 5, false});
  add({"done", 5, true, true});
  shows({def("fresh"), def("local"), def("old"), def("invalid"), def("done"),
         def("cmd", ddoKCommandDef), def("older_too"), def("unknown")});
  plat::pumpMessagesFor(250);
  EXPECT_EQ(kernel_->reads(), (Lines{"old", "older_too", "fresh"}));
  EXPECT_EQ(GuiManagerProbe::PendingReads(*gui_)->Count(), 0);
  EXPECT_EQ(traces(),
            (Lines{"2: m_tmrAsynchronizer_TimerEvent: Start CollectRefreshData",
                   "2: m_tmrAsynchronizer_TimerEvent: Finished CollectRefreshData Count(8)"}));
}

TEST_F(Refresh, ContainersAreAskedAtMostOncePerSecondAndOnlyWhenNothingIsPending) {
  add({"level", 1});
  shows({def("level")});
  plat::pumpMessagesFor(200);
  EXPECT_EQ(collections(), 1u);
  plat::pumpMessagesFor(800);
  EXPECT_EQ(collections(), 1u);
  plat::pumpMessagesFor(200);
  EXPECT_EQ(collections(), 2u);
  EXPECT_EQ(kernel_->reads(), (Lines{"level", "level"}));

  // No control: a tick writes no trace and signals nothing.
  gui_->UnregisterCtrl(nullptr);
  tracer_->clear();
  plat::pumpMessagesFor(2000);
  EXPECT_TRUE(traces().empty());
}

// A variable whose availability ran out by the clock is read; the choice looks at the stored
// variables without storing anything, so the database still holds each as it was set (what a save
// writes of it).
TEST_F(Refresh, AnAvailabilityThatRanOutIsReadAndLeftStoredAsItWasSet) {
  struct Case {
    const char* name;
    std::int32_t availabilitySeconds;
    double ageSeconds;
  };
  const Case cases[] = {{"ran_out", 5, 6}, {"within_time", 5, 4}, {"never_runs_out", -1, 1000}};
  std::vector<ComPtr<_CVariable>> stored;
  std::vector<ComPtr<_CDefinition>> shown;
  for (const Case& c : cases) {
    auto v = variable(c.name, plat::Variant(1.0));
    store_->AddObject(v->MakeObject().get());
    // The store gives every variable it takes its own times: these come after.
    v->Availability(c.availabilitySeconds);
    v->Available(true);
    v->LastSetTime(plat::currentClock().now() - c.ageSeconds / 86400);
    kernel_->variable(c.name, v);
    stored.push_back(v);
    shown.push_back(def(c.name));
  }
  shows(shown);
  plat::pumpMessagesFor(250);
  EXPECT_EQ(kernel_->reads(), (Lines{"ran_out"}));
  for (const ComPtr<_CVariable>& v : stored) EXPECT_TRUE(v->GetAvailablePlain());
}

TEST_F(Refresh, AVariableSetLaterThanNowWaitsForTheClockToPassIt) {
  add({"future", -1.0 / 86400});  // set one second from now
  shows({def("future")});
  plat::pumpMessagesFor(400);
  EXPECT_TRUE(kernel_->reads().empty());
  EXPECT_EQ(GuiManagerProbe::PendingReads(*gui_)->Count(), 1);
  plat::pumpMessagesFor(700);
  EXPECT_EQ(kernel_->reads(), (Lines{"future"}));
}

TEST_F(Refresh, NothingIsReadWhileLockedOrWithoutAModel) {
  add({"level", 1});
  shows({def("level")});
  const std::int32_t lock = gui_->SetUILock();
  plat::pumpMessagesFor(1200);
  gui_->TimerEvent();  // a tick that comes all the same collects, but its signal reads nothing
  plat::pumpMessagesFor(10);
  EXPECT_TRUE(kernel_->reads().empty());
  gui_->ReleaseUILock(lock);
  plat::pumpMessagesFor(200);
  EXPECT_EQ(kernel_->reads(), (Lines{"level"}));
  gui_->ComponentModel(nullptr);
  EXPECT_FALSE(refreshTicks(*gui_));
  gui_->SignalEvent(plat::Variant(1));
  EXPECT_EQ(kernel_->reads().size(), 1u);
}

TEST_F(Refresh, ContainersOfThisOrAnotherModuleAddWhatTheyShowAndObserve) {
  shows({def("level"), def("cmd", ddoKCommandDef)});
  container_->faces().observedDefinitions({def("trend")});
  gui_->ObservedDataChangeEvent();
  gui_->TimerEvent();
  EXPECT_EQ(GuiManagerProbe::PendingReads(*gui_)->Count(), 3)
      << "same module and thread: shared as they are";

  // Another module's container hands copies; what it shows and observes arrives all the same.
  auto foreign = plat::makeObject<ControlDouble>(kGuiCont2);
  foreign->faces().thread(static_cast<std::int32_t>(plat::GetCurrentThreadId()), 1);
  foreign->faces().refreshDefinitions({def("level"), def("cmd", ddoKCommandDef)});
  foreign->faces().observedDefinitions({def("trend"), def("level")});
  gui_->UnregisterCtrl(nullptr);
  gui_->RegisterCtrl(static_cast<IDDDTMGUI*>(foreign.get()));
  gui_->ObservedDataChangeEvent();
  EXPECT_EQ(GuiManagerProbe::PendingReads(*gui_)->Count(), 0);
  clock_->advance(1000);
  gui_->TimerEvent();
  Lines names;
  for (std::int32_t i = 1; i <= GuiManagerProbe::PendingReads(*gui_)->Count(); ++i)
    names.push_back(GuiManagerProbe::PendingReads(*gui_)->Item(i)->Name() + " " +
                    std::to_string(GuiManagerProbe::PendingReads(*gui_)->Item(i)->Kind()));
  EXPECT_EQ(names, (Lines{"cmd 1", "trend 0", "level 0"})) << "each once";
}

// ---- the asynchronous read through the library's kernel ----------------------------------------

class AsyncRefresh : public GuiManagerTest, public kernel_tests::KernelModel {
 protected:
  static void SetUpTestSuite() {
    GuiManagerTest::SetUpTestSuite();
    driver_ = new testing_support::RegisteredServers({"VXRHCRVTestDriver"});
  }
  static void TearDownTestSuite() {
    delete driver_;
    driver_ = nullptr;
    GuiManagerTest::TearDownTestSuite();
  }
  AsyncRefresh() {
    initializeDB();
    comm->completeSynchronously(false);
    KernelModel::model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    KernelModel::model->gui(gui_);
    shown_ = plat::makeObject<ControlDouble>(kGuiCont2);
    gui_->RegisterCtrl(static_cast<IDDDTMGUI*>(shown_.get()));
    shown_->faces().refreshDefinitions({def("tag"), def("manufacturer_id")});
  }
  ~AsyncRefresh() override { KernelModel::model->gui(nullptr); }
  std::vector<std::string> exchanges() const {
    std::vector<std::string> out;
    for (const auto& c : comm->calls())
      if (c.member == "AsyncExecuteCommand") out.push_back(std::to_string(c.command));
    return out;
  }
  std::size_t progressSignals() const {
    std::size_t n = 0;
    for (const auto& c : shown_->calls()) n += c == "LifeSignal 2";
    return n;
  }

  ComPtr<ControlDouble> shown_;
  static inline testing_support::RegisteredServers* driver_ = nullptr;
};

TEST_F(AsyncRefresh, TheNextReadStartsOnlyAfterTheLifeSignalOfTheCurrentOne) {
  gui_->TimerEvent();
  gui_->SignalEvent(plat::Variant(1));
  ASSERT_TRUE(GuiManagerProbe::CurrentTransaction(*gui_));
  EXPECT_EQ(exchanges(), (Lines{"13"}));

  // While it runs: progress to the container at every tick, no new read on a signal.
  clock_->advance(200);
  gui_->TimerEvent();
  clock_->advance(200);
  gui_->TimerEvent();
  EXPECT_EQ(progressSignals(), 2u);
  gui_->SignalEvent(plat::Variant(1));
  auto other = create<_CTransactionDef>();
  gui_->LifeSignal(glsAsyncCommunicationFinished, plat::Variant(ComPtr<plat::Unknown>(other)));
  gui_->LifeSignal(glsAsyncCommunicationFinished, plat::Variant("not a transaction"));
  gui_->SignalEvent(plat::Variant(1));
  EXPECT_EQ(exchanges(), (Lines{"13"}));

  // ObservedDataChangeEvent during the read empties the set but does not end the read.
  db->SetVariableAvailable(def("tag").get(), true);
  ComPtr<plat::Unknown> current(GuiManagerProbe::CurrentTransaction(*gui_));
  gui_->LifeSignal(glsAsyncCommunicationFinished, plat::Variant(current));
  EXPECT_FALSE(GuiManagerProbe::CurrentTransaction(*gui_));
  gui_->SignalEvent(plat::Variant(1));
  EXPECT_EQ(exchanges(), (Lines{"13", "0"})) << "the read one is available now";
  gui_->ObservedDataChangeEvent();
  EXPECT_EQ(GuiManagerProbe::PendingReads(*gui_)->Count(), 0);
  EXPECT_TRUE(GuiManagerProbe::CurrentTransaction(*gui_));
}

// Without a channel, or in emulation, the communication ends a read before its start returns:
// its life signal comes first, and the refresh goes on to the next read at once.
TEST_F(AsyncRefresh, AReadThatEndsInsideItsStartLeavesNothingToWaitFor) {
  comm->Emulate(true);
  gui_->TimerEvent();
  gui_->SignalEvent(plat::Variant(1));
  EXPECT_EQ(exchanges(), (Lines{"13"}));
  EXPECT_FALSE(GuiManagerProbe::CurrentTransaction(*gui_)) << "its end came with its start";
  db->SetVariableAvailable(def("tag").get(), true);
  gui_->SignalEvent(plat::Variant(1));
  EXPECT_EQ(exchanges(), (Lines{"13", "0"})) << "the next read started";
  // A read that runs on keeps the cycle waiting for its own end as before.
  comm->Emulate(false);
  db->SetVariableAvailable(def("manufacturer_id").get(), false);
  gui_->SignalEvent(plat::Variant(1));
  EXPECT_TRUE(GuiManagerProbe::CurrentTransaction(*gui_));
}

}  // namespace
}  // namespace gui_manager_tests
