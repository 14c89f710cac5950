// Window subclassing by message: single messages of a window handed to client objects instead
// of the window's procedure.
//
// Contract:
// - AddMessageClient registers a client for one message of a window. The first registration on
//   a window installs SubclassWindowProc as its procedure; the last removal puts the former
//   one back. The window keeps the bookkeeping as properties, each a 32-bit number (h is the
//   window's handle, m the message, both in decimal): h the former procedure, "C" h the
//   number of registrations on the window, h "#" m "C" the number of clients of the message
//   and h "#" m "#" i the i-th of them (from 1), in registration order.
// - Clients are held weakly: a client that is gone counts as an empty entry, which answers the
//   former procedure's result. A client must support weak references (E_NOINTERFACE otherwise).
// - Errors (number 0x80040000 + code, source "VXRHCRVH__000Ctrl.WindowProc"): 13081 the
//   procedure could not be replaced, 13082 the client is registered for that message already,
//   13083 no window, 13084 a window of another thread. A failed registration changes nothing.
// - RemoveMessageClient of a client that is not registered for the message changes nothing.
// - SubclassWindowProc calls the clients of the message in order and answers the last one's
//   result; a message without clients goes to the former procedure unchanged, a message with
//   clients never does (except through an empty entry).
// - Everything runs on the window's thread; the clients and former procedures are per thread.
#pragma once

#include <cstdint>

#include "platform/win/types.h"
#include "stdctrl/ctrl_interfaces.h"

namespace VXRHCRVH__000Ctrl::MSubclass {

inline constexpr std::int32_t kErrCantSubclass = 13081;
inline constexpr std::int32_t kErrAlreadyHandled = 13082;
inline constexpr std::int32_t kErrInvalidWindow = 13083;
inline constexpr std::int32_t kErrExternalWindow = 13084;
// The number an error of this module is raised with.
constexpr std::int32_t errorNumber(std::int32_t code) {
  return static_cast<std::int32_t>(0x80040000u + static_cast<std::uint32_t>(code));
}

void AddMessageClient(ISubclass* client, plat::HWND hwnd, std::int32_t msg);
void RemoveMessageClient(ISubclass* client, plat::HWND hwnd, std::int32_t msg);
plat::LRESULT SubclassWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wParam,
                                 plat::LPARAM lParam);

}  // namespace VXRHCRVH__000Ctrl::MSubclass
