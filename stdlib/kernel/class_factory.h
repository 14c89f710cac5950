// The library's own factory of the classes that parts of it bring later or that tests stand
// in for: the host data model of every kernel. Whoever brings the class installs its maker
// once (the host data part installs CFDTDataModel; tests install a stub); the kernel asks for
// a new object at its creation. Runs on the frame's one thread; installing is not guarded.
#pragma once

#include <functional>

#include "interfaces/hartcomps/driver.h"

namespace VXRHCRVH__000Vav::ClassFactory {

using HostDataModelMaker = std::function<plat::ComPtr<VXRHartComps::IDDDataModel>()>;

// Installs the maker of host data models (an empty one uninstalls); answers the one it
// replaces, so that a scoped installer can put it back.
HostDataModelMaker installHostDataModel(HostDataModelMaker maker);
// A new host data model; null while no maker is installed.
plat::ComPtr<VXRHartComps::IDDDataModel> newHostDataModel();

}  // namespace VXRHCRVH__000Vav::ClassFactory
