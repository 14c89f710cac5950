// The host menus: the connection menu, three upload sets, the process-values, transmitter-status
// and status menus that every DTM offers under fixed names, built from what the component model
// holds when the kernel computes them (the driver's menus and standard menu entries, the
// standard HART commands' replies, the worker database's variables).
//
// Every procedure takes the kernel, the component model, the menu's name and the menu, fills
// its items (and label, but for the connection menu) and returns it. Each starts a new item
// list, so that computing a menu again does not pile items up. The menus built from command
// replies ignore every error from the command lookup on; elsewhere an error of the kernel, the
// worker database or a DD object goes to the caller, the menu keeping the items appended before.
//
// AddMenuVariables walks sub-menus depth first and never enters a menu that is already on the
// path it is walking, so a menu tree that contains itself ends.
#pragma once

#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/fwd.h"

namespace VXRHCRVH__000Vav::modFDTDataModel {

using HostMenuProcedure = plat::ComPtr<VXRHartTypes::_CMenu> (*)(VXRHartComps::IDDKernel*,
                                                                 VXRHartComps::IDDComponents*,
                                                                 std::string_view,
                                                                 VXRHartTypes::_CMenu*);

plat::ComPtr<VXRHartTypes::_CMenu> BuildConnectionMenu(VXRHartComps::IDDKernel*,
                                                       VXRHartComps::IDDComponents*,
                                                       std::string_view, VXRHartTypes::_CMenu*);
plat::ComPtr<VXRHartTypes::_CMenu> BuildUploadMenu(VXRHartComps::IDDKernel*,
                                                   VXRHartComps::IDDComponents*, std::string_view,
                                                   VXRHartTypes::_CMenu*);
plat::ComPtr<VXRHartTypes::_CMenu> BuildUploadMenuExt(VXRHartComps::IDDKernel*,
                                                      VXRHartComps::IDDComponents*,
                                                      std::string_view, VXRHartTypes::_CMenu*);
plat::ComPtr<VXRHartTypes::_CMenu> BuildUploadMenuDyn(VXRHartComps::IDDKernel*,
                                                      VXRHartComps::IDDComponents*,
                                                      std::string_view, VXRHartTypes::_CMenu*);
plat::ComPtr<VXRHartTypes::_CMenu> BuildProcessVariablesMenu(VXRHartComps::IDDKernel*,
                                                             VXRHartComps::IDDComponents*,
                                                             std::string_view,
                                                             VXRHartTypes::_CMenu*);
plat::ComPtr<VXRHartTypes::_CMenu> BuildTransmitterStatusMenu(VXRHartComps::IDDKernel*,
                                                              VXRHartComps::IDDComponents*,
                                                              std::string_view,
                                                              VXRHartTypes::_CMenu*);
plat::ComPtr<VXRHartTypes::_CMenu> BuildStatusDisplayMenu(VXRHartComps::IDDKernel*,
                                                          VXRHartComps::IDDComponents*,
                                                          std::string_view, VXRHartTypes::_CMenu*);

// The procedure of a host menu name (exact letter case); null for any other name.
HostMenuProcedure hostMenuProcedure(std::string_view name) noexcept;

// The driver's menu of that name, its attributes computed; null when the worker database holds
// no menu of that name.
plat::ComPtr<VXRHartTypes::_CMenu> FindMenu(VXRHartComps::IDDComponents* ComponentModel,
                                            std::string_view Name);
// Appends a display item of a readable, non-local variable: read-only as the variable's write
// handling says without a seen set; with one, read-only and only when not seen before.
void AddVariableItem(VXRHartComps::IDDKernel* Kernel, VXRHartTypes::_CDefinition* Definition,
                     VXRHartTypes::_CMenu* Target, VXRHartTypes::_CDefinitionSet* Seen);
void AddEditDisplayVariables(VXRHartComps::IDDKernel* Kernel,
                             VXRHartTypes::_CEditDisplay* EditDisplay, VXRHartTypes::_CMenu* Target,
                             VXRHartTypes::_CDefinitionSet* Seen);
void AddMenuVariables(VXRHartComps::IDDKernel* Kernel, VXRHartTypes::_CMenu* Source,
                      VXRHartTypes::_CMenu* Target, VXRHartTypes::_CDefinitionSet* Seen);

}  // namespace VXRHCRVH__000Vav::modFDTDataModel
