// The observation link of a navigation tree item: the base link with a remembered-enabled flag
// per slot, so the item's observations can be stopped (Suspend) and the slot that was enabled
// started again (Resume), which makes the SDK manager deliver the current values once more.
// Resume goes through EnableOnly, so a link never ends with both slots enabled.
#pragma once

#include "guifw/base/base_dtm_object.h"

namespace CRVH__000GenericDtmFrame {

using plat::HRESULT;

class CTreeDtmObject : public GuiFrameworkBase::CBaseDtmObject {
 public:
  using CBaseDtmObject::CBaseDtmObject;
  CTreeDtmObject(const CTreeDtmObject&) = default;
  CTreeDtmObject& operator=(const CTreeDtmObject&) = default;
  ~CTreeDtmObject() override = default;

  // Disables both slots; a slot that was enabled is remembered. Answers the last disable's
  // answer (0 done, 1 nothing to disable).
  virtual HRESULT Suspend();
  // A remembered slot is enabled alone and forgotten; 0 when nothing was remembered.
  virtual HRESULT Resume(std::int32_t slot);

  bool remembered(std::int32_t slot) const { return isSlot(slot) && remembered_[slot]; }

 private:
  bool remembered_[2] = {false, false};
};

}  // namespace CRVH__000GenericDtmFrame
