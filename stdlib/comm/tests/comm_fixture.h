// The communication wrapper's test fixture: a wrapper in a component model with the library's
// kernel and worker database on the tests' hand-made driver, a scripted GUI manager with its
// recording tracer and the business-object double as model provider, all on the manual clock;
// one emulated device on the stand-in channel, connected directly. Helpers build transactions
// of stand-alone variables and constants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/data_items.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/emulated_line.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/test_driver/test_driver.h"

namespace comm_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Vav::CCommunicationObject;
using VXRHCRVH__000Vav::CDDCommWrapper;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// A variable of its own (not in any worker database).
inline ComPtr<_CVariable> variable(std::string_view name, enumDDVariableType kind,
                                   std::int16_t size) {
  auto v = create<_CVariable>();
  v->Definition(def(name).get());
  auto t = create<_CType>();
  t->Kind(kind);
  if (kind != ddvTFloat && kind != ddvTDouble) t->Size(size);  // those have their own
  v->TypeInfo(t.get());
  return v;
}

using testing_support::data_items::constant;

inline ComPtr<_CDataItem> ref(const ComPtr<_CVariable>& v, std::int32_t mask = 0,
                              bool info = false) {
  return testing_support::data_items::item(v, mask, info);
}

inline ComPtr<_CTransaction> transaction(const std::vector<ComPtr<_CDataItem>>& request,
                                         const std::vector<ComPtr<_CDataItem>>& reply,
                                         std::int16_t tno = 0) {
  auto t = create<_CTransaction>();
  t->TNo(tno);
  auto rq = create<_CDataItemList>();
  for (const auto& i : request) rq->Add(i.get());
  auto rp = create<_CDataItemList>();
  for (const auto& i : reply) rp->Add(i.get());
  t->Request(rq.get());
  t->Reply(rp.get());
  return t;
}

// Wires a component model of the tests' driver: its worker database, GUI manager, kernel (also
// as kernel extension) and communication wrapper, then fills its data set.
inline void wireDriverModel(testing_support::ComponentContainerDouble* model,
                            const ComPtr<VXRHartComps::IDDWorkerDB>& db,
                            const ComPtr<testing_support::ScriptedGuiManager>& gui,
                            const ComPtr<VXRHCRVH__000Vav::CHARTKernel>& kernel,
                            const ComPtr<CDDCommWrapper>& comm) {
  gui->LanguageID("en");
  model->workerDB(db);
  model->gui(gui);
  model->kernel(kernel);
  model->kernelExtension(kernel);
  model->comm(comm);
  model->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
  kernel->InitializeDB(testing_support::kTestDriverDataModel);
}

class CommTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers({"VXRHCRVTestDriver", "VXRAsynchronizer"});
  }

  CommTest() {
    wireDriverModel(model.get(), db, gui, kernel, comm);
    business->schemaPath(testing_support::EmulatedLine::schemaFolder());
    business->onlineComponents(model);
    comm->FDTModelProvider(business.get());
  }
  ~CommTest() override {
    if (line.events) line.events->receiver = nullptr;
    comm->FDTCommunication(nullptr);
    comm->FDTModelProvider(nullptr);
    business->onlineComponents(nullptr);
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }

  // Sets the channel of the line (the fixture's own by default) and connects to its device
  // through the wrapper's channel client, which passes requests on only after a connection
  // made through it.
  void connect(testing_support::EmulatedLine& on) {
    comm->FDTCommunication(on.channel.get());
    ASSERT_TRUE(comm->Connect());
    plat::pumpMessagesFor(100);
    ASSERT_FALSE(VXRHCRVH__000Vav::CommWrapperProbe::CommunicationReference(*comm).empty())
        << on.channel->lastRefusal();
    ASSERT_TRUE(comm->CheckConnection());
    on.device.clearTranscript();
  }
  void connect() { connect(line); }
  // From now on the channel accepts every transaction and never answers.
  void silenceChannel() {
    FdtFrame::ChannelFault silent;
    silent.kind = FdtFrame::ChannelFault::Kind::NoAnswer;
    silent.times = -1;
    line.channel->addFault(silent);
  }
  // A request record of the wrapper for a command with this transaction.
  ComPtr<CCommunicationObject> record(std::int16_t command, _CTransaction* t) {
    auto r = plat::makeObject<CCommunicationObject>();
    r->InitializeSync(model.get(), "ID", 0, command, t);
    r->ComParent = comm.get();
    return r;
  }
  ComPtr<_CVariable> stored(std::string_view name) const {
    ComPtr<_CObject> o = db->ReadObject(def(name).get());
    return o ? o->MakeVariable() : nullptr;
  }
  std::vector<std::string> traces() const { return gui->recordingTracer()->lines(); }
  std::vector<std::int32_t> lifeSignals() const {
    std::vector<std::int32_t> out;
    for (const auto& c : gui->callsOf("LifeSignal")) out.push_back(c.number);
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  testing_support::ScopedManualClock clock;
  testing_support::EmulatedLine line;
  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<VXRHCRVH__000Vav::CHARTKernel> kernel = plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
  ComPtr<CDDCommWrapper> comm = plat::makeObject<CDDCommWrapper>();
  ComPtr<testing_support::BusinessObjectDouble> business =
      plat::makeObject<testing_support::BusinessObjectDouble>();
};

}  // namespace comm_tests
