// The synchronised access to a container's component model.
#include "stdctrl/src/sync_access.h"

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Ctrl {

clsSyncAccess::~clsSyncAccess() {
  if (!mainGui_) return;
  for (const plat::Variant& key : enableCollection_.Items()) {
    plat::ignoreErrors([&] {
      if (plat::ComPtr<IGuiCtrl> page =
              containerControls_ ? containerControls_(key.toText()) : nullptr)
        page->Enabled(true);
    });
  }
  plat::ignoreErrors([&] { mainGui_->SyncProcessLock(false); });
}

void clsSyncAccess::Initialize(IGuiContainer* MainGui, VXRHartComps::IDDComponents* ComponentModel,
                               PageLookup ContainerControls) {
  mainGui_ = MainGui;
  componentModel_ = ComponentModel;
  containerControls_ = std::move(ContainerControls);
  if (mainGui_) mainGui_->SyncProcessLock(true);
}

VXRHartComps::IDDComponents& clsSyncAccess::model() {
  // Without a model the call fails as a call on nothing does.
  if (!componentModel_)
    plat::raiseError(91, "VXRHCRVH__000Ctrl.clsSyncAccess",
                     "Object variable or With block variable not set");
  return *componentModel_;
}

plat::ComPtr<VXRHartComps::IDDKernel> clsSyncAccess::DDKernel() { return model().DDKernel(); }
plat::ComPtr<VXRHartComps::IDDKernel> clsSyncAccess::DDKernelExtension() {
  return model().DDKernelExtension();
}
plat::ComPtr<VXRHartComps::IKernelInformation> clsSyncAccess::KernelInformation() {
  return model().KernelInformation();
}
plat::ComPtr<VXRHartComps::IDDBuiltinLib> clsSyncAccess::DDBuiltinLib(
    VXRHartTypes::_CObject* CurrentObject, std::string_view CurrentMethodName) {
  return model().DDBuiltinLib(CurrentObject, CurrentMethodName);
}
plat::ComPtr<VXRHartComps::IDDWorkerDB> clsSyncAccess::DDWorkerDB() { return model().DDWorkerDB(); }
plat::ComPtr<VXRHartComps::IDDDTMGUI> clsSyncAccess::DDGUI() { return model().DDGUI(); }
plat::ComPtr<VXRHartComps::IDDCommWrapper> clsSyncAccess::HARTComm() { return model().HARTComm(); }
void clsSyncAccess::Upload(VXRHartTypes::_CDefinition* def) { model().Upload(def); }
void clsSyncAccess::Download(VXRHartTypes::_CDefinition* def) { model().Download(def); }
void clsSyncAccess::WriteChanges() { model().WriteChanges(); }

}  // namespace VXRHCRVH__000Ctrl
