// Value builtins: conversions, the current variable of an action, user input, and what a run's
// assignments leave behind.
#include <gtest/gtest.h>

#include "stdlib/builtins/library/tests/method_run_fixture.h"

namespace builtins_test {
namespace {

using testing_support::MessageAnswer;

TEST_F(MethodRun, ValueBuiltinsConvertHalvesToEvenAndReportWhatDoesNotConvert) {
  struct Case {
    const char* name;
    enumDDVariableType kind;
    Variant value;
    std::int16_t asInt;
    std::int32_t asLong;
    bool reported;  // as an integer
  };
  const Case cases[] = {
      {"half_down", ddvTDouble, Variant(2.5), 2, 2, false},
      {"half_up", ddvTDouble, Variant(3.5), 4, 4, false},
      {"wide", ddvTInt, Variant(std::int32_t{40000}), 0, 40000, true},
      {"text", ddvTASCII, Variant("abc"), 0, 0, true},
  };
  for (const Case& c : cases) data->add(variable(c.name, c.kind, c.value)->MakeObject());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lib = library();
    EXPECT_EQ(lib->IntValue(c.name), c.asInt);
    EXPECT_EQ(lib->IsAbort(), c.reported);
    if (c.reported) {
      EXPECT_EQ(evaluationErrors().back(),
                internalError("Variable \"" + std::string(c.name) + "\" has the wrong type!"));
    }
    auto again = library();
    EXPECT_EQ(again->LongValue(c.name), c.asLong);
  }
}

TEST_F(MethodRun, AssignFamilyWritesTheValueWithTheMembersType) {
  data->add(variable("v", ddvTInt, Variant(std::int32_t{0}))->MakeObject());
  data->add(variable("w", ddvTDouble, Variant(2.25))->MakeObject());
  auto lib = library();
  EXPECT_TRUE(lib->AssignInt("v", -1));
  EXPECT_EQ(data->stored("v")->Value().vt(), plat::VT_I4);
  EXPECT_EQ(data->stored("v")->Value().toI4(), -1);
  EXPECT_TRUE(lib->Fassign("v", 1.5f));
  EXPECT_EQ(data->stored("v")->Value().vt(), plat::VT_R4);
  EXPECT_TRUE(lib->Vassign("v", "w"));
  EXPECT_EQ(data->stored("v")->Value().toR8(), 2.25);
  EXPECT_FALSE(lib->IsAbort());
}

// A post-read action of "level"; the current object is the stored variable.
class ActionRun : public MethodRun {
 protected:
  ActionRun() {
    auto level = variable("level", ddvTDouble, Variant(3.0));
    level->PostReadActions()->Add(definition("scale_level", ddoKMethodDef).get());
    data->add(level->MakeObject());
    data->add(method("other")->MakeObject());
  }
};

TEST_F(ActionRun, GetvalAndSetvalWorkInsideTheActionOnly) {
  auto lib = library("scale_level", data->stored("level")->MakeObject().get());
  EXPECT_EQ(lib->Fgetval(), 3.0);
  EXPECT_EQ(lib->Fsetval(12.5), 12.5);
  EXPECT_EQ(data->stored("level")->Value().toR8(), 12.5);
  EXPECT_FALSE(data->stored("level")->ToBeWritten());
  EXPECT_EQ(lib->Fgetval(), 12.5);
  EXPECT_EQ(lib->Lsetval(7), 7);
  EXPECT_EQ(lib->Igetval(), 7);
  EXPECT_TRUE(evaluationErrors().empty());

  auto wrong = library("other_method", data->stored("level")->MakeObject().get());
  EXPECT_EQ(wrong->Fgetval(), 0);
  EXPECT_EQ(wrong->Isetval(4), 0);
  EXPECT_EQ(evaluationErrors(), std::vector<std::string>(2, internalError("Wrong context!")));

  auto method =
      library("other", data->store->ReadObject(definition("other", ddoKMethodDef).get()).get());
  EXPECT_EQ(method->Lgetval(), 0);
  EXPECT_FALSE(method->IsAbort());
  EXPECT_EQ(evaluationErrors().size(), 2u);
}

TEST_F(MethodRun, GetDevVarValueCancelledLeavesTheValue) {
  data->add(variable("trim", ddvTDouble, Variant(1.0))->MakeObject());
  auto lib = library();
  gui->answerInput(Variant(5.0), BI_ABORT);
  EXPECT_EQ(lib->GetDevVarValue("Trim?", Variant::missing(), "trim"), BI_ABORT);
  EXPECT_TRUE(lib->IsAbort());
  EXPECT_EQ(data->stored("trim")->Value().toR8(), 1.0);

  auto accepted = library();
  gui->answerInput(Variant(5.0));
  EXPECT_EQ(accepted->GetDevVarValue("Trim?", Variant::missing(), "trim"), BI_SUCCESS);
  EXPECT_EQ(data->stored("trim")->Value().toR8(), 5.0);
  const auto& m = gui->messages().back();
  EXPECT_EQ(m.icon, ddmiInput);
  EXPECT_EQ(m.title, "Input Message");
  EXPECT_TRUE(m.withInput);
}

TEST_F(MethodRun, GetLocalVarValueTypesItsVariableAfterTheLocal) {
  struct Case {
    Variant local;
    Variant entered;
    enumDDBuiltinResponses answer;
    Variant expected;
  };
  const Case cases[] = {
      {Variant(std::int16_t{7}), Variant(std::int32_t{9}), BI_SUCCESS, Variant(std::int32_t{9})},
      {Variant(1.5), Variant(2.5), BI_SUCCESS, Variant(2.5)},
      {Variant("abc"), Variant("xyz"), BI_SUCCESS, Variant("xyz")},
      {Variant("abc"), Variant("xyz"), BI_ABORT, Variant("abc")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toText());
    auto lib = library();
    Variant local = c.local;
    plat::ComPtr<_CVariable> asked;
    gui->answerInput(c.entered, c.answer);
    EXPECT_EQ(lib->GetLocalVarValue("Value?", Variant::missing(), local), c.answer);
    EXPECT_EQ(local.vt(), c.expected.vt());
    EXPECT_EQ(local.toText(), c.expected.toText());
    EXPECT_EQ(lib->IsAbort(), c.answer == BI_ABORT);
  }
}

TEST_F(MethodRun, AssignmentIsUndoneAtReleaseUnlessSaved) {
  data->add(variable("kept", ddvTInt, Variant(std::int32_t{1}))->MakeObject());
  data->add(variable("undone", ddvTInt, Variant(std::int32_t{1}))->MakeObject());
  {
    auto lib = library();
    EXPECT_TRUE(lib->AssignLong("kept", 2));
    EXPECT_EQ(lib->SaveValues(), BI_SUCCESS);
    EXPECT_TRUE(lib->AssignLong("undone", 3));
    EXPECT_EQ(data->stored("undone")->Value().toI4(), 3);
  }
  EXPECT_EQ(data->stored("kept")->Value().toI4(), 2);
  EXPECT_EQ(data->stored("undone")->Value().toI4(), 1);
}

}  // namespace
}  // namespace builtins_test
