// The kernel extensions: the error trap and its report, the members clsSecureKernel works
// itself, and the call buffering while it is entered more than once.
#include "stdlib/kernel/secure_kernel.h"

#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/secure_kernel_probe.h"

namespace kernel_tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::errorOf;
using VXRHartComps::IDDKernel;
using VXRHCRVH__000Vav::clsSecureKernel;
using VXRHCRVH__000Vav::CSecureKernel;

// A kernel whose members below the proxies raise (1201, "D", "S") while failing, and that
// notes the calls that reach it.
class FailingKernel final : public testing_support::ScriptedKernel {
 public:
  std::vector<std::string> calls;
  std::string failing = "*";  // the member that raises, "*" for all, "" for none

  ComPtr<_CVariable> GetVariable(_CDefinition* d) override {
    return note("GetVariable", d), nullptr;
  }
  ComPtr<_CMethod> GetMethod(_CDefinition* d) override { return note("GetMethod", d), nullptr; }
  bool GetVariableValidity(_CDefinition* d) override {
    return note("GetVariableValidity", d), false;
  }
  ComPtr<_CMenu> StartMenu(_CDefinition* d) override { return note("StartMenu", d), nullptr; }
  void AsyncReadVariable(_CDefinition* d) override { note("AsyncReadVariable", d); }
  void AsyncExecuteCommandStart(_CTransactionDef* t) override {
    note("AsyncExecuteCommandStart", nullptr, t);
  }
  void AsyncExecuteCommandEnd(_CTransactionDef* t) override {
    note("AsyncExecuteCommandEnd", nullptr, t);
  }

 private:
  void note(const std::string& member, _CDefinition* d, _CTransactionDef* t = nullptr) {
    std::string call = member;
    if (d) call += " " + d->Name();
    if (t) call += " T" + std::to_string(t->Number());
    calls.push_back(call);
    if (failing == "*" || failing == member) plat::raiseError(1201, "S", "D");
  }
};

// The whole of a variable as text (the kernel hands out a new object for every Get).
std::string text(const ComPtr<_CVariable>& v) { return v ? v->ToString(9).toText() : "none"; }

constexpr std::string_view kReport = "1201 : D\r\nin S\r\nPlease report this Error!";

class SecureKernelTest : public KernelTest {
 protected:
  void SetUp() override {
    initialize();
    failing->ComponentModel(model.get());
    for (IDDKernel* p : {static_cast<IDDKernel*>(cls.get()), static_cast<IDDKernel*>(plain.get())})
      p->ComponentModel(model.get());
  }
  void TearDown() override { model->kernel(kernel); }
  void useFailingKernel() { model->kernel(failing); }
  std::vector<std::string> evaluationErrors() const {
    std::vector<std::string> out;
    for (const auto& c : guiCalls("EvaluationError")) out.push_back(c.text);
    return out;
  }
  static ComPtr<_CTransactionDef> transaction(std::int16_t number) {
    auto t = create<_CTransactionDef>();
    t->Number(number);
    return t;
  }

  ComPtr<FailingKernel> failing = plat::makeObject<FailingKernel>();
  ComPtr<clsSecureKernel> cls = plat::makeObject<clsSecureKernel>();
  ComPtr<CSecureKernel> plain = plat::makeObject<CSecureKernel>();
};

TEST_F(SecureKernelTest, AnErrorBelowATrappedMemberIsShownOnceAndGivesAnEmptyResult) {
  useFailingKernel();
  for (IDDKernel* proxy :
       {static_cast<IDDKernel*>(cls.get()), static_cast<IDDKernel*>(plain.get())}) {
    guiMark_ = gui->calls().size();
    db->SetVariableInRecursion(def("tag").get(), true);
    gui->ErrorHandler(plat::makeObject<VXRHCRVH__000Vav::CEmptyErrorHandler>().get());
    EXPECT_FALSE(proxy->GetVariable(def("tag").get()));
    EXPECT_THAT(evaluationErrors(), ElementsAre(kReport));
    EXPECT_FALSE(db->IsVariableInRecursion(def("tag").get()));
    EXPECT_FALSE(gui->ErrorHandler());
  }
}

TEST_F(SecureKernelTest, AnErrorOfTheRealKernelIsTrappedToo) {
  cls->ExecuteMethod(def("method_failing", ddoKMethodDef).get(), nullptr, false);
  ASSERT_EQ(evaluationErrors().size(), 1u);
  EXPECT_TRUE(evaluationErrors()[0].starts_with(
      std::to_string(testing_support::kMethodFailingError) + " : "));
}

TEST_F(SecureKernelTest, AProxyWithoutAComponentModelAnswersEmptyAndShowsNothing) {
  cls->ComponentModel(nullptr);
  plain->ComponentModel(nullptr);
  EXPECT_FALSE(cls->ComponentModel());
  EXPECT_FALSE(cls->GetVariable(def("tag").get()));
  EXPECT_FALSE(cls->GetVariableValidity(def("tag").get()));
  EXPECT_FALSE(plain->ReadVariable(def("tag").get()));
  EXPECT_FALSE(plain->GetMethodValidity(def("method_calibrate", ddoKMethodDef).get()));
  EXPECT_EQ(errorOf([&] { plain->DataModel(); }), plat::rt::ObjectNotSet);
  EXPECT_THAT(evaluationErrors(), IsEmpty());
}

TEST_F(SecureKernelTest, AReportWithoutAGuiManagerRaisesToTheCaller) {
  useFailingKernel();
  model->gui(nullptr);
  EXPECT_EQ(errorOf([&] { cls->GetVariable(def("tag").get()); }), plat::rt::ObjectNotSet);
  model->gui(gui);
  EXPECT_THAT(evaluationErrors(), IsEmpty());
}

TEST_F(SecureKernelTest, StartMenuWithoutADefinitionIsReportedByTheProxy) {
  useFailingKernel();
  EXPECT_FALSE(cls->StartMenu(nullptr));
  ASSERT_EQ(evaluationErrors().size(), 1u);
  EXPECT_TRUE(evaluationErrors()[0].starts_with("91 : "));
  EXPECT_THAT(failing->calls, IsEmpty());
}

TEST_F(SecureKernelTest, TheValidityMembersAnswerFalseAfterATrappedFailure) {
  useFailingKernel();
  EXPECT_FALSE(cls->GetVariableValidity(def("tag").get()));
  EXPECT_FALSE(cls->GetMethodValidity(def("method_calibrate", ddoKMethodDef).get()));
  EXPECT_FALSE(cls->CalculateVariableType(def("tag").get()));
  EXPECT_FALSE(plain->GetVariableValidity(def("tag").get()));
  EXPECT_THAT(evaluationErrors(), ElementsAre(kReport, kReport, kReport, kReport));
}

TEST_F(SecureKernelTest, TheValidityMembersAnswerThroughTheKernelsObjects) {
  EXPECT_TRUE(cls->GetVariableValidity(def("tag").get()));
  EXPECT_FALSE(cls->GetMethodValidity(def("method_invalid", ddoKMethodDef).get()));
  EXPECT_TRUE(cls->GetMethodValidity(def("method_calibrate", ddoKMethodDef).get()));
  EXPECT_EQ(text(cls->CalculateVariableType(def("tag").get())),
            text(kernel->GetVariable(def("tag").get())));
  EXPECT_THAT(evaluationErrors(), IsEmpty());
}

TEST_F(SecureKernelTest, CallsWaitWhileEnteredTwiceAndReplayInOrder) {
  useFailingKernel();
  failing->failing.clear();
  auto t = transaction(7);
  cls->EntranceCounter(2);
  cls->AsyncExecuteCommandStart(t.get());
  cls->AsyncReadVariable(def("tag").get());
  cls->AsyncExecuteCommandEnd(t.get());
  EXPECT_EQ(VXRHCRVH__000Vav::SecureKernelProbe::waitingCalls(*cls), 3u);
  cls->DoBufferedActions();  // still entered twice: they wait again, in order
  EXPECT_EQ(VXRHCRVH__000Vav::SecureKernelProbe::waitingCalls(*cls), 3u);
  cls->EntranceCounter(0);  // nothing replays by itself
  EXPECT_THAT(failing->calls, IsEmpty());
  cls->DoBufferedActions();
  EXPECT_THAT(failing->calls, ElementsAre("AsyncExecuteCommandStart T7", "AsyncReadVariable tag",
                                          "AsyncExecuteCommandEnd T7"));
  EXPECT_EQ(VXRHCRVH__000Vav::SecureKernelProbe::waitingCalls(*cls), 0u);
  EXPECT_THAT(evaluationErrors(), IsEmpty());
}

TEST_F(SecureKernelTest, AFailingReplayShowsOneMessageAndTheNextCallRuns) {
  useFailingKernel();
  failing->failing = "AsyncReadVariable";
  cls->EntranceCounter(2);
  cls->AsyncReadVariable(def("tag").get());
  cls->AsyncExecuteCommandStart(transaction(3).get());
  cls->EntranceCounter(1);
  cls->DoBufferedActions();
  EXPECT_THAT(failing->calls, ElementsAre("AsyncReadVariable tag", "AsyncExecuteCommandStart T3"));
  EXPECT_THAT(evaluationErrors(), ElementsAre(kReport));
}

TEST_F(SecureKernelTest, BelowTwoEntrantsCallsGoThroughAtOnce) {
  useFailingKernel();
  failing->failing.clear();
  for (std::int32_t count : {-1, 0, 1}) {
    failing->calls.clear();
    cls->EntranceCounter(count);
    cls->AsyncReadVariable(def("tag").get());
    EXPECT_THAT(failing->calls, ElementsAre("AsyncReadVariable tag")) << count;
  }
  EXPECT_EQ(VXRHCRVH__000Vav::SecureKernelProbe::waitingCalls(*cls), 0u);
}

// ---- the kernel's own validity members -------------------------------------------------------

TEST_F(KernelTest, AValidityOfAVariableNotYetComputedComputesItFirst) {
  initialize();
  ASSERT_FALSE(db->ReadObject(def("limit").get())->AttributesAvailable());
  EXPECT_FALSE(kernel->GetVariableValidity(def("limit").get()));  // valid only in mode 1
  EXPECT_TRUE(db->ReadObject(def("limit").get())->AttributesAvailable());
  EXPECT_TRUE(kernel->GetMethodValidity(def("method_calibrate", ddoKMethodDef).get()));
  EXPECT_EQ(text(kernel->CalculateVariableType(def("pv").get())),
            text(kernel->GetVariable(def("pv").get())));
}

}  // namespace
}  // namespace kernel_tests
