#include "ddcontrols/src/display_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace VXRControls::DisplayLayout {

std::int32_t roundEven(double v) {
  const double r = v - std::floor(v) == 0.5 ? 2 * std::round(v / 2) : std::round(v);
  // Sizes from saved properties can lie far outside: they stop at the ends of the range.
  if (!(r > INT32_MIN)) return r != r ? 0 : INT32_MIN;
  return r < INT32_MAX ? static_cast<std::int32_t>(r) : INT32_MAX;
}

void ColumnRules::set(float label, float value, float unit, float tol) {
  std::array<float, 3> w{label, value, unit};
  float sum = 0;
  for (float x : w)
    if (x > 0) sum += x;
  for (float& x : w)
    if (x > 0) x /= sum;
  weights = w;
  tolerance = tol > 0 ? tol : 0;
}

double ColumnRules::fixedPixels() const { return std::floor(static_cast<double>(tolerance)); }

double ColumnRules::fraction() const { return static_cast<double>(tolerance) - fixedPixels(); }

std::int32_t ColumnRules::automaticWidth(std::int32_t widestMinimum) const {
  return roundEven(fixedPixels() + (1 + fraction()) * widestMinimum);
}

bool ColumnRules::tooWide(std::int32_t w, std::int32_t m) const {
  const double i = fixedPixels(), f = fraction();
  return (w - i) * (1 - f) / (1 + f) - i > m;
}

std::array<std::int32_t, 3> widestMinimums(const ColumnRules& rules,
                                           std::span<const ColumnWidths> items) {
  std::array<std::int32_t, 3> widest{};
  for (int c = 0; c < 3; ++c) {
    if (!rules.isAutomatic(c)) continue;
    widest[c] = 1;
    for (const ColumnWidths& item : items) widest[c] = std::max(widest[c], item.minimum[c]);
  }
  return widest;
}

bool adjustNeeded(const ColumnRules& rules, std::span<const ColumnWidths> items) {
  if (!rules.anyAutomatic()) return false;
  for (int c = 0; c < 3; ++c) {
    if (!rules.isAutomatic(c)) continue;
    bool allTooWide = !items.empty();
    for (const ColumnWidths& item : items) {
      const std::int32_t w = item.current[c], m = item.minimum[c];
      if (rules.tooNarrow(w, m)) return true;
      if (!rules.tooWide(w, m)) allTooWide = false;
    }
    if (allTooWide) return true;
  }
  return false;
}

ParameterWidths shareParameterWidth(const ColumnRules& rules,
                                    const std::array<std::int32_t, 3>& widest,
                                    std::int32_t itemWidth, std::int32_t bruttoWidth,
                                    bool unitVisible) {
  std::array<std::int32_t, 3> width{};
  std::int32_t free = itemWidth - bruttoWidth;
  for (int c = 0; c < 3; ++c)
    if (rules.isAutomatic(c)) {
      width[c] = rules.automaticWidth(widest[c]);
      free -= width[c];
    }
  const std::int32_t shared = std::max(free, 1);
  for (int c = 0; c < 3; ++c)
    if (!rules.isAutomatic(c))
      width[c] =
          static_cast<std::int32_t>(std::floor(rules.weights[c] * static_cast<double>(shared)));
  ParameterWidths out{width[0], width[1], width[2]};
  if (!unitVisible) out.value += out.unit;
  return out;
}

std::vector<std::int32_t> stackItems(std::span<const StackedItem> items,
                                     std::int32_t verticalSpacing, std::int32_t* total) {
  std::vector<std::int32_t> tops;
  tops.reserve(items.size());
  std::int32_t y = 0, pending = 0;
  for (const StackedItem& item : items) {
    if (item.action) {
      if (y > 0 && pending > 0) y += pending;
      pending = 0;
    } else {
      if (y > 0) y += std::max(verticalSpacing, pending);
      pending = verticalSpacing;
    }
    tops.push_back(y);
    y += item.height;
  }
  if (total) *total = y;
  return tops;
}

std::vector<ButtonPlace> placeButtons(std::span<const ButtonSize> buttons, std::int32_t barWidth,
                                      std::int32_t gap, std::int32_t alignment) {
  std::vector<ButtonPlace> places;
  if (buttons.empty()) return places;
  const std::int32_t gaps = gap * static_cast<std::int32_t>(buttons.size() - 1);
  std::int32_t wanted = gaps, minimum = gaps;
  for (const ButtonSize& b : buttons) {
    wanted += std::max(b.minWidth, b.stdWidth);
    minimum += b.minWidth;
  }
  std::int32_t excess = 0;
  if (wanted > barWidth) excess = minimum <= barWidth ? wanted - barWidth : wanted - minimum;
  const std::int32_t total = wanted - excess;
  std::int32_t left = 0;
  if (alignment == 1)
    left = barWidth - total;
  else if (alignment == 2)
    left = roundEven((barWidth - total) / 2.0);
  for (const ButtonSize& b : buttons) {
    std::int32_t width = b.minWidth;
    if (b.minWidth < b.stdWidth) {
      const std::int32_t spare = b.stdWidth - b.minWidth;
      if (excess == 0) {
        width = b.stdWidth;
      } else if (spare < excess) {
        excess -= spare;
      } else {
        width = b.stdWidth - excess;
        excess = 0;
      }
    }
    places.push_back({left, width});
    left += width + gap;
  }
  return places;
}

TitleBar titleBar(bool hasTitle, double width, double lineHeight, Box close, Box maxRst,
                  bool closeHidden, bool maxRstHidden) {
  TitleBar t;
  if (!hasTitle) return t;
  t.height = roundEven(lineHeight + 9);
  const std::int32_t b = roundEven(lineHeight / 3 + 5);
  close.left = width - 5 - close.width;
  close.top = (t.height - close.height + 1) / 2;
  maxRst.left = close.left - maxRst.width - 4;
  maxRst.top = (t.height - maxRst.height + 1) / 2;
  std::int32_t captionWidth = roundEven(width - b - 2);
  if (!closeHidden) captionWidth = roundEven(captionWidth - (close.width + 4));
  if (!maxRstHidden) captionWidth = roundEven(captionWidth - (maxRst.width + 4));
  t.close = close;
  t.maxRst = maxRst;
  t.caption = {static_cast<double>(b), std::floor(roundEven(t.height - lineHeight + 1) / 2.0),
               static_cast<double>(std::max(captionWidth, 1)), lineHeight + 1};
  return t;
}

DisplayFrame displayFrame(double width, double height, std::int32_t titleHeight,
                          const Margins& margins, std::int32_t buttonHeight) {
  DisplayFrame f;
  f.container.left = margins.left;
  f.container.top = titleHeight + margins.top;
  f.container.width = std::max(roundEven(width - margins.left - margins.right), 1);
  if (buttonHeight <= 0) {
    f.container.height =
        std::max(roundEven(height - titleHeight - margins.top - margins.bottom), 1);
    return f;
  }
  const double g = buttonHeight / 2;
  const double bottom = std::max(margins.bottom, g), left = std::max(margins.left, g),
               right = std::max(margins.right, g);
  f.container.height =
      std::max(roundEven(height - titleHeight - margins.top - (buttonHeight + bottom + g)), 1);
  f.buttonBar = {left, height - (buttonHeight + bottom),
                 static_cast<double>(std::max(roundEven(width - left - right), 1)),
                 static_cast<double>(buttonHeight)};
  return f;
}

Box toolTipPlace(const Box& item, double displayHeight, double lineHeight, double lines) {
  const double bottom = item.top + item.height;
  double h = std::max(displayHeight - bottom, item.top);
  h = std::min(h, lineHeight * lines + 8);
  h = std::min(h, item.width / 2);
  h = std::max(h, lineHeight + 8);
  const double top = bottom + h <= displayHeight ? bottom : std::max(item.top - h, 0.0);
  return {item.left, top, item.width, h};
}

std::int32_t wheelScroll(std::int32_t value, std::int32_t maximum, double innerHeight,
                         std::int32_t itemCount, bool awayFromUser) {
  const std::int64_t step = itemCount > 0 ? roundEven(innerHeight / itemCount) : maximum;
  const std::int64_t next = awayFromUser ? value - step : value + step;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(next, awayFromUser ? 0 : value, awayFromUser ? value : maximum));
}

double withinReach(double v) { return v != v ? 0 : std::clamp(v, -kFarthest, kFarthest); }

std::int32_t horizontalSpacing(std::int32_t setting, double zeroWidth) {
  return setting >= 0 ? setting : roundEven(zeroWidth);
}

std::int32_t verticalSpacing(std::int32_t setting, double lineHeight) {
  return setting >= 0 ? setting : static_cast<std::int32_t>(std::ceil(lineHeight / 3));
}

std::int32_t menuItemHeight(std::int32_t setting, double lineHeight) {
  return setting >= 0 ? setting : static_cast<std::int32_t>(std::ceil(2 * lineHeight));
}

}  // namespace VXRControls::DisplayLayout
