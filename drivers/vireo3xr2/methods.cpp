// The model's methods, in DD order: attributes, validity and bodies.
#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3xR2 {

const MethodBlock kMethodBlock{};

}  // namespace Vireo3xR2
