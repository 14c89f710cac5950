// The model's collections, in DD order; DTMData is the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/vireo3xr2/content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kCollectionNames =
    names({"level_reading", "volume_reading", "distance_reading", "echo_strength_reading",
           "flow_reading", "head_reading", "totalizerNR_reading", "totalizerR_reading", "DTMData"});
static_assert(kCollectionNames.size() == 9);

constexpr SharedBinding<_CCollection> kShared[] = {{"DTMData", &Vireo3xR2::kCollectionBlock.attrs}};

}  // namespace

const CollectionBlock kCollectionBlock{kCollectionNames, {}, kShared};

}  // namespace KestrelR2
