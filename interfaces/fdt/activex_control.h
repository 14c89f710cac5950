// The FDT 1.2 interface of a DTM's function window, as the frame calls it: the control the
// frame creates by the ProgID that IDtmActiveXInformation names for a function, hosts, and
// binds to the DTM with Init. Result-code members as in fdt.h.
#pragma once

#include <string_view>

#include "interfaces/fdt/fdt.h"

namespace FDT {

struct IDtmActiveXControl : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1486-387B-11D4-86E1-00E0987270B9}");
  // Binds the window to the DTM: the invoke identifier the frame chose for the window, the
  // function call of the function it shows, the DTM. False refuses the window.
  virtual HRESULT Init(std::string_view invokeId, std::string_view functionCall, IDtm* dtm,
                       FdtBool* result) = 0;
  // False while the window must stay open; True lets the frame release it.
  virtual HRESULT PrepareToRelease(FdtBool* result) = 0;
};

}  // namespace FDT
