// The model's menus, in DD order, and their dispatch table.
#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3xR2 {

const MenuBlock kMenuBlock{};

}  // namespace Vireo3xR2
