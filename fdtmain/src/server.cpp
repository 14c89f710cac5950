// The server entries of the entry object's library. Beside the standard keys, registration
// names the FDT categories the class implements and describes the class and its ProgIDs; the
// version-independent ProgID names no current version, and the class key no type library.
#include <array>

#include "fdtmain/src/internal.h"
#include "platform/com/server.h"

namespace VXRHCRVFDT12Main {
namespace {

constexpr std::string_view kProgId = "VXRHCRVFDT12Main.CFDT12BO";
constexpr std::string_view kVersionedProgId = "VXRHCRVFDT12Main.CFDT12BO.1";
constexpr std::string_view kDescription = "CFDT12BO-Klasse";
constexpr std::array<std::string_view, 3> kImplementedCategories = {
    "{036D1490-387B-11D4-86E1-00E0987270B9}",
    "{036D1491-387B-11D4-86E1-00E0987270B9}",
    "{036D1498-387B-11D4-86E1-00E0987270B9}",
};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CFDT12BO, IFDT12BO>("CFDT12BO", kProgId, kVersionedProgId),
};

void registerExtras(plat::RegistryStore& reg, const std::string&) {
  const std::string classKey = "HKEY_CLASSES_ROOT\\CLSID\\" + IFDT12BO::clsid.toString();
  plat::RegKey& cls = reg.createKey(classKey);
  cls.setString("", kDescription);
  cls.removeSubKey("TypeLib");
  plat::RegKey& categories = cls.createSubKey("Implemented Categories");
  for (std::string_view category : kImplementedCategories) categories.createSubKey(category);
  plat::RegKey& progId = reg.createKey("HKEY_CLASSES_ROOT\\" + std::string(kProgId));
  progId.setString("", kDescription);
  progId.removeSubKey("CurVer");
  reg.createKey("HKEY_CLASSES_ROOT\\" + std::string(kVersionedProgId)).setString("", kDescription);
}

}  // namespace
}  // namespace VXRHCRVFDT12Main

PLAT_SERVER(kEntryServer, "VXRHCRVFDT12Main", plat::guid("{815D04F0-D516-4660-8B40-C2FEF43413AC}"),
            VXRHCRVFDT12Main::kClasses, &VXRHCRVFDT12Main::registerExtras)
