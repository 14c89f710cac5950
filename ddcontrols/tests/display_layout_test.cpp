#include <gtest/gtest.h>

#include "ddcontrols/src/display_layout.h"

using namespace VXRControls::DisplayLayout;

TEST(DisplayLayout, RoundingGoesToTheEvenNeighbourAtHalves) {
  const struct {
    double v;
    std::int32_t r;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2},       {2.4, 2},          {2.6, 3},
               {0.5, 0}, {7, 7},   {5e9, INT32_MAX}, {-5e9, INT32_MIN}, {2147483647.4, INT32_MAX},
               {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(roundEven(c.v), c.r) << c.v;
}

TEST(DisplayLayout, DerivedSpacingsFromTheFont) {
  EXPECT_EQ(horizontalSpacing(3, 7.5), 3);
  EXPECT_EQ(horizontalSpacing(-1, 7.5), 8);
  EXPECT_EQ(horizontalSpacing(-1, 6.5), 6);
  EXPECT_EQ(verticalSpacing(0, 13), 0);
  EXPECT_EQ(verticalSpacing(-1, 13), 5) << "L/3 rounded up";
  EXPECT_EQ(verticalSpacing(-1, 12), 4);
  EXPECT_EQ(menuItemHeight(-1, 13.2), 27) << "2L rounded up";
  EXPECT_EQ(menuItemHeight(20, 13), 20);
}

TEST(DisplayLayout, ProportionalColumnsShareTheFreeWidthByFloor) {
  const ColumnRules initial;
  const struct {
    std::int32_t u, k;
    bool unitVisible;
    ParameterWidths w;
  } cases[] = {
      {300, 40, true, {65, 130, 65}},
      {301, 40, true, {65, 130, 65}},   // 261: 65.25, 130.5, 65.25
      {300, 40, false, {65, 195, 65}},  // a hidden unit's width goes to the value
      {80, 90, true, {0, 0, 0}},        // no free width: 1 shared
  };
  for (const auto& c : cases) {
    const ParameterWidths w = shareParameterWidth(initial, {}, c.u, c.k, c.unitVisible);
    EXPECT_EQ(w.label, c.w.label) << c.u;
    EXPECT_EQ(w.value, c.w.value) << c.u;
    EXPECT_EQ(w.unit, c.w.unit) << c.u;
  }
}

TEST(DisplayLayout, AutomaticColumnsTakeTheWidestMinimumWithTolerance) {
  ColumnRules rules;
  rules.set(-1, 1, -1, 8.05f);
  EXPECT_EQ(rules.weights[1], 1.0f);
  EXPECT_EQ(rules.weights[0], -1.0f) << "automatic weights stay as given";
  EXPECT_EQ(rules.fixedPixels(), 8);
  const ColumnWidths items[] = {{{40, 10, 20}, {}}, {{30, 99, 100}, {}}};
  const auto widest = widestMinimums(rules, items);
  EXPECT_EQ(widest[0], 40);
  EXPECT_EQ(widest[2], 100);
  const ParameterWidths w = shareParameterWidth(rules, widest, 400, 20, true);
  EXPECT_EQ(w.label, 50) << "8 + 1.05 x 40";
  EXPECT_EQ(w.unit, 113) << "8 + 1.05 x 100";
  EXPECT_EQ(w.value, 400 - 20 - 50 - 113) << "the rest";

  rules.set(2, 6, 0, -3);
  EXPECT_EQ(rules.weights[0], 0.25f);
  EXPECT_EQ(rules.weights[1], 0.75f);
  EXPECT_EQ(rules.tolerance, 0.0f);
  EXPECT_EQ(widestMinimums(rules, {})[2], 1) << "at least 1";
}

TEST(DisplayLayout, AnAdjustingLayoutRunsOnlyWhenAutomaticColumnsNoLongerFit) {
  ColumnRules proportional;
  const ColumnWidths narrow[] = {{{50, 1, 1}, {10, 1, 1}}};
  EXPECT_FALSE(adjustNeeded(proportional, narrow)) << "no automatic column";

  ColumnRules rules;
  rules.set(-1, 1, 1, 0);  // label automatic, I = 0, f = 0: too wide means w > m
  const struct {
    std::vector<ColumnWidths> items;
    bool needed;
  } cases[] = {
      {{{{40, 0, 0}, {40, 0, 0}}, {{30, 0, 0}, {40, 0, 0}}}, false},  // one fits: no change
      {{{{45, 0, 0}, {40, 0, 0}}, {{30, 0, 0}, {40, 0, 0}}}, true},   // a minimum grew
      {{{{30, 0, 0}, {40, 0, 0}}, {{20, 0, 0}, {40, 0, 0}}}, true},   // every item too wide
      {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(adjustNeeded(rules, c.items), c.needed);

  rules.set(-1, 1, 1, 8.05f);  // (w - 8) x 0.95 / 1.05 - 8 > m
  const ColumnWidths band[] = {{{40, 0, 0}, {50, 0, 0}}};
  EXPECT_FALSE(adjustNeeded(rules, band));
  const ColumnWidths wide[] = {{{40, 0, 0}, {70, 0, 0}}};
  EXPECT_TRUE(adjustNeeded(rules, wide));
}

TEST(DisplayLayout, ItemsStackVsApartButActionsInARowTouch) {
  const StackedItem items[] = {{false, 20}, {true, 30}, {true, 30}, {false, 20}, {false, 20}};
  std::int32_t total = 0;
  EXPECT_EQ(stackItems(items, 5, &total), (std::vector<std::int32_t>{0, 25, 55, 90, 115}));
  EXPECT_EQ(total, 135);
  const StackedItem actionsFirst[] = {{true, 30}, {false, 20}};
  EXPECT_EQ(stackItems(actionsFirst, 5, &total), (std::vector<std::int32_t>{0, 35}));
}

TEST(DisplayLayout, ButtonsShareTheBarFromTheFirstOn) {
  const ButtonSize three[] = {{50, 80}, {50, 80}, {50, 80}};
  const struct {
    std::int32_t bar, alignment;
    std::vector<std::int32_t> lefts, widths;
  } cases[] = {
      {220, 0, {0, 60, 140}, {50, 70, 80}},
      {260, 0, {0, 90, 180}, {80, 80, 80}},
      {300, 1, {40, 130, 220}, {80, 80, 80}},
      {300, 2, {20, 110, 200}, {80, 80, 80}},
      {300, 7, {0, 90, 180}, {80, 80, 80}},
      {150, 1, {-20, 40, 100}, {50, 50, 50}},  // not even the minimum fits
  };
  for (const auto& c : cases) {
    std::vector<std::int32_t> lefts, widths;
    for (const ButtonPlace& p : placeButtons(three, c.bar, 10, c.alignment)) {
      lefts.push_back(p.left);
      widths.push_back(p.width);
    }
    EXPECT_EQ(lefts, c.lefts) << c.bar << " " << c.alignment;
    EXPECT_EQ(widths, c.widths) << c.bar << " " << c.alignment;
  }
  const ButtonSize wideMin[] = {{90, 80}};
  EXPECT_EQ(placeButtons(wideMin, 300, 10, 0)[0].width, 90) << "never below the minimum";
  EXPECT_TRUE(placeButtons({}, 300, 10, 0).empty());
}

TEST(DisplayLayout, TitleBarPlacesIconsFromTheRightAndNarrowsTheCaption) {
  const Box icon{0, 0, 16, 16};
  const struct {
    bool closeHidden, maxHidden;
    double captionWidth;
  } cases[] = {{false, false, 400 - 9 - 2 - 20 - 20}, {true, false, 369}, {true, true, 389}};
  for (const auto& c : cases) {
    const TitleBar t = titleBar(true, 400, 13, icon, icon, c.closeHidden, c.maxHidden);
    EXPECT_EQ(t.height, 22);
    EXPECT_EQ(t.close.left, 400 - 5 - 16);
    EXPECT_EQ(t.close.top, 3.5) << "not rounded";
    EXPECT_EQ(t.maxRst.left, 400 - 5 - 16 - 16 - 4) << "placed while hidden too";
    EXPECT_EQ(t.caption.left, 9) << "13/3 + 5 rounded";
    EXPECT_EQ(t.caption.top, 5);
    EXPECT_EQ(t.caption.height, 14);
    EXPECT_EQ(t.caption.width, c.captionWidth);
  }
  EXPECT_EQ(titleBar(true, 20, 13, icon, icon, false, false).caption.width, 1) << "at least 1";
  EXPECT_EQ(titleBar(false, 400, 13, icon, icon, false, false).height, 0);
}

TEST(DisplayLayout, ContainerAndButtonBarShareTheHeight) {
  const DisplayFrame none = displayFrame(400, 300, 0, {5, 6, 7, 8}, 0);
  EXPECT_EQ(none.container.top, 6) << "no title: the top margin only";
  EXPECT_EQ(none.container.width, 388);
  EXPECT_EQ(none.container.height, 286);

  const DisplayFrame bar = displayFrame(400, 300, 22, {5, 5, 5, 5}, 30);
  EXPECT_EQ(bar.buttonBar.left, 15) << "margins grow to half the button height";
  EXPECT_EQ(bar.buttonBar.width, 370);
  EXPECT_EQ(bar.buttonBar.top, 300 - 30 - 15);
  EXPECT_EQ(bar.buttonBar.height, 30);
  EXPECT_EQ(bar.container.left, 5);
  EXPECT_EQ(bar.container.top + bar.container.height + 15, bar.buttonBar.top)
      << "the container ends G above the bar";
  EXPECT_EQ(displayFrame(4, 4, 22, {5, 5, 5, 5}, 30).container.height, 1) << "at least 1";
}

TEST(DisplayLayout, ToolTipGoesBelowTheItemWhenItFitsElseAbove) {
  const struct {
    Box item;
    double lines;
    Box place;
  } cases[] = {
      {{10, 20, 200, 26}, 3, {10, 46, 200, 47}},    // L x 3 + 8 below
      {{10, 20, 200, 26}, 30, {10, 46, 200, 100}},  // half the width at most
      {{10, 20, 40, 26}, 3, {10, 46, 40, 21}},      // but at least L + 8
      {{10, 250, 200, 26}, 3, {10, 203, 200, 47}},  // no room below: above
      {{10, 5, 200, 285}, 3, {10, 0, 200, 21}},     // room nowhere: above, not beyond 0
  };
  for (const auto& c : cases) {
    const Box b = toolTipPlace(c.item, 300, 13, c.lines);
    EXPECT_EQ(b.left, c.place.left);
    EXPECT_EQ(b.top, c.place.top) << c.item.top << " " << c.lines;
    EXPECT_EQ(b.width, c.place.width);
    EXPECT_EQ(b.height, c.place.height) << c.item.top << " " << c.lines;
  }
}

TEST(DisplayLayout, WheelStepsByInnerHeightPerItemAndStopsAtTheEnds) {
  const struct {
    std::int32_t value, maximum;
    std::int32_t items;
    bool away;
    std::int32_t next;
  } cases[] = {
      {100, 500, 8, true, 75},   {100, 500, 8, false, 125}, {10, 500, 8, true, 0},
      {490, 500, 8, false, 500}, {0, 500, 0, false, 500},   {500, 500, 0, true, 0},
      {0, 500, 16, false, 12},  // 200 / 16 = 12.5: to the even neighbour
  };
  for (const auto& c : cases)
    EXPECT_EQ(wheelScroll(c.value, c.maximum, 200, c.items, c.away), c.next)
        << c.value << " " << c.items << " " << c.away;
}

TEST(DisplayLayout, PlacesStayWithinReachOfTheWindowLayer) {
  const struct {
    double v, r;
  } cases[] = {{12.5, 12.5}, {-40000, -40000}, {1e12, kFarthest}, {-1e12, -kFarthest}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(withinReach(c.v), c.r) << c.v;
}
