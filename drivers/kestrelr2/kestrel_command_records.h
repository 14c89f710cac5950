// The command records of the model Kestrel R2: the form its records take (the shared content's,
// drivers/shared/kestrelr2_command_records.h), named in this model's namespace, and the records
// of its own device-specific commands. Its universal and common-practice commands are kept in the
// shared content (kestrelr2_shared_commands.cpp).
#pragma once

#include "drivers/shared/kestrelr2_command_records.h"

namespace KestrelR2 {

using SharedContent::KestrelR2Commands::command;
using SharedContent::KestrelR2Commands::CommandRecord;
using SharedContent::KestrelR2Commands::constant;
using SharedContent::KestrelR2Commands::dynamicMember;
using SharedContent::KestrelR2Commands::fillKestrelCommand;
using SharedContent::KestrelR2Commands::indexItem;
using SharedContent::KestrelR2Commands::infoItem;
using SharedContent::KestrelR2Commands::item;
using SharedContent::KestrelR2Commands::ItemReference;
using SharedContent::KestrelR2Commands::ItemRow;
using SharedContent::KestrelR2Commands::kestrelCode;
using SharedContent::KestrelR2Commands::kKestrelCodeCount;
using SharedContent::KestrelR2Commands::kNamedCodeSets;
using SharedContent::KestrelR2Commands::kReadOnce;
using SharedContent::KestrelR2Commands::kWriteOnce;
using SharedContent::KestrelR2Commands::NamedCodeSet;
using SharedContent::KestrelR2Commands::Rc;
using SharedContent::KestrelR2Commands::ref;
using SharedContent::KestrelR2Commands::TransactionRow;
namespace rcs = SharedContent::KestrelR2Commands::rcs;

// The records of the model's own device-specific commands (kestrel_commands_device.cpp), by
// number; the strapping table's and the selector commands' transactions are generated.
extern const CommandRecord kCmd129, kCmd130, kCmd132, kCmd133, kCmd134, kCmd135, kCmd136, kCmd137,
    kCmd138, kCmd139, kCmd140, kCmd141, kCmd142, kCmd143, kCmd144, kCmd146, kCmd147, kCmd148,
    kCmd149, kCmd150, kCmd151, kCmd152, kCmd153, kCmd154, kCmd155, kCmd156, kCmd157, kCmd158,
    kCmd159, kCmd160, kCmd161, kCmd162, kCmd165, kCmd166, kCmd167, kCmd168, kCmd169, kCmd170,
    kCmd171, kCmd172, kCmd173, kCmd174, kCmd175, kCmd176, kCmd177, kCmd178, kCmd179, kCmd180,
    kCmd181, kCmd182, kCmd183, kCmd184, kCmd185, kCmd186, kCmd187, kCmd188, kCmd189, kCmd190,
    kCmd191, kCmd192, kCmd193, kCmd194, kCmd195, kCmd196, kCmd197, kCmd198, kCmd200, kCmd201,
    kCmd202, kCmd203, kCmd204, kCmd205, kCmd206, kCmd207, kCmd208, kCmd209, kCmd210, kCmd211,
    kCmd212, kCmd213, kCmd214, kCmd215, kCmd216, kCmd217, kCmd218, kCmd219, kCmd220, kCmd221,
    kCmd222, kCmd223, kCmd224, kCmd227, kCmd228, kCmd229, kCmd230, kCmd231, kCmd232, kCmd233,
    kCmd234, kCmd235, kCmd236, kCmd237, kCmd238, kCmd239, kCmd240, kCmd241, kCmd242, kCmd243,
    kCmd244, kCmd245, kCmd246, kCmd247, kCmd248, kCmd249, kCmd251, kCmd252, kCmd253;

}  // namespace KestrelR2
