// The library's own factory of the classes that parts of it bring later or that tests stand
// in for: the host data model of every kernel. Whoever brings the class installs its maker
// once (the host data part installs CFDTDataModel; tests install a stub); the kernel asks for
// a new object at its creation; and the GUI manager of every component model (the GUI manager
// part installs CDDDTMGUI; tests install a scripted one). Runs on the frame's one thread;
// installing is not guarded.
#pragma once

#include <functional>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"

namespace VXRHCRVH__000Vav::ClassFactory {

using HostDataModelMaker = std::function<plat::ComPtr<VXRHartComps::IDDDataModel>()>;

// Installs the maker of host data models (an empty one uninstalls); answers the one it
// replaces, so that a scoped installer can put it back.
HostDataModelMaker installHostDataModel(HostDataModelMaker maker);
// A new host data model; null while no maker is installed.
plat::ComPtr<VXRHartComps::IDDDataModel> newHostDataModel();

using GuiManagerMaker = std::function<plat::ComPtr<VXRHartComps::IDDDTMGUI>()>;

// Installs the maker of GUI managers (an empty one uninstalls); answers the one it replaces.
GuiManagerMaker installGuiManager(GuiManagerMaker maker);
// A new GUI manager; raises 429 (cannot create) while no maker is installed.
plat::ComPtr<VXRHartComps::IDDDTMGUI> newGuiManager();

}  // namespace VXRHCRVH__000Vav::ClassFactory
