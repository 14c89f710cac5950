// The entries of the save-to-file business object's library.
#include "platform/com/server.h"
#include "sdkmodules/stfbo/src/save_to_file_bo.h"

namespace TKCRVSTFBO {
namespace {

constexpr std::string_view kVersionedProgId = "TKCRVSTFBOLibrary.TKCRVSTFBO.1";
constexpr std::string_view kClassDescription = "TKCRVSTFBO Class";

const plat::ClassEntry kClasses[] = {
    plat::classEntry<TKCRVSTFBO, TKCRVSTFBOLibrary::IBO>("TKCRVSTFBO", TKCRVSTFBOLibrary::kProgId,
                                                         kVersionedProgId),
};

void registerExtras(plat::RegistryStore& registry, const std::string&) {
  // The class's description in place of its ProgID.
  registry.createKey("HKEY_CLASSES_ROOT\\CLSID\\" + TKCRVSTFBOLibrary::IBO::clsid.toString())
      .setString("", kClassDescription);
  for (std::string_view progId : {TKCRVSTFBOLibrary::kProgId, kVersionedProgId})
    registry.createKey("HKEY_CLASSES_ROOT\\" + std::string(progId))
        .setString("", kClassDescription);
}

}  // namespace
}  // namespace TKCRVSTFBO

PLAT_SERVER(kSaveToFileBusinessObjectServer, "TKCRVSTFBO",
            plat::guid("{CD3516D7-7ECF-41FD-B2C2-F1567999938C}"), TKCRVSTFBO::kClasses,
            &TKCRVSTFBO::registerExtras)
