// The component model of one data set of a device instance: it creates the kernel, the kernel
// extension, the driver's kernel information, the worker database, the GUI manager and the
// communication wrapper, tells each that it belongs to this model, has the kernel fill the
// worker database from the device driver, and hands the parts out through IDDComponents (a
// new builtin library for every method run).
//
// Contract:
// - Created by ProgID ("VXRHCRVH__000Vav.CDDComponents"). The creator sets DataModelClass,
//   KernelExtensionClass and CommWrapperClass (KernelClass for another kernel), calls
//   Initialize once, and PrepareTermination before it lets the model go: the parts keep the
//   model as a back reference and PrepareTermination breaks the ties.
// - Kernel, extension, kernel information and wrapper are created by ProgID; the worker
//   database is the library's; the GUI manager comes from the library's class factory.
// - Initialize fails with the first error of a creation, of the kernel's InitializeDB, of the
//   worker database's SetVariableAvailable or of the wrapper; the parts made before stay set.
//   Default data, the upload menu name and the optimisation data (whose problems are traced)
//   never fail it.
// - PrepareTermination never fails; afterwards only KernelInformation is still handed out.
// - Upload, Download and WriteChanges (component_transfers.cpp) run on the caller's thread
//   until done; whatever ends them, the user-interface and update locks are let go and the
//   progress reset.
// - One thread (the frame's apartment); re-entered freely, no locks.
#pragma once

#include <string>

#include "interfaces/hartcomps/builtins.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/weak_ref.h"

namespace VXRHCRVH__000Vav {

inline constexpr std::string_view kProjectName = "VXRHCRVH__000Vav";

// The members of the component model beside IDDComponents, in slot order.
struct _CDDComponents : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5B0E6A31-2C47-4D8E-9F13-7A6C2E9D4B01}",
                       "{5B0E6A31-2C47-4D8E-9F13-7A6C2E9D4B02}");
  template <class T>
  using ComPtr = plat::ComPtr<T>;
  virtual ComPtr<VXRHartComps::IDDKernel> DDKernel() = 0;
  virtual void DDKernel(VXRHartComps::IDDKernel* v) = 0;
  virtual ComPtr<VXRHartComps::IDDKernel> DDKernelExtension() = 0;
  virtual void DDKernelExtension(VXRHartComps::IDDKernel* v) = 0;
  virtual ComPtr<VXRHartComps::IKernelInformation> KernelInformation() = 0;
  virtual void KernelInformation(VXRHartComps::IKernelInformation* v) = 0;
  virtual ComPtr<VXRHartComps::IDDWorkerDB> DDWorkerDB() = 0;
  virtual void DDWorkerDB(VXRHartComps::IDDWorkerDB* v) = 0;
  virtual ComPtr<VXRHartComps::IDDDTMGUI> DDDTMGUI() = 0;
  virtual void DDDTMGUI(VXRHartComps::IDDDTMGUI* v) = 0;
  virtual ComPtr<VXRHartComps::IDDCommWrapper> HARTCommWrapper() = 0;
  virtual void HARTCommWrapper(VXRHartComps::IDDCommWrapper* v) = 0;
  virtual std::string KernelClass() = 0;
  virtual void KernelClass(std::string_view v) = 0;
  virtual std::string KernelExtensionClass() = 0;
  virtual void KernelExtensionClass(std::string_view v) = 0;
  virtual std::string CommWrapperClass() = 0;
  virtual void CommWrapperClass(std::string_view v) = 0;
  virtual std::string DataModelClass() = 0;
  virtual void DataModelClass(std::string_view v) = 0;
  virtual std::string UpDownloadMenuName() = 0;
  virtual void UpDownloadMenuName(std::string_view v) = 0;
  virtual bool IsSynchronized() = 0;
  virtual void IsSynchronized(bool v) = 0;
  virtual std::string DDBuitlinLibName() = 0;
  virtual void DDBuitlinLibName(std::string_view v) = 0;
  virtual void Initialize(bool SecureKernel = true) = 0;
  virtual void PrepareTermination() = 0;
};

// The ProgID of a driver's kernel information: the text of the data-model class before its
// first point (all of it without one) and ".KernelInformation".
std::string kernelInformationClassOf(std::string_view dataModelClass);

class CDDComponents final : public plat::Implements<_CDDComponents, VXRHartComps::IDDComponents,
                                                    plat::WeakReferenceable> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  CDDComponents();

  // --- _CDDComponents and IDDComponents ---------------------------------------------------------
  ComPtr<VXRHartComps::IDDKernel> DDKernel() override { return kernel_; }
  void DDKernel(VXRHartComps::IDDKernel* v) override { kernel_ = v; }
  ComPtr<VXRHartComps::IDDKernel> DDKernelExtension() override { return extension_; }
  void DDKernelExtension(VXRHartComps::IDDKernel* v) override { extension_ = v; }
  ComPtr<VXRHartComps::IKernelInformation> KernelInformation() override { return information_; }
  void KernelInformation(VXRHartComps::IKernelInformation* v) override { information_ = v; }
  ComPtr<VXRHartComps::IDDWorkerDB> DDWorkerDB() override { return workerDB_; }
  void DDWorkerDB(VXRHartComps::IDDWorkerDB* v) override { workerDB_ = v; }
  ComPtr<VXRHartComps::IDDDTMGUI> DDDTMGUI() override { return gui_; }
  void DDDTMGUI(VXRHartComps::IDDDTMGUI* v) override { gui_ = v; }
  ComPtr<VXRHartComps::IDDCommWrapper> HARTCommWrapper() override { return comm_; }
  void HARTCommWrapper(VXRHartComps::IDDCommWrapper* v) override { comm_ = v; }
  std::string KernelClass() override { return kernelClass_; }
  void KernelClass(std::string_view v) override { kernelClass_ = v; }
  std::string KernelExtensionClass() override { return extensionClass_; }
  void KernelExtensionClass(std::string_view v) override { extensionClass_ = v; }
  std::string CommWrapperClass() override { return commClass_; }
  void CommWrapperClass(std::string_view v) override { commClass_ = v; }
  std::string DataModelClass() override { return dataModelClass_; }
  void DataModelClass(std::string_view v) override { dataModelClass_ = v; }
  std::string UpDownloadMenuName() override { return upDownloadMenuName_; }
  void UpDownloadMenuName(std::string_view v) override { upDownloadMenuName_ = v; }
  bool IsSynchronized() override { return isSynchronized_; }
  void IsSynchronized(bool v) override { isSynchronized_ = v; }
  std::string DDBuitlinLibName() override { return builtinLibName_; }
  void DDBuitlinLibName(std::string_view v) override { builtinLibName_ = v; }
  void Initialize(bool SecureKernel = true) override;
  void PrepareTermination() override;

  // --- IDDComponents only -----------------------------------------------------------------------
  ComPtr<VXRHartComps::IDDBuiltinLib> DDBuiltinLib(VXRHartTypes::_CObject* CurrentObject,
                                                   std::string_view CurrentMethodName) override;
  ComPtr<VXRHartComps::IDDDTMGUI> DDGUI() override { return gui_; }
  ComPtr<VXRHartComps::IDDCommWrapper> HARTComm() override { return comm_; }
  void Upload(VXRHartTypes::_CDefinition* def) override;
  void Download(VXRHartTypes::_CDefinition* def) override;
  void WriteChanges() override;

 private:
  ComPtr<VXRHartComps::IDDKernel> kernel_;
  ComPtr<VXRHartComps::IDDKernel> extension_;
  ComPtr<VXRHartComps::IKernelInformation> information_;
  ComPtr<VXRHartComps::IDDWorkerDB> workerDB_;
  ComPtr<VXRHartComps::IDDDTMGUI> gui_;
  ComPtr<VXRHartComps::IDDCommWrapper> comm_;
  std::string kernelClass_;
  std::string extensionClass_;
  std::string commClass_;
  std::string dataModelClass_;
  std::string upDownloadMenuName_;
  std::string builtinLibName_;
  bool isSynchronized_ = false;
};

}  // namespace VXRHCRVH__000Vav
