// The entries of the base display control library: the type library of the display-control
// contract with its six classes (apartment-threaded, versioned ProgIDs, descriptions and the
// Programmable key), the library's own owner logger and layout object made at load (logging is
// off then, so the logger holds nothing and closes nothing; the layout object has no effect).
#include "platform/com/server.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "guifw/basedisplay/logger.h"
#include "guifw/basedisplay/src/contract_classes.h"

namespace CRVH__000DtmBaseDisplayCtrl {
namespace {

const Logger kLibraryLogger("", 0, 1);
const CKWDtmBase kLibraryBase("", 0, 1);

template <class C, std::size_t I>
constexpr plat::ClassEntry contractEntry() {
  constexpr const lib::ContractClass& c = lib::kContractClasses[I];
  static_assert(C::clsid == c.clsid, "the class stands in its row of the type library");
  return plat::classEntry<C>(c.name, c.progId, c.versionedProgId);
}

const plat::ClassEntry kClasses[] = {
    contractEntry<BaseDisplayCtrl, 0>(), contractEntry<BaseCallback, 1>(),
    contractEntry<StatusCallback, 2>(),  contractEntry<BaseDisplayDlg, 3>(),
    contractEntry<BaseRange, 4>(),       contractEntry<BaseAttributes, 5>(),
};
static_assert(std::size(kClasses) == std::size(lib::kContractClasses));

void registerDescriptions(plat::RegistryStore& reg, const std::string&) {
  for (std::size_t i = 0; i < std::size(kClasses); ++i)
    plat::registerClassDescription(reg, kClasses[i], lib::kContractClasses[i].description);
}

}  // namespace
}  // namespace CRVH__000DtmBaseDisplayCtrl

PLAT_SERVER(kBaseDisplayServer, CRVH__000DTMBASEDISPLAYCTRLLib::kTypeLibName,
            CRVH__000DTMBASEDISPLAYCTRLLib::kTypeLib, CRVH__000DtmBaseDisplayCtrl::kClasses,
            &CRVH__000DtmBaseDisplayCtrl::registerDescriptions)
