// The builtin library of a method run: defaults, the HART NaN, language texts, unknown
// variables and ids, prompts, abort handling and what the release puts back.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "stdlib/builtins/library/builtin_lib.h"
#include "stdlib/builtins/library/tests/builtin_lib_probe.h"
#include "stdlib/builtins/library/tests/method_run_fixture.h"

namespace builtins_test {
namespace {

using testing_support::MessageAnswer;
using VXRHCRVH__000Vav::BuiltinLibProbe;
using VXRHCRVH__000Vav::CDDBuiltinLib;

CDDBuiltinLib& impl(const ComPtr<IDDBuiltinLib>& lib) {
  return *dynamic_cast<CDDBuiltinLib*>(lib.get());
}

TEST_F(MethodRun, NewLibraryStartsFromTheDefaults) {
  auto lib = library();
  const CDDBuiltinLib& l = impl(lib);
  EXPECT_EQ(lib->BiRc(), BI_SUCCESS);
  EXPECT_FALSE(lib->IsAbort());
  EXPECT_FALSE(lib->IsRetry());
  EXPECT_EQ(BuiltinLibProbe::numberOfRetries(l), 0);
  EXPECT_EQ(BuiltinLibProbe::lastCommandNumber(l), -1);
  EXPECT_EQ(l.noDeviceHandling(), ddbhT__ABORT__);
  EXPECT_EQ(lib->AbortMethodsList()->Count(), 0);
  const std::uint8_t abort[] = {0x50, 0x80, 0x80}, retry[] = {0x00, 0xFF, 0x00};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(BuiltinLibProbe::statusMasks(l)[i].AbortMask, abort[i]);
    EXPECT_EQ(BuiltinLibProbe::statusMasks(l)[i].RetryMask, retry[i]);
    EXPECT_EQ(BuiltinLibProbe::xmtrStatusMasks(l)[i].AbortMask, abort[i]);
    EXPECT_EQ(BuiltinLibProbe::xmtrStatusMasks(l)[i].RetryMask, retry[i]);
  }
}

TEST_F(MethodRun, NaNValueHasTheHartBytesAndTheNaNVariableGetsNoId) {
  auto lib = library();
  EXPECT_EQ(std::bit_cast<std::uint32_t>(lib->NaNValue()), 0x7FA00000u);
  EXPECT_TRUE(std::isnan(lib->FloatValue("___VXR___NaN")));
  EXPECT_EQ(lib->IntValue("___VXR___NaN"), 0);
  EXPECT_EQ(lib->LongValue("___VXR___NaN"), 0);
  EXPECT_TRUE(BuiltinLibProbe::variableIds(impl(lib)).empty());
  EXPECT_FALSE(lib->IsAbort());
  EXPECT_TRUE(evaluationErrors().empty());
}

TEST_F(MethodRun, LangTextTakesTheLanguagePartAndCutsAtANul) {
  auto lib = library();
  const std::string text = std::string("Level|de|Fu\0llstand", 19);
  gui->LanguageID("de");
  EXPECT_EQ(lib->LangText(text), "Fu");
  gui->LanguageID("fr");
  EXPECT_EQ(lib->LangText(text), "Level");
}

// An unknown name reports one internal error and aborts, but keeps the abort methods: the body
// runs them at its next abort test.
TEST_F(MethodRun, UnknownVariableReportsOnceAndKeepsTheAbortMethods) {
  auto lib = library();
  lib->AddAbortMethod("leave_fixed_current");
  EXPECT_FALSE(lib->AssignLong("x", 1));
  EXPECT_EQ(lib->IntValue("x"), 0);
  const std::vector<std::string> expected(2, internalError("Variable \"x\" not defined!"));
  EXPECT_EQ(evaluationErrors(), expected);
  EXPECT_TRUE(lib->IsAbort());
  ASSERT_EQ(lib->AbortMethodsList()->Count(), 1);
  EXPECT_EQ(lib->AbortMethodsList()->Item(Variant(1))->Name(), "leave_fixed_current");
}

TEST_F(MethodRun, VaridGivesIdsInOrderOfFirstUseAndReportsAnUnknownNameTwice) {
  data->add(variable("LEVEL", ddvTFloat, Variant(1.5))->MakeObject());
  data->add(variable("unit", ddvTInt, Variant(std::int32_t{45}))->MakeObject());
  auto lib = library();
  EXPECT_EQ(lib->IntValue("unit"), 45);
  EXPECT_EQ(lib->FloatValue("level"), 1.5);  // one entry, however the name is written
  EXPECT_EQ(lib->VARID("LEVEL"), 2);
  EXPECT_EQ(lib->VARID("unit"), 1);
  EXPECT_EQ(BuiltinLibProbe::variableIds(impl(lib)), (std::vector<std::string>{"unit", "LEVEL"}));
  EXPECT_TRUE(evaluationErrors().empty());

  EXPECT_EQ(lib->VARID("x"), -1);
  EXPECT_EQ(evaluationErrors().size(), 2u);
  EXPECT_TRUE(lib->IsAbort());
}

// A method body that follows the abort protocol: after each builtin that can abort it runs the
// registered abort methods, each with a library of its own, and ends.
void runBody(MethodRun& run, IDDComponents* model, IDDKernel* kernel,
             std::vector<std::string>& trace) {
  auto lib = model->DDBuiltinLib(nullptr, "loop_test");
  auto abortTest = [&] {
    if (!lib->IsAbort()) return false;
    auto list = lib->AbortMethodsList();
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      const std::string name = list->Item(Variant(i))->Name();
      auto abortLib = model->DDBuiltinLib(nullptr, name);
      trace.push_back("abort method " + name);
      abortLib->SendCommand(40);  // leave fixed current
    }
    return true;
  };
  lib->AddAbortMethod("leave_fixed_current");
  lib->SendCommand(40);
  if (abortTest()) return;
  trace.push_back("fixed current");
  const std::int16_t loops = lib->IntValue("loop_count_misspelt");
  if (abortTest()) return;
  trace.push_back("looped " + std::to_string(loops));
  (void)run;
  (void)kernel;
}

TEST_F(MethodRun, FailedReferenceStillRunsTheAbortMethodAtTheNextAbortTest) {
  data->add(command(40, {0})->MakeObject());
  data->add(variable("40_rc", ddvTUnsigned, Variant(std::uint8_t{0}))->MakeObject());
  data->add(variable("40_ds", ddvTUnsigned, Variant(std::uint8_t{0}))->MakeObject());
  comm->reply(40, 0, std::vector<std::uint8_t>{});
  std::vector<std::string> trace;
  runBody(*this, model.get(), kernel.get(), trace);
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed current", "abort method leave_fixed_current"}));
  EXPECT_EQ(kernel->sent.size(), 2u);
}

TEST_F(MethodRun, FormatPromptAddsValuesAndLabelsOfTheGivenIds) {
  data->add(variable("a", ddvTInt, Variant(std::int32_t{7}), "Alpha")->MakeObject());
  data->add(variable("b", ddvTInt, Variant(std::int32_t{8}), "Beta")->MakeObject());
  auto lib = library();
  ASSERT_EQ(lib->VARID("a"), 1);
  ASSERT_EQ(lib->VARID("b"), 2);
  gui->answer(BI_SUCCESS).answer(BI_SUCCESS).answer(BI_SUCCESS).answer(BI_SUCCESS);
  lib->PutMessage("%{0} %[L]{0} [%{1}] %{2} %{2LABEL}", ids({2, -1, 1}));
  // The entries are gone afterwards: the same prompt shows nothing for them.
  lib->PutMessage("%{0},%[L]{2},%[4i]{0}");
  lib->PutMessage("%{0},%[4i]{0}", ids({1}));
  lib->PutMessage("[%{0}]", ids({9}));  // an id no variable has
  EXPECT_EQ(prompts(), (std::vector<std::string>{"8 Beta [] 7 Alpha", ",,", "7,   7", "[]"}));
}

TEST_F(MethodRun, FormatPromptReadsTheBodysLocalsOnceAndMasksSecrets) {
  data->add(
      variable("device_password", ddvTInt, Variant(std::int32_t{4711}), "Code")->MakeObject());
  data->add(variable("pin", ddvTPassword, Variant("1234"), "PIN")->MakeObject());
  auto lib = library();
  lib->VARID("device_password");
  lib->VARID("pin");
  auto state = std::make_shared<plat::Collection>();
  Variant local(std::int32_t{3});
  state->Add(Variant::byRef(&local), Variant("n"));
  lib->SetCurrentMethodState(state);
  gui->answer(BI_SUCCESS).answer(BI_SUCCESS);
  lib->PutMessage("%{n}: %[L]{0}=%{0}, %[L]{1}=%{1}", ids({1, 2}));
  lib->PutMessage("%{n}");
  EXPECT_EQ(prompts(), (std::vector<std::string>{"3: Code=********, PIN=********", ""}));
}

TEST_F(MethodRun, AbortWithNoticeShowsProcessAbortedUnderTheMethodLabel) {
  data->add(method("calibrate", "Calibrate|de|Kalibrieren")->MakeObject());
  data->add(method("blank", "   ")->MakeObject());
  struct Case {
    const char* method;
    const char* title;
  };
  for (const Case& c : {Case{"calibrate", "Kalibrieren"}, Case{"blank", "Meldung"}}) {
    SCOPED_TRACE(c.method);
    gui->LanguageID("de");
    auto lib = library(c.method);
    gui->answer(BI_SUCCESS);
    lib->Abort(true);
    EXPECT_TRUE(lib->IsAbort());
    const auto& m = gui->messages().back();
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.prompt, "Vorgang abgebrochen");
    EXPECT_EQ(m.icon, ddmiExclamation);
  }
  auto quiet = library();
  const std::size_t shown = gui->messages().size();
  quiet->Abort(false);
  quiet->ProcessAbort();
  EXPECT_TRUE(quiet->IsAbort());
  EXPECT_EQ(gui->messages().size(), shown);
}

TEST_F(MethodRun, AbortMethodListKeepsOrderAndDuplicatesAndHandsOutCopies) {
  auto lib = library();
  for (const char* name : {"a", "b", "a"}) EXPECT_FALSE(lib->AddAbortMethod(name));
  EXPECT_FALSE(lib->RemoveAbortMethod("a"));
  auto names = [&] {
    std::vector<std::string> out;
    auto list = lib->AbortMethodsList();
    for (std::int32_t i = 1; i <= list->Count(); ++i) out.push_back(list->Item(Variant(i))->Name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
  lib->AbortMethodsList()->Remove(Variant(1));
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(evaluationErrors().empty());

  EXPECT_FALSE(lib->RemoveAbortMethod("A"));
  EXPECT_EQ(evaluationErrors(),
            std::vector<std::string>{internalError("Method \"A\" not in list!")});
  EXPECT_TRUE(lib->IsAbort());
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));

  lib->RemoveAllAbortMethod();
  EXPECT_TRUE(names().empty());
}

TEST_F(MethodRun, ReleaseHidesTheLastMessageOnlyWhenOneWasShown) {
  { auto unused = library(); }
  EXPECT_TRUE(gui->callsOf("HideUserMessage").empty());
  {
    auto lib = library();
    gui->answer(MessageAnswer{BI_SUCCESS, std::nullopt, 12});
    lib->PutMessage("busy");
  }
  ASSERT_EQ(gui->callsOf("HideUserMessage").size(), 1u);
  EXPECT_EQ(gui->callsOf("HideUserMessage")[0].number, 12);
}

}  // namespace
}  // namespace builtins_test
