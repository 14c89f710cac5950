// The contract of the GUI manager class of a component model ("VXRHCRVH__000Vav.CDDDTMGUI") as
// the GUI containers and the library's own parts reach it: the controls registered with it,
// the active and the message control, the external tracer, in-place acknowledgement and the
// stack information. The class stays in the library; a component model's DDGUI answers it.
#pragma once

#include <memory>
#include <string_view>

#include "interfaces/hartcomps/gui.h"
#include "platform/automation/collection.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

struct _CExtTraceConn;

// The ProgID the class is created by.
inline constexpr std::string_view kGuiManagerProgId = "VXRHCRVH__000Vav.CDDDTMGUI";

// The GUI manager's own members beside its interfaces (class "VXRHCRVH__000Vav.CDDDTMGUI").
struct _CDDDTMGUI : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0E322AEE-7511-49E3-AEA5-26986E043723}",
                       "{3E9AEE60-67EE-4148-A3C3-AB9643B81CD5}");
  // The GUI container that has the focus.
  virtual plat::ComPtr<VXRHartComps::IDDDTMGUI> ActiveControl() = 0;
  virtual void ActiveControl(VXRHartComps::IDDDTMGUI* v) = 0;
  // The modal message object of the business object.
  virtual plat::ComPtr<VXRHartComps::IDDDTMGUI> MessageControl() = 0;
  virtual void MessageControl(VXRHartComps::IDDDTMGUI* v) = 0;
  virtual plat::ComPtr<_CExtTraceConn> ExternalTracer() = 0;
  virtual void ExternalTracer(_CExtTraceConn* v) = 0;
  // While true the message control answers user messages itself with 0.
  virtual bool InplaceAcknowledge() = 0;
  virtual void InplaceAcknowledge(bool v) = 0;
  virtual void StackInformation(std::shared_ptr<plat::Collection> v) = 0;
  virtual void RegisterCtrl(plat::Unknown* nobj) = 0;
  virtual void UnregisterCtrl(plat::Unknown* nobj) = 0;
  // Library-internal: set by the business object.
  virtual void PrivateDialogsEnabled(bool v) = 0;
  // Library-internal: kept, never read.
  virtual void SDKManager(plat::Unknown* v) = 0;
};

}  // namespace VXRHCRVH__000Vav
