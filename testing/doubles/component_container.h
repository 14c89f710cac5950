// A component model for tests: it hands out the parts a test gives it and records the
// synchronous jobs it is asked to run.
//
// Parts with a ComponentModel of their own (GUI manager, communication wrapper, worker
// database, kernel) get this model when they are set and lose it when they are replaced; they
// keep it as a weak reference (plat::WeakRef), which reads null once the model goes. DDBuiltinLib
// creates a new library by the ProgID given with builtinLibClass() on every call, sets its
// ComponentModel and calls its Initialize.
#pragma once

#include <string>
#include <vector>

#include "interfaces/hartcomps/builtins.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/weak_ref.h"

namespace testing_support {

class ComponentContainerDouble final
    : public plat::Implements<VXRHartComps::IDDComponents, plat::WeakReferenceable> {
 public:
  // --- parts --------------------------------------------------------------------------------
  void kernel(plat::ComPtr<VXRHartComps::IDDKernel> k);
  void kernelExtension(plat::ComPtr<VXRHartComps::IDDKernel> k) { kernelExtension_ = std::move(k); }
  void kernelInformation(plat::ComPtr<VXRHartComps::IKernelInformation> k) {
    kernelInformation_ = std::move(k);
  }
  void workerDB(plat::ComPtr<VXRHartComps::IDDWorkerDB> db);
  void gui(plat::ComPtr<VXRHartComps::IDDDTMGUI> g);
  void comm(plat::ComPtr<VXRHartComps::IDDCommWrapper> c);
  void builtinLibClass(std::string progId) { builtinLibClass_ = std::move(progId); }

  // "Upload <menu>", "Download <menu>", "WriteChanges", "DDBuiltinLib <method>", in order.
  const std::vector<std::string>& calls() const { return calls_; }

  // --- IDDComponents ------------------------------------------------------------------------
  plat::ComPtr<VXRHartComps::IDDKernel> DDKernel() override { return kernel_; }
  plat::ComPtr<VXRHartComps::IDDKernel> DDKernelExtension() override { return kernelExtension_; }
  plat::ComPtr<VXRHartComps::IKernelInformation> KernelInformation() override {
    return kernelInformation_;
  }
  // Null when no library class is set.
  plat::ComPtr<VXRHartComps::IDDBuiltinLib> DDBuiltinLib(
      VXRHartTypes::_CObject* CurrentObject, std::string_view CurrentMethodName) override;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> DDWorkerDB() override { return workerDB_; }
  plat::ComPtr<VXRHartComps::IDDDTMGUI> DDGUI() override { return gui_; }
  plat::ComPtr<VXRHartComps::IDDCommWrapper> HARTComm() override { return comm_; }
  void Upload(VXRHartTypes::_CDefinition* def) override;
  void Download(VXRHartTypes::_CDefinition* def) override;
  void WriteChanges() override;

 private:
  plat::ComPtr<VXRHartComps::IDDKernel> kernel_;
  plat::ComPtr<VXRHartComps::IDDKernel> kernelExtension_;
  plat::ComPtr<VXRHartComps::IKernelInformation> kernelInformation_;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> workerDB_;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui_;
  plat::ComPtr<VXRHartComps::IDDCommWrapper> comm_;
  std::string builtinLibClass_;
  std::vector<std::string> calls_;
};

}  // namespace testing_support
