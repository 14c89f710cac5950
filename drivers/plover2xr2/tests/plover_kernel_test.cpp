// The driver on the library's kernel: registered by InitializeDB with a host data model after
// it, its relations, arrays and collections filled with the kernel answering their references.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/kernel_checks.h"
#include "drivers/common/var_record.h"
#include "drivers/plover2xr2/plover_driver.h"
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

class PloverOnTheKernel : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  PloverOnTheKernel() {
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->completeSynchronously(true);
    // The values the fills read are the data set's own: no read goes to a device.
    comm->Emulate(true);
    kernel->InitializeDB("VXRHCRV56E10201.DDDataModel");
  }
  ~PloverOnTheKernel() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  static std::string nameOf(const ComPtr<_CObject>& o) {
    return o ? o->ObjectDefinition()->Name() : std::string();
  }
  void primaryCode(std::int16_t code) {
    db->WriteValue(definition("primary_variable_code", ddoKVariableDef).get(), plat::Variant(code));
  }
  std::string pvUnit() {
    auto relation = create<_CUnit>();
    return dm->ComputeUnitSpecifier(kernel.get(), model.get(), "pv_units_relation", relation.get())
        ->Unit()
        ->Name();
  }
  void holds(std::string_view name, std::int32_t value) {
    db->WriteValue(definition(name, ddoKVariableDef).get(), plat::Variant(value));
  }
  ComPtr<_CVariable> filled(std::string_view name) {
    return kernel->GetVariable(definition(name, ddoKVariableDef).get());
  }
  std::string primaryReading() {
    ComPtr<_CArray> a = kernel->GetArray(definition("dynamic_variables", ddoKArrayDef).get());
    return a->Elements()->Item(plat::Variant(1))->Definition()->Name();
  }

  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel = plat::query<VXRHartComps::IDDKernel>(
      plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel").get());
  ComPtr<VXRHartComps::IDDDataModel> dm =
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E10201.DDDataModel"));
};

TEST_F(PloverOnTheKernel, ElementsAndMembersAreReadAsTheDriverFillsThem) {
  // The driver's objects come first, the host's after them.
  EXPECT_EQ(db->Object(plat::Variant(1))->ObjectDefinition()->Name(), "__VXR__DynAvailTime");
  EXPECT_EQ(db->Object(plat::Variant(812))->ObjectDefinition()->Name(), "custom_unit_reading");

  ComPtr<_CArray> variables =
      kernel->GetArray(definition("transmitter_variables", ddoKArrayDef).get());
  ASSERT_TRUE(variables);
  ComPtr<_CArray> list = variables->MakeObject()->MakeArray();
  EXPECT_EQ(nameOf(kernel->ReadArrayElement(list.get(), plat::Variant(4))), "totalizerNR_reading");
  EXPECT_EQ(nameOf(kernel->ReadArrayElement(list.get(), plat::Variant(6))), "");

  ComPtr<_CCollection> temperature =
      kernel->GetCollection(definition("temperature_reading", ddoKCollectionDef).get());
  ASSERT_TRUE(temperature);
  EXPECT_EQ(nameOf(kernel->ReadCollectionMember(temperature->MakeObject()->MakeCollection().get(),
                                                plat::Variant(std::string("DIGITAL_VALUE2")))),
            "temperature_value_Plover_A4");
}

TEST_F(PloverOnTheKernel, ThePrimaryUnitAndReadingFollowTheCodeInTheDataSet) {
  ASSERT_TRUE(dm);
  const std::size_t marked = gui->callsOf("EvaluationError").size();
  const struct {
    std::int16_t code;
    const char* unit;
    const char* reading;
  } cases[] = {{1, "flow_units", "flow1_reading"},
               {0, "mass_units", "mass1_reading"},
               {1, "flow_units", "flow1_reading"}};
  for (const auto& c : cases) {
    primaryCode(c.code);
    EXPECT_EQ(primaryReading(), c.reading) << c.code;
    EXPECT_EQ(pvUnit(), c.unit) << c.code;
  }
  EXPECT_EQ(gui->callsOf("EvaluationError").size(), marked);
}

// Every relation, array and collection filled twice on one object holds what one fill gives.
TEST_F(PloverOnTheKernel, ASecondFillNeverDoubles) {
  ASSERT_TRUE(dm);
  primaryCode(1);
  const auto& catalogue = VXRHCRV56E10201::kDriver.catalogue;
  for (const DriverFramework::Item& item : catalogue.relations) {
    std::int32_t once = 0, twice = 0;
    switch (item.kind) {
      case ddoKUnitDef: {
        auto r = create<_CUnit>();
        once = dm->ComputeUnitSpecifier(kernel.get(), model.get(), item.name, r.get())
                   ->Reread()
                   ->Count();
        twice = dm->ComputeUnitSpecifier(kernel.get(), model.get(), item.name, r.get())
                    ->Reread()
                    ->Count();
        break;
      }
      case ddoKRefreshDef: {
        auto r = create<_CRefresh>();
        auto count = [&] {
          auto filled = dm->ComputeRefreshSpecifier(kernel.get(), model.get(), item.name, r.get());
          return filled->Reread()->Count() + filled->Changed()->Count();
        };
        once = count();
        twice = count();
        break;
      }
      default: {
        auto r = create<_CWriteAsOne>();
        once = dm->ComputeWriteAsOneSpecifier(kernel.get(), model.get(), item.name, r.get())
                   ->Modified()
                   ->Count();
        twice = dm->ComputeWriteAsOneSpecifier(kernel.get(), model.get(), item.name, r.get())
                    ->Modified()
                    ->Count();
      }
    }
    EXPECT_GT(once, 0) << item.name;
    EXPECT_EQ(twice, once) << item.name;
  }
  for (std::string_view name : catalogue.arrays) {
    auto a = create<_CArray>();
    const auto once =
        dm->ComputeArrayAttrs(kernel.get(), model.get(), name, a.get())->Elements()->Count();
    EXPECT_EQ(dm->ComputeArrayAttrs(kernel.get(), model.get(), name, a.get())->Elements()->Count(),
              once)
        << name;
    EXPECT_GT(once, 0) << name;
  }
  for (std::string_view name : catalogue.collections) {
    auto c = create<_CCollection>();
    const auto once =
        dm->ComputeCollectionAttrs(kernel.get(), model.get(), name, c.get())->Members()->Count();
    EXPECT_EQ(
        dm->ComputeCollectionAttrs(kernel.get(), model.get(), name, c.get())->Members()->Count(),
        once)
        << name;
    EXPECT_GT(once, 0) << name;
  }
}

// What a fill sets on a variable, as one text: kind, formats, the enumerators and bits with
// their texts, classes, handling, the action lists, label, help and constant unit.
std::string attributesOf(_CVariable* v) {
  std::string out;
  const ComPtr<_CType> t = v->TypeInfo();
  const enumDDVariableType kind = t->Kind();
  out += std::to_string(kind) + "\n";
  if (kind >= ddvTFloat && kind <= ddvTUnsigned)
    out += t->DisplayFormat() + " " + t->EditFormat() + "\n";
  if (kind == ddvTEnumerator) {
    const ComPtr<_CEnumeratorSet> set = t->EnumeratorSet();
    for (std::int32_t i = 1; i <= set->Count(); ++i)
      out +=
          "e " + std::to_string(set->Item(i)->Value()) + " " + set->Item(i)->Description() + "\n";
  }
  if (kind == ddvTBitEnumerator)
    out += "bits " + std::to_string(t->BitEnumeratorSet()->Count()) + "\n";
  for (int k = 0; k <= 12; ++k)
    out += v->Class()->ClassInfo(static_cast<enumDDVariableClassType>(k)) ? "c" : "-";
  out += std::string(v->Handling(ddvhTRead) ? " r" : " -") + (v->Handling(ddvhTWrite) ? "w" : "-");
  for (const ComPtr<_CDefinitionList>& list :
       {v->PostReadActions(), v->PreWriteActions(), v->PostWriteActions(), v->PostEditActions()})
    out += " " + std::to_string(list ? list->Count() : 0);
  return out + "\n" + v->Label() + "\n" + v->Help() + "\n" + v->ConstantUnit();
}

// The counts of the model's variables on the kernel's fill: a fill into an object without
// handling, label or unit leaves either so where the procedure has no such step; the validity
// blocks are the records' own.
TEST_F(PloverOnTheKernel, TheVariablesCountsHoldOnTheKernelsFill) {
  ASSERT_TRUE(dm);
  std::map<std::string, int> handling;
  int labelled = 0, constantUnits = 0, validityBlocks = 0, outOfOrder = 0, records = 0;
  const auto& variables = DriverFramework::prepared(VXRHCRV56E10201::kDriver).dispatch.variables;
  ASSERT_EQ(variables.size(), 437u);
  for (const auto& binding : variables) {
    const std::string name(binding.name);
    SCOPED_TRACE(name);
    ComPtr<_CVariable> v = create<_CVariable>();
    v->Handling(ddvhTRead, false);
    v->Handling(ddvhTWrite, false);
    v->ConstantUnit("?");
    v->Label("?");
    ASSERT_TRUE(dm->ComputeVarAttrs(kernel.get(), model.get(), binding.name, v.get()));
    // A second fill into the same object gives the same attributes, nothing doubled.
    const std::string firstFill = attributesOf(v.get());
    ASSERT_TRUE(dm->ComputeVarAttrs(kernel.get(), model.get(), binding.name, v.get()));
    EXPECT_EQ(attributesOf(v.get()), firstFill);
    const bool read = v->Handling(ddvhTRead), write = v->Handling(ddvhTWrite);
    ++handling[read && write ? "read and write" : read ? "read" : write ? "write" : "untouched"];
    labelled += v->Label() != "?";
    constantUnits += v->ConstantUnit() != "?";
    if (binding.procedure == &DriverFramework::fillVarRecord && binding.record) {
      ++records;
      validityBlocks +=
          static_cast<const DriverFramework::VarRecord*>(binding.record)->validity != nullptr;
    }
    if (v->TypeInfo()->Kind() == ddvTEnumerator) {
      ComPtr<_CEnumeratorSet> set = v->TypeInfo()->EnumeratorSet();
      std::vector<std::int32_t> values;
      for (std::int32_t i = 1; i <= set->Count(); ++i) values.push_back(set->Item(i)->Value());
      outOfOrder += !std::is_sorted(values.begin(), values.end());
    }
  }
  // The model's own variables and the ones it shares: 437 in all, 352 with a handling step and
  // 85 without; of the 352, one more reads only and one less reads and writes than the count
  // the device's description states beside its tables (162 and 187): the tables hold.
  EXPECT_EQ(handling,
            (std::map<std::string, int>{
                {"read", 163}, {"read and write", 186}, {"write", 3}, {"untouched", 85}}));
  // One more than the description gives a label: the response code, which messages name.
  EXPECT_EQ(labelled, 390);
  EXPECT_EQ(constantUnits, 157);
  EXPECT_EQ(validityBlocks, 3);
  EXPECT_EQ(outOfOrder, 24);
  EXPECT_GT(records, 390);
}

// Thirteen labels follow other variables: the bore by the sensor, the two digital values by
// their assignment, the ten event statuses by their markers. Every other label is the same
// whatever those hold.
TEST_F(PloverOnTheKernel, ThirteenLabelsFollowOtherVariables) {
  const auto& variables = DriverFramework::prepared(VXRHCRV56E10201::kDriver).dispatch.variables;
  const auto labels = [&] {
    std::vector<std::string> out;
    for (const auto& binding : variables) {
      ComPtr<_CVariable> v = create<_CVariable>();
      v->Label("?");
      dm->ComputeVarAttrs(kernel.get(), model.get(), binding.name, v.get());
      out.push_back(v->Label());
    }
    return out;
  };
  const auto state = [&](std::int32_t sensor, std::int32_t primary, std::int32_t secondary,
                         std::int32_t marker) {
    holds("sensor_type", sensor);
    holds("primary_variable_code", primary);
    holds("secondary_variable_code", secondary);
    for (int k = 1; k <= 10; ++k) holds("Marker" + std::to_string(k), marker);
  };
  state(0, 0, 0, 0);
  const std::vector<std::string> one = labels();
  state(3, 1, 2, 1);
  const std::vector<std::string> other = labels();
  std::set<std::string> following;
  for (std::size_t i = 0; i < one.size(); ++i)
    if (one[i] != other[i]) following.insert(std::string(variables[i].name));
  std::set<std::string> expected = {"diameter", "pv_digital_value", "sv_digital_value"};
  for (int k = 1; k <= 10; ++k) expected.insert("Status_event" + std::to_string(k));
  EXPECT_EQ(following, expected);
}

// Every enumerator a copied table holds stands in its source table with the description
// copied, read from the source the kernel fills.
TEST_F(PloverOnTheKernel, CopiedDescriptionsStandInTheirSourceTables) {
  const struct {
    const char* name;
    const char* source;
  } copies[] = {{"device_flags", "flag_assignment"},
                {"write_protect", "write_protect_code"},
                {"physical_signaling_code", "physical_signaling_codes"},
                {"transfer_function", "transfer_function_code"},
                {"private_label_distributor", "company_identification_code"}};
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.name);
    ComPtr<_CVariable> v = filled(copy.name), source = filled(copy.source);
    ASSERT_TRUE(v && source);
    const auto copied = driver_framework_tests::entriesOf(v->TypeInfo());
    EXPECT_FALSE(copied.empty());
    for (const auto& [value, description] : copied) {
      ComPtr<_CEnumerator> original = source->TypeInfo()->Enumerators(value);
      ASSERT_TRUE(original) << value;
      EXPECT_EQ(description, original->Description()) << value;
    }
  }
  ComPtr<_CEnumeratorSet> distributors =
      filled("private_label_distributor")->TypeInfo()->EnumeratorSet();
  EXPECT_EQ(distributors->Count(), 79);
  EXPECT_EQ(std::string(
                filled("company_identification_code")->TypeInfo()->Enumerators(86)->Description()),
            "Corvane|kt|.b.Corvane.e.");
}

// The conditional attributes read the worker database's values through the kernel, anew after
// every write.
TEST_F(PloverOnTheKernel, ConditionalAttributesFollowTheDataSetsValues) {
  const struct {
    std::int32_t places;
    const char* format;
  } places[] = {{1, ".1f"}, {2, ".2f"}, {3, "0.0f"}, {1, ".1f"}};
  for (const auto& p : places) {
    holds("flow_places", p.places);
    ComPtr<_CVariable> v = filled("flow1_value");
    ASSERT_TRUE(v);
    EXPECT_EQ(std::string(v->TypeInfo()->DisplayFormat()), p.format) << p.places;
    EXPECT_EQ(std::string(v->TypeInfo()->EditFormat()), "%G") << p.places;
  }
  for (const std::int32_t type : {3, 0, 3}) {
    holds("sensor_type", type);
    EXPECT_EQ(dm->ComputeVarValidity(kernel.get(), model.get(), "area", create<_CVariable>().get()),
              type != 3)
        << type;
    const std::string label = filled("diameter")->Label();
    EXPECT_EQ(label.substr(0, label.find('|')), type == 3 ? "Flow Body ID" : "Pipe ID") << type;
  }
  const struct {
    std::int32_t colour;
    bool read, write;
  } leds[] = {{1, true, false}, {2, false, true}, {0, true, true}, {1, true, false}};
  for (const auto& l : leds) {
    holds("DTM_LED_Handling", l.colour);
    ComPtr<_CVariable> v = filled("DTM_Header_LED");
    EXPECT_EQ(v->Handling(ddvhTRead), l.read) << l.colour;
    EXPECT_EQ(v->Handling(ddvhTWrite), l.write) << l.colour;
  }
}

// The passwords are secrets by their names: the filled variable's text form (what a dump of
// the variables shows) and the trace of a write through the kernel show the mask, never the
// value.
TEST_F(PloverOnTheKernel, ThePasswordsValuesNeverShowInTheirTextsOrTraces) {
  for (const char* name : {"user_password", "entered_password", "local_entered_password"})
    driver_framework_tests::expectSecretNeverShown(kernel.get(), gui.get(), name);
}

}  // namespace
