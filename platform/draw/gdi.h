// The drawing calls of the platform: device contexts and drawing objects as 32-bit handles over
// the canvas. A device context draws on a canvas: a window's, a metafile's or a printer page's
// (handed in by their owners through createDC), or the bitmap selected into a memory context.
//
// Contract:
// - Handles are 32-bit ids, never 0 for a live object; a call with a handle that names nothing
//   (or the wrong kind of object) does nothing and answers 0 / false / CLR_INVALID, as the
//   platform does.
// - A context starts with the stock black pen, white brush and system font, black text on a
//   white opaque background, copy pen, position (0, 0). SelectObject answers the object it
//   replaced; DeleteObject refuses (false) an object selected into a context and stock objects
//   are never deleted.
// - FillRect and FrameRect also take a system colour index + 1 as the brush (COLOR_BTNFACE + 1).
// - Fonts: a negative height is the character height in pixels (-MulDiv(points, 96, 72)), a
//   positive one the cell height; weight 700 and above is bold.
// - Bitmaps hold 0x00RRGGBB pixels, rows top-down; a new compatible bitmap is black, a memory
//   context starts with a 1 x 1 bitmap. A DIB section hands out its bits to write directly.
// - Sources of BitBlt/StretchBlt are read at the time of the call (the list keeps a copy of the
//   pixels); a window context as source answers what its canvas's raster target shows.
// - GetDeviceCaps: 96 pixels an inch; the size in pixels is the canvas's, in millimetres the
//   pixels at 96 an inch, rounded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/canvas.h"

namespace plat {

using HDC = std::uint32_t;
using HGDIOBJ = std::uint32_t;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;

struct LOGFONT {
  std::int32_t height = 0;
  std::int32_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charset = 0;
  std::string faceName;
};

struct SIZE {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  bool operator==(const SIZE&) const = default;
};

enum class DcKind : std::uint8_t { Window, Memory, Metafile, Printer };

// Stock objects.
inline constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3,
                     BLACK_BRUSH = 4, NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
                     SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17;
// Device capabilities.
inline constexpr int HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, BITSPIXEL = 12,
                     LOGPIXELSX = 88, LOGPIXELSY = 90;
// Edges.
inline constexpr unsigned EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA, BF_RECT = 0xF;
inline constexpr int FW_NORMAL = 400, FW_BOLD = 700;

// A context on a canvas its owner keeps alive until DeleteDC.
PLAT_API HDC createDC(Canvas& canvas, DcKind kind);
PLAT_API Canvas* canvasOf(HDC dc);
PLAT_API DcKind kindOf(HDC dc);
PLAT_API bool DeleteDC(HDC dc);
// Points a window context at another canvas (its window's new surface), or at none (its window
// is gone: the context then draws nothing); false for a handle that is no window context.
PLAT_API bool retargetDC(HDC dc, Canvas* canvas);

PLAT_API HDC CreateCompatibleDC(HDC dc);
PLAT_API HBITMAP CreateCompatibleBitmap(HDC dc, std::int32_t width, std::int32_t height);
// A bitmap whose pixels the caller writes through bits (width x height, rows top-down).
PLAT_API HBITMAP CreateDIBSection(std::int32_t width, std::int32_t height, std::uint32_t** bits);
// The pixels of a bitmap as an image (alpha 255), or null.
PLAT_API std::shared_ptr<const Pixmap> bitmapImage(HBITMAP bitmap);
PLAT_API SIZE bitmapSize(HBITMAP bitmap);

PLAT_API HPEN CreatePen(int style, std::int32_t width, COLORREF color);
PLAT_API HBRUSH CreateSolidBrush(COLORREF color);
PLAT_API HFONT CreateFontIndirect(const LOGFONT& font);
PLAT_API HGDIOBJ GetStockObject(int index);
PLAT_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
PLAT_API bool DeleteObject(HGDIOBJ object);
// The font an object describes, as the canvas takes it.
PLAT_API FontSpec fontSpecOf(const LOGFONT& font);
// The font of a font object (nullopt for a handle that is no font).
PLAT_API std::optional<FontSpec> fontSpecOfObject(HFONT font);

PLAT_API COLORREF SetTextColor(HDC dc, COLORREF color);
PLAT_API COLORREF SetBkColor(HDC dc, COLORREF color);
PLAT_API int SetBkMode(HDC dc, int mode);
// The context's text and background colours (CLR_INVALID for no context) and background mode
// (0 for no context).
PLAT_API COLORREF GetTextColor(HDC dc);
PLAT_API COLORREF GetBkColor(HDC dc);
PLAT_API int GetBkMode(HDC dc);
PLAT_API int SetROP2(HDC dc, int rop2);

PLAT_API bool MoveToEx(HDC dc, std::int32_t x, std::int32_t y, POINT* previous);
PLAT_API bool LineTo(HDC dc, std::int32_t x, std::int32_t y);
PLAT_API bool Polyline(HDC dc, const POINT* points, int count);
PLAT_API bool Rectangle(HDC dc, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom);
PLAT_API bool Ellipse(HDC dc, std::int32_t left, std::int32_t top, std::int32_t right,
                      std::int32_t bottom);
PLAT_API bool FillRect(HDC dc, const RECT& r, HBRUSH brush);
PLAT_API bool FrameRect(HDC dc, const RECT& r, HBRUSH brush);
PLAT_API bool DrawFocusRect(HDC dc, const RECT& r);
PLAT_API bool DrawEdge(HDC dc, RECT& r, unsigned edge, unsigned flags);
PLAT_API COLORREF SetPixel(HDC dc, std::int32_t x, std::int32_t y, COLORREF color);
PLAT_API COLORREF GetPixel(HDC dc, std::int32_t x, std::int32_t y);
PLAT_API bool TextOut(HDC dc, std::int32_t x, std::int32_t y, std::string_view text);
PLAT_API int DrawText(HDC dc, std::string_view text, RECT& r, std::uint32_t flags,
                      std::string* modified = nullptr);
PLAT_API bool GetTextExtentPoint32(HDC dc, std::string_view text, SIZE* size);
PLAT_API bool BitBlt(HDC dst, std::int32_t x, std::int32_t y, std::int32_t width,
                     std::int32_t height, HDC src, std::int32_t srcX, std::int32_t srcY,
                     std::uint32_t rop);
PLAT_API bool StretchBlt(HDC dst, std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height, HDC src, std::int32_t srcX, std::int32_t srcY,
                         std::int32_t srcWidth, std::int32_t srcHeight, std::uint32_t rop);
PLAT_API int GetDeviceCaps(HDC dc, int index);

}  // namespace plat
