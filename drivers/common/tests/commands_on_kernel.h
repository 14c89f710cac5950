// The fixture the drivers' command tests run on the library's real kernel: the model registered
// by InitializeDB on the library's worker database, the device answering through a scripted
// communication wrapper with the test driver's decoder, the builtin library at hand; helpers to
// hold values as a read gives them, to name the command and transaction the kernel picks for a
// variable, and to collect evaluation reports.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace driver_framework_tests {

using namespace VXRHartTypes;
using plat::ComPtr;

class CommandsOnTheKernel : public ::testing::Test {
 protected:
  explicit CommandsOnTheKernel(const std::string& project) {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    kernel->InitializeDB(project + ".DDDataModel");
  }
  ~CommandsOnTheKernel() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  static ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    auto d = create<_CDefinition>();
    d->Initialize(name, kind);
    return d;
  }
  void holds(std::string_view name, const plat::Variant& value) {
    db->WriteValue(def(name).get(), value);
    db->SetVariableAvailable(def(name).get(), true);
  }
  // The dynamic variables' codes held, as a read would give them, so that the references read
  // no device.
  void assign(std::int16_t primary, std::int16_t secondary, std::int16_t tertiary,
              std::int16_t fourth) {
    holds("primary_variable_code", plat::Variant(primary));
    holds("secondary_variable_code", plat::Variant(secondary));
    holds("tertiary_variable_code", plat::Variant(tertiary));
    holds("fourth_variable_code", plat::Variant(fourth));
  }
  ComPtr<_CCommand> command(std::string_view name) {
    return kernel->GetCommand(def(name, ddoKCommandDef).get());
  }
  ComPtr<_CVariable> stored(std::string_view name) {
    return db->ReadObject(def(name).get())->MakeVariable();
  }
  std::string reader(std::string_view variable) {
    return named(kernel->FindReadCommand(def(variable).get(), nullptr));
  }
  std::string writer(std::string_view variable) {
    return named(kernel->FindWriteCommand(def(variable).get()));
  }
  static std::string named(const ComPtr<_CTransactionDef>& t) {
    if (!t) return "-";
    return std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number());
  }
  static std::vector<std::string> definitionsOf(const ComPtr<_CDataItemList>& list) {
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      ComPtr<_CDataItem> item = list->Item(i);
      ComPtr<_CDefinition> d = item->Kind() == dddiTDefinition ? item->Definition() : nullptr;
      out.push_back(d && d->Kind() == ddoKVariableDef ? d->Name() : "?");
    }
    return out;
  }
  std::vector<std::string> reportsSince(std::size_t from) {
    std::vector<std::string> out;
    const auto calls = gui->callsOf("EvaluationError");
    for (std::size_t i = from; i < calls.size(); ++i) out.push_back(calls[i].text);
    return out;
  }
  std::size_t reportCount() { return gui->callsOf("EvaluationError").size(); }

  testing_support::ScopedHostDataModel host;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB"));
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel =
      plat::query<VXRHartComps::IDDKernel>(plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel"));
};

}  // namespace driver_framework_tests
