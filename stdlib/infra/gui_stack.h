// The call stack of DD evaluation that a GUI manager keeps for its component model: an ordered
// collection of texts, entry 1 the remains of the last abandoned evaluation (or "No Trace Info
// Available!"), entries 2 and up the frames of the running one. Trace objects change it in
// place.
#pragma once

#include <memory>

#include "platform/automation/collection.h"
#include "platform/com/unknown.h"

namespace VXRHCRVH__000Vav {

struct IGuiStackInformation : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5F01E99B-4A13-40CC-BAB5-452FB305CA1D}");
  virtual std::shared_ptr<plat::Collection> StackInformation() const = 0;
};

}  // namespace VXRHCRVH__000Vav
