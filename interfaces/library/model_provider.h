// What the business object offers the parts of the library: its model provider (the DTM's
// system tag, the frame's objects and the two component models) and the starter of online
// jobs that the worker database asks for reconnects, refreshes and DTM functions.
//
// Objects of later parts (the frame's container and channel, the SDK manager) travel as plain
// objects; callers ask them for their interfaces. Both contracts follow the mapping of
// interfaces/hartcomps/fwd.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/fwd.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;

// Every member is a read-only property, in slot order. The class of the same name is the
// library's creatable object whose members do nothing.
struct IFdtModelProvider : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{49278C91-4236-4928-A2A8-43BA6A52E822}",
                       "{DD192EAA-1C9E-4FE6-9129-A9975E618C4A}");
  // The system tag of the DTM instance ("" before the frame gave one).
  virtual std::string systemTag() = 0;
  // The frame's container (null before the frame gave one).
  virtual ComPtr<plat::Unknown> ParentContainer() = 0;
  // The parent channel's communication object (null without a communication).
  virtual ComPtr<plat::Unknown> ParentComm() = 0;
  virtual std::string SchemaPath() = 0;
  virtual bool PrivateDialogsEnabled() = 0;
  // The library's version, "major.minor.revision".
  virtual std::string LocalVersion() = 0;
  // The component models, built on demand; a failed build raises.
  virtual ComPtr<VXRHartComps::IDDComponents> OnlineComponentsObject() = 0;
  virtual ComPtr<VXRHartComps::IDDComponents> OfflineComponentsObject() = 0;
  // The device driver's information object; null when it cannot be created.
  virtual ComPtr<VXRHartComps::IKernelInformation> InformationObject() = 0;
  // The SDK manager; null when it could not be created.
  virtual ComPtr<plat::Unknown> SdkManager() = 0;
};

// Starts online work on request of the library; the business object implements it beside
// IFdtModelProvider, and the worker database reaches it through its model provider.
struct IOnlineJobStarter : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{B5C74169-57FF-4672-BB77-BA858751EA35}");
  // Request -1 queues a reconnect job and -2 a refresh job, both under InvokeID, and answers
  // True; any other Request asks the frame to invoke the DTM function of that identifier and
  // answers the frame's result.
  virtual bool StartOnlineJob(std::int32_t Request, std::string_view InvokeID) = 0;
};

}  // namespace VXRHCRVH__000Vav
