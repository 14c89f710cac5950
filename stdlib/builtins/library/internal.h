// What the sources of the builtin library share: the contracts they call and the names they
// use unqualified. Included by this folder's sources only.
#pragma once

#include <string_view>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/builtins/library/builtin_lib.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartComps;
using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

inline ComPtr<_CDefinition> makeDefinition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

}  // namespace VXRHCRVH__000Vav
