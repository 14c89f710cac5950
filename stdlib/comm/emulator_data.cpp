// The emulator program's data record as the library offers it.
#include "stdlib/comm/emulator_data.h"

#include "platform/com/classes.h"
#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav {
namespace {

plat::ComPtr<CommEmulatorApp::IInfoList> newInfoList() {
  plat::ComPtr<CommEmulatorApp::IInfoList> list;
  plat::ignoreErrors([&] {
    plat::check(plat::createInstance(CommEmulatorApp::kInfoListClass,
                                     CommEmulatorApp::IInfoList::iid, list.putVoid()),
                "CDDCommEmulatorData");
  });
  return list;
}

}  // namespace

CDDCommEmulatorData::CDDCommEmulatorData()
    : requestInfo_(newInfoList()), responseInfo_(newInfoList()) {}

CDDCommEmulatorData::~CDDCommEmulatorData() {
  requestInfo_ = nullptr;
  responseInfo_ = nullptr;
  callback_ = nullptr;
}

void CDDCommEmulatorData::LongAddr(std::string_view v) {
  // The conversion of the automation runtime: 13 for no number, 6 beyond 16 bits.
  longAddr_ = plat::Variant(v).toI2();
}

}  // namespace VXRHCRVH__000Vav
