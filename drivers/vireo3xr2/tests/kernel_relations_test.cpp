// The refresh and unit relations on the library's real kernel after changes of every kind: a
// kernel that keeps what the driver's relation fills gave, and passes over the relations a
// changed variable does not concern, leaves the data set, the device and the GUI manager as one
// whose driver promises nothing (and so fills and runs every relation every time).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/forwarding_data_model.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace kept_relations_tests {
namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using vireo_tests::VireoKernelModel;

struct _RelationsInFront : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B50}",
                       "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B51}");
};
struct _RelationCopiesInFront : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B52}",
                       "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B53}");
};

struct _RefreshFillsCounted : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B54}",
                       "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B55}");
};

// The model's driver, with its promise, counting the refresh fills it is asked for by relation.
class RefreshFillsCounted final
    : public testing_support::ForwardingPromisingDataModel<_RefreshFillsCounted> {
 public:
  using ForwardingPromisingDataModel::ForwardingPromisingDataModel;
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                            _CRefresh* o) override {
    ++asked[std::string(n)];
    return inner_->ComputeRefreshSpecifier(k, cm, n, o);
  }
  std::map<std::string, int> asked;
};

// The model's driver behind a data model that promises nothing of its fills: its kernel fills
// and runs every relation every time, and keeps no command, array or collection either.
class Unpromising final : public testing_support::ForwardingDataModel<_RelationsInFront> {
 public:
  explicit Unpromising(ComPtr<VXRHartComps::IDDDataModel> inner) { inner_ = std::move(inner); }
};

// The codes, the level units and the probe model the kept-relation tests start from.
void holdProbeSettings(VireoKernelModel& k) {
  k.holdCodes();
  k.holdLevelUnits();
  k.holds("ProbeModel", plat::Variant(std::int32_t{1}));
}

// The model's driver, with its promise, behind a data model that hands out each relation it
// filled in place as a copy: a fill whose result is another object is never kept, so its kernel
// fills and runs every relation every time and keeps its commands, arrays and collections.
class RelationCopies final
    : public testing_support::ForwardingPromisingDataModel<_RelationCopiesInFront> {
 public:
  using ForwardingPromisingDataModel::ForwardingPromisingDataModel;
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                            _CRefresh* o) override {
    ComPtr<_CRefresh> r = inner_->ComputeRefreshSpecifier(k, cm, n, o);
    return r ? r->GetCopy() : r;
  }
  ComPtr<_CUnit> ComputeUnitSpecifier(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                      _CUnit* o) override {
    ComPtr<_CUnit> r = inner_->ComputeUnitSpecifier(k, cm, n, o);
    return r ? r->GetCopy() : r;
  }
};

// Every stored variable and relation as the data set holds it: a variable's text with its value,
// availability, unit and relations, a relation's contents, with the levels and attribute state of
// each relation, and of each variable where levels are compared (a kernel that keeps no command,
// array or collection reads more variables and so computes their attributes more often).
// Commands, arrays and collections are left out: they are kept fills of their own.
std::vector<std::string> dataSet(VireoKernelModel& k, bool variableLevels) {
  std::vector<std::string> out;
  const std::int32_t count = k.db->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<_CObject> o = k.db->Object(plat::Variant(i));
    const enumDDObjectKind kind = o->ObjectDefinition()->Kind();
    if (kind != ddoKVariableDef && kind != ddoKRefreshDef && kind != ddoKUnitDef) continue;
    const bool levels = kind != ddoKVariableDef || variableLevels;
    std::string text;
    if (kind == ddoKVariableDef) {
      ComPtr<_CVariable> v = o->MakeVariable();
      text = v->ToString(3).toText();
      // The time of the last setting is the clock's, not the kernel's.
      const std::size_t at = text.find(", LastSetTime:");
      if (at != std::string::npos) text.erase(at, text.find(", ", at + 2) - at);
      text += " | unit " + v->VariableUnit();
      if (ComPtr<_CDefinition> u = v->UnitVariable()) text += " of " + u->Name();
      if (ComPtr<_CVariableDefinitionSet> r = v->Relations())
        text += " | " + r->ToString(2).toText();
      text += " | error " + std::to_string(v->ErrorCode()) + " " + v->ErrorText();
      text += v->ToBeWritten() ? " | to be written" : "";
    } else {
      text = o->ToString(3).toText();
    }
    if (levels)
      text += " | levels " + std::to_string(o->ChangeLevel()) + "/" +
              std::to_string(o->LastChangeLevel()) + (o->AttributesAvailable() ? " computed" : "");
    out.push_back(std::move(text));
  }
  return out;
}

// What the device and the GUI manager were asked (the GUI manager's display updates and signs of
// life left out: a kept fill skips the reads whose values it took).
std::vector<std::string> calls(VireoKernelModel& k) {
  std::vector<std::string> out;
  for (const testing_support::CommCall& c : k.comm->calls())
    out.push_back(c.member + " " + std::to_string(c.command) + "/" + std::to_string(c.transaction));
  for (const testing_support::GuiCall& c : k.gui->calls())
    if (c.member != "ShowObject" && c.member != "HideObject" && c.member != "LifeSignal")
      out.push_back(c.member + " " + c.text + " " + std::to_string(c.number));
  return out;
}

// The entries in which two listings differ, each as "kept: ... | anew: ..." (entries one of them
// lacks count as empty).
std::vector<std::string> differences(const std::vector<std::string>& kept,
                                     const std::vector<std::string>& anew) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < std::max(kept.size(), anew.size()); ++i) {
    const std::string a = i < kept.size() ? kept[i] : std::string();
    const std::string b = i < anew.size() ? anew[i] : std::string();
    if (a != b) out.push_back("kept: " + a + "\n anew: " + b);
  }
  return out;
}

ComPtr<_CTransactionDef> reader(VireoKernelModel& k, std::string_view name) {
  return k.kernel->FindReadCommand(k.def(name).get(), nullptr);
}

// Scripts the device's answer to the command that reads the variable.
void answerReadOf(VireoKernelModel& k, std::string_view name, std::vector<std::uint8_t> data) {
  ComPtr<_CTransactionDef> t = reader(k, name);
  ASSERT_TRUE(t) << name;
  k.comm->reply(t->Command()->Number(), t->Number(), testing_support::replyBytes(0, 0, data));
}

// Sends the command that reads the variable, the device answering the bytes given.
void readFromDevice(VireoKernelModel& k, std::string_view name, std::vector<std::uint8_t> data) {
  k.db->SetVariableToBeWritten(k.def(name).get(), false);
  answerReadOf(k, name, std::move(data));
  ComPtr<_CTransactionDef> t = reader(k, name);
  k.kernel->ExecuteCommand(t->Command().get(), t->Number());
}

// Writes the variable through the kernel, the device accepting what it is sent.
void writeToDevice(VireoKernelModel& k, std::string_view name, std::int32_t value,
                   std::vector<std::uint8_t> data) {
  ComPtr<_CTransactionDef> t = k.kernel->FindWriteCommand(k.def(name).get());
  ASSERT_TRUE(t) << name;
  k.comm->reply(t->Command()->Number(), t->Number(), testing_support::replyBytes(0, 0, data));
  k.kernel->WriteVariable(k.def(name).get(), plat::Variant(value));
}

void runRelationsOf(VireoKernelModel& k, std::initializer_list<const char*> names) {
  for (const char* name : names) k.kernel->ExecuteRelations(k.def(name).get());
}

// The stored relation as the worker database hands it out to whoever holds it.
ComPtr<_CObject> held(VireoKernelModel& k, const char* name, enumDDObjectKind kind) {
  return k.db->ReadObject(k.def(name, kind).get());
}

// Applies the same steps to a kernel that keeps fills and to one that runs every relation every
// time, both on the probe settings: the data set, the device and the GUI manager are left alike.
void expectAsARunAnew(const std::function<void(VireoKernelModel&)>& apply) {
  VireoKernelModel kept;
  VireoKernelModel anew;
  anew.kernel->DataModel(plat::makeObject<Unpromising>(anew.kernel->DataModel()).get());
  for (VireoKernelModel* k : {&kept, &anew}) {
    holdProbeSettings(*k);
    apply(*k);
  }
  EXPECT_THAT(differences(dataSet(kept, false), dataSet(anew, false)), testing::IsEmpty());
  EXPECT_THAT(differences(calls(kept), calls(anew)), testing::IsEmpty());
}

struct Change {
  const char* kind;
  std::function<void(VireoKernelModel&)> apply;
};

const std::vector<Change>& changesOfEveryKind() {
  static const std::vector<Change> changes = {
      {"the relations of variables no relation names, and of the unit variables unchanged",
       [](VireoKernelModel& k) {
         runRelationsOf(k, {"tag", "level_value", "level_units", "volume_units", "Runtime_units"});
       }},
      {"the level unit changed in the data set, its relations run twice",
       [](VireoKernelModel& k) {
         k.holds("level_units", plat::Variant(std::int32_t{47}));
         runRelationsOf(k, {"level_units", "level_units", "tag"});
       }},
      {"a variable a refresh relation watches, changed and run",
       [](VireoKernelModel& k) {
         k.holds("ProbeModel", plat::Variant(std::int32_t{2}));
         runRelationsOf(k, {"ProbeModel", "ProbeLength", "MeasType"});
       }},
      {"the measurement type from a device response",
       [](VireoKernelModel& k) { readFromDevice(k, "MeasType", {3}); }},
      {"the volume unit, written to the device",
       [](VireoKernelModel& k) { writeToDevice(k, "volume_units", 40, {40}); }},
      {"the primary variable's code the scaling unit reads, changed and run",
       [](VireoKernelModel& k) {
         k.holds("primary_variable_code", plat::Variant(std::int32_t{1}));
         runRelationsOf(k, {"primary_variable_code", "level_units", "volume_units"});
       }},
      {"the primary variable's code made unavailable, read from the device by a relation's fill",
       [](VireoKernelModel& k) {
         answerReadOf(k, "primary_variable_code", {0, 1, 2, 3});
         k.db->SetVariableAvailable(k.def("primary_variable_code").get(), false);
         runRelationsOf(k, {"tag", "volume_units"});
       }},
      {"the stored unit relation written with another unit variable",
       [](VireoKernelModel& k) {
         ComPtr<_CObject> o = held(k, "distance_units_relation", ddoKUnitDef)->GetCopy();
         o->MakeUnit()->Unit(k.def("volume_units").get());
         k.db->WriteObject(o.get());
         runRelationsOf(k, {"tag", "level_units"});
       }},
      {"every unit relation run without a changed variable, as the start-up runs them",
       [](VireoKernelModel& k) {
         for (const char* r : {"distance_units_relation", "scaling_units_relation", "unit_rt"})
           k.kernel->ExecuteUnit(k.def(r, ddoKUnitDef).get(), nullptr);
         runRelationsOf(k, {"tag"});
       }},
      {"a local variable written through the kernel",
       [](VireoKernelModel& k) {
         k.kernel->WriteVariable(k.def("DTM_LED_Handling").get(), plat::Variant(std::int32_t{2}));
       }},
      {"relations run by themselves for a variable, then all relations of it",
       [](VireoKernelModel& k) {
         k.holds("level_units", plat::Variant(std::int32_t{45}));
         k.holds("ProbeModel", plat::Variant(std::int32_t{3}));
         k.kernel->ExecuteUnit(k.def("distance_units_relation", ddoKUnitDef).get(),
                               k.def("level_units").get());
         k.kernel->ExecuteRefresh(k.def("ProbeModel_refresh", ddoKRefreshDef).get(),
                                  k.def("ProbeModel").get());
         runRelationsOf(k, {"level_units", "ProbeModel", "tag"});
       }},
  };
  return changes;
}

// The frames a recording tracer saw opened and closed, in order.
std::vector<std::string> frames(const testing_support::RecordingTracer& t) {
  std::vector<std::string> out;
  for (const testing_support::TraceCall& c : t.calls())
    if (!c.external && (c.member == "AddStack" || c.member == "ReleaseStack"))
      out.push_back(c.member + ": " + c.text);
  return out;
}

// The start-up's unit relations and later changes on a kernel that reads the variables its fills
// read in place (its trace passes no texts on) leave the data set, the device, the GUI manager
// and the call stack's frames as on a kernel whose trace takes every text (and so every copy).
TEST(VireoValueReadsOnTheKernel, LeaveWhatReadsOfCopiesLeave) {
  auto quietTracer = plat::makeObject<testing_support::RecordingTracer>();
  auto tellingTracer = plat::makeObject<testing_support::RecordingTracer>();
  quietTracer->passesTextsOn(false);
  VireoKernelModel quiet(quietTracer);
  VireoKernelModel telling(tellingTracer);
  auto same = [&](const char* after) {
    EXPECT_THAT(differences(dataSet(quiet, true), dataSet(telling, true)), testing::IsEmpty())
        << after;
    EXPECT_EQ(calls(quiet), calls(telling)) << after;
    EXPECT_EQ(quiet.gui->traceObjectReads(), telling.gui->traceObjectReads()) << after;
    EXPECT_EQ(frames(*quietTracer), frames(*tellingTracer)) << after;
  };
  same("the start-up");
  for (VireoKernelModel* k : {&quiet, &telling}) {
    k->holdCodes();
    k->holds("level_units", plat::Variant(std::int32_t{47}));
    k->holds("volume_units", plat::Variant(std::int32_t{41}));
    for (const char* r : {"distance_units_relation", "scaling_units_relation", "unit_rt"})
      k->kernel->ExecuteUnit(k->def(r, ddoKUnitDef).get(), nullptr);
    runRelationsOf(*k, {"level_units", "volume_units", "tag"});
  }
  same("the units changed and every unit relation run");
}

// The validity of variables asked alone, as an upload asks it of the items it passes (each twice:
// once to compute it where it is stale, once answered by the variable as computed), on a kernel
// whose trace passes no texts on (which answers a computed variable in place) against one whose
// trace takes every text (which hands out a copy each time): the same answers, and the data set,
// the device, the GUI manager and the frames left alike, after every kind of change.
TEST(VireoValueReadsOnTheKernel, AValidityAskedAloneAnswersAndLeavesWhatOneOfACopyLeaves) {
  auto quietTracer = plat::makeObject<testing_support::RecordingTracer>();
  auto tellingTracer = plat::makeObject<testing_support::RecordingTracer>();
  quietTracer->passesTextsOn(false);
  VireoKernelModel quiet(quietTracer);
  VireoKernelModel telling(tellingTracer);
  // Valid and invalid ones (by measurement type), unit-bearing ones and their units, a local one.
  static constexpr const char* kAsked[] = {
      "level_value", "ifclvl_value",        "IfcLvlTicks",       "IfcMedium", "upperRange_value_1",
      "level_units", "volume_value_header", "DTM_Header_LED",    "MeasType",  "Runtime_units",
      "RunTime",     "DTM_LED_Handling",    "lowerRange_value_2"};
  auto validities = [](VireoKernelModel& k) {
    std::string out;
    for (int pass = 0; pass < 2; ++pass)
      for (const char* name : kAsked)
        out += k.kernel->GetVariableValidity(k.def(name).get()) ? '1' : '0';
    return out;
  };
  auto same = [&](const char* after) {
    const std::string answers = validities(quiet);
    EXPECT_EQ(answers, validities(telling)) << after;
    EXPECT_THAT(differences(dataSet(quiet, true), dataSet(telling, true)), testing::IsEmpty())
        << after;
    EXPECT_EQ(calls(quiet), calls(telling)) << after;
    EXPECT_EQ(quiet.gui->traceObjectReads(), telling.gui->traceObjectReads()) << after;
    EXPECT_EQ(frames(*quietTracer), frames(*tellingTracer)) << after;
    return answers;
  };
  for (VireoKernelModel* k : {&quiet, &telling}) {
    k->holdCodes();
    k->holds("level_units", plat::Variant(std::int32_t{45}));
    k->holds("MeasType", plat::Variant(std::int32_t{0}));
  }
  const std::string first = same("the codes held");
  EXPECT_NE(first.find('0'), std::string::npos);
  EXPECT_NE(first.find('1'), std::string::npos);
  for (const Change& c : changesOfEveryKind()) {
    c.apply(quiet);
    c.apply(telling);
    same(c.kind);
  }
}

// Variables filled again by their kept fills on kernels with the library's host data model: one
// whose trace passes no texts on (which renews a variable whose fill is replayed in place)
// against one whose trace takes every text (which writes the copy of each back): the same
// answers, and the data set, the device and the GUI manager (what it was last shown or hid of
// each object) left alike, after every kind of change. Among the variables: ones with unit
// variables whose unit changes, a local one, a host variable and ones read by others' fills.
TEST(VireoValueReadsOnTheKernel, ARenewedVariableAnswersAndLeavesWhatTheWriteBackOfItsCopyLeaves) {
  auto quietTracer = plat::makeObject<testing_support::RecordingTracer>();
  auto tellingTracer = plat::makeObject<testing_support::RecordingTracer>();
  quietTracer->passesTextsOn(false);
  VireoKernelModel quiet(quietTracer, testing_support::libraryHostDataModel());
  VireoKernelModel telling(tellingTracer, testing_support::libraryHostDataModel());
  static constexpr const char* kAsked[] = {"level_value",
                                           "ifclvl_value",
                                           "IfcLvlTicks",
                                           "IfcMedium",
                                           "upperRange_value_1",
                                           "level_units",
                                           "volume_value_header",
                                           "DTM_Header_LED",
                                           "MeasType",
                                           "Runtime_units",
                                           "RunTime",
                                           "DTM_LED_Handling",
                                           "lowerRange_value_2",
                                           "volume_units",
                                           "primary_variable_code",
                                           "__VXR__DATASETSTATE"};
  auto answers = [](VireoKernelModel& k) {
    std::vector<std::string> out;
    for (int pass = 0; pass < 2; ++pass)
      for (const char* name : kAsked) {
        ComPtr<_CVariable> v;
        if (plat::ignoreErrors([&] { v = k.kernel->GetVariable(k.def(name).get()); }) != 0 || !v) {
          out.push_back(std::string(name) + ": no answer");
          continue;
        }
        std::string text = v->ToString(3).toText();
        const std::size_t at = text.find(", LastSetTime:");
        if (at != std::string::npos) text.erase(at, text.find(", ", at + 2) - at);
        out.push_back(text + " | unit " + v->VariableUnit() + " | levels " +
                      std::to_string(v->MakeObject()->ChangeLevel()) + "/" +
                      std::to_string(v->MakeObject()->LastChangeLevel()) +
                      (v->MakeObject()->AttributesAvailable() ? " computed" : ""));
      }
    return out;
  };
  // What the GUI manager was last told of each object it was shown or hid (the order of those
  // calls, and of the life signals among them, moves where a quiet kernel's kept relation fill
  // stands in for a run whose reads refill what they read).
  auto shownAndHidden = [](VireoKernelModel& k) {
    std::map<std::string, std::string> last;
    for (const testing_support::GuiCall& c : k.gui->calls())
      if (c.member == "ShowObject" || c.member == "HideObject") last[c.text] = c.member;
    std::vector<std::string> out;
    for (const auto& [object, member] : last) out.push_back(member + " " + object);
    return out;
  };
  auto same = [&](const char* after) {
    EXPECT_THAT(differences(answers(quiet), answers(telling)), testing::IsEmpty()) << after;
    EXPECT_THAT(differences(dataSet(quiet, true), dataSet(telling, true)), testing::IsEmpty())
        << after;
    EXPECT_EQ(calls(quiet), calls(telling)) << after;
    EXPECT_EQ(shownAndHidden(quiet), shownAndHidden(telling)) << after;
  };
  for (VireoKernelModel* k : {&quiet, &telling}) {
    k->holdCodes();
    k->holdLevelUnits();
  }
  same("the codes held");
  const Change own[] = {
      {"every object left to be computed again",
       [](VireoKernelModel& k) { k.holds("tag", plat::Variant("again")); }},
      {"the level unit changed, its variables' unit texts with it",
       [](VireoKernelModel& k) { k.holds("level_units", plat::Variant(std::int32_t{44})); }},
      {"the level unit made unavailable",
       [](VireoKernelModel& k) { k.db->SetVariableAvailable(k.def("level_units").get(), false); }},
      {"the run time's unit changed, which its fill does not read",
       [](VireoKernelModel& k) { k.holds("Runtime_units", plat::Variant(std::int32_t{50})); }},
      {"the run time's unit made unavailable",
       [](VireoKernelModel& k) {
         k.db->SetVariableAvailable(k.def("Runtime_units").get(), false);
       }},
      {"the level value made unavailable and its unit available again",
       [](VireoKernelModel& k) {
         k.db->SetVariableAvailable(k.def("level_value").get(), false);
         k.holds("level_units", plat::Variant(std::int32_t{45}));
       }},
  };
  for (const Change& c : own) {
    c.apply(quiet);
    c.apply(telling);
    same(c.kind);
  }
  for (const Change& c : changesOfEveryKind()) {
    c.apply(quiet);
    c.apply(telling);
    same(c.kind);
  }
}

// A kernel that keeps what its driver's relation fills gave and passes over the relations a
// change does not concern, after each change of every kind, against a kernel that fills and runs
// every relation every time: one that keeps commands, arrays and collections as it does (the
// whole data set the same, levels included), and one that keeps nothing (the same values, units,
// relations, errors and relation states), each asking the device and the GUI manager the same.
TEST(VireoKeptRelationsOnTheKernel, LeaveWhatAKernelThatRunsEveryRelationAnewLeaves) {
  VireoKernelModel kept;
  VireoKernelModel copies;
  VireoKernelModel anew;
  copies.kernel->DataModel(plat::makeObject<RelationCopies>(copies.kernel->DataModel()).get());
  anew.kernel->DataModel(plat::makeObject<Unpromising>(anew.kernel->DataModel()).get());
  const struct {
    const char* name;
    VireoKernelModel* model;
    bool variableLevels;
  } references[] = {{"relations filled anew", &copies, true}, {"nothing kept", &anew, false}};
  for (VireoKernelModel* k : {&kept, &copies, &anew}) {
    holdProbeSettings(*k);
  }
  for (const auto& r : references)
    ASSERT_THAT(differences(dataSet(kept, r.variableLevels), dataSet(*r.model, r.variableLevels)),
                testing::IsEmpty())
        << r.name;
  for (const Change& c : changesOfEveryKind()) {
    SCOPED_TRACE(c.kind);
    for (VireoKernelModel* k : {&kept, &copies, &anew}) c.apply(*k);
    for (const auto& r : references) {
      SCOPED_TRACE(r.name);
      EXPECT_THAT(differences(dataSet(kept, r.variableLevels), dataSet(*r.model, r.variableLevels)),
                  testing::IsEmpty());
      EXPECT_THAT(differences(calls(kept), calls(*r.model)), testing::IsEmpty());
    }
  }
}

// The stored relations are handed out and may be changed in place by whoever holds them: a
// relation a kernel that keeps fills passed over is offered again after its holder changed it, or
// after the change level moved, and leaves the data set, the device and the GUI manager as a
// kernel that runs every relation every time.
TEST(VireoKeptRelationsOnTheKernel, AnOfferAfterAHolderChangedTheRelationInPlaceActsAsARunAnew) {
  const std::vector<Change> changes = {
      {"a unit relation given another unit variable by its holder, then that one offered",
       [&](VireoKernelModel& k) {
         runRelationsOf(k, {"tag", "tag"});
         held(k, "distance_units_relation", ddoKUnitDef)
             ->MakeUnit()
             ->Unit(k.def("volume_units").get());
         runRelationsOf(k, {"volume_units", "tag", "volume_units"});
       }},
      {"a second unit relation given the level unit by its holder, then the level unit offered",
       [&](VireoKernelModel& k) {
         runRelationsOf(k, {"tag", "tag"});
         held(k, "scaling_units_relation", ddoKUnitDef)
             ->MakeUnit()
             ->Unit(k.def("level_units").get());
         runRelationsOf(k, {"level_units", "volume_units"});
       }},
      {"a unit relation its holder set stale in place",
       [&](VireoKernelModel& k) {
         runRelationsOf(k, {"tag", "tag"});
         ComPtr<_CObject> o = held(k, "scaling_units_relation", ddoKUnitDef);
         o->AttributesAvailable(false);
         o->ChangeLevel(0);
         runRelationsOf(k, {"tag", "level_units"});
       }},
      {"a refresh relation given the offered variable by its holder",
       [&](VireoKernelModel& k) {
         runRelationsOf(k, {"tag", "tag"});
         ComPtr<_CObject> o = held(k, "ProbeModel_refresh", ddoKRefreshDef);
         o->MakeRefresh()->Changed()->Add(k.def("tag").get());
         runRelationsOf(k, {"tag", "tag"});
       }},
      {"the change level moved between two offers",
       [&](VireoKernelModel& k) {
         runRelationsOf(k, {"tag", "tag"});
         k.holds("ProbeLength", plat::Variant(2.5f));
         runRelationsOf(k, {"tag", "tag"});
         k.holds("level_units", plat::Variant(std::int32_t{47}));
         runRelationsOf(k, {"tag", "level_units"});
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.kind);
    expectAsARunAnew(c.apply);
  }
}

// What a kernel kept of a relation is consulted only where an offer finds the stored relation not
// computed: relations that counted as computed on one offer and were set stale by their holder
// before the next one are offered, and leave the data set, the device and the GUI manager as a
// kernel that runs every relation every time.
TEST(VireoKeptRelationsOnTheKernel, AnOfferOfARelationMadeStaleSinceTheLastOneActsAsARunAnew) {
  const std::vector<Change> changes = {
      {"unit relations computed on one offer, set stale by their holder before the next",
       [&](VireoKernelModel& k) {
         runRelationsOf(k, {"tag"});
         for (const char* r : {"distance_units_relation", "scaling_units_relation", "unit_rt"})
           held(k, r, ddoKUnitDef)->AttributesAvailable(false);
         runRelationsOf(k, {"tag", "level_units", "tag"});
       }},
      {"a refresh relation computed on one offer, set stale by its holder before the next",
       [&](VireoKernelModel& k) {
         runRelationsOf(k, {"tag"});
         ComPtr<_CObject> o = held(k, "ProbeModel_refresh", ddoKRefreshDef);
         o->AttributesAvailable(false);
         runRelationsOf(k, {"tag", "ProbeModel"});
         k.holds("ProbeModel", plat::Variant(std::int32_t{2}));
         o->AttributesAvailable(false);
         runRelationsOf(k, {"ProbeModel", "tag"});
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.kind);
    expectAsARunAnew(c.apply);
  }
}

// A unit relation its holder copied and then gave another unit variable (ReadObject hands the
// relation that counts as computed out as it is stored, and the copy takes contents of its own:
// the stored contents object is the one changed), offered that variable and, after the level unit
// changed, the level unit: the data set is left as a kernel that runs every relation every time
// leaves it (the fill gives the level unit back).
TEST(VireoKeptRelationsOnTheKernel,
     AnOfferAfterAHolderCopiedAndChangedAUnitRelationActsAsARunAnew) {
  const auto apply = [](VireoKernelModel& k) {
    runRelationsOf(k, {"tag"});
    ComPtr<_CObject> o = held(k, "distance_units_relation", ddoKUnitDef);
    ComPtr<_CObject> copy = o->GetCopy();
    o->MakeUnit()->Unit(k.def("volume_units").get());
    runRelationsOf(k, {"volume_units"});
    k.holds("level_units", plat::Variant(std::int32_t{47}));
    runRelationsOf(k, {"level_units"});
  };
  expectAsARunAnew(apply);
}

// The stored unit relation as ReadObject hands it out, changed in place by its holder after the
// kernel that keeps fills kept its fill, then offers before and after the level unit changed:
// each leaves the data set, the device and the GUI manager as a kernel that runs every relation
// every time leaves them.
TEST(VireoKeptRelationsOnTheKernel, OffersAfterAHolderChangedTheStoredUnitRelationActAsARunAnew) {
  struct Case {
    const char* change;
    std::function<void(VireoKernelModel&, _CUnit*)> apply;
    std::vector<const char*> offeredBefore;  // before the level unit changes
  };
  const auto otherUnit = [](VireoKernelModel& k, _CUnit* u) {
    u->Unit(k.def("volume_units").get());
  };
  const auto otherReread = [](VireoKernelModel& k, _CUnit* u) {
    ComPtr<_CObject> volumes = held(k, "volume_units_relation", ddoKUnitDef);
    u->Reread(volumes->MakeUnit()->Reread()->GetCopy().get());
  };
  const std::vector<Case> cases = {
      {"another unit variable, offered", otherUnit, {"volume_units"}},
      {"another unit variable, nothing offered", otherUnit, {}},
      {"another unit variable, another variable offered", otherUnit, {"tag"}},
      {"another relation's reread set, nothing offered", otherReread, {}},
      {"another relation's reread set, another variable offered", otherReread, {"tag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const auto apply = [&](VireoKernelModel& k) {
      runRelationsOf(k, {"tag"});
      ComPtr<_CObject> o = held(k, "distance_units_relation", ddoKUnitDef);
      c.apply(k, o->MakeUnit().get());
      for (const char* v : c.offeredBefore) runRelationsOf(k, {v});
      k.holds("level_units", plat::Variant(std::int32_t{47}));
      runRelationsOf(k, {"level_units", "tag"});
    };
    expectAsARunAnew(apply);
  }
}

// A refresh relation whose fill read nothing through the kernel (the level points' table length)
// is filled by the driver once and then taken from what was kept, while one whose fill reads (the
// measurement type's, through the dynamic variables) is filled every run; each run leaves the data
// set, the device and the GUI manager as on a kernel that fills every relation anew.
TEST(VireoKeptRefreshFillsOnTheKernel, StandInOnlyForFillsThatReadNothing) {
  VireoKernelModel kept;
  VireoKernelModel anew;
  auto counted = plat::makeObject<RefreshFillsCounted>(kept.kernel->DataModel());
  kept.kernel->DataModel(counted.get());
  anew.kernel->DataModel(plat::makeObject<Unpromising>(anew.kernel->DataModel()).get());
  for (VireoKernelModel* k : {&kept, &anew}) {
    k->holdCodes();
    k->holds("MeasType", plat::Variant(std::int32_t{0}));
  }
  const struct {
    const char* variable;
    plat::Variant value;
  } changes[] = {
      {"LvlPt03", plat::Variant(1.5f)}, {"LvlPt03", plat::Variant(2.5f)},
      {"VolPt07", plat::Variant(3.0f)}, {"MeasType", plat::Variant(std::int32_t{3})},
      {"LvlPt12", plat::Variant(4.0f)}, {"MeasType", plat::Variant(std::int32_t{1})},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.variable);
    for (VireoKernelModel* k : {&kept, &anew}) {
      for (const char* reread : {"StrapTblLength", "Sensitivity", "BlockingDist"})
        k->holds(reread, plat::Variant(std::int32_t{7}));
      k->holds(c.variable, c.value);
      runRelationsOf(*k, {c.variable, c.variable});
    }
    EXPECT_THAT(differences(dataSet(kept, false), dataSet(anew, false)), testing::IsEmpty());
    EXPECT_THAT(differences(calls(kept), calls(anew)), testing::IsEmpty());
  }
  EXPECT_EQ(counted->asked["LvlPnt_refresh"], 1);
  EXPECT_EQ(counted->asked["VolPnt_refresh"], 1);
  EXPECT_GE(counted->asked["MeasType_refresh"], 4);
}

struct _HostInFront : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B56}",
                       "{0B7E3A91-5C2D-4F86-9E14-A3D6C8F27B57}");
};

// The library's host data model behind one that tells the kernel which variables it leaves as
// the inner one does, and nothing of the relation contents it fills. Where it marks the contents
// it fills, it adds a variable of a new name to each refresh relation's changed set (a change
// the driver's fill never makes), first noting how many the set held.
class HostInFront final
    : public testing_support::ForwardingDataModel<_HostInFront, VXRHartComps::IDDHostVariables> {
 public:
  explicit HostInFront(bool marks)
      : marks_(marks),
        leaves_(plat::query<VXRHartComps::IDDHostVariables>(
            testing_support::libraryHostDataModel()())) {
    inner_ = plat::query<VXRHartComps::IDDDataModel>(leaves_);
  }
  bool LeavesVariable(std::string_view name) override { return leaves_->LeavesVariable(name); }
  ComPtr<_CRefresh> ComputeRefreshSpecifier(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                            _CRefresh* o) override {
    if (marks_ && o) {
      ComPtr<_CVariableDefinitionSet> changed = o->Changed();
      seen[std::string(n)].push_back(changed->Count());
      auto mark = create<_CDefinition>();
      mark->Initialize("host_mark_" + std::to_string(++marked_), ddoKVariableDef);
      changed->Add(mark.get());
    }
    return inner_->ComputeRefreshSpecifier(k, cm, n, o);
  }
  // By relation, how many variables the changed set held each time the contents were handed in.
  std::map<std::string, std::vector<std::int32_t>> seen;

 private:
  const bool marks_;
  int marked_ = 0;
  ComPtr<VXRHartComps::IDDHostVariables> leaves_;
};

// The changes of StandInOnlyForFillsThatReadNothing: refresh relations whose fills read nothing
// (the level and volume points' tables), each changed variable offered twice.
void changeTablePoints(VireoKernelModel& k) {
  k.holdCodes();
  k.holds("MeasType", plat::Variant(std::int32_t{0}));
  const struct {
    const char* variable;
    plat::Variant value;
  } changes[] = {{"LvlPt03", plat::Variant(1.5f)}, {"LvlPt03", plat::Variant(2.5f)},
                 {"VolPt07", plat::Variant(3.0f)}, {"LvlPt12", plat::Variant(4.0f)},
                 {"VolPt07", plat::Variant(5.0f)}, {"LvlPt03", plat::Variant(6.5f)}};
  for (const auto& c : changes) {
    for (const char* reread : {"StrapTblLength", "Sensitivity", "BlockingDist"})
      k.holds(reread, plat::Variant(std::int32_t{7}));
    k.holds(c.variable, c.value);
    runRelationsOf(k, {c.variable, c.variable});
  }
}

// The sets a kept refresh fill stands in with are the kept ones themselves where the library's
// host data model fills the contents (it hands them back as they are), else copies: runs with
// either leave the data set, the device and the GUI manager alike, and a host data model that
// changes the contents it fills finds the sets as the first fill left them on every run after it.
TEST(VireoKeptRefreshFillsOnTheKernel, HandAHostThatMayChangeTheContentsCopiesOfTheKeptSets) {
  ComPtr<HostInFront> quietHost;
  ComPtr<HostInFront> markingHost;
  VireoKernelModel library(nullptr, testing_support::libraryHostDataModel());
  VireoKernelModel quiet(nullptr, [&] {
    quietHost = plat::makeObject<HostInFront>(false);
    return ComPtr<VXRHartComps::IDDDataModel>(quietHost.get());
  });
  VireoKernelModel marking(nullptr, [&] {
    markingHost = plat::makeObject<HostInFront>(true);
    return ComPtr<VXRHartComps::IDDDataModel>(markingHost.get());
  });
  ASSERT_TRUE(quietHost && markingHost);
  for (VireoKernelModel* k : {&library, &quiet, &marking}) changeTablePoints(*k);
  EXPECT_THAT(differences(dataSet(library, false), dataSet(quiet, false)), testing::IsEmpty());
  EXPECT_THAT(differences(calls(library), calls(quiet)), testing::IsEmpty());
  for (const char* relation : {"LvlPnt_refresh", "VolPnt_refresh"}) {
    SCOPED_TRACE(relation);
    const std::vector<std::int32_t>& seen = markingHost->seen[relation];
    ASSERT_GE(seen.size(), 3u);
    // The first fill's set, marked once, on every later run.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[0] + 1) << i;
  }
}

// The read commands of the variables searched for, as the GUI manager's reads search them: the
// commands' fills are kept where the driver promises them.
void searchReadCommands(VireoKernelModel& k, const std::vector<std::string>& names) {
  for (const std::string& name : names) reader(k, name);
}

// The variables the refresh relations reread and the variables of the device variables' slot
// codes, which the kept command fills read.
const std::vector<std::string>& rereadAndSlotVariables() {
  static const std::vector<std::string> names = {"level_units",
                                                 "lvl_set4mA",
                                                 "volume_units",
                                                 "vol_set4mA",
                                                 "pv_digital_units",
                                                 "pv_analog_value",
                                                 "ProbeLength",
                                                 "FiducialType",
                                                 "Sensitivity",
                                                 "Fid_Gain",
                                                 "BlockingDist",
                                                 "CompMode",
                                                 "upperRange_value",
                                                 "lowerRange_value",
                                                 "TargOperMode",
                                                 "StrapTblLength",
                                                 "primary_variable_code",
                                                 "secondary_variable_code",
                                                 "device_variable_code_1",
                                                 "device_variable_code_2",
                                                 "device_variable_code"};
  return names;
}

// A kept command fill stands in for a fill whose ReadVariable calls would have computed the
// attributes of the variables read anew, and a refresh relation marks a variable it rereads only
// where the watched variable changed after that variable's attributes were computed: after each
// change of a watched variable, a read search and the watched variable's relations, the data set
// and what the device and the GUI manager were asked are those of a kernel that keeps nothing,
// and so are the reads of the variables after that.
TEST(VireoKeptCommandFillsOnTheKernel, LeaveTheRefreshMarksOfAKernelThatFillsAnew) {
  const struct {
    const char* variable;
    plat::Variant value;
  } changes[] = {
      {"ProbeModel", plat::Variant(std::int32_t{2})},
      {"primary_variable_code", plat::Variant(std::int32_t{1})},
      {"TargetCalValue", plat::Variant(1.5f)},
  };
  VireoKernelModel kept;
  VireoKernelModel anew;
  anew.kernel->DataModel(plat::makeObject<Unpromising>(anew.kernel->DataModel()).get());
  for (VireoKernelModel* k : {&kept, &anew}) {
    holdProbeSettings(*k);
    searchReadCommands(*k, rereadAndSlotVariables());
  }
  for (const auto& c : changes) {
    SCOPED_TRACE(c.variable);
    for (VireoKernelModel* k : {&kept, &anew}) {
      k->holds(c.variable, c.value);
      searchReadCommands(*k, rereadAndSlotVariables());
      runRelationsOf(*k, {c.variable});
    }
    EXPECT_THAT(differences(dataSet(kept, false), dataSet(anew, false)), testing::IsEmpty());
    EXPECT_THAT(differences(calls(kept), calls(anew)), testing::IsEmpty());
  }
  for (VireoKernelModel* k : {&kept, &anew})
    for (const std::string& name : rereadAndSlotVariables())
      plat::ignoreErrors([&] { k->kernel->ReadVariable(k->def(name).get()); });
  EXPECT_THAT(differences(calls(kept), calls(anew)), testing::IsEmpty());
}

}  // namespace
}  // namespace kept_relations_tests
