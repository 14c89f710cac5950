// The arithmetic of a display page's layout, apart from its controls: the title bar, the
// container and the button bar, the column rules of parameter items, the stacking of items and
// the sharing of the button bar's width. All values are pixels; "rounded" rounds halves to the
// even neighbour, "floor" drops the fraction downwards.
//
// Contract:
// - ColumnRules: initially 0.25, 0.5, 0.25 and tolerance 0. set() keeps weights of 0 or below
//   (automatic columns) as given, scales the positive ones to add up to 1, keeps a tolerance
//   above 0, else 0. The tolerance T reads as I = floor(T) pixels and f = T - I; an automatic
//   column is I + (1 + f) x M wide (rounded) for its widest minimum M (at least 1).
// - adjustNeeded: whether a layout that only adjusts must run (some item too narrow in an
//   automatic column, or every counted item too wide in one).
// - shareParameterWidth: the three column widths of a parameter item of width U and brutto K;
//   the value column takes the unit's width when the unit is hidden.
// - stackItems: tops of the placed items; consecutive items are the vertical spacing apart,
//   except two actions in a row, which touch; the first placed item starts at 0.
// - placeButtons: left edges and widths of the buttons in a bar of inner width S with gap G;
//   standard widths when there is room, else the first buttons shrink first, down to minimum.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace VXRControls::DisplayLayout {

// Rounded to the nearest whole number, halves to the even neighbour; beyond the 32-bit range
// the nearest end (NaN: 0).
std::int32_t roundEven(double v);

struct ColumnRules {
  std::array<float, 3> weights{0.25f, 0.5f, 0.25f};  // label, value, unit
  float tolerance = 0;

  void set(float label, float value, float unit, float tol);
  bool isAutomatic(int column) const { return weights[column] <= 0; }
  bool anyAutomatic() const { return isAutomatic(0) || isAutomatic(1) || isAutomatic(2); }
  double fixedPixels() const;  // I
  double fraction() const;     // f
  std::int32_t automaticWidth(std::int32_t widestMinimum) const;
  // An item's current width w of an automatic column against its minimum m.
  bool tooNarrow(std::int32_t w, std::int32_t m) const { return w < m; }
  bool tooWide(std::int32_t w, std::int32_t m) const;
};

// One parameter item's widths of the three columns: its minimums and what it has now.
struct ColumnWidths {
  std::array<std::int32_t, 3> minimum{};
  std::array<std::int32_t, 3> current{};
};
bool adjustNeeded(const ColumnRules& rules, std::span<const ColumnWidths> items);

// The widest minimum of each automatic column over the items (at least 1), 0 for the others.
std::array<std::int32_t, 3> widestMinimums(const ColumnRules& rules,
                                           std::span<const ColumnWidths> items);

struct ParameterWidths {
  std::int32_t label = 0, value = 0, unit = 0;
};
ParameterWidths shareParameterWidth(const ColumnRules& rules,
                                    const std::array<std::int32_t, 3>& widest,
                                    std::int32_t itemWidth, std::int32_t bruttoWidth,
                                    bool unitVisible);

struct StackedItem {
  bool action = false;
  std::int32_t height = 0;  // an action's is the menu item height
};
// The tops of the items, and through total the height they take.
std::vector<std::int32_t> stackItems(std::span<const StackedItem> items,
                                     std::int32_t verticalSpacing, std::int32_t* total);

struct ButtonSize {
  std::int32_t minWidth = 0, stdWidth = 0;
};
struct ButtonPlace {
  std::int32_t left = 0, width = 0;
};
std::vector<ButtonPlace> placeButtons(std::span<const ButtonSize> buttons, std::int32_t barWidth,
                                      std::int32_t gap, std::int32_t alignment);

// The title bar of a display W wide with line height L: its height (0 without a title), the
// two icon buttons' places (placed whether shown or not) and the caption's.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};
struct TitleBar {
  std::int32_t height = 0;
  Box close, maxRst, caption;
};
TitleBar titleBar(bool hasTitle, double width, double lineHeight, Box close, Box maxRst,
                  bool closeHidden, bool maxRstHidden);

// The container and the button bar inside a display W x H below a title bar T high; without
// buttons buttonHeight is 0 and the bar is not placed.
struct Margins {
  double left = 0, top = 0, right = 0, bottom = 0;
};
struct DisplayFrame {
  Box container, buttonBar;
};
DisplayFrame displayFrame(double width, double height, std::int32_t titleHeight,
                          const Margins& margins, std::int32_t buttonHeight);

// The tooltip beside an item (its box in display coordinates) in a display H high: the larger
// of the space below and above, at most L x lines + 8 and half the item's width, at least L + 8;
// below the item when it fits, else above it (not above the top). Left and width the item's.
Box toolTipPlace(const Box& item, double displayHeight, double lineHeight, double lines);

// The scroll value after a wheel turn: the step is the inner height divided by the item count
// (rounded), or the maximum without items; away from the user scrolls up, not beyond 0, towards
// the user down, not beyond the maximum.
std::int32_t wheelScroll(std::int32_t value, std::int32_t maximum, double innerHeight,
                         std::int32_t itemCount, bool awayFromUser);

// A place or size kept within reach of the window layer: at most 2^24 pixels either way, so that
// margins, spacings and indents from saved properties cannot overflow a window's rectangle.
inline constexpr double kFarthest = 16777216.0;
double withinReach(double v);

// The derived spacings: a negative setting takes the font's measure.
std::int32_t horizontalSpacing(std::int32_t setting, double zeroWidth);
std::int32_t verticalSpacing(std::int32_t setting, double lineHeight);
std::int32_t menuItemHeight(std::int32_t setting, double lineHeight);

}  // namespace VXRControls::DisplayLayout
