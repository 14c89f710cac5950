// The system values the window layer answers: its default interface font, the desktop window,
// the common controls' start-up. The system colours are GetSysColor's (platform/draw/colors.h).
//
// Contract:
// - SystemParametersInfo(SPI_GETICONTITLELOGFONT) fills a LOGFONT with the layer's default
//   interface font (the face and size a form's or control's Font has at first) and answers
//   true; SPI_GETWORKAREA fills a RECT with the screen; any other action, or a null record,
//   answers false.
// - GetDesktopWindow answers a hidden window of the calling thread whose client rectangle is the
//   screen (screenMetrics, 1024 x 768 headless), at the screen's origin.
// - InitCommonControlsEx registers the layer's tab, progress, report list, toolbar and tooltip
//   classes and answers true (false for a null record).
#pragma once

#include <cstdint>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

inline constexpr UINT SPI_GETWORKAREA = 0x0030;
inline constexpr UINT SPI_GETICONTITLELOGFONT = 0x001F;

struct INITCOMMONCONTROLSEX {
  DWORD dwSize = sizeof(INITCOMMONCONTROLSEX);
  DWORD dwICC = 0;
};
inline constexpr DWORD ICC_BAR_CLASSES = 0x4, ICC_TAB_CLASSES = 0x8, ICC_PROGRESS_CLASS = 0x20,
                       ICC_COOL_CLASSES = 0x400, ICC_WIN95_CLASSES = 0xFF,
                       ICC_STANDARD_CLASSES = 0x4000;

PLAT_API bool SystemParametersInfo(UINT action, UINT param, void* record, UINT flags);
PLAT_API HWND GetDesktopWindow();
PLAT_API bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

}  // namespace plat
