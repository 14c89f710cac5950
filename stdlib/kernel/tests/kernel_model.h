// A kernel in a component model of test doubles, ready for InitializeDB with the tests'
// hand-made driver: the library's worker database, a scripted GUI manager with its recording
// tracer, a scripted communication wrapper that decodes replies as the driver lays them out,
// and the host data model stub. Shared by the kernel's tests and benchmarks.
#pragma once

#include "ddtypes/ddtypes.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/host_data_model_stub.h"
#include "testing/test_driver/test_driver.h"

namespace kernel_tests {

using namespace VXRHartTypes;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

struct KernelModel {
  KernelModel() {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);  // the error-trapping proxy comes later
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
  }
  ~KernelModel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  KernelModel(const KernelModel&) = delete;
  KernelModel& operator=(const KernelModel&) = delete;

  void initializeDB() { kernel->InitializeDB(testing_support::kTestDriverDataModel); }
  testing_support::RecordingTracer* tracer() const { return gui->recordingTracer(); }
  testing_support::HostDataModelStub* hostStub() const { return host.last(); }

  testing_support::ScopedHostDataModel host;
  plat::ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  plat::ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  plat::ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  plat::ComPtr<VXRHCRVH__000Vav::CHARTKernel> kernel =
      plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
};

// Gives the stored unit variable's type a new enumerator set whose descriptions end in " (new)",
// written back filled at the current level, so that the unit variable is not filled again.
inline void describeEnumeratorsAnew(VXRHartComps::IDDWorkerDB* db, _CDefinition* unit) {
  ComPtr<_CObject> o = db->ReadObject(unit);
  ComPtr<_CType> type = o->MakeVariable()->TypeInfo();
  ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
  ComPtr<_CEnumeratorSet> anew = create<_CEnumeratorSet>();
  for (std::int32_t i = 1; i <= set->Count(); ++i) {
    ComPtr<_CEnumerator> e = set->Item(i)->GetCopy();
    e->Description(e->Description() + " (new)");
    anew->Add(e.get());
  }
  type->EnumeratorSet(anew.get());
  o->AttributesAvailable(true);
  db->WriteObject(o.get());
}

}  // namespace kernel_tests
