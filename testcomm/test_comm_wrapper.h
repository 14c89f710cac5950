// The HART test communication wrapper of VXRHartLib as its hosts see it: a communication
// wrapper (IDDCommWrapper) that hands every transaction of the kernel to the outside HART
// communication emulator program instead of an FDT channel, so that a component model runs a
// driver against an emulated device with no frame at all.
//
// A host builds its component model with the library's CDDComponents and names this class in
// CommWrapperClass (kTestCommWrapperProgId). Besides IDDCommWrapper the class answers:
// - CommunicationMenu: the name of the connection menu Initialize writes (tag, polling
//   address, "__VXR__DynAvailTime"); default "__VXR__connection_menu".
// - UseHartEmulator: False answers every transaction from the worker database, as emulation
//   does; default True.
#pragma once

#include <string>
#include <string_view>

#include "platform/objects/unknown.h"

namespace VXRHartLib {

inline constexpr std::string_view kTestCommWrapperProgId = "VXRHartLib.CDDTestCommWrapper";
inline constexpr std::string_view kDefaultCommunicationMenu = "__VXR__connection_menu";

struct _CDDTestCommWrapper : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{01EE02E7-A002-11D6-8ADA-0002B362028A}",
                       "{601E556E-014A-460F-B4A5-CC4E312A0898}");
  virtual std::string CommunicationMenu() = 0;
  virtual void CommunicationMenu(std::string_view v) = 0;
  virtual bool UseHartEmulator() = 0;
  virtual void UseHartEmulator(bool v) = 0;
};

}  // namespace VXRHartLib
