// clsSyncAccess: a page's exclusive use of the container's component model. The object stands
// in for the model (every IDDComponents member forwarded unchanged, errors included) and keeps
// the container's SyncProcessLock set from Initialize until its last reference goes.
//
// Contract:
// - Initialize holds the container, the model and the container's way to its page controls by
//   key, and sets the container's SyncProcessLock.
// - EnableCollection holds the keys (as texts) of pages to enable again when the access ends;
//   it starts empty and the container adds none.
// - Going away: each page named in EnableCollection gets Enabled True (a page that is gone or
//   fails is skipped), then the container's SyncProcessLock is cleared.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "interfaces/hartcomps/hartcomps.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/automation/collection.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kSyncAccessProgId = "VXRHCRVH__000Ctrl.clsSyncAccess";

using VXRHCRVH__000Vav::IGuiContainer;
using VXRHCRVH__000Vav::IGuiCtrl;

// The page control of a key among the container's pages, or null.
using PageLookup = std::function<plat::ComPtr<IGuiCtrl>(const std::string& key)>;

struct _clsSyncAccess : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C9A5A463-A6C9-4F36-A070-86614FC7FFB6}",
                       "{8980B738-CF4C-42F0-9DCD-9AB23E2508E0}");
  virtual plat::Collection& EnableCollection() = 0;
  virtual void Initialize(IGuiContainer* MainGui, VXRHartComps::IDDComponents* ComponentModel,
                          PageLookup ContainerControls) = 0;
};

class clsSyncAccess final : public plat::Implements<_clsSyncAccess, VXRHartComps::IDDComponents> {
 public:
  ~clsSyncAccess() override;

  plat::Collection& EnableCollection() override { return enableCollection_; }
  void Initialize(IGuiContainer* MainGui, VXRHartComps::IDDComponents* ComponentModel,
                  PageLookup ContainerControls) override;

  plat::ComPtr<VXRHartComps::IDDKernel> DDKernel() override;
  plat::ComPtr<VXRHartComps::IDDKernel> DDKernelExtension() override;
  plat::ComPtr<VXRHartComps::IKernelInformation> KernelInformation() override;
  plat::ComPtr<VXRHartComps::IDDBuiltinLib> DDBuiltinLib(
      VXRHartTypes::_CObject* CurrentObject, std::string_view CurrentMethodName) override;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> DDWorkerDB() override;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> DDGUI() override;
  plat::ComPtr<VXRHartComps::IDDCommWrapper> HARTComm() override;
  void Upload(VXRHartTypes::_CDefinition* def) override;
  void Download(VXRHartTypes::_CDefinition* def) override;
  void WriteChanges() override;

 private:
  VXRHartComps::IDDComponents& model();

  plat::Collection enableCollection_;
  plat::ComPtr<IGuiContainer> mainGui_;
  plat::ComPtr<VXRHartComps::IDDComponents> componentModel_;
  PageLookup containerControls_;
};

}  // namespace VXRHCRVH__000Ctrl
