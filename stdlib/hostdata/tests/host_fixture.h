// A component model around the library's kernel, worker database and host data model, with
// the host tests' driver: a scripted GUI manager and communication wrapper, and kernel
// information whose standard menu entries the test sets. Shared by the tests and benchmarks.
#pragma once

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "stdlib/hostdata/fdt_data_model.h"
#include "stdlib/hostdata/tests/host_test_driver.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/registered_servers.h"
#include "testing/test_driver/test_driver.h"

namespace hostdata_tests {

using namespace VXRHartTypes;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// Points the registry at the one in which the tests' hand-made driver is registered (tests of
// registry entries point it elsewhere meanwhile).
inline void useTestDriverRegistry() {
  static testing_support::RegisteredServers servers({"VXRHCRVTestDriver"});
  plat::useRegistryFile(servers.path());
}

// Remembers the host data model of the kernel created while it lives.
class RememberedHostModel {
 public:
  // Off, the library's own maker stays.
  explicit RememberedHostModel(bool on) : on_(on) {
    if (on_)
      previous_ = VXRHCRVH__000Vav::ClassFactory::installHostDataModel([this] {
        last_ = plat::makeObject<VXRHCRVH__000Vav::CFDTDataModel>();
        return plat::ComPtr<VXRHartComps::IDDDataModel>(last_);
      });
  }
  ~RememberedHostModel() {
    if (on_) VXRHCRVH__000Vav::ClassFactory::installHostDataModel(previous_);
  }
  RememberedHostModel(const RememberedHostModel&) = delete;
  RememberedHostModel& operator=(const RememberedHostModel&) = delete;

  VXRHCRVH__000Vav::CFDTDataModel* last() const { return last_.get(); }

 private:
  bool on_;
  plat::ComPtr<VXRHCRVH__000Vav::CFDTDataModel> last_;
  VXRHCRVH__000Vav::ClassFactory::HostDataModelMaker previous_;
};

struct HostModel {
  // With rememberHost off, the kernel gets the host data model the library installs.
  explicit HostModel(std::int32_t dbKind = 0, bool rememberHost = true) : remembered(rememberHost) {
    library->DBKind(dbKind);
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    model->kernelInformation(information);
    comm->decoder(&testing_support::decodeTestDriverReply);
    comm->completeSynchronously(true);
  }
  ~HostModel() {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }
  HostModel(const HostModel&) = delete;
  HostModel& operator=(const HostModel&) = delete;

  void initializeDB(const HostDriverScenario& scenario = {}) {
    useTestDriverRegistry();
    useScenario(scenario);
    kernel->InitializeDB(kHostTestDriver);
  }
  VXRHCRVH__000Vav::CFDTDataModel* host() const { return remembered.last(); }
  // The names of the worker database's objects, in its order.
  std::vector<std::string> objectNames() const {
    std::vector<std::string> out;
    for (std::int32_t i = 1, n = db->Count(); i <= n; ++i)
      out.push_back(db->Object(plat::Variant(i))->ObjectDefinition()->Name());
    return out;
  }

  RememberedHostModel remembered;  // before the kernel
  plat::ComPtr<VXRHCRVH__000Vav::_CDDWorkerDB> library = VXRHCRVH__000Vav::newWorkerDB();
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(library.get());
  plat::ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  plat::ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  plat::ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  plat::ComPtr<HostTestInformation> information = plat::makeObject<HostTestInformation>();
  plat::ComPtr<VXRHCRVH__000Vav::CHARTKernel> kernel =
      plat::makeObject<VXRHCRVH__000Vav::CHARTKernel>();
};

}  // namespace hostdata_tests
