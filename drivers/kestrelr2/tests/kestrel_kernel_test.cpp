// The driver on the library's kernel: registered by InitializeDB with a host data model after
// it, its arrays and collections computed and read by the kernel itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/kernel_checks.h"
#include "drivers/common/var_record.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/host_data_model_stub.h"

namespace {

using namespace VXRHartTypes;
using DriverFramework::definition;
using plat::ComPtr;

class KestrelOnTheKernel : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  KestrelOnTheKernel() {
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->completeSynchronously(true);
    // The values the fills read are the data set's own: no read goes to a device (the model's
    // commands would find one for most of them).
    comm->Emulate(true);
    kernel->InitializeDB("VXRHCRV00005600E20301.DDDataModel");
  }
  ~KestrelOnTheKernel() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  // The model's own variables: those of its block and those of its kept in the shared content,
  // by the names it takes them by.
  static std::vector<DriverFramework::Binding<_CVariable>> ownVariables() {
    std::vector<DriverFramework::Binding<_CVariable>> out(KestrelR2::kVariableBlock.attrs.begin(),
                                                          KestrelR2::kVariableBlock.attrs.end());
    for (const auto& e : KestrelR2::kVariableBlock.sharedAttrs)
      if (e.theirs == &SharedContent::kKestrelR2Variables)
        if (const auto* b = DriverFramework::resolveShared(e))
          out.push_back({e.name, b->procedure, b->record});
    return out;
  }
  std::string nameOf(const ComPtr<_CObject>& o) {
    return o ? o->ObjectDefinition()->Name() : std::string();
  }

  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
};

TEST_F(KestrelOnTheKernel, ElementsAndMembersAreReadAsTheDriverFillsThem) {
  // The driver's objects come first, the host's after them.
  EXPECT_EQ(db->Object(plat::Variant(1))->ObjectDefinition()->Name(), "Status_event1");
  EXPECT_EQ(db->Object(plat::Variant(867))->ObjectDefinition()->Name(), "DTMData");
  EXPECT_GT(db->Count(), 867);

  ComPtr<_CArray> variables =
      kernel->GetArray(definition("transmitter_variables", ddoKArrayDef).get());
  ASSERT_TRUE(variables);
  ComPtr<_CArray> list = variables->MakeObject()->MakeArray();
  EXPECT_EQ(nameOf(kernel->ReadArrayElement(list.get(), plat::Variant(6))), "totalizerR_reading");
  EXPECT_EQ(nameOf(kernel->ReadArrayElement(list.get(), plat::Variant(7))), "totalizerNR_reading");
  EXPECT_EQ(nameOf(kernel->ReadArrayElement(list.get(), plat::Variant(8))), "");

  ComPtr<_CCollection> distance =
      kernel->GetCollection(definition("distance_reading", ddoKCollectionDef).get());
  ASSERT_TRUE(distance);
  ComPtr<_CCollection> members = distance->MakeObject()->MakeCollection();
  EXPECT_EQ(nameOf(kernel->ReadCollectionMember(members.get(),
                                                plat::Variant(std::string("DIGITAL_UNITS")))),
            "level_units");
  EXPECT_EQ(nameOf(kernel->ReadCollectionMember(members.get(),
                                                plat::Variant(std::string("digital_units")))),
            "");
}

TEST_F(KestrelOnTheKernel, TheDynamicVariablesAreTheDeviceVariablesTheirCodesSelect) {
  const std::string codes[] = {"primary_variable_code", "secondary_variable_code",
                               "tertiary_variable_code", "fourth_variable_code"};
  for (std::int16_t i = 0; i < 4; ++i)
    db->WriteValue(definition(codes[i], ddoKVariableDef).get(), plat::Variant(i));
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  ComPtr<_CArray> a = kernel->GetArray(definition("dynamic_variables", ddoKArrayDef).get());
  ASSERT_TRUE(a);
  std::vector<std::string> named;
  for (std::int32_t i = 1; i <= a->Elements()->Count(); ++i)
    named.push_back(a->Elements()->Item(plat::Variant(i))->Definition()->Name());
  EXPECT_EQ(named, (std::vector<std::string>{"level_reading", "volume_reading", "distance_reading",
                                             "echo_strength_reading"}));
  EXPECT_EQ(gui->callsOf("EvaluationError").size(), marked);
}

TEST_F(KestrelOnTheKernel, ADynamicVariableWithoutADeviceVariableIsReportedAndStays) {
  // The other codes held, so that filling the array reads no device (whose commands would
  // report the missing element themselves).
  const std::pair<const char*, std::int16_t> codes[] = {{"primary_variable_code", 0},
                                                        {"secondary_variable_code", 8},
                                                        {"tertiary_variable_code", 2},
                                                        {"fourth_variable_code", 3}};
  for (const auto& [name, code] : codes)
    db->WriteValue(definition(name, ddoKVariableDef).get(), plat::Variant(code));
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  ComPtr<_CArray> a = kernel->GetArray(definition("dynamic_variables", ddoKArrayDef).get());
  ASSERT_TRUE(a);
  ASSERT_EQ(a->Elements()->Count(), 4);
  EXPECT_EQ(a->Elements()->Item(plat::Variant(2))->Definition()->Kind(), ddoKUndefined);
  const auto calls = gui->callsOf("EvaluationError");
  ASSERT_EQ(calls.size(), marked + 1);
  EXPECT_EQ(calls.back().text,
            "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl:10900, 41: reference evaluates to Nothing");
}

// Every variable of the model's own is filled by the kernel itself; the kinds and sizes come out
// as the model's counts say.
TEST_F(KestrelOnTheKernel, EveryOwnVariableIsFilledWithItsKindAndSize) {
  std::map<std::pair<int, int>, int> shapes;
  for (const auto& binding : ownVariables()) {
    SCOPED_TRACE(std::string(binding.name));
    ComPtr<_CVariable> v = kernel->GetVariable(definition(binding.name, ddoKVariableDef).get());
    ASSERT_TRUE(v);
    const int kind = v->TypeInfo()->Kind();
    const bool sized = kind != ddvTFloat;
    ++shapes[{kind, sized ? v->TypeInfo()->Size() : 0}];
  }
  const std::map<std::pair<int, int>, int> expected = {
      {{ddvTFloat, 0}, 218},       {{ddvTInt, 2}, 52},         {{ddvTInt, 1}, 2},
      {{ddvTUnsigned, 1}, 19},     {{ddvTUnsigned, 2}, 7},     {{ddvTUnsigned, 3}, 3},
      {{ddvTEnumerator, 1}, 66},   {{ddvTEnumerator, 2}, 22},  {{ddvTBitEnumerator, 1}, 6},
      {{ddvTBitEnumerator, 2}, 2}, {{ddvTIndex, 1}, 5},        {{ddvTASCII, 11}, 1},
      {{ddvTASCII, 12}, 1},        {{ddvTASCII, 24}, 1},       {{ddvTPackedASCII, 8}, 1},
      {{ddvTPackedASCII, 16}, 1},  {{ddvTPackedASCII, 32}, 1}, {{ddvTDate, 3}, 1}};
  EXPECT_EQ(shapes, expected);
}

// A text is its English part, then parts opened by a known language in order, none empty, each
// ".b." closed by ".e." in the same part.
std::string textFault(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  std::vector<std::string> languages;
  for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
    parts.push_back(text.substr(from, bar - from));
    const std::size_t close = text.find('|', bar + 1);
    if (close == std::string::npos) return "an open language mark";
    languages.push_back(text.substr(bar + 1, close - bar - 1));
    from = close + 1;
  }
  parts.push_back(text.substr(from));
  for (const std::string& l : languages)
    if (l != "fr" && l != "de" && l != "kt") return "the language " + l;
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].empty()) return "an empty part";
  for (const std::string& p : parts) {
    std::size_t open = 0, at = 0;
    while ((at = p.find(".b.", at)) != std::string::npos) {
      ++open;
      at += 3;
    }
    std::size_t closed = 0;
    at = 0;
    while ((at = p.find(".e.", at)) != std::string::npos) {
      ++closed;
      at += 3;
    }
    if (open != closed) return "an unclosed .b.";
  }
  return {};
}

TEST_F(KestrelOnTheKernel, EveryOwnVariableHoldsSoundEnumeratorsTextsAndActions) {
  std::set<std::string> methods;
  for (std::int32_t i = 1; i <= db->Count(); ++i) {
    ComPtr<_CDefinition> d = db->Object(plat::Variant(i))->ObjectDefinition();
    if (d->Kind() == ddoKMethodDef) methods.insert(d->Name());
  }
  for (const auto& binding : ownVariables()) {
    const std::string name(binding.name);
    SCOPED_TRACE(name);
    ComPtr<_CVariable> v = kernel->GetVariable(definition(binding.name, ddoKVariableDef).get());
    ASSERT_TRUE(v);
    EXPECT_EQ(textFault(v->Label()), "");
    EXPECT_EQ(textFault(v->Help()), "");
    ComPtr<_CType> type = v->TypeInfo();
    if (type->Kind() == ddvTEnumerator) {
      ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
      std::set<std::int32_t> seen;
      for (std::int32_t i = 1; i <= set->Count(); ++i) {
        ComPtr<_CEnumerator> e = set->Item(i);
        EXPECT_TRUE(seen.insert(e->Value()).second) << e->Value();
        EXPECT_LE(e->Value(), type->MaxEnumIndex());
        EXPECT_LT(e->Value(), 1 << (8 * type->Size()));
        EXPECT_EQ(textFault(e->Description()), "") << e->Value();
        EXPECT_EQ(textFault(e->Help()), "") << e->Value();
      }
      EXPECT_EQ(*seen.rbegin(), type->MaxEnumIndex());
    }
    if (type->Kind() == ddvTBitEnumerator) {
      ComPtr<_CBitEnumeratorSet> set = type->BitEnumeratorSet();
      for (std::int32_t i = 1; i <= set->Count(); ++i) {
        ComPtr<_CBitEnumerator> e = set->Item(i);
        EXPECT_EQ(std::popcount(static_cast<unsigned>(e->Value())), 1) << e->Value();
        EXPECT_LT(e->Value(), 1 << (8 * type->Size()));
        EXPECT_EQ(textFault(e->Description()), "") << e->Value();
      }
    }
    for (const ComPtr<_CDefinitionList>& list :
         {v->PostReadActions(), v->PostEditActions(), v->PreWriteActions(), v->PostWriteActions()})
      for (std::int32_t i = 1; i <= list->Count(); ++i)
        EXPECT_TRUE(methods.count(list->Item(plat::Variant(i))->Name()))
            << list->Item(plat::Variant(i))->Name();
  }
}

// The passwords are secrets by their names: the filled variable's text form (what a dump of
// the variables shows) and the trace of a write through the kernel show the mask, never the
// value.
TEST_F(KestrelOnTheKernel, ThePasswordsValuesNeverShowInTheirTextsOrTraces) {
  for (const char* name : {"EnteredPassword", "user_password"})
    driver_framework_tests::expectSecretNeverShown(kernel.get(), gui.get(), name);
}

// The counts of the model's own variables, read from the objects the library's kernel fills: a
// fill into an object without handling and with a unit of its own leaves either so where the
// variable keeps what it holds; the validity blocks are the records' own.
TEST_F(KestrelOnTheKernel, TheOwnVariablesCountsHoldOnTheKernelsFill) {
  ComPtr<VXRHartComps::IDDDataModel> dm = plat::query<VXRHartComps::IDDDataModel>(
      plat::CreateObject("VXRHCRV00005600E20301.DDDataModel"));
  ASSERT_TRUE(dm);
  std::map<std::string, int> handling;
  int constantUnits = 0, validityBlocks = 0, outOfOrder = 0;
  std::set<std::string> copying;
  for (const auto& binding : ownVariables()) {
    const std::string name(binding.name);
    SCOPED_TRACE(name);
    ComPtr<_CVariable> v = create<_CVariable>();
    v->Handling(ddvhTRead, false);
    v->Handling(ddvhTWrite, false);
    v->ConstantUnit("?");
    ASSERT_TRUE(dm->ComputeVarAttrs(kernel.get(), nullptr, binding.name, v.get()));
    const auto* record = static_cast<const DriverFramework::VarRecord*>(binding.record);
    ASSERT_TRUE(record);
    if (!record->copiedFrom.empty()) copying.insert(name);
    const int kind = v->TypeInfo()->Kind();
    if (kind == ddvTFloat || kind == ddvTInt || kind == ddvTUnsigned) {
      const bool read = v->Handling(ddvhTRead), write = v->Handling(ddvhTWrite);
      ++handling[read && write ? "read and write" : read ? "read" : write ? "write" : "untouched"];
      constantUnits += v->ConstantUnit() != "?";
      validityBlocks += record->validity != nullptr;
    }
    if (kind == ddvTEnumerator) {
      ComPtr<_CEnumeratorSet> set = v->TypeInfo()->EnumeratorSet();
      std::vector<std::int32_t> values;
      for (std::int32_t i = 1; i <= set->Count(); ++i) values.push_back(set->Item(i)->Value());
      outOfOrder += !std::is_sorted(values.begin(), values.end());
    }
  }
  EXPECT_EQ(handling, (std::map<std::string, int>{
                          {"read", 163}, {"read and write", 133}, {"write", 3}, {"untouched", 2}}));
  EXPECT_EQ(constantUnits, 55);
  EXPECT_EQ(validityBlocks, 45);
  EXPECT_EQ(outOfOrder, 17);

  // Every copied value stands in its source table with the description copied.
  const struct {
    const char* name;
    const char* source;
  } copies[] = {{"device_flags", "flag_assignment"},
                {"write_protect", "write_protect_code"},
                {"physical_signaling_code", "physical_signaling_codes"},
                {"level_transfer_function", "transfer_function_code"},
                {"transfer_function", "transfer_function_code"}};
  std::set<std::string> named;
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    named.insert(copy.name);
    ComPtr<_CVariable> v = kernel->GetVariable(definition(copy.name, ddoKVariableDef).get());
    ComPtr<_CVariable> source = kernel->GetVariable(definition(copy.source, ddoKVariableDef).get());
    ASSERT_TRUE(v && source);
    ComPtr<_CType> from = source->TypeInfo();
    const auto copied = driver_framework_tests::entriesOf(v->TypeInfo());
    EXPECT_FALSE(copied.empty());
    for (const auto& [value, description] : copied) {
      ComPtr<_CEnumerator> original = from->Enumerators(value);
      ASSERT_TRUE(original) << value;
      EXPECT_EQ(description, original->Description()) << value;
    }
  }
  for (const std::string& name : copying) EXPECT_TRUE(named.count(name)) << name;
}

}  // namespace
