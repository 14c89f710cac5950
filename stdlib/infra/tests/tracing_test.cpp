// Tracing of DD evaluation: the call stack kept in the GUI manager by trace objects, frames of
// abandoned evaluations folded into their callers, and the connection to an outside tracer
// named in the registry, filtered by level and ended by Terminate.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/com/classes.h"
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/infra/tests/trace_object_probe.h"
#include "stdlib/infra/trace_object.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/registered_servers.h"

namespace VXRHCRVH__000Vav {
namespace {

using testing_support::ComponentContainerDouble;
using testing_support::RecordingTracer;
using testing_support::ScriptedGuiManager;
using Lines = std::vector<std::string>;

constexpr const char* kNoTrace = "No Trace Info Available!";

class CallStack : public ::testing::Test {
 protected:
  CallStack() { model_->gui(gui_); }

  plat::ComPtr<CTraceObj> trace(bool withTracer = true) {
    auto t = plat::makeObject<CTraceObj>();
    t->MainGuiClass(gui_.get());
    if (withTracer) t->ExternalTracer(static_cast<IDDExternalTracer*>(recorder_.get()));
    return t;
  }
  Lines stack() const {
    Lines out;
    for (const plat::Variant& v : gui_->StackInformation()->Items()) out.push_back(v.str());
    return out;
  }
  Lines external() const { return recorder_->lines(); }

  plat::ComPtr<ScriptedGuiManager> gui_ = plat::makeObject<ScriptedGuiManager>();
  plat::ComPtr<ComponentContainerDouble> model_ = plat::makeObject<ComponentContainerDouble>();
  plat::ComPtr<RecordingTracer> recorder_ = plat::makeObject<RecordingTracer>();
};

TEST_F(CallStack, FramesRunFromTheOutermostCallAndCollectTheirLines) {
  auto outer = trace();
  outer->AddStack("[ ReadVariable");
  outer->AddStack("[ ignored");
  outer->TraceStack("> Def: tag");
  {
    auto inner = trace();
    inner->AddStack("[ ExecuteCommand");
    inner->TraceStack("<Result: 0");
    inner->TraceStack("");
    EXPECT_EQ(VXRHCRVH__000Vav::TraceObjectProbe::StackPosition(*inner), 3);
    EXPECT_EQ(stack(),
              (Lines{kNoTrace, "[ ReadVariable\r\n> Def: tag", "[ ExecuteCommand\r\n<Result: 0"}));
    EXPECT_EQ(
        outer->GetStackInformation(),
        "\r\nNo Trace Info Available!\r\n[ ReadVariable\r\n> Def: tag\r\n[ ExecuteCommand\r\n<Result: 0");
    inner->ReleaseStack("] ExecuteCommand: Exit(0)");
    EXPECT_EQ(VXRHCRVH__000Vav::TraceObjectProbe::StackPosition(*inner), 0);
  }
  outer->ReleaseStack("] ReadVariable: Exit(0)");
  EXPECT_EQ(stack(), (Lines{kNoTrace}));
  EXPECT_EQ(external(),
            (Lines{"ext AddStack 1: [ ReadVariable", "ext TraceStack 1: > Def: tag",
                   "ext AddStack 2: [ ExecuteCommand", "ext TraceStack 2: <Result: 0",
                   "ext TraceStackBreak 2: ", "ext ReleaseStack 2: ] ExecuteCommand: Exit(0)",
                   "ext TraceStackBreak 2: ", "ext ReleaseStack 1: ] ReadVariable: Exit(0)",
                   "ext TraceStackBreak 1: "}));
}

TEST_F(CallStack, AbandonedFramesFoldIntoTheirCallersEntry) {
  struct Case {
    const char* name;
    std::vector<int> released;  // frames (1 = outermost) released before the objects go
    int keep;                   // frames 1..keep are still held when the check is made
    Lines expected;
  };
  const Case cases[] = {
      {"all three abandoned", {}, 0, {"\r\n[ A\r\n[ B\r\n[ C"}},
      {"innermost abandoned, callers alive", {}, 2, {kNoTrace, "[ A", "[ B\r\n[ C"}},
      {"two inner abandoned, outer alive", {}, 1, {kNoTrace, "[ A\r\n[ B\r\n[ C"}},
      {"middle released, so nothing to fold", {2}, 0, {"\r\n[ A"}},
      {"outer released first removes all", {1}, 0, {kNoTrace}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gui_->StackInformation()->Clear();
    gui_->StackInformation()->Add(plat::Variant(kNoTrace));
    std::vector<plat::ComPtr<CTraceObj>> objects;
    for (const char* text : {"[ A", "[ B", "[ C"}) {
      objects.push_back(trace());
      objects.back()->AddStack(text);
    }
    for (int r : c.released) objects[r - 1]->ReleaseStack("]");
    // Inner objects go first, as the calls unwind.
    while (static_cast<int>(objects.size()) > c.keep) objects.pop_back();
    EXPECT_EQ(stack(), c.expected);
    objects.clear();
  }
}

// A fold joins the caller's entry and the abandoned frame as texts into one entry at the end
// of the stack, without a key, whatever the caller's entry was; a copy of the entry read before
// keeps the text it had.
TEST_F(CallStack, AFoldJoinsTheCallersEntryAsTextWithoutItsKey) {
  struct Case {
    const char* name;
    plat::Variant caller;
    const char* key;  // the caller's entry's key, "" for none
    std::string joined;
  };
  const Case cases[] = {
      {"a text", plat::Variant("[ A"), "", "[ A\r\n[ B"},
      {"a text with a key", plat::Variant("[ A"), "frame", "[ A\r\n[ B"},
      {"a number", plat::Variant(std::int32_t(7)), "", "7\r\n[ B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Collection& st = *gui_->StackInformation();
    st.Clear();
    st.Add(plat::Variant(kNoTrace));
    if (*c.key)
      st.Add(c.caller, plat::Variant(c.key));
    else
      st.Add(c.caller);
    const plat::Variant before = st.ItemAt(2);
    trace()->AddStack("[ B");
    ASSERT_EQ(st.Count(), 2);
    EXPECT_EQ(st.ItemAt(2).toText(), c.joined);
    EXPECT_EQ(st.KeyAt(2), "");
    EXPECT_FALSE(st.Contains("frame"));
    EXPECT_EQ(before.toText(), c.caller.toText()) << "a copy read before keeps its text";
  }
}

TEST_F(CallStack, AFoldReplacesTheRemainsOfTheLastAbandonedEvaluation) {
  trace()->AddStack("[ First");
  EXPECT_EQ(stack(), (Lines{"\r\n[ First"}));
  trace()->AddStack("[ Second");
  EXPECT_EQ(stack(), (Lines{"\r\n[ Second"}));
  recorder_->clear();
  EXPECT_EQ(external(), Lines{}) << "the tracer is not told of a fold";
}

TEST_F(CallStack, ObjectsWithoutAFrameChangeNothing) {
  auto t = trace();
  t->TraceStack("line");
  t->TraceStack("");
  t->ReleaseStack("] x");
  EXPECT_EQ(stack(), (Lines{kNoTrace}));
  EXPECT_EQ(external(), Lines{});

  // Released by an outer frame: the deeper object finds nothing left to remove.
  auto outer = trace();
  auto inner = trace();
  outer->AddStack("[ A");
  inner->AddStack("[ B");
  outer->ReleaseStack("] A");
  recorder_->clear();
  inner->ReleaseStack("] B");
  EXPECT_EQ(stack(), (Lines{kNoTrace}));
  EXPECT_EQ(external(), (Lines{"ext ReleaseStack 2: ] B", "ext TraceStackBreak 2: "}));
}

TEST_F(CallStack, TraceTextsReachTheTracerWhateverTheLevelThenABreak) {
  auto t = trace();
  std::int32_t level = 0;
  t->SetTraceInfoLevel(level);
  EXPECT_EQ(t->TraceInfoLevel(), 0);
  t->TraceText(5, "deep text");
  t->TraceText(-1, "error text");
  EXPECT_EQ(external(), (Lines{"ext TraceText 5: deep text", "ext TraceBreak: ",
                               "ext TraceText -1: error text", "ext TraceBreak: "}));
  EXPECT_EQ(stack(), (Lines{kNoTrace}));

  // Without a component model the worker database cannot be found: no break, no failure.
  gui_->ComponentModel(nullptr);
  recorder_->clear();
  auto u = trace();
  u->AddStack("[ A");
  u->TraceStack("");
  u->TraceText(1, "t");
  EXPECT_EQ(external(), (Lines{"ext AddStack 1: [ A", "ext TraceText 1: t"}));
}

TEST_F(CallStack, WithoutAnExternalTracerTheStackIsStillKept) {
  auto t = trace(false);
  EXPECT_EQ(t->TraceInfoLevel(), 1);
  t->AddStack("[ A");
  t->TraceStack("line");
  t->TraceText(1, "nowhere");
  EXPECT_EQ(stack(), (Lines{kNoTrace, "[ A\r\nline"}));
  EXPECT_EQ(t->GetStackInformation(), "\r\nNo Trace Info Available!\r\n[ A\r\nline");
}

TEST_F(CallStack, OnlyATraceObjectWithAnExternalTracerPassesItsTextsOn) {
  // A caller leaves out the costly line texts of an object that passes none on.
  EXPECT_FALSE(plat::query<ITraceTextsPassedOn>(trace(false))->PassesTextsOn());
  EXPECT_TRUE(plat::query<ITraceTextsPassedOn>(trace())->PassesTextsOn());
}

// A caller leaves out the lines, empty stack lines and exit texts of a trace object that passes
// nothing on and says it ignores them: the stack it keeps is the same, frame by frame, with or
// without them.
TEST_F(CallStack, ATraceObjectThatPassesNothingOnKeepsTheSameStackWithoutItsLines) {
  auto run = [&](bool withTexts) {
    gui_->StackInformation()->Clear();
    gui_->StackInformation()->Add(plat::Variant(kNoTrace));
    std::vector<Lines> seen;
    auto outer = trace(false);
    outer->AddStack("[ A");
    outer->TraceStack("> Def: a");
    if (withTexts) {
      outer->TraceStack("");
      outer->TraceText(1, "A line");
    }
    {
      auto inner = trace(false);
      inner->AddStack("[ B");
      if (withTexts) inner->TraceText(2, "B line");
      seen.push_back(stack());
      inner->ReleaseStack(withTexts ? "] B: Exit(1)" : "");
    }
    seen.push_back(stack());
    outer->ReleaseStack(withTexts ? "] A: Exit(3)" : "");
    seen.push_back(stack());
    return seen;
  };
  EXPECT_TRUE(plat::query<ITraceTextsPassedOn>(trace(false))->IgnoresWhatItPassesNotOn());
  const std::vector<Lines> expected = {
      {kNoTrace, "[ A\r\n> Def: a", "[ B"}, {kNoTrace, "[ A\r\n> Def: a"}, {kNoTrace}};
  EXPECT_EQ(run(true), expected);
  EXPECT_EQ(run(false), expected);
  EXPECT_TRUE(external().empty());
  // A tracer that records what it is handed is handed everything.
  EXPECT_FALSE(plat::query<ITraceTextsPassedOn>(recorder_)->IgnoresWhatItPassesNotOn());
}

// A caller opens a frame with its first line in one text only where the object says that leaves
// what the opening and the line apart would: the same stack, frame by frame, and nothing else.
TEST_F(CallStack, AnOpeningWithItsFirstLineIsOneTextOnlyWhereTheStackEndsTheSame) {
  auto run = [&](bool joined) {
    gui_->StackInformation()->Clear();
    gui_->StackInformation()->Add(plat::Variant(kNoTrace));
    std::vector<Lines> seen;
    auto outer = trace(false);
    if (joined) {
      EXPECT_TRUE(plat::query<ITraceTextsPassedOn>(outer)->OpensFrameWithLine());
      outer->AddStack("[ A\r\n> Def: a");
    } else {
      outer->AddStack("[ A");
      outer->TraceStack("> Def: a");
    }
    outer->TraceStack("<Result: 1");
    {
      auto inner = trace(false);
      inner->AddStack("[ B");
      inner->TraceStack("> Def: b");
      seen.push_back(stack());
      inner->ReleaseStack("");
    }
    seen.push_back(stack());
    {
      // Abandoned: its frame folds into the caller's.
      auto inner = trace(false);
      inner->AddStack(joined ? "[ C\r\n> Def: c" : "[ C");
      if (!joined) inner->TraceStack("> Def: c");
    }
    seen.push_back(stack());
    outer->ReleaseStack("");
    seen.push_back(stack());
    return seen;
  };
  const std::vector<Lines> expected = {
      {kNoTrace, "[ A\r\n> Def: a\r\n<Result: 1", "[ B\r\n> Def: b"},
      {kNoTrace, "[ A\r\n> Def: a\r\n<Result: 1"},
      {kNoTrace, "[ A\r\n> Def: a\r\n<Result: 1\r\n[ C\r\n> Def: c"},
      {kNoTrace}};
  EXPECT_EQ(run(false), expected);
  EXPECT_EQ(run(true), expected);
  EXPECT_TRUE(external().empty());

  // Not once it owns a frame (a second opening is ignored, a line joins the frame), nor where it
  // passes its texts on (the tracer is handed the opening and the line apart), nor for a tracer
  // that records what it is handed.
  auto owner = trace(false);
  owner->AddStack("[ A");
  EXPECT_FALSE(plat::query<ITraceTextsPassedOn>(owner)->OpensFrameWithLine());
  EXPECT_FALSE(plat::query<ITraceTextsPassedOn>(trace())->OpensFrameWithLine());
  EXPECT_FALSE(plat::query<ITraceTextsPassedOn>(recorder_)->OpensFrameWithLine());
}

// A trace object is one object whatever it is asked as: each interface it offers answers the
// same identity with a reference of its own, and one it does not offer is refused.
TEST_F(CallStack, ATraceObjectAnswersEachOfItsInterfacesAsOneObject) {
  auto t = trace(false);
  const plat::Iid offered[] = {plat::Unknown::iid, _CTraceObj::iid,
                               VXRHartComps::IDDDebugTracer::iid, ITraceTextsPassedOn::iid};
  for (const plat::Iid& iid : offered) {
    void* out = nullptr;
    ASSERT_EQ(t->QueryInterface(iid, &out), plat::S_OK);
    ASSERT_NE(out, nullptr);
    auto* asked = static_cast<plat::Unknown*>(out);
    EXPECT_EQ(plat::query<plat::Unknown>(asked).get(), plat::query<plat::Unknown>(t.get()).get());
    asked->Release();
  }
  EXPECT_EQ(static_cast<ITraceTextsPassedOn*>(plat::query<ITraceTextsPassedOn>(t).get()),
            static_cast<ITraceTextsPassedOn*>(t.get()));
  void* out = &out;
  EXPECT_EQ(t->QueryInterface(IGuiStackInformation::iid, &out), plat::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(t->QueryInterface(ITraceTextsPassedOn::iid, nullptr), plat::E_POINTER);
}

// The storage a thread keeps of its released trace objects goes when the thread ends (the leak
// check of the test build sees any it left); trace objects made after on this thread work as
// before.
TEST_F(CallStack, TraceObjectsOfAThreadThatEndsLeaveNothingBehind) {
  std::thread([] {
    for (int round = 0; round < 3; ++round) {
      std::vector<plat::ComPtr<CTraceObj>> objects;
      for (int n = 0; n < 12; ++n) objects.push_back(plat::makeObject<CTraceObj>());
    }
  }).join();
  auto t = trace(false);
  t->AddStack("[ after");
  EXPECT_EQ(stack(), (Lines{kNoTrace, "[ after"}));
  t->ReleaseStack("");
  EXPECT_EQ(stack(), (Lines{kNoTrace}));
}

TEST_F(CallStack, WithoutAGuiManagerTheStackMembersFail) {
  auto t = plat::makeObject<CTraceObj>();
  EXPECT_THROW(t->AddStack("[ A"), plat::ComError);
  EXPECT_THROW(t->GetStackInformation(), plat::ComError);
  EXPECT_EQ(t->TraceText(1, "fine"), VXRHartComps::ddhrStandard);
}

// ---- the outside tracer ---------------------------------------------------------------------

plat::ComPtr<RecordingTracer>& lastTracer() {
  static plat::ComPtr<RecordingTracer> t;
  return t;
}
plat::HRESULT createRecordingTracer(const plat::Iid& iid, void** out) {
  auto t = plat::makeObject<RecordingTracer>();
  lastTracer() = t;
  return t->QueryInterface(iid, out);
}
constexpr plat::Clsid kTracerClsid = plat::guid("{0C7A53F2-6F0B-4E0B-9D51-3A4F0E2B7C11}");

class OutsideTracer : public ::testing::Test {
 protected:
  OutsideTracer() {
    plat::addClass({"RecordingTracer", kTracerClsid, "VavTests.RecordingTracer", "",
                    plat::ThreadingModel::Apartment, &createRecordingTracer});
    lastTracer() = nullptr;
  }
  ~OutsideTracer() override {
    plat::removeClass(kTracerClsid);
    lastTracer() = nullptr;
  }
  void name(const std::string& className) {
    plat::registry()
        .createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer")
        .setString("ClassName", className);
  }
  testing_support::RegisteredServers servers_{{"VXRHartTypes"}};
};

TEST_F(OutsideTracer, WithoutAUsableClassNameNothingIsConnected) {
  const char* const names[] = {"", "No.Such.Class", "/tmp/tracer.so", "..\\tracer.dll", nullptr};
  for (const char* className : names) {
    SCOPED_TRACE(className ? className : "(no value)");
    if (className)
      name(className);
    else
      plat::registry().deleteKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer");
    auto conn = plat::makeObject<CExtTraceConn>();
    EXPECT_FALSE(conn->CheckConnection());
    EXPECT_EQ(lastTracer(), nullptr);
    conn->AddStack(1, "x");
    conn->TraceText(1, "x");
    conn->TraceObjectError(nullptr, "x");
    EXPECT_EQ(conn->TraceStackBreak(1, nullptr), VXRHartComps::ddhrStandard);
    EXPECT_EQ(conn->TraceBreak(nullptr), VXRHartComps::ddhrStandard);
    EXPECT_EQ(conn->WatchBreak(nullptr, nullptr), VXRHartComps::ddhrStandard);
    conn->TraceLevelFilter(4);
    EXPECT_EQ(conn->TraceLevelFilter(), 4);
    conn->TraceInfoLevel(3);
    EXPECT_EQ(conn->GetTraceInfoLevel(), 3);
    ASSERT_TRUE(conn->ObjectsToBeWatched());
    EXPECT_EQ(conn->ObjectsToBeWatched().get(), conn->ObjectsToBeWatched().get());
    EXPECT_EQ(conn->ObjectsToBeWatched()->Count(), 0);
    conn->PrepareTermination();
  }
}

TEST_F(OutsideTracer, TheNamedTracerReceivesFilteredCallsUntilTerminate) {
  name("VavTests.RecordingTracer");
  auto conn = plat::makeObject<CExtTraceConn>();
  ASSERT_TRUE(conn->CheckConnection());
  RecordingTracer* rec = lastTracer().get();
  ASSERT_NE(rec, nullptr);
  ASSERT_NE(rec->callBack(), nullptr);
  EXPECT_TRUE(plat::sameObject(rec->callBack(), static_cast<_CExtTraceConn*>(conn.get())));

  // Trace texts pass up to the trace level filter, which the tracer sets through the callback.
  auto gui = plat::makeObject<ScriptedGuiManager>();
  auto t = plat::makeObject<CTraceObj>();
  t->MainGuiClass(gui.get());
  t->ExternalTracer(static_cast<IDDExternalTracer*>(conn.get()));
  rec->clear();
  t->TraceText(1, "level one");
  t->TraceText(2, "level two");
  rec->callBack()->TraceLevelFilter(2);
  t->TraceText(2, "level two again");
  t->TraceText(3, "level three");
  // (The GUI manager has no component model, so no worker database and no break calls.)
  EXPECT_EQ(rec->lines(),
            (Lines{"ext TraceText 1: level one", "ext TraceText 2: level two again"}));

  // Stack calls pass up to the stack level filter.
  rec->clear();
  auto outer = t;
  auto inner = plat::makeObject<CTraceObj>();
  inner->MainGuiClass(gui.get());
  inner->ExternalTracer(static_cast<IDDExternalTracer*>(conn.get()));
  outer->AddStack("[ A");
  inner->AddStack("[ B");
  rec->answerBreaks(VXRHartComps::ddhrAbort);
  EXPECT_EQ(conn->TraceStackBreak(2, nullptr), VXRHartComps::ddhrStandard) << "filtered out";
  EXPECT_EQ(conn->TraceStackBreak(1, nullptr), VXRHartComps::ddhrAbort);
  EXPECT_EQ(rec->lines(), (Lines{"ext AddStack 1: [ A", "ext TraceStackBreak 1: "}));

  // An error report makes exactly two calls: the text, then the break.
  rec->clear();
  conn->TraceObjectError(nullptr, "object error");
  EXPECT_EQ(rec->lines(), (Lines{"ext TraceObjectError: object error", "ext TraceBreak: "}));

  // The tracer ends the connection through the callback; later calls are dropped.
  rec->clear();
  plat::ComPtr<RecordingTracer> keep = lastTracer();
  keep->callBack()->Terminate();
  EXPECT_FALSE(conn->CheckConnection());
  EXPECT_TRUE(keep->terminated());
  conn->TraceText(1, "dropped");
  conn->Terminate();
  EXPECT_EQ(keep->lines(), (Lines{"ext Terminate: "}));
}

TEST_F(OutsideTracer, ATraceObjectPassesItsTextsOnOnlyThroughAConnectionWithATracer) {
  // A connection without a tracer takes nothing: the stack is still kept, and a caller may
  // leave out the costly texts (as the GUI manager's trace objects get such a connection where
  // the registry names no tracer).
  auto gui = plat::makeObject<ScriptedGuiManager>();
  auto traceOn = [&](CExtTraceConn* conn) {
    auto t = plat::makeObject<CTraceObj>();
    t->MainGuiClass(gui.get());
    t->ExternalTracer(static_cast<IDDExternalTracer*>(conn));
    return t;
  };
  plat::registry().deleteKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer");
  auto none = plat::makeObject<CExtTraceConn>();
  auto quiet = traceOn(none.get());
  EXPECT_FALSE(quiet->PassesTextsOn());
  quiet->AddStack("[ A");
  quiet->TraceStack("line");
  quiet->TraceText(1, "nowhere");
  EXPECT_EQ(quiet->GetStackInformation(), "\r\nNo Trace Info Available!\r\n[ A\r\nline");
  quiet->ReleaseStack("] A: Exit(1)");

  name("VavTests.RecordingTracer");
  auto connected = plat::makeObject<CExtTraceConn>();
  ASSERT_TRUE(connected->CheckConnection());
  auto t = traceOn(connected.get());
  EXPECT_TRUE(t->PassesTextsOn());
  lastTracer()->clear();
  t->AddStack("[ B");
  t->TraceText(1, "somewhere");
  EXPECT_EQ(lastTracer()->lines(), (Lines{"ext AddStack 1: [ B", "ext TraceText 1: somewhere"}));
  t->ReleaseStack("] B: Exit(1)");
  connected->PrepareTermination();
}

TEST_F(OutsideTracer, PrepareTerminationEndsTheTracerOnce) {
  name("{0C7A53F2-6F0B-4E0B-9D51-3A4F0E2B7C11}");
  auto conn = plat::makeObject<CExtTraceConn>();
  ASSERT_TRUE(conn->CheckConnection());
  plat::ComPtr<RecordingTracer> rec = lastTracer();
  conn->PrepareTermination();
  conn->PrepareTermination();
  conn = nullptr;
  int terminations = 0;
  for (const auto& c : rec->calls()) terminations += c.member == "Terminate";
  EXPECT_EQ(terminations, 1);
}

TEST_F(OutsideTracer, TheConnectionIsCreatedByItsProgId) {
  auto conn = plat::createObject<_CExtTraceConn>("VXRHCRVH__000Vav.CExtTraceConn");
  EXPECT_FALSE(conn->CheckConnection());
  EXPECT_TRUE(plat::query<IDDExternalTracerCallBack>(conn));
  EXPECT_TRUE(plat::query<IDDExternalTracer>(conn));
  auto t = plat::createObject<VXRHartComps::IDDDebugTracer>("VXRHCRVH__000Vav.CTraceObj");
  EXPECT_EQ(t->TraceInfoLevel(), 1);
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
