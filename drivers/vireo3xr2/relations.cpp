// The model's refresh, unit and write-as-one relations, in DD order, and their dispatch tables.
#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3xR2 {

const RelationBlock kRelationBlock{};

}  // namespace Vireo3xR2
