// The entries of the base display control library: its type library, and the library's own
// owner logger made at load (logging is off then, so it holds nothing and closes nothing).
#include "platform/com/server.h"
#include "guifw/basedisplay/logger.h"

namespace CRVH__000DtmBaseDisplayCtrl {
namespace {

const Logger kLibraryLogger("", 0, 1);

}  // namespace
}  // namespace CRVH__000DtmBaseDisplayCtrl

PLAT_SERVER(kBaseDisplayServer, "CRVH__000DTMBASEDISPLAYCTRLLib",
            plat::guid("{bd50a09b-680c-4e34-a714-95c8bde6fe43}"), {})
