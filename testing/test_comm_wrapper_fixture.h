// The test wrapper on a component model of doubles (a scripted GUI manager, a kernel that
// records the asynchronous ends), the stand-in emulator program in the class table, on the
// manual clock; and the DD objects a transaction is made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/emulator/comm_emulator.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "standins/emulator/emulator_program.h"
#include "testcomm/src/internal.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"

namespace testing_support::testcomm {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

// A kernel that records the transactions the wrapper ends asynchronously.
class EndRecordingKernel final : public ScriptedKernel {
 public:
  void AsyncExecuteCommandEnd(_CTransactionDef* Trans) override {
    ends.push_back(ComPtr<_CTransactionDef>(Trans));
    statuses.push_back(ComponentModel()->HARTComm()->LastStatus());
    results.push_back(ComponentModel()->HARTComm()->LastResult());
  }
  std::vector<ComPtr<_CTransactionDef>> ends;
  std::vector<std::vector<std::uint8_t>> statuses;
  std::vector<VXRHartComps::enumDDBuiltinResponses> results;
};

inline ComPtr<_CVariable> variable(std::string_view name, enumDDVariableType kind,
                                   std::int16_t size = 0) {
  auto v = create<_CVariable>();
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  v->Definition(d.get());
  v->TypeInfo()->Kind(kind);
  if (size > 0) v->TypeInfo()->Size(size);
  return v;
}

inline ComPtr<_CDataItem> item(const ComPtr<_CVariable>& var, std::int32_t mask = 0) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTDefinition);
  i->Definition(var->Definition().get());
  i->Variable(var.get());
  i->Mask(mask);
  return i;
}

inline ComPtr<_CDataItem> constant(std::int32_t value, std::int32_t mask = 0) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTValue);
  i->Value(Variant(value));
  i->Mask(mask);
  return i;
}

// An item that names a variable the kernel found no object for.
inline ComPtr<_CDataItem> unboundItem(std::string_view name) {
  auto i = create<_CDataItem>();
  i->Initialize(dddiTDefinition);
  auto d = create<_CDefinition>();
  d->Initialize(name, ddoKVariableDef);
  i->Definition(d.get());
  return i;
}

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
    wrapper->seedNoise(7);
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

  plat::ScopedManualClock clock;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<EndRecordingKernel> kernel = plat::makeObject<EndRecordingKernel>();
  ComPtr<VXRHartLib::CDDTestCommWrapper> wrapper =
      plat::makeObject<VXRHartLib::CDDTestCommWrapper>();
};

}  // namespace testing_support::testcomm
