// The GUI manager class of a component model as a control reads it: the active control and
// in-place acknowledgement, set by the test; every other member does nothing.
//
// Contract: no external tracer, no message control; the controls registered are not kept.
#pragma once

#include <memory>

#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/gui_manager_class.h"
#include "stdlib/infra/ext_trace_conn.h"

namespace testing_support {

class GuiManagerClassDouble final
    : public plat::Implements<VXRHCRVH__000Vav::_CDDDTMGUI, VXRHartComps::GuiDefaults> {
 public:
  plat::ComPtr<VXRHartComps::IDDDTMGUI> ActiveControl() override { return active; }
  void ActiveControl(VXRHartComps::IDDDTMGUI* v) override { active = v; }
  plat::ComPtr<VXRHartComps::IDDDTMGUI> MessageControl() override { return {}; }
  void MessageControl(VXRHartComps::IDDDTMGUI*) override {}
  plat::ComPtr<VXRHCRVH__000Vav::_CExtTraceConn> ExternalTracer() override { return {}; }
  void ExternalTracer(VXRHCRVH__000Vav::_CExtTraceConn*) override {}
  bool InplaceAcknowledge() override { return inplace; }
  void InplaceAcknowledge(bool v) override { inplace = v; }
  void StackInformation(std::shared_ptr<plat::Collection>) override {}
  void RegisterCtrl(plat::Unknown*) override {}
  void UnregisterCtrl(plat::Unknown*) override {}
  void PrivateDialogsEnabled(bool) override {}
  void SDKManager(plat::Unknown*) override {}

  plat::ComPtr<VXRHartComps::IDDDTMGUI> active;
  bool inplace = false;
};

}  // namespace testing_support
