#include "stdlib/hostdata/dtm_functions.h"

#include "platform/errors/errors.h"
#include "platform/registry/registry.h"
#include "stdlib/infra/registry_access.h"

namespace VXRHCRVH__000Vav::FDTObjectsConst {

namespace {

// Whether a "FUNCTIONID" value names the identifier; a text that is no number raises.
bool sameFunction(const plat::Variant& stored, std::int32_t id) {
  return stored.toR8() == static_cast<double>(id);
}

}  // namespace

bool ReadDtmFunction(std::int32_t FunctionId, std::string_view SubKey, std::string& Label,
                     std::string& StartObject, bool& OnlineUse) {
  std::string path(kLibraryKey);
  path.append("\\").append(SubKey).append("\\Functions");
  bool found = false;
  plat::ignoreErrors([&] {
    const RegistryKey functions = RegistryKey::open(path);
    const plat::RegKey* key = plat::registry().openKey(functions.path());
    if (!key) return;
    for (const auto& entry : key->subKeys()) {
      const RegistryKey function = RegistryKey::open(path + "\\" + entry->name());
      if (!sameFunction(function.value("FUNCTIONID"), FunctionId)) continue;
      Label = function.value("LABEL").toText();
      OnlineUse = function.value("ONLINEUSE").toI4() != 0;
      std::string control;
      plat::ignoreErrors([&] { control = function.value("STARTCONTROL").toText(); });
      StartObject = function.value("STARTOBJECT").toText();
      if (!control.empty()) StartObject.append(" [").append(control).append("]");
      found = true;
      return;
    }
  });
  return found;
}

}  // namespace VXRHCRVH__000Vav::FDTObjectsConst
