// The method-body run helper on two small drivers of the test's own: the abort test after the
// listed builtins, the abort sequence through the running driver, and an abort left by an
// unlisted builtin or the library itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/method_run.h"
#include "drivers/common/tables.h"
#include "drivers/common/tests/frame_model.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/error_of.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

// What the bodies did, in order: "<driver>:<method><+ when in abort>", "asked <method>".
std::vector<std::string> journal;
_CObject* seenObject = nullptr;

void note(const Context& c, std::string_view what, bool inAbort) {
  journal.push_back(std::string(c.driver.identity.project) + ":" + std::string(what) +
                    (inAbort ? "+" : ""));
}

// ---- bodies ---------------------------------------------------------------------------------

void cleanup(const Context& c, _CObject* obj, bool inAbort) {
  note(c, c.name, inAbort);
  seenObject = obj;
}

void abortingCleanupStatements(MethodRun& run) { run.Abort(); }
void abortingCleanup(const Context& c, _CObject* obj, bool inAbort) {
  note(c, c.name, inAbort);
  runBody(c, obj, inAbort, &abortingCleanupStatements);
}

void abortsAfterListedStatements(MethodRun& run) {
  run.lib().AddAbortMethod("cleanup_one");
  run.lib().AddAbortMethod("aborting_cleanup");
  run.lib().AddAbortMethod("cleanup_two");
  run.ProcessAbort();
  note(run.context(), "went on", run.inAbort());
}
void abortsAfterListed(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &abortsAfterListedStatements);
}

void abortsAtTheEndStatements(MethodRun& run) {
  run.lib().AddAbortMethod("cleanup_one");
  run.lib().Abort();  // unlisted: no test follows
  note(run.context(), "went on", run.inAbort());
}
void abortsAtTheEnd(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &abortsAtTheEndStatements);
}

void abortsAtTheNextTestStatements(MethodRun& run) {
  run.lib().AddAbortMethod("cleanup_one");
  run.lib().Abort();
  note(run.context(), "went on", run.inAbort());
  run.VARID("a_variable");
  note(run.context(), "after the test", run.inAbort());
}
void abortsAtTheNextTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &abortsAtTheNextTestStatements);
}

void namesAVariableStatements(MethodRun& run) {
  run.lib().AddAbortMethod("cleanup_one");
  run.lib().AddAbortMethod("a_variable");
  run.lib().AddAbortMethod("cleanup_two");
  run.ProcessAbort();
}
void namesAVariable(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &namesAVariableStatements);
}

// Its abort list names a registered method no body is bound to (a method the running driver's
// table lacks): that entry runs nothing, and the kernel is still asked for it.
void abortsToAMethodWithoutBodyStatements(MethodRun& run) {
  run.lib().AddAbortMethod("no_body");
  run.lib().AddAbortMethod("cleanup_one");
  run.ProcessAbort();
}
void abortsToAMethodWithoutBody(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &abortsToAMethodWithoutBodyStatements);
}

// Publishes two locals, then changes them before its prompt: the prompt reads them as they are
// then, through the state's references.
void publishesLocalsStatements(MethodRun& run) {
  std::int32_t maturity = 1;
  double location = 0.5;
  run.methodState({{"maturity", plat::Variant::byRef(&maturity)},
                   {"location", plat::Variant::byRef(&location)}});
  maturity = 7;
  location = 2.5;
  run.PutMessage("maturity %{maturity} at %[0.3f]{location}");
  note(run.context(), "maturity " + std::to_string(maturity), run.inAbort());
}
void publishesLocals(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &publishesLocalsStatements);
}

// ---- two drivers: "shared" binds a body of "own" under another name -------------------------

constexpr std::string_view kVariables[] = {"a_variable"};
constexpr std::string_view kMethods[] = {"cleanup_one",       "cleanup_two",
                                         "aborting_cleanup",  "aborts_after_listed",
                                         "aborts_at_the_end", "aborts_at_the_next_test",
                                         "names_a_variable",  "publishes_locals",
                                         "no_body",           "aborts_to_a_method_without_body"};
constexpr BodyBinding kOwnBodies[] = {
    {"cleanup_one", &cleanup},
    {"cleanup_two", &cleanup},
    {"aborting_cleanup", &abortingCleanup},
    {"aborts_after_listed", &abortsAfterListed},
    {"aborts_at_the_end", &abortsAtTheEnd},
    {"aborts_at_the_next_test", &abortsAtTheNextTest},
    {"names_a_variable", &namesAVariable},
    {"publishes_locals", &publishesLocals},
    {"aborts_to_a_method_without_body", &abortsToAMethodWithoutBody},
};
const Driver kOwn{
    {.project = "own"}, {.variables = kVariables, .methods = kMethods}, {.bodies = kOwnBodies}};

constexpr std::string_view kSharedMethods[] = {"cleanup_one", "cleanup_two", "aborting_cleanup",
                                               "shared_abort"};
constexpr BodyBinding kSharedBodies[] = {
    {"cleanup_one", &cleanup},
    {"cleanup_two", &cleanup},
    {"aborting_cleanup", &abortingCleanup},
    {"shared_abort", &abortsAfterListed},  // made for another name of another model
};
const Driver kShared{{.project = "shared"},
                     {.variables = kVariables, .methods = kSharedMethods},
                     {.bodies = kSharedBodies}};

// A kernel that records the methods it is asked for.
class AskedKernel final : public testing_support::ScriptedKernel {
 public:
  ComPtr<_CMethod> GetMethod(_CDefinition* d) override {
    journal.push_back("asked " + d->Name());
    return {};
  }
};

class MethodRunTest : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  MethodRunTest() {
    journal.clear();
    seenObject = nullptr;
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    gui->LanguageID("en");
  }
  void registerDriver(const Driver& d) {
    auto list = create<_CDefinitionList>();
    registerItems(d.catalogue, ddoKVariableDef, model.get(), list.get(), list.get());
    registerItems(d.catalogue, ddoKMethodDef, model.get(), list.get(), list.get());
  }
  void run(const Driver& d, std::string_view name, bool inAbort = false) {
    executeMethodBody(Context{kernel.get(), model.get(), name, d}, object.get(), inAbort);
  }

  ComPtr<AskedKernel> kernel = plat::makeObject<AskedKernel>();
  ComPtr<_CObject> object = create<_CVariable>()->MakeObject();
};

TEST_F(MethodRunTest, AnAbortAfterAListedBuiltinRunsTheAbortMethodsInOrderThenReturns) {
  registerDriver(kOwn);
  run(kOwn, "aborts_after_listed");
  // The aborting abort method does not stop the sequence; the kernel is asked for each.
  EXPECT_EQ(journal, (std::vector<std::string>{"own:cleanup_one+", "own:aborting_cleanup+",
                                               "own:cleanup_two+", "asked cleanup_one",
                                               "asked aborting_cleanup", "asked cleanup_two"}));
  EXPECT_EQ(seenObject, object.get());
}

TEST_F(MethodRunTest, AnAbortMethodWithoutBodyRunsNothingAndIsStillAskedFor) {
  registerDriver(kOwn);
  run(kOwn, "aborts_to_a_method_without_body");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"own:cleanup_one+", "asked no_body", "asked cleanup_one"}));
}

TEST_F(MethodRunTest, InAbortTheBodyRunsOnWithoutItsAbortMethods) {
  registerDriver(kOwn);
  run(kOwn, "aborts_after_listed", true);
  EXPECT_EQ(journal, (std::vector<std::string>{"own:went on+"}));
}

TEST_F(MethodRunTest, AnAbortTheStatementsDidNotTestRunsAtTheNextTestOrAtTheEnd) {
  registerDriver(kOwn);
  run(kOwn, "aborts_at_the_next_test");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"own:went on", "own:cleanup_one+", "asked cleanup_one"}));
  journal.clear();
  run(kOwn, "aborts_at_the_end");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"own:went on", "own:cleanup_one+", "asked cleanup_one"}));
}

TEST_F(MethodRunTest, AnAbortEntryNamingAVariableEndsTheRunWithAnError) {
  registerDriver(kOwn);
  EXPECT_NE(testing_support::errorOf([&] { run(kOwn, "names_a_variable"); }), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"own:cleanup_one+"}));
}

TEST_F(MethodRunTest, ASharedBodyRunsItsAbortMethodsThroughTheRunningDriver) {
  registerDriver(kShared);
  run(kShared, "shared_abort");
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], "shared:cleanup_one+");
  EXPECT_EQ(journal[1], "shared:aborting_cleanup+");
  EXPECT_EQ(journal[2], "shared:cleanup_two+");
}

TEST_F(MethodRunTest, TheMethodStateRefersToTheLocalsThemselves) {
  registerDriver(kOwn);
  model->kernel(kernel);  // the prompt's title asks it for the method
  gui->answer(VXRHartComps::BI_SUCCESS);
  run(kOwn, "publishes_locals");
  model->kernel(nullptr);
  ASSERT_EQ(gui->messages().size(), 1u);
  EXPECT_EQ(gui->messages()[0].prompt, "maturity 7 at 2.500");
  EXPECT_EQ(journal, (std::vector<std::string>{"asked publishes_locals", "own:maturity 7"}));
}

TEST_F(MethodRunTest, UnknownNamesRunNothing) {
  registerDriver(kOwn);
  for (const char* name : {"", "Cleanup_one", "cleanup_one ", "cleanup", "a_variable"})
    run(kOwn, name);
  EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

// A procedure of one model, bound by two drivers: it reports a failed reference at its own
// site, and the report names the running driver's source and line.
ComPtr<_CVariable> failingReference(const Context& c, _CVariable* obj) {
  reportEvaluationError(c, 120, 7, kNothing);
  return obj;
}
constexpr std::string_view kOneVariable[] = {"x"};
constexpr Binding<_CVariable> kFailing[] = {{"x", &failingReference}};
const Driver kFirst{{.project = "first", .ddSource = "C:\\dd\\first.ddl", .lineShift = 0},
                    {.variables = kOneVariable},
                    {.variables = kFailing}};
const Driver kSecond{{.project = "second", .ddSource = "C:\\dd\\second.ddl", .lineShift = 9880},
                     {.variables = kOneVariable},
                     {.variables = kFailing}};

TEST(EvaluationErrors, NameTheRunningDriversSourceAndShiftedLine) {
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  model->gui(gui);
  auto v = create<_CVariable>();
  for (const Driver* d : {&kFirst, &kSecond})
    dispatch(d->dispatch.variables, Context{nullptr, model.get(), "x", *d}, v.get());
  const auto calls = gui->callsOf("EvaluationError");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "C:\\dd\\first.ddl: 120,  7: reference evaluates to Nothing");
  EXPECT_EQ(calls[1].text, "C:\\dd\\second.ddl:10000,  7: reference evaluates to Nothing");
  model->gui(nullptr);
}

// A driver whose source moves its lines by regions: a site takes the shift of the first region
// holding its line (both ends included), a line outside them the driver's own shift; a site in
// the running driver's history source names that driver's history file and keeps its line.
constexpr LineRegion kRegions[] = {{100, 199, -7}, {150, 160, -99}, {300, 300, -53}};
const Driver kRegional{{.project = "regional",
                        .ddSource = "C:\\dd\\regional.ddl",
                        .lineShift = 5,
                        .lineRegions = kRegions,
                        .historySource = "C:\\dd\\regional_history.ddl"},
                       {},
                       {}};

TEST(EvaluationErrors, ShiftALineByTheFirstRegionHoldingItAndNameTheRunningHistorySource) {
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  model->gui(gui);
  const Context c{nullptr, model.get(), "x", kRegional};
  struct Case {
    Site site;
    std::string_view expected;
  };
  const Case cases[] = {
      {{100, 3}, "C:\\dd\\regional.ddl:  93,  3: "},
      {{155, 12}, "C:\\dd\\regional.ddl: 148, 12: "},  // the first region holding it
      {{199, 1}, "C:\\dd\\regional.ddl: 192,  1: "},
      {{200, 1}, "C:\\dd\\regional.ddl: 205,  1: "},  // outside: the driver's own shift
      {{300, 62}, "C:\\dd\\regional.ddl: 247, 62: "},
      {{10216, 43}, "C:\\dd\\regional.ddl:10221, 43: "},
      {{566, 68, kRunningHistorySource}, "C:\\dd\\regional_history.ddl: 566, 68: "},
      {{566, 68, "C:\\dd\\shared.ddl"}, "C:\\dd\\shared.ddl: 566, 68: "},
  };
  for (const Case& k : cases) reportEvaluationError(c, k.site, kNothing);
  const auto calls = gui->callsOf("EvaluationError");
  ASSERT_EQ(calls.size(), std::size(cases));
  for (std::size_t i = 0; i < calls.size(); ++i)
    EXPECT_EQ(calls[i].text, std::string(cases[i].expected) + std::string(kNothing));
  model->gui(nullptr);
}

}  // namespace
