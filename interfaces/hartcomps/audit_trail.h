// The frame's audit trail as the kernel uses it: one transaction per recorded variable edit,
// opened, given one event document and closed, each call with the DTM's system tag.
#pragma once

#include <string_view>

#include "interfaces/hartcomps/fwd.h"

namespace VXRHartComps {

struct IFdtAuditTrail : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1479-387B-11D4-86E1-00E0987270B9}");

  // Opens a transaction; true when the frame records events for this DTM now.
  virtual bool OpenTransaction(std::string_view systemTag) = 0;
  // Hands over one event document of the open transaction.
  virtual void RecordEvent(std::string_view systemTag, std::string_view eventDocument) = 0;
  // Closes the transaction; the answer is the frame's.
  virtual bool CloseTransaction(std::string_view systemTag) = 0;
};

}  // namespace VXRHartComps
