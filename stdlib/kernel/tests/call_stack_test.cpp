// The kernel's frames in the call stack of this system's own GUI manager: a member that ends
// takes its frame away again, one that fails leaves it folded into the frame before it, for the
// error report to show.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "stdlib/jobs/gui_manager.h"
#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/error_of.h"

namespace kernel_tests {
namespace {

using VXRHCRVH__000Vav::CDDDTMGUI;

constexpr const char* kNoTrace = "No Trace Info Available!";

class OwnGuiCallStackTest : public KernelTest {
 protected:
  void SetUp() override {
    initialize();
    model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    model->gui(own_);
  }
  std::vector<std::string> stack() const {
    std::vector<std::string> out;
    for (const plat::Variant& v : own_->StackInformation()->Items()) out.push_back(v.toText());
    return out;
  }

  ComPtr<CDDDTMGUI> own_ = plat::makeObject<CDDDTMGUI>();
};

TEST_F(OwnGuiCallStackTest, AMemberThatEndsLeavesTheStackAsItFoundIt) {
  reply(13, testing_support::packedText("LT-101", 8));
  kernel->ReadVariable(def("tag").get());
  EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
}

// ReadVariable fails in the GetVariable it calls: both frames stay, the inner one folded into
// the outer one.
constexpr const char* kFailedRead =
    "[ IDDKernel_ReadVariable\r\n> Def: Definition{Name:nosuch}\r\n"
    "[ IDDKernel_GetVariable\r\n> Def: Definition{Name:nosuch}";

TEST_F(OwnGuiCallStackTest, AFailingMemberLeavesItsFramesForTheReport) {
  EXPECT_NE(errorOf([&] { kernel->ReadVariable(def("nosuch").get()); }), 0);
  EXPECT_EQ(stack(), (std::vector<std::string>{std::string("\r\n") + kFailedRead}));
}

TEST_F(OwnGuiCallStackTest, AFailingMemberWithinAnotherFrameFoldsIntoIt) {
  auto outer = own_->TraceObject();
  outer->AddStack("[ Outer");
  EXPECT_NE(errorOf([&] { kernel->ReadVariable(def("nosuch").get()); }), 0);
  EXPECT_EQ(stack(),
            (std::vector<std::string>{kNoTrace, std::string("[ Outer\r\n") + kFailedRead}));
  outer->ReleaseStack("] Outer");
  EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
}

TEST_F(OwnGuiCallStackTest, AMemberThatEndsWithinAnotherFrameLeavesThatFrameTakingLines) {
  reply(13, testing_support::packedText("LT-101", 8));
  auto outer = own_->TraceObject();
  outer->AddStack("[ Outer");
  kernel->ReadVariable(def("tag").get());
  outer->TraceStack("> after");
  EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace, "[ Outer\r\n> after"}));
  outer->ReleaseStack("] Outer");
  EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
}

// An error handler that reads the manager's call stack whenever the kernel reports an error to
// it, while the member that reports it still runs, and keeps the report from being shown.
class StackReadingHandler final : public plat::Implements<VXRHartComps::IDDErrorHandler> {
 public:
  explicit StackReadingHandler(CDDDTMGUI* gui) : gui_(gui) {}
  VXRHartComps::enumHandlerResult ObjectError(_CObject*, std::int32_t) override { return read(); }
  VXRHartComps::enumHandlerResult ResponseCodeError(std::span<const std::uint8_t>,
                                                    _CTransactionDef*) override {
    return read();
  }
  VXRHartComps::enumHandlerResult EvaluationError(std::string_view) override { return read(); }
  std::vector<std::vector<std::string>> seen;

 private:
  VXRHartComps::enumHandlerResult read() {
    std::vector<std::string> st;
    for (const plat::Variant& v : gui_->StackInformation()->Items()) st.push_back(v.toText());
    seen.push_back(std::move(st));
    return VXRHartComps::ddhrDoNotDisplay;
  }
  CDDDTMGUI* gui_;  // the manager holds the handler
};

TEST_F(OwnGuiCallStackTest, AReportWithinAMemberReadsTheFramesOpenThen) {
  auto handler = plat::makeObject<StackReadingHandler>(own_.get());
  own_->ErrorHandler(handler.get());
  struct Case {
    const char* what;
    std::function<void()> run;
    std::vector<std::string> stackAtReport;
  } cases[] = {
      {"a read of a variable in no command",
       [&] { kernel->ReadVariable(def("orphan").get()); },
       {kNoTrace, "[ IDDKernel_ReadVariable\r\n> Def: Definition{Name:orphan}"}},
      {"a write of a variable without write command",
       [&] { kernel->WriteVariable(def("orphan").get(), plat::Variant(2.5)); },
       {kNoTrace, "[ IDDKernel_WriteVariable\r\n> Def: Definition{Name:orphan}\r\n> Val: 2.5"}},
      {"an invalid method",
       [&] { kernel->ExecuteMethod(def("method_invalid", ddoKMethodDef).get(), nullptr, false); },
       {kNoTrace,
        "[ IDDKernel_ExecuteMethod\r\n> Mthd: Definition{Name:method_invalid}\r\n> Context: "
        "\r\n> InAbort: False"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    handler->seen.clear();
    c.run();
    ASSERT_EQ(handler->seen.size(), 1u);
    EXPECT_EQ(handler->seen[0], c.stackAtReport);
    EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
  }
  own_->ErrorHandler(nullptr);
}

// An error handler that runs a step whenever the kernel reports an object's error to it.
class StepRunningHandler final : public plat::Implements<VXRHartComps::IDDErrorHandler> {
 public:
  explicit StepRunningHandler(std::function<void()> step) : step_(std::move(step)) {}
  VXRHartComps::enumHandlerResult ObjectError(_CObject*, std::int32_t) override {
    step_();
    return VXRHartComps::ddhrDoNotDisplay;
  }
  VXRHartComps::enumHandlerResult ResponseCodeError(std::span<const std::uint8_t>,
                                                    _CTransactionDef*) override {
    return VXRHartComps::ddhrDoNotDisplay;
  }
  VXRHartComps::enumHandlerResult EvaluationError(std::string_view) override {
    return VXRHartComps::ddhrDoNotDisplay;
  }

 private:
  std::function<void()> step_;
};

// A member called while another one runs, after the model took another manager, works on that
// manager's call stack and leaves the one the running member works on as it was: here the
// report of the running member's error swaps the managers and makes a failing read.
TEST_F(OwnGuiCallStackTest, AMemberUnderAnotherManagerWorksOnThatManagersStack) {
  auto other = plat::makeObject<CDDDTMGUI>();
  auto stackOf = [](CDDDTMGUI* gui) {
    std::vector<std::string> out;
    for (const plat::Variant& v : gui->StackInformation()->Items()) out.push_back(v.toText());
    return out;
  };
  std::vector<std::string> ownAtReport, otherAtReport;
  int failed = 0;
  auto handler = plat::makeObject<StepRunningHandler>([&] {
    model->gui(other);
    failed = errorOf([&] { kernel->ReadVariable(def("nosuch").get()); });
    model->gui(own_);
    ownAtReport = stackOf(own_.get());
    otherAtReport = stackOf(other.get());
  });
  own_->ErrorHandler(handler.get());
  kernel->ReadVariable(def("orphan").get());
  own_->ErrorHandler(nullptr);
  EXPECT_NE(failed, 0);
  EXPECT_EQ(otherAtReport, (std::vector<std::string>{std::string("\r\n") + kFailedRead}));
  EXPECT_EQ(ownAtReport,
            (std::vector<std::string>{
                kNoTrace, "[ IDDKernel_ReadVariable\r\n> Def: Definition{Name:orphan}"}));
  EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
}

// A variable's fill runs under the variable's name at every trace info level: the frame looks no
// name up at level 0, and from level 1 writes the one the fill goes on with. The fill of limit
// makes it valid only in mode 1.
TEST_F(OwnGuiCallStackTest, AVariablesFillRunsUnderItsNameAtEveryTraceInfoLevel) {
  const auto level = plat::query<VXRHartComps::IDDExternalTracerCallBack>(own_->ExternalTracer());
  ASSERT_TRUE(level);
  for (const std::int32_t traceLevel : {0, 1, 2}) {
    for (const std::int32_t mode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "level " << traceLevel << ", mode " << mode);
      initialize();
      level->TraceInfoLevel(traceLevel);
      db->WriteValue(def("mode").get(), plat::Variant(mode));
      db->SetVariableAvailable(def("mode").get(), true);
      EXPECT_EQ(kernel->GetVariableValidity(def("limit").get()), mode == 1);
      EXPECT_EQ(stored("limit")->Validity(), mode == 1);
      EXPECT_TRUE(db->ReadObject(def("limit").get())->AttributesAvailable());
      EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
    }
  }
}

// The frame's definition line follows the trace info level of the manager's connection to an
// outside tracer (one without a tracer passes nothing on).
TEST_F(OwnGuiCallStackTest, AFailingMembersFramesFollowTheTraceInfoLevel) {
  const auto level = plat::query<VXRHartComps::IDDExternalTracerCallBack>(own_->ExternalTracer());
  ASSERT_TRUE(level);
  struct Case {
    std::int32_t level;
    std::string folded;
  } cases[] = {
      // At level 0 the definition writes itself, which it does as nothing.
      {0, "\r\n[ IDDKernel_ReadVariable\r\n> Def: \r\n[ IDDKernel_GetVariable\r\n> Def: "},
      {1, std::string("\r\n") + kFailedRead},
      {2,
       "\r\n[ IDDKernel_ReadVariable\r\n> Def: Definition{Name:nosuch, Kind:0}\r\n"
       "[ IDDKernel_GetVariable\r\n> Def: Definition{Name:nosuch, Kind:0}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    own_->StackInformation()->Clear();
    own_->StackInformation()->Add(plat::Variant(kNoTrace));
    level->TraceInfoLevel(c.level);
    EXPECT_NE(errorOf([&] { kernel->ReadVariable(def("nosuch").get()); }), 0);
    EXPECT_EQ(stack(), (std::vector<std::string>{c.folded}));
  }
}

// An element's or a member's read writes the array or the collection it reads in its frame as
// the object's text at the trace info level gives it: here the read fails on an entry the
// database holds no object of, which leaves the frames for the report.
TEST_F(OwnGuiCallStackTest, AnEntrysReadWritesItsArrayOrCollectionAsItsTextGivesIt) {
  const auto level = plat::query<VXRHartComps::IDDExternalTracerCallBack>(own_->ExternalTracer());
  ASSERT_TRUE(level);
  auto array = create<_CArray>();
  array->Definition(def("trim_points_elsewhere", ddoKArrayDef).get());
  auto element = create<_CElement>();
  element->Value(1);
  element->Definition(def("nosuch_info", ddoKCollectionDef).get());
  array->Elements()->Add(element.get());
  auto collection = create<_CCollection>();  // its definition made by its first text
  auto member = create<_CMember>();
  member->Ident("TRIM");
  member->Definition(def("nosuch_points", ddoKArrayDef).get());
  collection->Members()->Add(member.get());
  for (std::int32_t at : {0, 1, 2}) {
    SCOPED_TRACE(at);
    level->TraceInfoLevel(at);
    struct Case {
      std::function<void()> read;
      std::string opening;
    } cases[] = {
        {[&] { kernel->ReadArrayElement(array.get(), plat::Variant(1)); },
         "[ IDDKernel_ReadArrayElement\r\n> Obj: " + array->ToString(at).toText() +
             "\r\n> Idx: 1\r\n[ IDDKernel_GetCollection"},
        {[&] { kernel->ReadCollectionMember(collection.get(), plat::Variant("TRIM")); },
         "[ IDDKernel_ReadCollectionMember\r\n> Obj: " + collection->ToString(at).toText() +
             "\r\n> Idx: TRIM\r\n[ IDDKernel_GetArray"},
    };
    for (const Case& c : cases) {
      own_->StackInformation()->Clear();
      own_->StackInformation()->Add(plat::Variant(kNoTrace));
      EXPECT_EQ(errorOf(c.read), 91);
      const std::vector<std::string> folded = stack();
      ASSERT_EQ(folded.size(), 1u);
      EXPECT_EQ(folded[0].substr(0, c.opening.size() + 2), "\r\n" + c.opening);
    }
  }
  EXPECT_EQ(array->ToString(1).toText(), "ARRAY{Definition{Name:trim_points_elsewhere}}");
  EXPECT_EQ(collection->ToString(1).toText(), "COLLECTION{Definition{Name:unknown}}");
  own_->StackInformation()->Clear();
  own_->StackInformation()->Add(plat::Variant(kNoTrace));
}

// An element's or a member's read that finds no entry ends without a frame left on the manager's
// own stack; one that fails before it finds one (an index that is no number, no collection)
// leaves its frame, with the array or collection and the index it was asked, folded for the
// report.
TEST_F(OwnGuiCallStackTest, AnEntrysReadEndingBeforeItsEntryLeavesWhatItsFrameWould) {
  auto array = create<_CArray>();
  array->Definition(def("trim_points", ddoKArrayDef).get());
  auto element = create<_CElement>();
  element->Value(1);
  element->Definition(def("trim_extra", ddoKCollectionDef).get());
  array->Elements()->Add(element.get());
  auto collection = create<_CCollection>();
  collection->Definition(def("trim_extra", ddoKCollectionDef).get());
  auto member = create<_CMember>();
  member->Ident("INNER");
  member->Definition(def("trim_extra_inner", ddoKCollectionDef).get());
  collection->Members()->Add(member.get());
  const std::string arrayText = array->ToString(1).toText();
  const struct {
    const char* what;
    std::function<ComPtr<_CObject>()> read;
    std::int32_t error;
    std::vector<std::string> left;
  } cases[] = {
      {"no element of that index",
       [&] { return kernel->ReadArrayElement(array.get(), plat::Variant(7)); },
       0,
       {kNoTrace}},
      {"no index",
       [&] { return kernel->ReadArrayElement(array.get(), plat::Variant()); },
       0,
       {kNoTrace}},
      {"no member of that ident",
       [&] { return kernel->ReadCollectionMember(collection.get(), plat::Variant("OUTER")); },
       0,
       {kNoTrace}},
      {"an index that is no number",
       [&] { return kernel->ReadArrayElement(array.get(), plat::Variant("seven")); },
       13,
       {"\r\n[ IDDKernel_ReadArrayElement\r\n> Obj: " + arrayText + "\r\n> Idx: seven"}},
      {"no collection",
       [&] { return kernel->ReadCollectionMember(nullptr, plat::Variant("INNER")); },
       91,
       {"\r\n[ IDDKernel_ReadCollectionMember\r\n> Obj: \r\n> Idx: INNER"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_->StackInformation()->Clear();
    own_->StackInformation()->Add(plat::Variant(kNoTrace));
    ComPtr<_CObject> read;
    EXPECT_EQ(errorOf([&] { read = c.read(); }), c.error);
    EXPECT_FALSE(read);
    EXPECT_EQ(stack(), c.left);
  }
  own_->StackInformation()->Clear();
  own_->StackInformation()->Add(plat::Variant(kNoTrace));
}

// An entry whose array or collection is stored filled is handed out as it is stored: read on the
// manager's own stack it leaves the stack as it found it, and it gives the object and advances
// the read counter as a read whose frames go to a trace object does, the stored objects alike.
TEST_F(OwnGuiCallStackTest, AFilledEntryReadOnTheStackAloneGoesAsATracedRead) {
  ComPtr<_CArray> trim = kernel->GetArray(def("trim_points", ddoKArrayDef).get());
  ComPtr<_CObject> extra = kernel->ReadArrayElement(trim.get(), plat::Variant(4));
  ASSERT_TRUE(extra);
  ComPtr<_CCollection> extraCollection = plat::query<_CCollection>(extra->UntypedObject().get());
  ASSERT_TRUE(extraCollection);
  ASSERT_TRUE(kernel->ReadCollectionMember(extraCollection.get(), plat::Variant("INNER")));
  struct Case {
    const char* what;
    std::function<ComPtr<_CObject>()> read;
  } const cases[] = {
      {"array element", [&] { return kernel->ReadArrayElement(trim.get(), plat::Variant(4)); }},
      {"collection member",
       [&] { return kernel->ReadCollectionMember(extraCollection.get(), plat::Variant("INNER")); }},
  };
  auto storedState = [&](std::string_view name) {
    ComPtr<_CObject> o = db->ReadObject(def(name, ddoKCollectionDef).get());
    return std::to_string(o->AttributesAvailable()) + " " + std::to_string(o->ChangeLevel()) + " " +
           std::to_string(o->LastChangeLevel()) + " " + o->ToString(2).toText();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    struct Read {
      std::string object;
      std::int32_t reads;
      std::string stored;
    };
    auto readOn = [&](VXRHartComps::IDDDTMGUI* on) {
      model->gui(on);
      const std::int32_t before = KernelProbe::readCounter(*kernel);
      ComPtr<_CObject> o = c.read();
      model->gui(own_);
      return Read{o ? o->ToString(2).toText() : std::string("-"),
                  KernelProbe::readCounter(*kernel) - before,
                  storedState("trim_extra") + " / " + storedState("trim_extra_inner")};
    };
    const Read alone = readOn(own_.get());
    EXPECT_EQ(stack(), (std::vector<std::string>{kNoTrace}));
    const Read traced = readOn(gui.get());
    EXPECT_EQ(alone.object, traced.object);
    EXPECT_EQ(alone.reads, traced.reads);
    EXPECT_EQ(alone.stored, traced.stored);
    EXPECT_THAT(traceLines(), testing::Contains(testing::HasSubstr("IDDKernel_GetCollection")));
    tracer()->clear();
  }
}

// A member works on the call stack the manager holds when it begins: a stack handed to the
// manager later takes the next member's frames, and without a stack the member fails.
TEST_F(OwnGuiCallStackTest, AMemberWorksOnTheStackTheManagerHoldsWhenItBegins) {
  const auto first = own_->StackInformation();
  auto second = std::make_shared<plat::Collection>();
  second->Add(plat::Variant("earlier"));
  own_->StackInformation(second);
  EXPECT_NE(errorOf([&] { kernel->ReadVariable(def("nosuch").get()); }), 0);
  EXPECT_EQ(stack(), (std::vector<std::string>{std::string("\r\n") + kFailedRead}));
  ASSERT_EQ(first->Count(), 1);
  EXPECT_EQ(first->Item(plat::Variant(1)).toText(), kNoTrace);

  own_->StackInformation(nullptr);
  EXPECT_EQ(errorOf([&] { kernel->ReadVariable(def("tag").get()); }), 91);
  own_->StackInformation(first);
}

// A stack handed to the manager while a member runs (here by the report of the member's error)
// leaves the running member on the stack it began with, which nothing else holds any more: the
// member takes its frame away from that one and leaves the new one as it was, which the next
// member works on.
TEST_F(OwnGuiCallStackTest, AStackHandedOverWhileAMemberRunsTakesOnlyTheNextMembersFrames) {
  std::weak_ptr<plat::Collection> began = own_->StackInformation();
  auto second = std::make_shared<plat::Collection>();
  second->Add(plat::Variant("earlier"));
  std::vector<std::string> beganAtReport;
  auto handler = plat::makeObject<StepRunningHandler>([&] {
    for (const plat::Variant& v : began.lock()->Items()) beganAtReport.push_back(v.toText());
    own_->StackInformation(second);
  });
  own_->ErrorHandler(handler.get());
  kernel->ReadVariable(def("orphan").get());
  own_->ErrorHandler(nullptr);
  EXPECT_EQ(beganAtReport,
            (std::vector<std::string>{
                kNoTrace, "[ IDDKernel_ReadVariable\r\n> Def: Definition{Name:orphan}"}));
  EXPECT_EQ(stack(), (std::vector<std::string>{"earlier"}));
  if (const auto kept = began.lock()) {
    ASSERT_EQ(kept->Count(), 1);
    EXPECT_EQ(kept->Item(plat::Variant(1)).toText(), kNoTrace);
  }
  EXPECT_NE(errorOf([&] { kernel->ReadVariable(def("nosuch").get()); }), 0);
  EXPECT_EQ(stack(), (std::vector<std::string>{std::string("\r\n") + kFailedRead}));
}

// The post-read actions of a read's reply variables: most have none, damping's runs (in the read
// the fills make of the same command first, too), limit is given one that fails. The failure
// leaves the frames of its own item folded for the report, none of those of the items before it,
// and the actions before it ran in order.
TEST_F(OwnGuiCallStackTest, AFailingPostReadActionLeavesOnlyTheFramesOfItsOwnItem) {
  kernel->GetVariable(def("limit").get());
  ComPtr<_CVariable> limit = stored("limit");
  auto failing = create<_CDefinitionList>();
  failing->Add(def("method_failing", ddoKMethodDef).get());
  limit->PostReadActions(failing.get());
  db->WriteObject(limit->MakeObject().get());
  reply(130, {0, 0x3F, 0x80, 0, 0, 0x40, 0xE0, 0, 0, 0x2A, 0, 0x07, 0x3F, 0x80, 0, 0});
  ComPtr<_CCommand> read = kernel->GetCommand(def("read_settings", ddoKCommandDef).get());
  EXPECT_EQ(errorOf([&] { kernel->ExecuteCommand(read.get(), 0); }),
            testing_support::kMethodFailingError);
  EXPECT_EQ(stored("method_log")->Value().toText(),
            "after_read_damping;after_read_damping;method_failing;");
  const std::vector<std::string> st = stack();
  ASSERT_EQ(st.size(), 1u);
  const std::string& folded = st[0];
  auto count = [&](std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = folded.find(text); at != std::string::npos;
         at = folded.find(text, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("[ IDDKernel_ExecuteCommand"), 1u);
  EXPECT_EQ(count("[ IDDKernel_ExecutePostReads"), 1u);
  EXPECT_EQ(count("[ IDDKernel_ExecuteActions"), 1u);
  EXPECT_EQ(count("[ IDDKernel_ExecuteMethod"), 1u);
  EXPECT_NE(folded.find("method_failing"), std::string::npos);
  EXPECT_EQ(folded.find("after_read_damping"), std::string::npos);
}

}  // namespace
}  // namespace kernel_tests
