// What the unit relations' runs at InitializeDB keep, on a driver that promises its fills (the
// model Vireo 3x R2, registered for the test program): the fills stand in for the runs of the
// first write after a component model's build, which sets the switches of its kernel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stdlib/infra/dd_printf.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/kernel/tests/kernel_model.h"
#include "stdlib/kernel/tests/kernel_probe.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/error_of.h"
#include "testing/forwarding_data_model.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace kernel_tests {
namespace {

constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
constexpr std::string_view kVireoDataModel = "VXRHCRV56E50202.DDDataModel";

struct _PromisesNothing : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{6D1C2B84-93A7-4E5F-8B20-1F4E7A9C3D60}",
                       "{6D1C2B84-93A7-4E5F-8B20-1F4E7A9C3D61}");
};
// The driver behind a data model that promises nothing of its fills: its kernel keeps no fill
// and runs every relation every time.
class PromisesNothing final : public testing_support::ForwardingDataModel<_PromisesNothing> {
 public:
  explicit PromisesNothing(ComPtr<VXRHartComps::IDDDataModel> inner) { inner_ = std::move(inner); }
};

class StartUpFills : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({std::string(kVireoServer)});
  }
  struct Vireo : KernelModel {
    Vireo() {
      model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
      kernel->InitializeDB(kVireoDataModel);
    }
  };
  // The unit relations' runs (their trace frames) of a write of a local variable.
  static std::size_t unitRunsOfAWrite(Vireo& k, std::int32_t value = 2) {
    k.tracer()->clear();
    k.kernel->WriteVariable(def("DTM_LED_Handling").get(), plat::Variant(value));
    const std::vector<std::string> lines = k.tracer()->lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
          return l.starts_with("AddStack") && l.find("IDDKernel_ExecuteUnit") != std::string::npos;
        }));
  }
  // Every stored variable's value, availability and unit, and every unit relation's contents.
  static std::vector<std::string> dataSet(Vireo& k) {
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= k.db->Count(); ++i) {
      ComPtr<_CObject> o = k.db->Object(plat::Variant(i));
      const enumDDObjectKind kind = o->ObjectDefinition()->Kind();
      if (kind == ddoKUnitDef) out.push_back(o->ToString(3).toText());
      if (kind != ddoKVariableDef) continue;
      ComPtr<_CVariable> v = o->MakeVariable();
      std::string text = o->ObjectDefinition()->Name() + " = " + v->Value().toText() +
                         (v->Available() ? " available" : "") + " | unit " + v->VariableUnit();
      if (ComPtr<_CDefinition> u = v->UnitVariable()) text += " of " + u->Name();
      out.push_back(std::move(text));
    }
    return out;
  }
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The fills of InitializeDB's unit runs stand in for the first write's runs while conditional
// objects stay undetected, however often the detection is left off (as a component model's
// build sets it), and the data set is the one of a kernel that keeps nothing; switching the
// detection on drops them, so the first write after it runs every unit relation again.
TEST_F(StartUpFills, StandInForTheFirstWriteWhileConditionalObjectsStayUndetected) {
  const struct {
    const char* settings;
    std::vector<bool> detect;
    bool keeps;
  } cases[] = {
      {"nothing set", {}, true},
      {"left off", {false}, true},
      {"left off twice", {false, false}, true},
      {"switched on and off", {true, false}, false},
  };
  Vireo untouched;
  const std::size_t kept = unitRunsOfAWrite(untouched);
  std::size_t unitRelations = 0;
  for (std::int32_t i = 1; i <= untouched.db->Count(); ++i)
    if (untouched.db->Object(plat::Variant(i))->ObjectDefinition()->Kind() == ddoKUnitDef)
      ++unitRelations;
  ASSERT_LT(kept, unitRelations);
  Vireo anew;
  anew.kernel->DataModel(plat::makeObject<PromisesNothing>(anew.kernel->DataModel()).get());
  unitRunsOfAWrite(anew);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    Vireo k;
    for (bool detect : c.detect) k.kernel->DetectConditionalObjects(detect);
    const std::size_t runs = unitRunsOfAWrite(k);
    if (c.keeps)
      EXPECT_EQ(runs, kept);
    else
      EXPECT_GE(runs, unitRelations);
    EXPECT_EQ(dataSet(k), dataSet(anew));
  }
}

// The offers of a change go to the relation at each place of the list, whether the list is the
// kernel's own or the copy it takes for the change where static relations are optimised (none
// is filed here), the two in any order: the relations that run are those the own list runs, and
// the data set is the one of a kernel that keeps nothing.
TEST_F(StartUpFills, OffersGoAlikeThroughTheRelationListAndItsCopies) {
  const struct {
    bool copied;
    std::int32_t value;
  } writes[] = {{false, 2}, {true, 1}, {true, 2}, {false, 1}, {true, 1}, {false, 2}};
  Vireo own;
  Vireo copies;
  Vireo anew;
  anew.kernel->DataModel(plat::makeObject<PromisesNothing>(anew.kernel->DataModel()).get());
  for (const auto& w : writes) {
    SCOPED_TRACE(std::string(w.copied ? "copied" : "own") + " list, value " +
                 std::to_string(w.value));
    copies.kernel->OptimizeStaticRelations(w.copied);
    anew.kernel->OptimizeStaticRelations(w.copied);
    EXPECT_EQ(unitRunsOfAWrite(copies, w.value), unitRunsOfAWrite(own, w.value));
    unitRunsOfAWrite(anew, w.value);
    EXPECT_EQ(dataSet(copies), dataSet(anew));
    EXPECT_EQ(dataSet(own), dataSet(anew));
  }
}

// A list that holds entries of other kinds among its relations (a variable, a command, at its
// start, amid it and at its end), its refresh or unit relations switched off in turn: each write
// runs the relations a kernel that keeps nothing runs where they are switched off (every one of
// that kind, each leaving at once), and both leave the same data set.
TEST_F(StartUpFills, OffersPassEntriesOfOtherKindsAndRunSwitchedOffRelationsAsAlways) {
  Vireo kept;
  Vireo anew;
  anew.kernel->DataModel(plat::makeObject<PromisesNothing>(anew.kernel->DataModel()).get());
  for (Vireo* k : {&kept, &anew}) {
    _CDefinitionList* list = VXRHCRVH__000Vav::KernelProbe::relationList(*k->kernel);
    const std::int32_t count = list->Count();
    ASSERT_GT(count, 2);
    list->Add(def("DTM_LED_Handling").get(), 1);
    list->Add(def("not_stored_command", ddoKCommandDef).get(), count / 2);
    list->Add(def("DTM_LED_Handling").get());
  }
  const auto leftAtOnce = [](Vireo& k, std::string_view frame) {
    const std::vector<std::string> lines = k.tracer()->lines();
    return std::count(lines.begin(), lines.end(),
                      "ReleaseStack: ] IDDKernel_" + std::string(frame) + ": Exit(3)");
  };
  const struct {
    bool refreshOff;
    bool unitOff;
    std::int32_t value;
  } writes[] = {{false, false, 2}, {true, false, 1}, {false, true, 2},
                {false, false, 1}, {false, true, 1}, {true, false, 2}};
  for (const auto& w : writes) {
    SCOPED_TRACE(std::string(w.refreshOff ? "refresh off, " : "") +
                 (w.unitOff ? "unit off, " : "") + "value " + std::to_string(w.value));
    for (Vireo* k : {&kept, &anew}) {
      k->kernel->DisableRefreshRelations(w.refreshOff);
      k->kernel->DisableUnitRelations(w.unitOff);
      k->tracer()->clear();
      k->kernel->WriteVariable(def("DTM_LED_Handling").get(), plat::Variant(w.value));
    }
    for (const char* frame : {"ExecuteRefresh", "ExecuteUnit"}) {
      EXPECT_EQ(leftAtOnce(kept, frame), leftAtOnce(anew, frame)) << frame;
      if (std::string_view(frame) == "ExecuteUnit" ? w.unitOff : w.refreshOff)
        EXPECT_GT(leftAtOnce(kept, frame), 0) << frame;
    }
    EXPECT_EQ(dataSet(kept), dataSet(anew));
  }
}

// A variable filled again, its kept fill taken or not, shows the text of its unit variable as it
// is at that fill: one that keeps its fills and one that keeps nothing leave the same data set
// while the unit variable's value changes and changes back, and when its enumerators are
// described anew under the same value.
TEST_F(StartUpFills, AVariableFilledAgainShowsItsUnitVariableAsItIsNow) {
  Vireo kept;
  Vireo anew;
  anew.kernel->DataModel(plat::makeObject<PromisesNothing>(anew.kernel->DataModel()).get());
  // The first stored variable shown in the unit of another, and that one.
  ComPtr<_CDefinition> variable, unit;
  for (std::int32_t i = 1; i <= kept.db->Count() && !variable; ++i) {
    ComPtr<_CObject> o = kept.db->Object(plat::Variant(i));
    if (o->ObjectDefinition()->Kind() != ddoKVariableDef) continue;
    for (Vireo* k : {&kept, &anew}) k->kernel->GetVariable(o->ObjectDefinition().get());
    if (ComPtr<_CDefinition> u =
            kept.db->ReadObject(o->ObjectDefinition().get())->MakeVariable()->UnitVariable()) {
      variable = o->ObjectDefinition();
      unit = u;
    }
  }
  ASSERT_TRUE(variable);
  ComPtr<_CEnumeratorSet> units =
      kept.db->ReadObject(unit.get())->MakeVariable()->TypeInfo()->EnumeratorSet();
  ASSERT_GE(units->Count(), 2);
  const std::int32_t first = units->Item(1)->Value(), second = units->Item(2)->Value();
  auto writeValue = [&](std::int32_t value) {
    return [&, value](Vireo& k) { k.db->WriteValue(unit.get(), plat::Variant(value)); };
  };
  auto describeAnew = [&](Vireo& k) {
    // The level moved first: the variable is filled again, its unit variable not.
    k.db->WriteValue(def("DTM_LED_Handling").get(), plat::Variant(1));
    describeEnumeratorsAnew(k.db.get(), unit.get());
  };
  const struct {
    const char* change;
    std::function<void(Vireo&)> apply;
  } steps[] = {
      {"first unit", writeValue(first)},  {"second unit", writeValue(second)},
      {"first again", writeValue(first)}, {"first once more", writeValue(first)},
      {"described anew", describeAnew},   {"described anew, second", writeValue(second)},
      {"nothing changed", [](Vireo&) {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    for (Vireo* k : {&kept, &anew}) {
      step.apply(*k);
      k->kernel->GetVariable(variable.get());
    }
    EXPECT_EQ(kept.db->ReadObject(variable.get())->MakeVariable()->VariableUnit(),
              VXRHCRVH__000Vav::modDDPrintF::GetVariableDisplayString(
                  kept.db->ReadObject(unit.get())->MakeVariable().get()));
    EXPECT_EQ(dataSet(kept), dataSet(anew));
  }
}

// A variable filled again from its kept fill asks its unit variable as a read of it would: on
// the GUI manager's own call stack, where the unit variable's frame would only be opened and
// taken off again, the stack is left as it was found; a trace object that passes no lines on is
// still handed the unit variable's frame; and both leave the data set, levels and computed states
// included, of a kernel that keeps nothing, and answer the variable's validity as it does, whether
// the unit variable answers as it is stored, has its enumerators described anew (its text made
// again) or is read with a changed value.
TEST_F(StartUpFills, AUnitVariableAskedInAFillAgainLeavesWhatItsOwnFrameLeaves) {
  testing_support::ScopedManualClock clock;
  Vireo alone;
  Vireo quiet;
  Vireo anew;
  anew.kernel->DataModel(plat::makeObject<PromisesNothing>(anew.kernel->DataModel()).get());
  Vireo* const kernels[] = {&alone, &quiet, &anew};
  // The host data model leaves the driver's variables as their fills leave them, so that a kept
  // fill is replayed, and the codes and units the fills read are held as a read gives them, so
  // that no fill reads the device.
  const std::pair<const char*, std::int32_t> held[] = {{"primary_variable_code", 0},
                                                       {"secondary_variable_code", 1},
                                                       {"tertiary_variable_code", 2},
                                                       {"quaternary_variable_code", 3},
                                                       {"device_variable_code", 0},
                                                       {"level_units", 45},
                                                       {"volume_units", 41},
                                                       {"MeasType", 0},
                                                       {"ProbeModel", 1}};
  for (Vireo* k : kernels) {
    k->model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    k->hostStub()->leavesDriverVariables(true);
    for (const auto& [name, value] : held) {
      k->db->WriteValue(def(name).get(), plat::Variant(value));
      k->db->SetVariableAvailable(def(name).get(), true);
    }
  }
  auto own = plat::makeObject<VXRHCRVH__000Vav::CDDDTMGUI>();
  alone.model->gui(own);
  auto tracer = plat::makeObject<testing_support::RecordingTracer>();
  tracer->passesTextsOn(false);
  tracer->TraceInfoLevel(1);
  quiet.gui->traceObject(tracer);
  ComPtr<_CDefinition> variable = def("lowerRange_value");
  for (Vireo* k : kernels) k->kernel->GetVariable(variable.get());
  ComPtr<_CDefinition> unit = alone.db->ReadObject(variable.get())->MakeVariable()->UnitVariable();
  ASSERT_TRUE(unit);
  ComPtr<_CEnumeratorSet> units =
      alone.db->ReadObject(unit.get())->MakeVariable()->TypeInfo()->EnumeratorSet();
  ASSERT_GE(units->Count(), 2);
  const std::int32_t first = units->Item(1)->Value(), second = units->Item(2)->Value();
  // The stored variable and its unit variable with their levels and whether a read finds them
  // computed (the same read on every kernel).
  auto state = [&](Vireo& k) {
    std::string out;
    for (_CDefinition* d : {variable.get(), unit.get()}) {
      ComPtr<_CObject> o = k.db->ReadObject(d);
      ComPtr<_CVariable> v = o->MakeVariable();
      out += o->ToString(3).toText() + " | unit " + v->VariableUnit() + " | levels " +
             std::to_string(o->ChangeLevel()) + "/" + std::to_string(o->LastChangeLevel()) +
             (o->AttributesAvailable() ? " computed" : "") + "\n";
    }
    return out;
  };
  auto stack = [&] {
    std::vector<std::string> out;
    for (const plat::Variant& v : own->StackInformation()->Items()) out.push_back(v.toText());
    return out;
  };
  const std::vector<std::string> stackBefore = stack();
  const struct {
    const char* change;
    std::function<void(Vireo&)> apply;
  } steps[] = {
      {"unit as stored", [](Vireo&) {}},
      {"enumerators described anew",
       [&](Vireo& k) { describeEnumeratorsAnew(k.db.get(), unit.get()); }},
      {"unit value changed",
       [&](Vireo& k) { k.db->WriteValue(unit.get(), plat::Variant(second)); }},
      {"unit value back", [&](Vireo& k) { k.db->WriteValue(unit.get(), plat::Variant(first)); }},
      {"unit as stored again", [](Vireo&) {}},
  };
  std::int32_t n = 0;
  std::vector<std::string> traced;  // what the quiet trace object was handed by the variable's ask
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    ++n;
    bool validity[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
      Vireo& k = *kernels[i];
      // The level moves: the variable is filled again at its next read, the unit variable first,
      // so that the variable's fill finds it filled.
      k.db->WriteValue(def("DTM_LED_Handling").get(), plat::Variant(n % 2));
      k.kernel->GetVariable(unit.get());
      step.apply(k);
      ASSERT_FALSE(k.db->ReadObject(variable.get())->AttributesAvailable());
      tracer->clear();
      validity[i] = k.kernel->GetVariableValidity(variable.get());
      if (&k == &quiet) traced = tracer->lines();
    }
    EXPECT_EQ(stack(), stackBefore);
    EXPECT_THAT(traced,
                testing::Contains("TraceStack: > Def: Definition{Name:" + unit->Name() + "}"));
    EXPECT_EQ(validity[0], validity[2]);
    EXPECT_EQ(validity[1], validity[2]);
    EXPECT_EQ(state(alone), state(anew));
    EXPECT_EQ(state(quiet), state(anew));
    EXPECT_EQ(dataSet(alone), dataSet(anew));
  }
}

// A variable whose attributes are computed is handed out as it is stored, or answers its validity
// in place: asked on the GUI manager's own call stack, where its frame would only be opened and
// taken off again, it leaves the stack as it found it, and it answers and leaves the stored
// variable as an ask whose frame goes to a trace object does. An ask that fails there leaves the
// frame it would have opened folded for the report, at every trace info level.
TEST_F(StartUpFills, AVariableAskedOnTheStackAloneOpensItsFrameOnlyWhereItGoesOn) {
  testing_support::ScopedManualClock clock;
  Vireo alone;
  Vireo traced;
  for (Vireo* k : {&alone, &traced})
    k->model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
  auto own = plat::makeObject<VXRHCRVH__000Vav::CDDDTMGUI>();
  alone.model->gui(own);
  auto stack = [&] {
    std::vector<std::string> out;
    for (const plat::Variant& v : own->StackInformation()->Items()) out.push_back(v.toText());
    return out;
  };
  const std::vector<std::string> found = stack();
  ComPtr<_CDefinition> variable = def("lowerRange_value");
  for (Vireo* k : {&alone, &traced}) k->kernel->GetVariable(variable.get());
  auto state = [&](Vireo& k) {
    ComPtr<_CObject> o = k.db->ReadObject(variable.get());
    return o->ToString(3).toText() + " | levels " + std::to_string(o->ChangeLevel()) + "/" +
           std::to_string(o->LastChangeLevel()) + (o->AttributesAvailable() ? " computed" : "");
  };
  const struct {
    const char* what;
    std::function<std::string(Vireo&)> ask;
  } asks[] = {
      {"variable",
       [&](Vireo& k) { return k.kernel->GetVariable(variable.get())->ToString(3).toText(); }},
      {"validity",
       [&](Vireo& k) { return std::to_string(k.kernel->GetVariableValidity(variable.get())); }},
  };
  for (const auto& a : asks) {
    SCOPED_TRACE(a.what);
    for (Vireo* k : {&alone, &traced})
      ASSERT_TRUE(k->db->ReadObject(variable.get())->AttributesAvailable());
    traced.tracer()->clear();
    const std::string answer = a.ask(alone);
    EXPECT_EQ(stack(), found);
    EXPECT_EQ(answer, a.ask(traced));
    EXPECT_EQ(state(alone), state(traced));
    EXPECT_THAT(traced.tracer()->lines(),
                testing::Contains(testing::HasSubstr("IDDKernel_GetVariable")));
  }

  const auto level = plat::query<VXRHartComps::IDDExternalTracerCallBack>(own->ExternalTracer());
  ASSERT_TRUE(level);
  const std::string opening = "\r\n[ IDDKernel_GetVariable\r\n> Def: ";
  const struct {
    std::int32_t level;
    std::string folded;
  } levels[] = {
      {0, opening},
      {1, opening + "Definition{Name:nosuch}"},
      {2, opening + "Definition{Name:nosuch, Kind:0}"},
  };
  ComPtr<_CDefinition> nosuch = def("nosuch");
  const struct {
    const char* what;
    std::function<void()> ask;
  } failing[] = {
      {"variable", [&] { alone.kernel->GetVariable(nosuch.get()); }},
      {"validity", [&] { alone.kernel->GetVariableValidity(nosuch.get()); }},
  };
  for (const auto& l : levels)
    for (const auto& f : failing) {
      SCOPED_TRACE(testing::Message() << f.what << " failing at level " << l.level);
      own->StackInformation()->Clear();
      own->StackInformation()->Add(plat::Variant(found.front()));
      level->TraceInfoLevel(l.level);
      EXPECT_EQ(testing_support::errorOf(f.ask), 91);
      EXPECT_EQ(stack(), (std::vector<std::string>{l.folded}));
    }
}

}  // namespace
}  // namespace kernel_tests
