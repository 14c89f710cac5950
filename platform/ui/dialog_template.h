// Dialog templates: the constant records a library describes its dialogs with (a dialog's style,
// size and font, then its items in order), and dialog units, the measure their places are given
// in.
//
// Contract:
// - A template is a constexpr DialogTemplate: style (DS_SETFONT with the font's face and points;
//   WS_CHILD for a dialog that lives in a window of its own parent), extended style, place and
//   size in dialog units, a caption, its items, and the number of the menu of its bar (dialog.h).
//   An item names a registered window class
//   ("AtlAxWin" with a ProgID as its text), an identifier, a text, a style (WS_CHILD is implied),
//   an extended style, and its place and size in dialog units.
// - dialogTemplateFits tells whether a template fits its table: at most kMaxDialogItems items,
//   every size at least 0, a face and a point size between 1 and 72 with DS_SETFONT, a class
//   for every item and a ProgID for every "AtlAxWin" item. A library states it with a
//   static_assert, and dialogResource (resources.h) refuses a template that does not fit at
//   compile time.
// - Dialog units come from the template's font: with the base units of that font (its average
//   character width and its line height under the thread's text metric), x pixels =
//   MulDiv(x, base x, 4) and y pixels = MulDiv(y, base y, 8), halves away from zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/draw/canvas.h"
#include "platform/win/types.h"

namespace plat {

// Dialog styles (the low word of a dialog's style).
inline constexpr DWORD DS_SYSMODAL = 0x2;  // made topmost (WS_EX_TOPMOST)
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_3DLOOK = 0x4;
inline constexpr DWORD DS_CONTROL = 0x400;
// A top-level dialog opens centred on its owner (on the screen when it has no shown owner),
// inside the screen as far as it fits.
inline constexpr DWORD DS_CENTER = 0x800;

inline constexpr std::string_view kDialogClass = "#32770";
inline constexpr std::string_view kAxHostClass = "AtlAxWin";
inline constexpr std::size_t kMaxDialogItems = 0xFFFF;

struct DialogItem {
  std::string_view className;
  std::int32_t id = 0;
  std::string_view text;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogFont {
  std::string_view face;
  std::int16_t points = 0;
  std::int16_t weight = 400;
  bool italic = false;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;
  DialogFont font;
  std::string_view caption;
  std::span<const DialogItem> items;
  std::uint32_t menu = 0;  // the menu resource of its bar (0: none)
};

constexpr bool dialogTemplateFits(const DialogTemplate& t) {
  if (t.items.size() > kMaxDialogItems || t.cx < 0 || t.cy < 0) return false;
  if ((t.style & DS_SETFONT) && (t.font.face.empty() || t.font.points < 1 || t.font.points > 72))
    return false;
  for (const DialogItem& item : t.items) {
    if (item.className.empty() || item.cx < 0 || item.cy < 0) return false;
    if (item.className == kAxHostClass && item.text.empty()) return false;
  }
  return true;
}

// The base units of a dialog's font, in pixels.
struct DialogBaseUnits {
  std::int32_t x = 0;
  std::int32_t y = 0;
  constexpr bool operator==(const DialogBaseUnits&) const = default;
};

constexpr RECT dialogUnitsToPixels(const RECT& units, DialogBaseUnits base) {
  return RECT{MulDiv(units.left, base.x, 4), MulDiv(units.top, base.y, 8),
              MulDiv(units.right, base.x, 4), MulDiv(units.bottom, base.y, 8)};
}

// The deterministic metric's 8-point face: 6 by 13 pixels.
static_assert(dialogUnitsToPixels(RECT{0, 0, 226, 35}, {6, 13}) == RECT{0, 0, 339, 57});
static_assert(dialogUnitsToPixels(RECT{0, 0, 424, 271}, {6, 13}) == RECT{0, 0, 636, 440});

}  // namespace plat
