#include "stdlib/kernel/class_factory.h"

#include <utility>

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav::ClassFactory {

namespace {
HostDataModelMaker& hostDataModelMaker() {
  static HostDataModelMaker maker;
  return maker;
}
GuiManagerMaker& guiManagerMaker() {
  static GuiManagerMaker maker;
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

GuiManagerMaker installGuiManager(GuiManagerMaker maker) {
  return std::exchange(guiManagerMaker(), std::move(maker));
}

plat::ComPtr<VXRHartComps::IDDDTMGUI> newGuiManager() {
  const GuiManagerMaker& maker = guiManagerMaker();
  if (!maker)
    plat::raiseError(plat::rt::CannotCreateObject, "VXRHCRVH__000Vav",
                     "No GUI manager class is installed");
  return maker();
}

}  // namespace VXRHCRVH__000Vav::ClassFactory
