// The variables' attributes on the library's real kernel after writes of every kind: a kernel
// that may keep what the driver's fills gave answers as one whose driver promises nothing (and
// so is asked again after every write), and a kept fill spares the driver only where nothing
// the fill read was written.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drivers/vireo3xr2/tests/vireo_fixture.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"
#include "testing/forwarding_data_model.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using vireo_tests::VireoKernelModel;

struct _DriverInFront : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{4F1A7C52-0E93-4B6D-8A25-D3C7B19E6F40}",
                       "{4F1A7C52-0E93-4B6D-8A25-D3C7B19E6F41}");
};

// The model's driver behind a data model that promises nothing of its fills: its kernel asks
// the driver again after every write.
class Unpromising final : public testing_support::ForwardingDataModel<_DriverInFront> {
 public:
  explicit Unpromising(ComPtr<VXRHartComps::IDDDataModel> inner) { inner_ = std::move(inner); }
};

// Everything a fill sets, as the kernel hands the variable out: its text with value, labels,
// units and validity, its class, type, handling and action lists.
std::string attributes(VireoKernelModel& k, std::string_view name) {
  ComPtr<_CVariable> v;
  if (plat::ignoreErrors([&] { v = k.kernel->GetVariable(k.def(name).get()); }) != 0 || !v)
    return std::string(name) + ": no answer";
  std::string text = v->ToString(2).toText();
  text += " | class " + v->Class()->ToString(2).toText();
  text += " | type " + v->TypeInfo()->ToString(3).toText();
  text += v->Handling(ddvhTRead) ? " | R" : " | -";
  text += v->Handling(ddvhTWrite) ? "W" : "-";
  for (const ComPtr<_CDefinitionList>& list :
       {v->PreEditActions(), v->PostEditActions(), v->PreReadActions(), v->PostReadActions(),
        v->PreWriteActions(), v->PostWriteActions()})
    text += " | " + list->ToString(2).toText();
  return text;
}

// Every sixth variable of the catalogue, and those whose fills read what the writes below write
// (formats by unit, validities by measurement type and primary variable, the header status's
// handling, a history slot's label).
std::vector<std::string> sampledVariables(VireoKernelModel& k) {
  static constexpr std::string_view kReaders[] = {"level_value",
                                                  "ifclvl_value",
                                                  "IfcLvlTicks",
                                                  "IfcMedium",
                                                  "upperRange_value_1",
                                                  "lowerRange_value_1",
                                                  "upperRange_value_2",
                                                  "lowerRange_value_2",
                                                  "volume_value_header",
                                                  "LvlPt01",
                                                  "VolPt01",
                                                  "Status_event1",
                                                  "DTM_Header_LED",
                                                  "level_units",
                                                  "volume_units",
                                                  "MeasType"};
  std::vector<std::string> out;
  std::size_t n = 0;
  for (std::string_view name : VXRHCRV56E50202::kDriver.catalogue.variables)
    if (n++ % 6 == 0) out.push_back(attributes(k, name));
  for (std::string_view name : kReaders) out.push_back(attributes(k, name));
  return out;
}

// Changes what the data set holds of the variable itself (its label and one class bit), as a
// stored copy written back does, and leaves every object to be computed again.
void changeOwnFields(VireoKernelModel& k, std::string_view name) {
  ComPtr<_CVariable> v = k.stored(name);
  v->Label("changed");
  v->Class()->ClassInfo(ddvCDynamic, !v->Class()->ClassInfo(ddvCDynamic));
  k.db->WriteObject(v->MakeObject().get());
  k.db->WriteValue(k.def("tag").get(), plat::Variant(name));
}

// The number of the transaction that reads (or writes) the variable, with its command.
ComPtr<_CTransactionDef> reader(VireoKernelModel& k, std::string_view name) {
  return k.kernel->FindReadCommand(k.def(name).get(), nullptr);
}

// Sends the command that reads the variable, the device answering the bytes given (the value
// held is not waiting to be written, so that the response stores it).
void readFromDevice(VireoKernelModel& k, std::string_view name, std::vector<std::uint8_t> data) {
  k.db->SetVariableToBeWritten(k.def(name).get(), false);
  ComPtr<_CTransactionDef> t = reader(k, name);
  ASSERT_TRUE(t) << name;
  k.comm->reply(t->Command()->Number(), t->Number(), testing_support::replyBytes(0, 0, data));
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

struct Write {
  const char* kind;
  std::function<void(VireoKernelModel&)> apply;
  bool changesAttributes;  // the step changes what some variable's fill gives
};

const std::vector<Write>& writesOfEveryKind() {
  static const std::vector<Write> writes = {
      {"the unit the level formats read, put into the data set",
       [](VireoKernelModel& k) { k.holds("level_units", plat::Variant(std::int32_t{44})); }, true},
      {"the same unit put again",
       [](VireoKernelModel& k) { k.holds("level_units", plat::Variant(std::int32_t{44})); }, false},
      {"the measurement type the validities read, from a device response",
       [](VireoKernelModel& k) { readFromDevice(k, "MeasType", {3}); }, true},
      {"the volume unit, written to the device as a download writes it",
       [](VireoKernelModel& k) { writeToDevice(k, "volume_units", 40, {40}); }, true},
      {"the header status handling, written through the kernel as a method writes it",
       [](VireoKernelModel& k) {
         k.kernel->WriteVariable(k.def("DTM_LED_Handling").get(), plat::Variant(std::int32_t{2}));
       },
       true},
      {"the level unit's relations run after it changed",
       [](VireoKernelModel& k) {
         k.holds("level_units", plat::Variant(std::int32_t{47}));
         k.kernel->ExecuteRelations(k.def("level_units").get());
       },
       true},
      {"the primary variable's code, an index of the dynamic variables",
       [](VireoKernelModel& k) {
         k.holds("primary_variable_code", plat::Variant(std::int32_t{1}));
       },
       true},
      {"a history slot's marker its label reads",
       [](VireoKernelModel& k) { k.holds("Marker1", plat::Variant(std::int32_t{12})); }, true},
      {"the level unit made unavailable",
       [](VireoKernelModel& k) { k.db->SetVariableAvailable(k.def("level_units").get(), false); },
       true},
      // Their fills give what they gave before.
      {"the stored attributes of variables whose fills read them",
       [](VireoKernelModel& k) {
         for (const char* name : {"level_units", "ifclvl_value", "MeasType"})
           changeOwnFields(k, name);
       },
       false},
      {"every value held again as it was",
       [](VireoKernelModel& k) {
         k.holdCodes();
         k.holds("level_units", plat::Variant(std::int32_t{45}));
         k.holds("MeasType", plat::Variant(std::int32_t{0}));
       },
       true},
  };
  return writes;
}

// A kernel that keeps what the driver's fills gave answers, after each write of every kind, with
// the attributes of the variables as a kernel whose driver is asked again after every write.
TEST(VireoKeptVariableFillsOnTheKernel, AnswerAsAKernelThatFillsAnewAfterEveryKindOfWrite) {
  VireoKernelModel kept;
  VireoKernelModel anew;
  anew.kernel->DataModel(plat::makeObject<Unpromising>(anew.kernel->DataModel()).get());
  for (VireoKernelModel* k : {&kept, &anew}) {
    k->holdCodes();
    k->holdLevelUnits();
    k->holds("DTM_LED_Handling", plat::Variant(std::int32_t{0}));
    k->holds("Marker1", plat::Variant(std::int32_t{3}));
  }
  // Filled twice before the first write: what a kept fill stands in for is there from the start.
  ASSERT_EQ(sampledVariables(kept), sampledVariables(anew));
  std::vector<std::string> before = sampledVariables(kept);
  ASSERT_EQ(before, sampledVariables(anew));
  for (const Write& w : writesOfEveryKind()) {
    SCOPED_TRACE(w.kind);
    w.apply(kept);
    w.apply(anew);
    const std::vector<std::string> got = sampledVariables(kept);
    EXPECT_EQ(got, sampledVariables(anew));
    EXPECT_EQ(got != before, w.changesAttributes);
    before = got;
  }
}

struct _CountingInFront : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{9C3E5B21-7A44-4F0D-B6E8-2D51F0A93C72}",
                       "{9C3E5B21-7A44-4F0D-B6E8-2D51F0A93C73}");
};

// The model's driver behind a data model that makes its promise and counts the variable fills
// it is asked for; for one variable it may report an evaluation error of its own or answer a
// copy of the variable instead of the variable it was given.
class Counting final
    : public testing_support::ForwardingDataModel<_CountingInFront, VXRHartComps::IDDFillPromise> {
 public:
  explicit Counting(ComPtr<VXRHartComps::IDDDataModel> inner)
      : promise_(plat::query<VXRHartComps::IDDFillPromise>(inner)) {
    inner_ = std::move(inner);
  }
  ComPtr<_CVariable> ComputeVarAttrs(VXRHartComps::IDDKernel* k, VXRHartComps::IDDComponents* cm,
                                     std::string_view n, _CVariable* o) override {
    ++fills[std::string(n)];
    ComPtr<_CVariable> r = inner_->ComputeVarAttrs(k, cm, n, o);
    if (n == reporting) ++ownReports_;
    if (n == copying && r) r = r->GetCopy();
    return r;
  }
  bool FillsReadThroughKernel() override { return promise_->FillsReadThroughKernel(); }
  std::uint64_t EvaluationErrorsReported() override {
    return promise_->EvaluationErrorsReported() + ownReports_;
  }
  bool EvaluationErrorTexts(std::uint64_t, std::uint64_t, std::vector<std::string>&) override {
    return false;
  }

  std::map<std::string, int> fills;
  std::string reporting, copying;

 private:
  ComPtr<VXRHartComps::IDDFillPromise> promise_;
  std::uint64_t ownReports_ = 0;
};

// The level value, whose display format reads the level unit and whose validity reads the
// measurement type, on a kernel whose driver counts its fills; every object is left to be
// computed again by a write of the tag.
struct CountedLevel {
  CountedLevel() {
    k.kernel->DataModel(counting.get());
    k.holdCodes();
    k.holds("level_units", plat::Variant(std::int32_t{45}));
    k.holds("MeasType", plat::Variant(std::int32_t{0}));
  }
  int fillsOf(std::string_view name = "level_value") {
    k.kernel->GetVariable(k.def(name).get());
    return counting->fills[std::string(name)];
  }
  void leaveEveryObjectToBeComputed() { k.holds("tag", plat::Variant("again")); }

  VireoKernelModel k;
  ComPtr<Counting> counting = plat::makeObject<Counting>(k.kernel->DataModel());
};

TEST(VireoKeptVariableFillsOnTheKernel, SpareTheDriverUntilWhatTheFillReadOrTheVariableChanged) {
  const struct Step {
    const char* what;
    void (*apply)(VireoKernelModel&);
    int fills;  // of the level value by the GetVariable after the step
  } steps[] = {
      {"a value the fill did not read", [](VireoKernelModel&) {}, 0},
      {"its own value, from the device",
       [](VireoKernelModel& k) { k.holds("level_value", plat::Variant(2.5)); }, 0},
      {"its own value made unavailable",
       [](VireoKernelModel& k) { k.db->SetVariableAvailable(k.def("level_value").get(), false); },
       0},
      {"the same level unit again",
       [](VireoKernelModel& k) { k.holds("level_units", plat::Variant(std::int32_t{45})); }, 0},
      {"another level unit",
       [](VireoKernelModel& k) { k.holds("level_units", plat::Variant(std::int32_t{44})); }, 1},
      {"the level unit made unavailable",
       [](VireoKernelModel& k) { k.db->SetVariableAvailable(k.def("level_units").get(), false); },
       1},
      {"another measurement type",
       [](VireoKernelModel& k) { k.holds("MeasType", plat::Variant(std::int32_t{3})); }, 1},
      {"its stored copy written back",
       [](VireoKernelModel& k) {
         k.db->WriteObject(k.db->ReadObject(k.def("level_value").get()).get());
       },
       1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    CountedLevel m;
    ASSERT_EQ(m.fillsOf(), 1);
    m.leaveEveryObjectToBeComputed();
    ASSERT_EQ(m.fillsOf(), 1);
    step.apply(m.k);
    m.leaveEveryObjectToBeComputed();
    EXPECT_EQ(m.fillsOf(), 1 + step.fills);
  }
}

TEST(VireoKeptVariableFillsOnTheKernel, AFillIsNotKeptWhereItReportedOrAnsweredAnotherObject) {
  const struct Case {
    const char* what;
    void (*configure)(CountedLevel&);
  } cases[] = {
      {"an evaluation error reported",
       [](CountedLevel& m) { m.counting->reporting = "level_value"; }},
      {"a copy answered", [](CountedLevel& m) { m.counting->copying = "level_value"; }},
      {"no promise",
       [](CountedLevel& m) {
         m.k.kernel->DataModel(plat::makeObject<Unpromising>(m.counting).get());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountedLevel m;
    c.configure(m);
    for (int fill = 1; fill <= 3; ++fill) {
      EXPECT_EQ(m.fillsOf(), fill);
      m.leaveEveryObjectToBeComputed();
    }
  }
}

}  // namespace
