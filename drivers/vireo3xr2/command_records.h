// The command records of the model Vireo 3x R2: the form its records take (the shared content's,
// drivers/shared/vireo3xr2_command_records.h), named in this model's namespace.
#pragma once

#include "drivers/shared/vireo3xr2_command_records.h"
#include "drivers/vireo3xr2/item_chains.h"

namespace Vireo3xR2 {

using SharedContent::Vireo3xR2Commands::ascending;
using SharedContent::Vireo3xR2Commands::command;
using SharedContent::Vireo3xR2Commands::CommandRecord;
using SharedContent::Vireo3xR2Commands::constant;
using SharedContent::Vireo3xR2Commands::fillDeviceCommand;
using SharedContent::Vireo3xR2Commands::indexItem;
using SharedContent::Vireo3xR2Commands::infoRef;
using SharedContent::Vireo3xR2Commands::item;
using SharedContent::Vireo3xR2Commands::ItemRow;
using SharedContent::Vireo3xR2Commands::kResponseCodeCount;
using SharedContent::Vireo3xR2Commands::Rc;
using SharedContent::Vireo3xR2Commands::ref;
using SharedContent::Vireo3xR2Commands::responseCode;
using SharedContent::Vireo3xR2Commands::TransactionRow;

}  // namespace Vireo3xR2
