// The GUI manager: registration, the guarded pass-on to controls, throttled life signals,
// user messages, UI locks across the managers of a thread, and the show and hide filters.
#include "stdlib/infra/trace_object.h"
#include "stdlib/jobs/tests/gui_manager_fixture.h"
#include "stdlib/kernel/class_factory.h"
#include "testing/heap_blocks.h"
#include "testing/registry_values.h"

namespace gui_manager_tests {
namespace {

using testing_support::kGuiCont2;
using testing_support::kGuiContainer;

// ---- registration ------------------------------------------------------------------------------

TEST_F(GuiManagerTest, RegisteringTwiceKeepsOneRecordAndSetsLanguageAndLockAgain) {
  gui_->LanguageID("de");
  auto c = control(kGuiContainer);
  const std::int32_t lock = gui_->SetUILock();
  c->clear();
  gui_->RegisterCtrl(static_cast<IDDDTMGUI*>(c.get()));
  EXPECT_EQ(c->calls(), (Lines{"LanguageID de"}));
  EXPECT_EQ(c->faces().calls(), (Lines{"LockControls True"}));
  c->clear();
  gui_->LifeSignal(glsCalculationInProgress, {});
  EXPECT_EQ(c->calls(), (Lines{"LifeSignal 1"})) << "one record only";
  gui_->ReleaseUILock(lock);
}

TEST_F(GuiManagerTest, UnregisteringNothingRemovesAllAndKeepsTheActiveControl) {
  auto a = control(), b = control();
  gui_->ActiveControl(a.get());
  gui_->UnregisterCtrl(nullptr);
  gui_->LifeSignal(glsCalculationInProgress, {});
  EXPECT_TRUE(a->calls().empty());
  EXPECT_TRUE(b->calls().empty());
  EXPECT_EQ(gui_->ActiveControl().get(), static_cast<IDDDTMGUI*>(a.get()));

  // Unregistering the active control itself clears it.
  gui_->RegisterCtrl(static_cast<IDDDTMGUI*>(a.get()));
  gui_->UnregisterCtrl(static_cast<IDDDTMGUI*>(a.get()));
  EXPECT_FALSE(gui_->ActiveControl());
}

TEST_F(GuiManagerTest, AnObjectWithoutTheControlFaceIsNotRegistered) {
  auto faceless = plat::makeObject<testing_support::RecordingGuiControl>(kGuiContainer);
  gui_->RegisterCtrl(static_cast<VXRHCRVH__000Vav::IGuiContainer*>(faceless.get()));
  gui_->SetUILock();
  EXPECT_TRUE(faceless->calls().empty());
}

// ---- guarded calls -----------------------------------------------------------------------------

TEST_F(GuiManagerTest, WithTheErrorHandlerAFailingControlIsTracedAndSkipped) {
  attach();  // the driver's key has no "UseErrorHandler": guarded
  auto first = control(), second = control();
  first->failOn("LifeSignal");
  gui_->LifeSignal(glsCalculationInProgress, {});
  EXPECT_EQ(second->calls(), (Lines{"LifeSignal 1"}));
  EXPECT_EQ(errorTraces(),
            (Lines{"IDDDTMGUI_LifeSignal: Control forces an error\r\nControl:5=it fails"}));
}

TEST_F(GuiManagerTest, WithoutTheErrorHandlerTheFirstFailingControlStopsThePass) {
  struct Case {
    const char* name;
    bool withModel;
    std::uint32_t setting;
  } cases[] = {{"no model yet", false, 0}, {"UseErrorHandler 0", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::setDword(*library().subKey(kDriverKey), "UseErrorHandler", c.setting);
    if (c.withModel) attach();
    auto first = control(), second = control();
    first->failOn("LifeSignal");
    EXPECT_THROW(gui_->LifeSignal(glsCalculationInProgress, {}), plat::ComError);
    EXPECT_TRUE(second->calls().empty());
    EXPECT_TRUE(errorTraces().empty());
    gui_->UnregisterCtrl(nullptr);
  }
}

// A trace object of the manager works on the call stack the manager holds when the object
// first traces, and passes texts on while the manager has a connection with an outside tracer
// (none while no connection is set).
TEST_F(GuiManagerTest, ATraceObjectTracesIntoTheStackTheManagerHoldsWhenItFirstTraces) {
  using VXRHCRVH__000Vav::ITraceTextsPassedOn;
  auto passesOn = [](const ComPtr<IDDDebugTracer>& t) {
    return plat::query<ITraceTextsPassedOn>(t)->PassesTextsOn();
  };
  ComPtr<IDDDebugTracer> t = gui_->TraceObject();
  const std::shared_ptr<plat::Collection> before = gui_->StackInformation();
  auto replaced = std::make_shared<plat::Collection>();
  replaced->Add(plat::Variant("No Trace Info Available!"));
  gui_->StackInformation(replaced);
  t->AddStack("[ A");
  t->TraceStack("line");
  ASSERT_EQ(replaced->Count(), 2);
  EXPECT_EQ(replaced->Item(plat::Variant(2)).str(), "[ A\r\nline");
  EXPECT_EQ(before->Count(), 1);
  EXPECT_TRUE(passesOn(t));
  t->ReleaseStack("] A");
  EXPECT_EQ(replaced->Count(), 1);
  const ComPtr<VXRHCRVH__000Vav::_CExtTraceConn> connection = gui_->ExternalTracer();
  gui_->ExternalTracer(nullptr);
  EXPECT_FALSE(passesOn(gui_->TraceObject()));
  gui_->ExternalTracer(connection.get());  // set again: the manager terminates it
  EXPECT_TRUE(passesOn(gui_->TraceObject()));
}

TEST_F(GuiManagerTest, TheDriverKeyIsFoundBelowAFolderOfTheLibraryKey) {
  library().removeSubKey(kDriverKey);
  testing_support::setDword(library().createSubKey("Family").createSubKey(kDriverKey),
                            "UseErrorHandler", 0);
  attach();
  auto c = control();
  c->failOn("StopCurrentEditing");
  EXPECT_THROW(gui_->StopCurrentEditing(), plat::ComError);
}

TEST_F(GuiManagerTest, LifeSignalsReachAContainerAtMostOncePer100MsButCode3Always) {
  auto container = control(kGuiCont2), plain = control();
  const Lines once{"LifeSignal 2"};
  gui_->LifeSignal(glsCommunicationInProgress, {});
  EXPECT_EQ(container->calls(), once);
  clock_->advance(99);
  gui_->LifeSignal(glsCommunicationInProgress, {});
  gui_->LifeSignal(glsAsyncCommunicationFinished, {});
  EXPECT_EQ(container->calls(), (Lines{"LifeSignal 2", "LifeSignal 3"}));
  clock_->advance(1);
  gui_->LifeSignal(glsCommunicationInProgress, {});
  EXPECT_EQ(container->calls(), (Lines{"LifeSignal 2", "LifeSignal 3", "LifeSignal 2"}));
  EXPECT_EQ(plain->calls().size(), 4u) << "a control that is no container gets every signal";
}

// The frames that the thread's call stacks keep for their next frames go with the thread's last
// manager: a manager made on a thread without one, traced on five frames deep and released,
// gives back every block it took.
TEST_F(GuiManagerTest, TheThreadsLastManagerTakesTheCallStacksKeptFramesWithIt) {
  if (!testing_support::kHeapBlocksCounted)
    GTEST_SKIP() << "the heap's blocks are counted through the address sanitizer's hooks";
  const auto traceAndRelease = [] {
    ComPtr<CDDDTMGUI> gui = newManager();
    std::vector<ComPtr<IDDDebugTracer>> frames;
    for (int i = 0; i < 5; ++i) {
      frames.push_back(gui->TraceObject());
      frames.back()->AddStack("[ Frame " + std::to_string(i));
      frames.back()->TraceStack("> a line of the frame");
    }
    for (; !frames.empty(); frames.pop_back()) frames.back()->ReleaseStack("]");
  };
  gui_->ComponentModel(nullptr);
  gui_ = nullptr;
  traceAndRelease();  // what a first use of the thread's state takes
  plat::Collection::FreeKeptRoom();
  EXPECT_EQ(testing_support::heapBlocksKeptBy(traceAndRelease), 0);
  gui_ = newManager();
}

// ---- pass-on members ---------------------------------------------------------------------------

TEST_F(GuiManagerTest, ObjectValuesComeFromTheActiveControlFirstThenTheFirstThatHasOne) {
  auto a = control(), b = control(), active = control();
  EXPECT_TRUE(gui_->GetObjectValue(nullptr).isNull());
  b->objectValue(plat::Variant(2));
  EXPECT_EQ(gui_->GetObjectValue(nullptr).toI4(), 2);
  gui_->ActiveControl(active.get());
  active->objectValue(plat::Variant(7));
  EXPECT_EQ(gui_->GetObjectValue(nullptr).toI4(), 7);
}

TEST_F(GuiManagerTest, PrintingAsksThePrintersInOrderUntilOneHasPrinted) {
  plat::Variant result("untouched");
  EXPECT_FALSE(gui_->DoPrint("F", "BMP,640,480", result));
  EXPECT_EQ(result.toText(), "untouched");
  auto a = control(testing_support::kGuiPrint), b = control(testing_support::kGuiPrint),
       c = control(testing_support::kGuiPrint);
  b->faces().printAnswer(true, plat::Variant("picture"));
  EXPECT_TRUE(gui_->DoPrint("F", "BMP,640,480", result));
  EXPECT_EQ(result.toText(), "picture");
  EXPECT_EQ(a->faces().calls().size(), 1u);
  EXPECT_TRUE(c->faces().calls().empty());
}

// ---- user messages -----------------------------------------------------------------------------

TEST_F(GuiManagerTest, UserMessagesGoToTheMessageControlActiveControlOrAllControls) {
  gui_->LanguageID("de");
  auto registered1 = control(), registered2 = control();
  auto active = plat::makeObject<ControlDouble>();
  auto message = plat::makeObject<ControlDouble>();
  active->answer(BI_ABORT);
  message->answer(BI_RETRY);
  registered1->answer(BI_ABORT);
  auto ask = [&](std::int32_t id) {
    for (auto* c : {registered1.get(), registered2.get(), active.get(), message.get()}) c->clear();
    return gui_->ShowUserMessage(id, ddmiCritical, "Title|de|Titel", "Prompt|de|Frage", "", -1,
                                 nullptr);
  };
  const std::string inGerman = "16 Titel | Frage | ";
  const std::string asGiven = "16 Title|de|Titel | Prompt|de|Frage | ";

  EXPECT_EQ(ask(0), BI_SUCCESS) << "every registered control, answer 0";
  EXPECT_EQ(registered1->calls(), (Lines{"ShowUserMessage 0 " + inGerman}));
  EXPECT_EQ(registered2->calls(), (Lines{"ShowUserMessage 0 " + inGerman}));

  gui_->ActiveControl(active.get());
  EXPECT_EQ(ask(0), BI_ABORT);
  EXPECT_EQ(active->calls(), (Lines{"ShowUserMessage 0 " + asGiven}));
  EXPECT_TRUE(registered1->calls().empty());

  gui_->MessageControl(message.get());
  EXPECT_EQ(ask(-1), BI_RETRY) << "private dialogs are off";
  EXPECT_EQ(message->calls(), (Lines{"ShowUserMessage -1 " + inGerman}));
  EXPECT_TRUE(active->calls().empty());

  gui_->PrivateDialogsEnabled(true);
  EXPECT_EQ(ask(-1), BI_ABORT);
  EXPECT_EQ(active->calls(), (Lines{"ShowUserMessage -1 " + asGiven}));
  EXPECT_TRUE(message->calls().empty());
  EXPECT_EQ(ask(0), BI_RETRY) << "only DisplayId -1 asks the active control";

  active->failOn("ShowUserMessage");
  EXPECT_EQ(ask(-1), BI_RETRY) << "the message control stands in";
  EXPECT_EQ(message->calls().size(), 1u);
}

TEST_F(GuiManagerTest, AFailingUserMessageIsTracedAndAnswers0) {
  auto message = plat::makeObject<ControlDouble>();
  message->failOn("ShowUserMessage");
  message->answer(BI_ABORT);
  gui_->MessageControl(message.get());
  std::int32_t id = 0;
  EXPECT_EQ(gui_->ShowUserMessage(id, ddmiCritical, "T", "P", "", -1, nullptr), BI_SUCCESS);
  EXPECT_EQ(errorTraces(),
            (Lines{"IDDDTMGUI_ShowUserMessage forced an error: \r\nControl:5=it fails"}));
}

TEST_F(GuiManagerTest, HidingAMessageReachesTheMessageControlUnlessItsIdIsMinus1) {
  auto message = plat::makeObject<ControlDouble>();
  auto c = control();
  gui_->MessageControl(message.get());
  gui_->HideUserMessage(-1);
  gui_->HideUserMessage(4);
  EXPECT_EQ(message->calls(), (Lines{"HideUserMessage 4"}));
  EXPECT_EQ(c->calls(), (Lines{"HideUserMessage -1", "HideUserMessage 4"}));
}

// ---- UI locks ----------------------------------------------------------------------------------

// A second manager of the thread with a model of its own; it gives the model up when it goes.
struct OtherManager {
  OtherManager() {
    model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    gui->ComponentModel(model.get());
  }
  ~OtherManager() { gui->ComponentModel(nullptr); }
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<CDDDTMGUI> gui = plat::makeObject<CDDDTMGUI>();
};

TEST(GuiManagerFactory, ComponentModelsGetTheLibrarysManager) {
  ComPtr<VXRHartComps::IDDDTMGUI> first = VXRHCRVH__000Vav::ClassFactory::newGuiManager();
  ComPtr<VXRHartComps::IDDDTMGUI> second = VXRHCRVH__000Vav::ClassFactory::newGuiManager();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_NE(dynamic_cast<CDDDTMGUI*>(first.get()), nullptr);
}

TEST_F(GuiManagerTest, LocksTakeTheSmallestFreeIdentifierAndLockContainersOnce) {
  attach();
  auto container = control(kGuiContainer);
  EXPECT_TRUE(refreshTicks(*gui_));
  EXPECT_EQ(gui_->SetUILock(), 1);
  EXPECT_FALSE(refreshTicks(*gui_));
  EXPECT_EQ(gui_->SetUILock(), 2);
  gui_->ReleaseUILock(1);
  EXPECT_TRUE(gui_->IsUILocked());
  EXPECT_FALSE(refreshTicks(*gui_));
  EXPECT_EQ(gui_->SetUILock(), 1) << "a freed identifier is taken again";
  gui_->ReleaseUILock(1);
  gui_->ReleaseUILock(7);  // not held: nothing
  EXPECT_EQ(container->faces().calls(), (Lines{"LockControls True"}));
  gui_->ReleaseUILock(2);
  EXPECT_FALSE(gui_->IsUILocked());
  EXPECT_TRUE(refreshTicks(*gui_));
  EXPECT_EQ(container->faces().calls(), (Lines{"LockControls True", "LockControls False"}));
}

TEST_F(GuiManagerTest, ALockOnOneManagerLocksTheOtherUntilReleased) {
  attach();
  OtherManager o;
  auto& other = o.gui;
  auto otherContainer = plat::makeObject<ControlDouble>(kGuiContainer);
  other->RegisterCtrl(static_cast<IDDDTMGUI*>(otherContainer.get()));

  const std::int32_t id = gui_->SetUILock();
  EXPECT_TRUE(other->IsUILocked());
  EXPECT_FALSE(refreshTicks(*other));
  const std::int32_t otherId = other->SetUILock();
  gui_->ReleaseUILock(id);
  EXPECT_TRUE(other->IsUILocked()) << "its own lock stays";
  EXPECT_TRUE(gui_->IsUILocked()) << "which it passed on";
  other->ReleaseUILock(otherId);
  EXPECT_FALSE(other->IsUILocked());
  EXPECT_FALSE(gui_->IsUILocked());
  EXPECT_EQ(otherContainer->faces().calls(), (Lines{"LockControls True", "LockControls False"}));
}

TEST_F(GuiManagerTest, AManagerWhoseModelIsSetTwiceLeavesTheListWhenItIsCleared) {
  attach();
  OtherManager o;
  auto& other = o.gui;
  other->ComponentModel(o.model.get());
  other->ComponentModel(nullptr);
  const std::int32_t id = gui_->SetUILock();
  EXPECT_FALSE(other->IsUILocked()) << "a manager without a model is not locked by others";
  gui_->ReleaseUILock(id);
}

TEST_F(GuiManagerTest, ClearingTheModelReleasesTheLocksItHoldsOnOthers) {
  attach();
  OtherManager o;
  auto& other = o.gui;
  gui_->SetUILock();
  ASSERT_TRUE(other->IsUILocked());
  gui_->ComponentModel(nullptr);
  EXPECT_FALSE(other->IsUILocked());
  EXPECT_TRUE(gui_->IsUILocked()) << "its own lock stays until released";
  EXPECT_FALSE(refreshTicks(*gui_));
}

TEST_F(GuiManagerTest, StopEditingReachesTheControlsOfEveryManagerOnce) {
  attach();
  OtherManager o;
  auto& other = o.gui;
  auto mine = control();
  auto theirs = plat::makeObject<ControlDouble>();
  other->RegisterCtrl(static_cast<IDDDTMGUI*>(theirs.get()));
  theirs->clear();
  gui_->StopCurrentEditing();
  EXPECT_EQ(mine->calls(), (Lines{"StopCurrentEditing"}));
  EXPECT_EQ(theirs->calls(), (Lines{"StopCurrentEditing"}));
}

// ---- showing and hiding ------------------------------------------------------------------------

TEST_F(GuiManagerTest, TheHostVariableFilterPassesOnlyHostVariablesWhileUpdatesAreLocked) {
  testing_support::setDword(library(), "EnableHostVariableFilter", 1);
  attach();
  auto c = control();
  auto online = variable("__VXR__DTMOnlineState", plat::Variant(3));
  auto level = variable("level", plat::Variant(1.5));
  gui_->ShowObject(level->MakeObject().get());
  gui_->LockUpdate(true);
  gui_->ShowObject(online->MakeObject().get());
  gui_->ShowObject(level->MakeObject().get());
  gui_->HideObject(level->MakeObject().get());
  gui_->LockUpdate(false);
  gui_->HideObject(level->MakeObject().get());
  EXPECT_EQ(c->calls(),
            (Lines{"ShowObject level", "ShowObject __VXR__DTMOnlineState", "HideObject level"}));
}

TEST_F(GuiManagerTest, TheChangeFilterPassesAVariableOnceUntilItChanges) {
  attach();
  auto container = control(kGuiCont2), plain = control();
  auto v = variable("level", plat::Variant(1.5));
  auto show = [&](const ComPtr<_CObject>& o) { gui_->ShowObject(o.get()); };
  show(v->MakeObject());
  show(v->MakeObject());
  show(commandObject("cmd_3"));
  show(commandObject("cmd_3"));
  v->Value(plat::Variant(2.5));
  show(v->MakeObject());
  EXPECT_EQ(container->calls(), (Lines{"ShowObject level", "ShowObject cmd_3", "ShowObject cmd_3",
                                       "ShowObject level"}));
  EXPECT_EQ(plain->calls().size(), 5u) << "a control that is no container gets everything";

  // With the filter off, every container gets every object.
  testing_support::setDword(library(), "FilterDDObjectsForGUI", 0);
  attach();
  container->clear();
  show(v->MakeObject());
  EXPECT_EQ(container->calls(), (Lines{"ShowObject level"}));
}

}  // namespace
}  // namespace gui_manager_tests
