// AsynchronizerObject created through the registry, on a manual clock.
#include <gtest/gtest.h>

#include <thread>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "testing/manual_clock.h"
#include "testing/recording_window.h"
#include "testing/registered_servers.h"

using namespace plat;
using namespace VXRAsynchronizer;

namespace {

struct Event {
  DispId id;
  Variant arg;
};

// Records the events it receives; may act inside an event.
class Sink final : public Implements<IDispatch> {
 public:
  HRESULT GetIDsOfNames(std::string_view, DispId*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DispId id, std::uint16_t, std::vector<Variant>& args, Variant*) override {
    events.push_back({id, args.empty() ? Variant() : args[0]});
    if (onEvent) onEvent();
    return fail ? E_FAIL : S_OK;
  }
  std::vector<Event> events;
  std::function<void()> onEvent;
  bool fail = false;
};

class Asynchronizer : public testing_support::RecordingWindows {
 protected:
  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  static ComPtr<IAsynchronizerObject> create() {
    return createObject<IAsynchronizerObject>("VXRAsynchronizer.Asynchroniser");
  }
  static ComPtr<Sink> advise(const ComPtr<IAsynchronizerObject>& o,
                             std::uint32_t* cookie = nullptr) {
    auto sink = makeObject<Sink>();
    auto container = query<IConnectionPointContainer>(o);
    EXPECT_TRUE(container);
    ComPtr<IConnectionPoint> point;
    EXPECT_EQ(container->FindConnectionPoint(kAsynchronizerObjectEventsIid, point.put()), S_OK);
    std::uint32_t c = 0;
    EXPECT_EQ(point->Advise(sink.get(), &c), S_OK);
    if (cookie) *cookie = c;
    return sink;
  }
  static std::vector<std::string> texts(const Sink& s) {
    std::vector<std::string> out;
    for (const Event& e : s.events)
      out.push_back(e.id == event::TimerEvent ? "tick"
                    : e.arg.isEmpty()         ? "<empty>"
                                              : e.arg.toText());
    return out;
  }
  static testing_support::RegisteredServers* servers_;
};
testing_support::RegisteredServers* Asynchronizer::servers_ = nullptr;

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(Asynchronizer, RegistrationWritesBothClasses) {
  RegistryStore& r = registry();
  struct Row {
    const char* progId;
    Clsid clsid;
  } rows[] = {{"VXRAsynchronizer.Asynchroniser", IAsynchronizerObject::clsid},
              {"VXRAsynchronizer.MessageLoopMT", IMessageLoopMT::clsid}};
  for (const Row& row : rows) {
    const std::string clsid = row.clsid.toString(), progId = row.progId, versioned = progId + ".1";
    EXPECT_EQ(r.readString("HKCR\\" + progId + "\\CLSID", ""), clsid);
    EXPECT_EQ(r.readString("HKCR\\" + progId + "\\CurVer", ""), versioned);
    EXPECT_EQ(r.readString("HKCR\\" + versioned + "\\CLSID", ""), clsid);
    EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid, ""), progId + " Class");
    EXPECT_TRUE(r.openKey("HKCR\\CLSID\\" + clsid + "\\Programmable"));
    EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid + "\\InprocServer32", "ThreadingModel"),
              "Apartment");
    EXPECT_EQ(r.readString("HKCR\\CLSID\\" + clsid + "\\TypeLib", ""), kTypeLib.toString());
    EXPECT_TRUE(CreateObject(versioned));
  }
}

TEST_F(Asynchronizer, AnswersThatItStaysLoaded) {
  EXPECT_EQ(testing_support::callServerEntry("VXRAsynchronizer", "DllCanUnloadNow"),
            std::optional<HRESULT>(S_FALSE));
}

TEST_F(Asynchronizer, SignalsArriveInCallOrderAfterTwoTripsThroughTheQueue) {
  auto o = create();
  auto sink = advise(o);
  o->AddSignal(Variant(1));
  invokeById(o.get(), dispid::AddSignal, DISPATCH_METHOD, {Variant("text")});
  callByName(o.get(), "addsignal", {Variant(1)});
  EXPECT_TRUE(sink->events.empty());
  DoEvents();
  EXPECT_TRUE(sink->events.empty());  // one trip: at the notification window
  DoEvents();
  EXPECT_EQ(texts(*sink), (Texts{"1", "text", "1"}));
  for (const Event& e : sink->events) EXPECT_EQ(e.id, event::SignalEvent);
  DoEvents();
  EXPECT_EQ(sink->events.size(), 3u);  // each signal once
}

TEST_F(Asynchronizer, SignalAddedInsideAHandlerComesOnTheNextRound) {
  auto o = create();
  auto sink = advise(o);
  sink->onEvent = [&] {
    if (sink->events.size() == 1) o->AddSignal(Variant("second"));
  };
  o->AddSignal(Variant("first"));
  DoEvents();
  DoEvents();
  EXPECT_EQ(texts(*sink), (Texts{"first"}));
  DoEvents();
  DoEvents();
  EXPECT_EQ(texts(*sink), (Texts{"first", "second"}));
}

TEST_F(Asynchronizer, EverySinkGetsTheEventEvenWhenOneFails) {
  auto o = create();
  std::uint32_t cookie1 = 0, cookie3 = 0;
  auto s1 = advise(o, &cookie1);
  auto s2 = advise(o);
  s1->fail = true;
  o->AddSignal(Variant(7));
  DoEvents();
  DoEvents();
  EXPECT_EQ(texts(*s1), (Texts{"7"}));
  EXPECT_EQ(texts(*s2), (Texts{"7"}));
  // An unadvised slot is taken again by the next advise.
  ComPtr<IConnectionPoint> point;
  query<IConnectionPointContainer>(o)->FindConnectionPoint(kAsynchronizerObjectEventsIid,
                                                           point.put());
  EXPECT_EQ(point->Unadvise(cookie1), S_OK);
  auto s3 = advise(o, &cookie3);
  EXPECT_EQ(cookie3, cookie1);
  ComPtr<IConnectionPoint> other;
  EXPECT_EQ(query<IConnectionPointContainer>(o)->FindConnectionPoint(IAsynchronizerObject::iid,
                                                                     other.put()),
            CONNECT_E_NOCONNECTION);
}

TEST_F(Asynchronizer, TimerRestartsWithTheNewPeriodAndStops) {
  auto o = create();
  auto sink = advise(o);
  EXPECT_EQ(o->KillTimer(), S_OK);  // no timer: nothing happens
  o->SetTimer(300);
  invokeById(o.get(), dispid::SetTimer, DISPATCH_METHOD, {Variant(2000)});
  pumpMessagesFor(1999);
  EXPECT_TRUE(sink->events.empty());
  pumpMessagesFor(1);
  EXPECT_EQ(texts(*sink), (Texts{"tick"}));
  pumpMessagesFor(4000);
  EXPECT_EQ(texts(*sink), (Texts{"tick", "tick", "tick"}));
  o->KillTimer();
  pumpMessagesFor(10000);
  EXPECT_EQ(sink->events.size(), 3u);
}

TEST_F(Asynchronizer, ReleasedObjectRaisesNothingFurther) {
  auto o = create();
  auto sink = advise(o);
  auto other = create();
  auto otherSink = advise(other);
  o->SetTimer(100);
  o->AddSignal(Variant(1));
  o->AddSignal(Variant(2));
  other->AddSignal(Variant("kept"));
  DoEvents();  // the signals are on their second trip
  o = nullptr;
  pumpMessagesFor(1000);
  EXPECT_TRUE(sink->events.empty());
  EXPECT_EQ(texts(*otherSink), (Texts{"kept"}));
}

TEST_F(Asynchronizer, ReleaseWithAQuitRequestPendingKeepsTheRequest) {
  auto o = create();
  o->AddSignal(Variant(1));
  o->SetTimer(100);
  PostQuitMessage(7);
  o = nullptr;  // takes the object's messages out of the queue
  int quits = 0;
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    if (m.message != WM_QUIT) continue;
    ++quits;
    EXPECT_EQ(m.wParam, 7u);
  }
  EXPECT_EQ(quits, 1);
}

TEST_F(Asynchronizer, ObjectWithoutSinksConsumesItsSignals) {
  auto o = create();
  o->AddSignal(Variant(1));
  o->SetTimer(50);
  pumpMessagesFor(200);
  o->KillTimer();
  DoEvents();
  EXPECT_EQ(queuedMessageCount(), 0u);
}

TEST_F(Asynchronizer, ObjectsOfAnotherThreadRaiseTheirEventsOnThatThread) {
  auto here = create();
  auto hereSink = advise(here);
  std::vector<std::string> thereEvents;
  std::thread([&] {
    testing_support::ScopedManualClock clock(1000);
    {
      auto there = create();
      auto sink = advise(there);
      there->AddSignal(Variant("there"));
      there->SetTimer(500);
      pumpMessagesFor(500);
      thereEvents = texts(*sink);
    }
    DoEvents();
  }).join();
  EXPECT_EQ(thereEvents, (Texts{"there", "tick"}));
  DoEvents();
  DoEvents();
  EXPECT_TRUE(hereSink->events.empty());
  here->AddSignal(Variant("here"));
  DoEvents();
  DoEvents();
  EXPECT_EQ(texts(*hereSink), (Texts{"here"}));
}

TEST_F(Asynchronizer, NamedSemaphores) {
  auto o = create();
  std::int32_t h = 0, again = 0, result = -5;
  ASSERT_EQ(o->createSemaphore(0, 2, "Runtime.Test.Semaphore", &h), S_OK);
  ASSERT_NE(h, 0);
  o->createSemaphore(5, 9, "Runtime.Test.Semaphore", &again);  // opens the same one
  o->waitForSemaphore(h, 0, &result);
  EXPECT_EQ(result, 258);
  o->releaseSemaphore(again, &result);
  EXPECT_EQ(result, 0);
  o->releaseSemaphore(h, &result);
  EXPECT_EQ(result, 1);
  result = 42;
  o->releaseSemaphore(h, &result);  // at its maximum: fails, the value stays
  EXPECT_EQ(result, 42);
  o->waitForSemaphore(h, -1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(invokeById(o.get(), dispid::waitForSemaphore, DISPATCH_METHOD, {Variant(h), Variant(0)})
                .toI4(),
            0);
  EXPECT_EQ(invokeById(o.get(), dispid::waitForSemaphore, DISPATCH_METHOD, {Variant(0), Variant(0)})
                .toI4(),
            -1);
  EXPECT_EQ(invokeById(o.get(), dispid::releaseSemaphore, DISPATCH_METHOD, {Variant(0)}).toI4(), 0);
  EXPECT_EQ(o->createSemaphore(3, 1, "", &h), S_OK);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(o->createSemaphore(0, 1, "", nullptr), E_POINTER);
}
