// The entries of the save-to-file module's library: the control, the one public class.
#include "platform/com/server.h"
#include "sdkmodules/savetofile/src/save_control.h"

namespace TKCRVSaveToFile {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{2C9B7E54-0A61-4D38-B5F2-8E4D1C6A9B73}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<ctlSaveToFile, _ctlSaveToFile>("ctlSaveToFile", kSaveToFileProgId),
};

}  // namespace
}  // namespace TKCRVSaveToFile

PLAT_SERVER(kSaveToFileServer, "TKCRVSaveToFile", TKCRVSaveToFile::kTypeLib,
            TKCRVSaveToFile::kClasses)
