// The component model: creation and wiring of the parts, builtin libraries, termination.
#include "stdlib/kernel/component_model.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/tracing.h"
#include "platform/com/classes.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/opt_data.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

namespace {
using VXRHartComps::IDDKernel;

std::string inProject(std::string_view className) {
  std::string s(kProjectName);
  s.append(".").append(className);
  return s;
}
}  // namespace

std::string kernelInformationClassOf(std::string_view dataModelClass) {
  std::string s(dataModelClass.substr(0, dataModelClass.find('.')));
  return s.append(".KernelInformation");
}

CDDComponents::CDDComponents()
    : kernelClass_(inProject("CHARTKernel")), extensionClass_(inProject("CSecureKernel")) {}

void CDDComponents::Initialize(bool SecureKernel) {
  kernel_ = plat::createObject<IDDKernel>(kernelClass_);
  kernel_->ComponentModel(this);
  if (SecureKernel) {
    extension_ = plat::createObject<IDDKernel>(extensionClass_);
    extension_->ComponentModel(this);
  } else {
    extension_ = kernel_;
  }
  information_ = plat::createObject<VXRHartComps::IKernelInformation>(
      kernelInformationClassOf(dataModelClass_));
  workerDB_ = plat::query<VXRHartComps::IDDWorkerDB>(newWorkerDB().get());
  workerDB_->ComponentModel(this);
  gui_ = ClassFactory::newGuiManager();
  gui_->ComponentModel(this);
  comm_ = plat::createObject<VXRHartComps::IDDCommWrapper>(commClass_);
  comm_->ComponentModel(this);
  builtinLibName_ = inProject("CDDBuiltinLib");
  kernel_->InitializeDB(dataModelClass_);
  workerDB_->SetVariableAvailable(nullptr, false);
  plat::ignoreErrors([&] {
    if (auto db = plat::query<_CDDWorkerDB>(workerDB_.get())) db->InitDefaultData(dataModelClass_);
  });
  comm_->Initialize();
  comm_->Emulate(comm_->Emulate());
  plat::ignoreErrors([&] {
    upDownloadMenuName_ = "__VXR__upload_variables";
    if (information_)
      upDownloadMenuName_ = information_->StdMenuEntry(VXRHartComps::UploadVariables);
  });
  COptDataReader optimisation;
  optimisation.ConfigureOptimization(*this);
  if (!optimisation.ErrorReport().empty()) {
    std::string text = "Errors reading optimization data: \r\n";
    text.append(optimisation.ErrorReport());
    plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer = gui_->TraceObject();
    if (!tracer) plat::raiseError(plat::rt::ObjectNotSet, "CDDComponents");
    tracer->TraceText(-1, text);
  }
}

plat::ComPtr<VXRHartComps::IDDBuiltinLib> CDDComponents::DDBuiltinLib(
    VXRHartTypes::_CObject* CurrentObject, std::string_view CurrentMethodName) {
  auto lib = plat::createObject<VXRHartComps::IDDBuiltinLib>(builtinLibName_);
  lib->ComponentModel(this);
  lib->Initialize(CurrentObject, CurrentMethodName);
  return lib;
}

void CDDComponents::PrepareTermination() {
  auto release = [](auto& part) {
    if (part) plat::ignoreErrors([&] { part->ComponentModel(nullptr); });
  };
  release(gui_);
  release(kernel_);
  release(extension_);
  release(workerDB_);
  release(comm_);
  kernel_ = nullptr;
  extension_ = nullptr;
  workerDB_ = nullptr;
  gui_ = nullptr;
  comm_ = nullptr;
}

}  // namespace VXRHCRVH__000Vav
