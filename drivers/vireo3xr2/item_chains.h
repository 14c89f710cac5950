// The DD sources of the model Vireo 3x R2 and the form its command items' run-time references
// take (the shared content's, drivers/shared/vireo3xr2_item_chains.h), named in this model's
// namespace.
#pragma once

#include "drivers/shared/vireo3xr2_item_chains.h"

namespace Vireo3xR2 {

using SharedContent::Vireo3xR2Commands::Chain;
using SharedContent::Vireo3xR2Commands::kCommonPracticeSource;
using SharedContent::Vireo3xR2Commands::kDtmAdditionsSource;
using SharedContent::Vireo3xR2Commands::kEchoSource;
using SharedContent::Vireo3xR2Commands::kHistorySource;
using SharedContent::Vireo3xR2Commands::kUniversalSource;
using SharedContent::Vireo3xR2Commands::resolveItem;

}  // namespace Vireo3xR2
