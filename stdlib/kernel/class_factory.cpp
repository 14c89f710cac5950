#include "stdlib/kernel/class_factory.h"

#include <utility>

namespace VXRHCRVH__000Vav::ClassFactory {

namespace {
HostDataModelMaker& hostDataModelMaker() {
  static HostDataModelMaker maker;
  return maker;
}
}  // namespace

HostDataModelMaker installHostDataModel(HostDataModelMaker maker) {
  return std::exchange(hostDataModelMaker(), std::move(maker));
}

plat::ComPtr<VXRHartComps::IDDDataModel> newHostDataModel() {
  const HostDataModelMaker& maker = hostDataModelMaker();
  return maker ? maker() : nullptr;
}

}  // namespace VXRHCRVH__000Vav::ClassFactory
