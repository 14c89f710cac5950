#include "guifw/genericframe/src/tree_dtm_object.h"

namespace CRVH__000GenericDtmFrame {

HRESULT CTreeDtmObject::Suspend() {
  HRESULT last = 1;
  for (std::int32_t slot = 0; slot < 2; ++slot) {
    const bool was = isEnabled(slot);
    last = Disable(slot);
    if (was) remembered_[slot] = true;
  }
  return last;
}

HRESULT CTreeDtmObject::Resume(std::int32_t slot) {
  if (!remembered(slot)) return 0;
  remembered_[slot] = false;
  return EnableOnly(slot);
}

}  // namespace CRVH__000GenericDtmFrame
