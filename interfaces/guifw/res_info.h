// A module's command interface: what a module that brings its own menu and toolbar resources
// answers for them. The frame obtains it from the module and hands it to the menu bar and to the
// module toolbar, which carry out the module's commands and show their states through it.
//
// Contract:
// - Result-code interface (see interfaces/fdt/fdt.h): two members after the dispatch members.
// - OnCommand(command): carries out the module's command; its result is not used.
// - GetCommandState(command, out checked, out enabled): the command's state as truth values
//   (VARIANT_BOOL); a caller presets checked to false and enabled to true and uses the answer
//   only when the call succeeds.
#pragma once

#include <cstdint>

#include "platform/objects/unknown.h"

namespace CRVH__000DTMMENUCTRLLib {

using plat::HRESULT;

struct IResInfo : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{704C562E-5678-41AC-A436-6545A77F7C9A}");
  virtual HRESULT OnCommand(std::int16_t command) = 0;
  virtual HRESULT GetCommandState(std::int32_t command, std::int16_t* checked,
                                  std::int16_t* enabled) = 0;
};

}  // namespace CRVH__000DTMMENUCTRLLib
