// Colours as the drawing calls take them: an automation colour is 0x00BBGGRR, or, with the top
// bit set, a system colour named by its low byte. System colours resolve through one table of
// the classic default scheme, so that a drawing looks the same on every machine.
//
// Contract:
// - resolveColor answers the 0x00BBGGRR colour of an automation colour: a system colour by the
//   table (an index beyond it answers black), any other colour with its top byte cleared.
#pragma once

#include <array>
#include <cstdint>

namespace plat {

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<COLORREF>(r) | static_cast<COLORREF>(g) << 8 | static_cast<COLORREF>(b) << 16;
}
constexpr std::uint8_t GetRValue(COLORREF c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GetGValue(COLORREF c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t GetBValue(COLORREF c) { return static_cast<std::uint8_t>(c >> 16); }
// A colour as the pixel of an image it paints: 0x00RRGGBB.
constexpr std::uint32_t pixelOfColor(COLORREF c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
static_assert(pixelOfColor(RGB(1, 2, 3)) == 0x010203u);

// The system colour indexes the components name.
inline constexpr int COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2,
                     COLOR_INACTIVECAPTION = 3, COLOR_MENU = 4, COLOR_WINDOW = 5,
                     COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8,
                     COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11,
                     COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14,
                     COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17,
                     COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
                     COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23,
                     COLOR_INFOBK = 24;

// The classic default scheme, by index 0 to 0x18.
inline constexpr std::array<COLORREF, 25> kSystemColors{
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // desktop
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3-D dark shadow
    RGB(192, 192, 192),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};

constexpr COLORREF GetSysColor(int index) {
  return index >= 0 && index < static_cast<int>(kSystemColors.size())
             ? kSystemColors[static_cast<std::size_t>(index)]
             : 0;
}

constexpr COLORREF resolveColor(std::uint32_t automationColor) {
  if (automationColor & 0x80000000u) return GetSysColor(static_cast<int>(automationColor & 0xFFu));
  return automationColor & 0x00FFFFFFu;
}

static_assert(resolveColor(0x8000000Fu) == RGB(192, 192, 192));
static_assert(resolveColor(0x80000018u) == RGB(255, 255, 225));
static_assert(resolveColor(0x000000FFu) == RGB(255, 0, 0));

}  // namespace plat
