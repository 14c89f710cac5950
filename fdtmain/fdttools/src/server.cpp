// The server entries of the FDT tools.
#include "platform/com/server.h"
#include "fdtmain/fdttools/src/internal.h"

namespace VXRFDTTools {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<VariantCollection, IVariantCollection>(
        "VariantCollection", "VXRFDTTools.VariantCollection", "VXRFDTTools.VariantCollection.1"),
    plat::classEntry<ChannelCollection, IChannelCollection>(
        "ChannelCollection", "VXRFDTTools.ChannelCollection", "VXRFDTTools.ChannelCollection.1"),
    plat::classEntry<VBIStream, IVBIStream>("VBIStream", "VXRFDTTools.VBIStream",
                                            "VXRFDTTools.VBIStream.1"),
};

}  // namespace
}  // namespace VXRFDTTools

PLAT_SERVER(kFdtToolsServer, "VXRFDTTools", plat::guid("{67F20860-13D8-11D6-8A58-0002B362028A}"),
            VXRFDTTools::kClasses)
