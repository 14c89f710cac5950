// The test wrapper on a component model of doubles (a scripted GUI manager, a kernel that
// records the asynchronous ends), the stand-in emulator program in the class table, on the
// manual clock; and the DD objects a transaction is made of.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/emulator/comm_emulator.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/win/win.h"
#include "standins/emulator/emulator_program.h"
#include "testcomm/src/internal.h"
#include "testing/data_items.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/manual_clock.h"
#include "testing/test_comm_wrapper_probe.h"

namespace testing_support::testcomm {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

// A kernel that records the transactions the wrapper ends asynchronously and answers the
// commands a test gives by name.
class EndRecordingKernel final : public ScriptedKernel {
 public:
  ComPtr<_CCommand> GetSafeCommand(_CDefinition* Definition) override {
    auto it = commands.find(Definition->Name());
    return it == commands.end() ? nullptr : it->second;
  }
  std::map<std::string, ComPtr<_CCommand>> commands;
  void AsyncExecuteCommandEnd(_CTransactionDef* Trans) override {
    ends.push_back(ComPtr<_CTransactionDef>(Trans));
    statuses.push_back(ComponentModel()->HARTComm()->LastStatus());
    results.push_back(ComponentModel()->HARTComm()->LastResult());
  }
  std::vector<ComPtr<_CTransactionDef>> ends;
  std::vector<std::vector<std::uint8_t>> statuses;
  std::vector<VXRHartComps::enumDDBuiltinResponses> results;
};

// A worker database of a list of objects: read, written and added by definition name, walked
// by kind; WriteValue and SetVariableToBeWritten on its variables; nothing else.
class ListWorkerDB final : public plat::Implements<VXRHartComps::IDDWorkerDB> {
 public:
  void ComponentModel(VXRHartComps::IDDComponents*) override {}
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return {}; }
  ComPtr<_CObject> ReadObject(_CDefinition* Definition) override {
    const int i = find(Definition->Name());
    return i < 0 ? nullptr : objects_[static_cast<std::size_t>(i)];
  }
  void WriteObject(_CObject* DDObject) override {
    const int i = find(DDObject->ObjectDefinition()->Name());
    if (i < 0) plat::raiseError(plat::E_INVALIDARG, "ListWorkerDB", "no such object");
    objects_[static_cast<std::size_t>(i)] = ComPtr<_CObject>(DDObject);
  }
  void AddObject(_CObject* DDObject) override { objects_.emplace_back(DDObject); }
  ComPtr<_CValueList> ReadValues(_CDataItemList*) override { return {}; }
  void WriteValues(_CDataItemList*, _CValueList*) override {}
  std::int32_t Count() override { return static_cast<std::int32_t>(objects_.size()); }
  ComPtr<_CObject> Object(const Variant& Index) override {
    return objects_.at(static_cast<std::size_t>(Index.toI4() - 1));
  }
  std::int32_t FindNextObject(std::int32_t Start, std::optional<enumDDObjectKind> Kind) override {
    for (std::int32_t i = std::max(Start, 1); i <= Count(); ++i)
      if (!Kind || objects_[static_cast<std::size_t>(i - 1)]->ObjectDefinition()->Kind() == *Kind)
        return i;
    return -1;
  }
  ComPtr<plat::IEnumVariant> NewEnum() override { return {}; }
  void SetVariableAvailable(_CDefinition*, bool) override {}
  void SetVariableError(_CDefinition*, std::int32_t, std::string_view) override {}
  void SetCommandInRecursion(_CDefinition*, bool) override {}
  bool IsCommandInRecursion(_CDefinition*) override { return false; }
  void SetVariableInRecursion(_CDefinition*, bool) override {}
  bool IsVariableInRecursion(_CDefinition*) override { return false; }
  void SetVariableIsChecked(_CDefinition*, bool) override {}
  void SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) override {
    if (ComPtr<_CObject> o = ReadObject(Definition)) o->MakeVariable()->ToBeWritten(NewValue);
  }
  void WriteValue(_CDefinition* Definition, const Variant& value) override {
    if (ComPtr<_CObject> o = ReadObject(Definition)) o->MakeVariable()->Value(value);
  }
  void SetRefreshInRecursion(_CDefinition*, bool) override {}
  bool IsRefreshInRecursion(_CDefinition*) override { return false; }
  void SetRefresh(_CDefinition*, _CDefinition*) override {}
  void SetUnitInRecursion(_CDefinition*, bool) override {}
  bool IsUnitInRecursion(_CDefinition*) override { return false; }
  void SetUnit(_CDefinition*, _CDefinition*) override {}
  void ResetInRecursionFlags() override {}
  void SetVariableInReadRecursion(_CDefinition*, bool) override {}
  bool IsVariableInReadRecursion(_CDefinition*) override { return false; }

 private:
  int find(std::string_view name) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i]->ObjectDefinition()->Name() == name) return static_cast<int>(i);
    return -1;
  }
  std::vector<ComPtr<_CObject>> objects_;
};

using data_items::constant;
using data_items::item;
using data_items::unboundItem;
using data_items::variable;

inline ComPtr<_CTransaction> transaction(const std::vector<ComPtr<_CDataItem>>& request,
                                         const std::vector<ComPtr<_CDataItem>>& reply) {
  auto t = create<_CTransaction>();
  t->TNo(0);
  for (const auto& i : request) t->Request()->Add(i.get());
  for (const auto& i : reply) t->Reply()->Add(i.get());
  return t;
}

class WrapperTest : public ::testing::Test {
 protected:
  WrapperTest() {
    HartEmulator::registerEmulatorProgram();
    HartEmulator::clearReceivedTransactions();
    gui->LanguageID("en");
    model->gui(gui);
    model->kernel(kernel);
    model->comm(wrapper);
    VXRHartLib::TestCommWrapperProbe::seedNoise(*wrapper, 7);
  }
  ~WrapperTest() override { model->comm(nullptr); }

  // The program's answer to a command, as a finished record.
  ComPtr<CommEmulatorApp::CommunicationData> answer(std::string_view hex, std::int16_t command = 3,
                                                    std::int32_t status = 3) {
    ComPtr<CommEmulatorApp::CommunicationData> d;
    plat::check(plat::createInstance(CommEmulatorApp::kCommunicationDataClass,
                                     CommEmulatorApp::CommunicationData::iid, d.putVoid()),
                "test");
    d->ResponseData(hex);
    d->Command(command);
    d->CommandStatus(status);
    return d;
  }

  testing_support::ScopedManualClock clock;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<EndRecordingKernel> kernel = plat::makeObject<EndRecordingKernel>();
  ComPtr<VXRHartLib::CDDTestCommWrapper> wrapper =
      plat::makeObject<VXRHartLib::CDDTestCommWrapper>();
};

}  // namespace testing_support::testcomm
