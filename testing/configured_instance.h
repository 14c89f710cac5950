// A DTM instance configured as a frame configures a new one: the device type naming the
// driver's data model class, the user information of a planning engineer (who may change the
// offline data), then the function list, which applies the user information. False when the
// instance refuses a step.
#pragma once

#include <string>
#include <string_view>

#include "interfaces/fdt/fdt.h"

namespace testing_support {

inline bool configureInstance(FDT::IDtm* dtm, std::string_view dataModelClass) {
  FDT::FdtBool ok = 0;
  if (dtm->InitNew(R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType=")" +
                       std::string(dataModelClass) + R"("/></FDT>)",
                   &ok) != plat::S_OK)
    return false;
  if (dtm->Config(R"(<FDT><FDTUserInformation userLevel="planningEngineer" projectName="P" )"
                  R"(userName="U"/></FDT>)",
                  &ok) != plat::S_OK)
    return false;
  std::string functions;
  return dtm->GetFunctions(R"(<FDT operationPhase="engineering"/>)", &functions) == plat::S_OK;
}

}  // namespace testing_support
