// User messages, the numbered functions of the second interface, running methods by name, the
// single-storage upload and additional units.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/automation/oledate.h"
#include "stdlib/builtins/library/tests/method_run_fixture.h"
#include "testing/error_of.h"

namespace builtins_test {
namespace {

using testing_support::MessageAnswer;

// ---- messages -----------------------------------------------------------------------------

TEST_F(MethodRun, SecondPutMessageHidesTheFirst) {
  data->add(method("reset", "Reset")->MakeObject());
  auto lib = library("reset");
  gui->answer(MessageAnswer{BI_SUCCESS, std::nullopt, 5}).answer(BI_SUCCESS);
  lib->PutMessage("one");
  lib->PutMessage("two");
  EXPECT_EQ(gui->members(),
            (std::vector<std::string>{"ShowUserMessage", "HideUserMessage", "ShowUserMessage"}));
  EXPECT_EQ(gui->callsOf("HideUserMessage")[0].number, 5);
  const auto& m = gui->messages().back();
  EXPECT_EQ(m.displayId, -1);
  EXPECT_EQ(m.title, "Reset");
  EXPECT_EQ(m.icon, ddmiInformation);
  EXPECT_EQ(m.delayTime, 2);
}

TEST_F(MethodRun, DelayWithAnEmptyPromptShowsWaiting) {
  data->add(method("settle", "Settle|de|Beruhigen")->MakeObject());
  gui->LanguageID("de");
  auto lib = library("settle");
  gui->answer(BI_SUCCESS);
  lib->Delay(5, "");
  const auto& m = gui->messages().back();
  EXPECT_EQ(m.prompt, "Warten ...");
  EXPECT_EQ(m.title, "Beruhigen");
  EXPECT_EQ(m.delayTime, 5);
}

TEST_F(MethodRun, SelectFromListAnswersTheIndexOfTheChoice) {
  struct Case {
    const char* language;
    const char* list;
    MessageAnswer answer;
    std::int32_t chosen;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {"en", "A;B;C", {BI_SUCCESS, Variant(std::int32_t{1}), std::nullopt}, 1, {"A", "B", "C"}},
      {"en", "A;B;C", {BI_ABORT, Variant(std::int32_t{2}), std::nullopt}, 0, {"A", "B", "C"}},
      {"de", "A;B|de|X;Y", {BI_SUCCESS, Variant(std::int32_t{0}), std::nullopt}, 0, {"X", "Y"}},
      {"en", "A;;", {BI_SUCCESS, Variant(std::int32_t{2}), std::nullopt}, 2, {"A", "", ""}},
      {"en", "Only", {BI_SUCCESS, Variant(std::int32_t{0}), std::nullopt}, 0, {"Only"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    gui->LanguageID(c.language);
    auto lib = library();
    gui->answer(c.answer);
    EXPECT_EQ(lib->SelectFromList("Which?", Variant::missing(), c.list), c.chosen);
    EXPECT_EQ(lib->IsAbort(), c.answer.result == BI_ABORT);
    EXPECT_EQ(gui->messages().back().icon, ddmiQuestion);
    EXPECT_EQ(inputs->inputs.back().kind, ddvTEnumerator);
    EXPECT_EQ(inputs->inputs.back().options, c.options);
  }
}

TEST_F(MethodRun, GetLocalVarValueHandsTheGuiAVariableTypedAfterTheLocal) {
  struct Case {
    Variant local;
    enumDDVariableType kind;
    std::int16_t size;
  };
  const Case cases[] = {
      {Variant(std::int16_t{7}), ddvTInt, 4},
      {Variant(std::int32_t{7}), ddvTInt, 4},
      {Variant(2.5f), ddvTDouble, 0},
      {Variant("text"), ddvTASCII, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local.toText());
    auto lib = library();
    Variant local = c.local;
    gui->answer(BI_ABORT);
    lib->GetLocalVarValue("Value?", Variant::missing(), local);
    EXPECT_EQ(inputs->inputs.back().kind, c.kind);
    if (c.size) {
      EXPECT_EQ(inputs->inputs.back().size, c.size);
    }
    EXPECT_EQ(inputs->inputs.back().value.toText(), c.local.toText());
    EXPECT_EQ(local.toText(), c.local.toText());
  }
}

TEST_F(MethodRun, DisplayMarksTheListedVariablesUnavailable) {
  for (const char* name : {"a", "b", "c"})
    data->add(variable(name, ddvTInt, Variant(std::int32_t{1}))->MakeObject());
  auto lib = library();
  for (const char* name : {"a", "b", "c"}) lib->VARID(name);
  gui->answer(BI_SUCCESS);
  lib->Display("Check %{1}", ids({0, 3}));
  EXPECT_EQ(gui->messages().back().delayTime, 1);
  EXPECT_TRUE(data->stored("a")->Available());
  EXPECT_TRUE(data->stored("b")->Available());
  EXPECT_FALSE(data->stored("c")->Available());
}

TEST_F(MethodRun, AcknowledgeCancelledAborts) {
  auto lib = library();
  gui->answer(BI_ABORT);
  EXPECT_EQ(lib->Acknowledge("Sure?"), BI_ABORT);
  EXPECT_TRUE(lib->IsAbort());
}

TEST_F(MethodRun, GetDictionaryStringIsNotImplemented) {
  auto lib = library();
  std::string s = "kept";
  EXPECT_EQ(testing_support::errorOf([&] { lib->GetDictionaryString("x", s); }), plat::E_NOTIMPL);
  EXPECT_EQ(s, "kept");
}

TEST_F(MethodRun, CriticalMessageDoesNotAbortWhenCancelled) {
  auto lib = library();
  gui->answer(BI_ABORT);
  EXPECT_TRUE(second(lib)->Func2(4000, Variant("Stop"), Variant::missing()).isEmpty());
  EXPECT_EQ(gui->messages().back().icon, ddmiCritical);
  EXPECT_EQ(gui->messages().back().prompt, "Stop");
  EXPECT_FALSE(lib->IsAbort());
}

// ---- numbered functions -------------------------------------------------------------------

TEST_F(MethodRun, Func1AndFunc2Tables) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double pi = std::numbers::pi;
  struct Case {
    int args;  // 1: Func1, 2: Func2
    std::int32_t id;
    Variant par1, par2;
    Variant expected;  // Empty: the abort flag is set
  };
  const Case cases[] = {
      {1, 1004, Variant(0.5), {}, Variant(pi / 6)},
      {1, 1003, Variant(0.5), {}, Variant(pi / 3)},
      {1, 1004, Variant(1.0), {}, Variant(pi / 2)},
      {1, 1003, Variant(-1.0), {}, Variant(pi)},
      {1, 1004, Variant(1.5), {}, {}},
      {1, 1015, Variant(-2.5), {}, Variant(-2.0)},
      {1, 1018, Variant(-2.5), {}, Variant(-3.0)},
      {1, 1017, Variant(2.5), {}, Variant(std::int16_t{2})},
      {1, 1017, Variant(3.5), {}, Variant(std::int16_t{4})},
      {1, 1017, Variant(40000.0), {}, {}},
      {1, 1019, Variant(1.5), {}, Variant(std::int16_t{1})},
      {1, 1019, Variant(0.0), {}, Variant(std::int16_t{4})},
      {1, 1019, Variant(inf), {}, Variant(std::int16_t{2})},
      {1, 1019, Variant(nan), {}, Variant(std::int16_t{3})},
      {1, 1014, Variant(-8.0), {}, Variant(-2.0)},
      {1, 1013, Variant(-1.0), {}, {}},
      {1, 1009, Variant(0.0), {}, {}},
      {1, 1010, Variant(1000.0), {}, Variant(3.0)},
      {1, 1008, Variant(1000.0), {}, {}},
      {1, 1012, Variant(std::int16_t{-5}), {}, Variant(std::int16_t{5})},
      {1, 1012, Variant("-2.5"), {}, Variant(2.5)},
      {1, 1000, Variant("no number"), {}, {}},
      {1, 1016, Variant(1.0), {}, {}},
      {2, 1016, Variant(0.125), Variant(std::int16_t{2}), Variant(0.12)},
      {2, 1016, Variant(2.5), Variant(std::int16_t{0}), Variant(2.0)},
      {2, 3000, Variant("abc"), Variant("ABC"), Variant(false)},
      {2, 3000, Variant("abc"), Variant("abc"), Variant(true)},
      {2, 1000, Variant(1.0), Variant(1.0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.par1.toText());
    auto lib = library();
    const Variant r =
        c.args == 1 ? second(lib)->Func1(c.id, c.par1) : second(lib)->Func2(c.id, c.par1, c.par2);
    EXPECT_EQ(lib->IsAbort(), c.expected.isEmpty());
    EXPECT_EQ(r.vt(), c.expected.vt());
    if (c.expected.vt() == plat::VT_R8) {
      EXPECT_NEAR(r.toR8(), c.expected.toR8(), 1e-12);
    } else if (!c.expected.isEmpty()) {
      EXPECT_EQ(r.toText(), c.expected.toText());
    }
  }
}

TEST_F(MethodRun, HartDatesConvertBothWaysAndDifferInDays) {
  auto lib = library();
  auto f = second(lib);
  const double december15 = plat::DateSerial(2000, 12, 15);
  EXPECT_EQ(f->Func1(4012, Variant(std::int32_t{0x0F0C64})).toR8(), december15);
  EXPECT_EQ(f->Func1(4013, Variant::date(december15)).toI4(), 0x0F0C64);
  EXPECT_EQ(f->Func2(4011, Variant(std::int32_t{0x100C64}), Variant(std::int32_t{0x0F0C64})).toR8(),
            1.0);
  EXPECT_EQ(f->Func2(4011, Variant(std::int32_t{0x0F0C64}), Variant(std::int32_t{0x100C64})).toR8(),
            -1.0);
  EXPECT_FALSE(lib->IsAbort());

  // Impossible dates: day 32, month 13, years the year byte cannot hold.
  for (const Variant& bad : {f->Func1(4012, Variant(std::int32_t{0x200C64})),
                             f->Func1(4012, Variant(std::int32_t{0x0F0D64})),
                             f->Func1(4013, Variant::date(plat::DateSerial(1899, 12, 31))),
                             f->Func1(4013, Variant::date(plat::DateSerial(2156, 1, 1)))})
    EXPECT_TRUE(bad.isEmpty());
  EXPECT_TRUE(lib->IsAbort());
}

TEST_F(MethodRun, RunMethodByNameRunsAValidMethodThroughTheKernelExtension) {
  data->add(method("valid_one")->MakeObject());
  data->add(method("invalid_one", "", false)->MakeObject());
  auto lib = library();
  auto f = second(lib);
  EXPECT_EQ(f->Func1(4001, Variant("missing")).toBool(), false);
  EXPECT_EQ(f->Func1(4001, Variant("invalid_one")).toBool(), true);
  EXPECT_EQ(f->Func1(4001, Variant("VALID_ONE")).toBool(), false);
  EXPECT_EQ(f->Func1(4001, Variant("valid_one")).toBool(), true);
  EXPECT_EQ(extension->executedMethods, std::vector<std::string>{"valid_one"});
  EXPECT_FALSE(lib->IsAbort());
}

// A single-storage variable uploaded by a method of the online data set reaches the offline
// one through the library's single-storage manager; an offline method uploads nothing.
TEST_F(MethodRun, UploadReachesTheOfflineDataSetFromOnlineMethodsOnly) {
  using VXRHCRVH__000Vav::newWorkerDB;
  ComPtr<VXRHCRVH__000Vav::_CDDWorkerDB> online = newWorkerDB(), offline = newWorkerDB();
  online->DBKind(1);
  offline->DBKind(0);
  model->workerDB(plat::query<IDDWorkerDB>(online));
  auto offlineModel = plat::makeObject<testing_support::ComponentContainerDouble>();
  offlineModel->workerDB(plat::query<IDDWorkerDB>(offline));
  offlineModel->gui(plat::makeObject<testing_support::ScriptedGuiManager>());
  const char* name = "VXRsingleStorage_tag";
  plat::query<IDDWorkerDB>(offline)->AddObject(
      variable(name, ddvTASCII, Variant("OLD"))->MakeObject().get());
  plat::query<IDDWorkerDB>(online)->AddObject(
      variable(name, ddvTASCII, Variant("TANK1"))->MakeObject().get());
  auto manager = VXRHCRVH__000Vav::newSiStorManager();
  manager->Initialize(offlineModel.get(), model.get());
  online->SingleStorageManager(manager.get());
  offline->SingleStorageManager(manager.get());
  auto offlineValue = [&] {
    return plat::query<IDDWorkerDB>(offline)
        ->ReadObject(definition(name, ddoKVariableDef).get())
        ->MakeVariable()
        ->Value()
        .toText();
  };

  online->DBKind(0);  // a method of an offline data set
  EXPECT_TRUE(second(library())->Func1(4002, Variant(name)).isEmpty());
  EXPECT_EQ(offlineValue(), "OLD");

  online->DBKind(1);
  auto lib = library();
  EXPECT_TRUE(second(lib)->Func1(4002, Variant(name)).isEmpty());
  EXPECT_EQ(offlineValue(), "TANK1");
  EXPECT_TRUE(second(lib)->Func1(4002, Variant("unknown")).isEmpty());
  EXPECT_EQ(evaluationErrors(),
            std::vector<std::string>{internalError("Variable \"unknown\" not defined!")});
  manager->DisConnect();
  model->workerDB(nullptr);
}

TEST_F(MethodRun, AddUnitAddsToTheUnitTableAndRefusesADuplicateCode) {
  auto lib = library();
  second(lib)->AddUnit(240, 2.0, 0.5, "mm2|de|mm2", "help");
  EXPECT_EQ(testing_support::errorOf([&] { second(lib)->AddUnit(240, 1.0, 0.0, "x", ""); }),
            plat::rt::DuplicateKey);
}

}  // namespace
}  // namespace builtins_test
