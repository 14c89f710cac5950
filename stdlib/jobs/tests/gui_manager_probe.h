// What the GUI manager's tests read of its reading, which the manager itself never hands out:
// the definitions still to be considered for reading and the transaction of the read in
// progress (null when none).
#pragma once

#include "stdlib/jobs/gui_manager.h"

namespace VXRHCRVH__000Vav {

struct GuiManagerProbe {
  static VXRHartTypes::_CDefinitionSet* PendingReads(const CDDDTMGUI& g) {
    return g.pendingReads_.get();
  }
  static VXRHartTypes::_CTransactionDef* CurrentTransaction(const CDDDTMGUI& g) {
    return g.currentTransaction_.get();
  }
};

}  // namespace VXRHCRVH__000Vav
