// What the library's objects offer each other around the FDT business object:
// - IFDTCommWrapper, the communication wrapper's FDT side (its parent channel, the frame's
//   container, the business object's model provider, and the connection it sets up);
// - IActiveXCallBack, how a function window announces itself to the business object;
// - IComponentProvider, which no part of the system calls.
// Each is the default interface of a class of the library's type library whose members do
// nothing. Members are in slot order and follow interfaces/hartcomps/fwd.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/fwd.h"
#include "interfaces/library/model_provider.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;

struct IFDTCommWrapper : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{A54525C6-5998-4474-B1D0-E81C7D0073ED}");
  virtual std::string CommunicationMenu() = 0;
  virtual void CommunicationMenu(std::string_view v) = 0;
  // The channel client on the frame's parent channel (null without a communication).
  virtual ComPtr<FDT::IFdtCommunication> FDTCommunication() = 0;
  // The frame's parent communication object, or null to release it.
  virtual void FDTCommunication(FDT::IFdtCommunication* v) = 0;
  virtual ComPtr<FDT::IFdtContainer> FDTContainer() = 0;
  virtual void FDTContainer(FDT::IFdtContainer* v) = 0;
  virtual ComPtr<IFdtModelProvider> FDTModelProvider() = 0;
  virtual void FDTModelProvider(IFdtModelProvider* v) = 0;
  virtual bool Connect() = 0;
  virtual bool IsConnecting() = 0;
  virtual bool CheckConnection() = 0;
  virtual bool DisConnect() = 0;
};

struct IActiveXCallBack : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{7E4C95EB-E873-4CF6-8992-10F67D92EC46}",
                       "{12B81032-6C98-40C8-BC85-9A9ED17E58A4}");
  // True when the window of the function may open.
  virtual bool ActiveXControlInit(std::int32_t FunctionID) = 0;
  virtual bool ActiveXControlRelease(std::int32_t FunctionID) = 0;
  virtual void ActiveXControlOpened(std::string_view InvokeID) = 0;
  virtual void ActiveXControlClosed(std::string_view InvokeID) = 0;
};

struct IComponentProvider : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5900C71B-CF35-4A39-9691-BA41B19F6E6F}",
                       "{0D06E863-5EB5-475D-A23F-AB948DB8616A}");
  virtual ComPtr<VXRHartComps::IDDComponents> ComponentsObject() = 0;
  virtual ComPtr<VXRHartComps::IKernelInformation> InformationObject() = 0;
  virtual bool CheckForSynchronizedData() = 0;
};

}  // namespace VXRHCRVH__000Vav
