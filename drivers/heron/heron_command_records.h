// The command records of the model Heron: the form its records take, its response codes and
// their sets (the shared content's, drivers/shared/heron_common_commands.h), named in this
// model's namespace, and the records of its own device-specific commands (129 to 253,
// heron_commands_device.cpp). Its universal and common-practice commands are kept in the shared
// content (heron_common_commands.cpp there).
#pragma once

#include <array>

#include "drivers/shared/heron_common_commands.h"

namespace Heron {

using DriverFramework::ResponseCodeRow;
using SharedContent::HeronCommands::CommandRows;
using SharedContent::HeronCommands::commandRows;
using SharedContent::HeronCommands::fillHeronCommand;
using SharedContent::HeronCommands::kCmd1;
using SharedContent::HeronCommands::kCmd15;
using SharedContent::HeronCommands::kCmd2;
using SharedContent::HeronCommands::kCmd3;
using SharedContent::HeronCommands::kCmd33;
using SharedContent::HeronCommands::kCmd35;
using SharedContent::HeronCommands::kCmd44;
using SharedContent::HeronCommands::kCmd51;
using SharedContent::HeronCommands::kCmd53;
using SharedContent::HeronCommands::kCmd54;
using SharedContent::HeronCommands::kHeronCodeCount;
using SharedContent::HeronCommands::kHeronCodes;
using SharedContent::HeronCommands::kNamedCodeSets;
using SharedContent::HeronCommands::NamedCodeSet;
using SharedContent::HeronCommands::Rc;
using SharedContent::HeronCommands::rc;
namespace rcs = SharedContent::HeronCommands::rcs;

// The records of the model's own device-specific commands, by number.
extern const CommandRows kCmd129, kCmd130, kCmd131, kCmd132, kCmd133, kCmd134, kCmd135, kCmd136,
    kCmd137, kCmd138, kCmd139, kCmd140, kCmd141, kCmd142, kCmd143, kCmd144, kCmd145, kCmd146,
    kCmd147, kCmd148, kCmd149, kCmd150, kCmd151, kCmd152, kCmd153, kCmd155, kCmd156, kCmd157,
    kCmd158, kCmd159, kCmd160, kCmd161, kCmd162, kCmd163, kCmd164, kCmd165, kCmd166, kCmd167,
    kCmd168, kCmd169, kCmd170;
extern const CommandRows kCmd171, kCmd172, kCmd173, kCmd174, kCmd175, kCmd176, kCmd177, kCmd178,
    kCmd198, kCmd210, kCmd211, kCmd212, kCmd213, kCmd214, kCmd215, kCmd217, kCmd218, kCmd219,
    kCmd220, kCmd221, kCmd222, kCmd223, kCmd224, kCmd225;
extern const CommandRows kCmd179, kCmd180, kCmd181, kCmd182, kCmd183, kCmd184, kCmd185, kCmd186,
    kCmd187, kCmd188, kCmd189, kCmd190, kCmd191, kCmd195, kCmd196, kCmd197, kCmd200, kCmd201,
    kCmd202, kCmd203, kCmd204, kCmd205, kCmd206, kCmd207, kCmd208;
// The strapping tables' 28 commands, 226 to 253, by number.
extern const std::array<CommandRows, 28> kStrappingCommands;

}  // namespace Heron
