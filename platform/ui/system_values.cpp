// The layer's answers to the system-wide questions.
#include "platform/ui/system_values.h"

#include "platform/draw/gdi.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/scale.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tooltip_window.h"
#include "platform/win/win.h"

namespace plat {
bool SystemParametersInfo(UINT action, UINT, void* record, UINT) {
  if (!record) return false;
  switch (action) {
    case SPI_GETICONTITLELOGFONT: {
      const FontSpec font;  // the layer's default interface font
      LOGFONT& lf = *static_cast<LOGFONT*>(record);
      lf = LOGFONT{};
      lf.height = -static_cast<std::int32_t>(font.sizePoints * 96 / 72 + 0.5);
      lf.weight = font.weight;
      lf.italic = font.italic;
      lf.underline = font.underline;
      lf.strikeOut = font.strikeOut;
      lf.charset = font.charset;
      lf.faceName = font.name;
      return true;
    }
    case SPI_GETWORKAREA: {
      const ScreenMetrics& screen = screenMetrics();
      *static_cast<RECT*>(record) = RECT{0, 0, screen.widthPixels, screen.heightPixels};
      return true;
    }
    default: return false;
  }
}

HWND GetDesktopWindow() {
  const ScreenMetrics& screen = screenMetrics();
  return threadDesktopWindow(screen.widthPixels, screen.heightPixels);
}

bool InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (!init) return false;
  ui::registerTabControlClass();
  ui::registerProgressClass();
  ui::registerListViewClass();
  ui::registerToolbarClass();
  ui::registerTooltipClass();
  return true;
}

}  // namespace plat
