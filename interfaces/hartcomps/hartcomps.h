// The DD component contracts: kernel, device driver, worker database, builtins, component
// model, communication wrapper, GUI manager, error handler and tracers, with the enumerations
// of the library. The mapping of their signatures is described in fwd.h.
#pragma once

#include "interfaces/hartcomps/builtins.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/enums.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"

namespace VXRHartComps {

// The member-less class that carries the enumerations; its identifiers are our own.
struct _HartCompsEnum : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3B0E6A51-92C4-4E7D-8D1F-5A6C2E9B7D40}",
                       "{3B0E6A52-92C4-4E7D-8D1F-5A6C2E9B7D40}");
};

}  // namespace VXRHartComps
