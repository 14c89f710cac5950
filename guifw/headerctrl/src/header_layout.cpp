#include "guifw/headerctrl/src/header_layout.h"

#include <algorithm>

namespace CRVH__000DtmHeaderCtrl {

namespace {

struct Measured {
  bool created, alone, led;
  std::int64_t label, control, unit, height;
};

}  // namespace

HeaderLayout LayOutHeader(const HeaderLayoutInput& in) {
  HeaderLayout out;
  std::int64_t W = in.clientRight;
  if (in.rightLogoOnTop) W -= in.right.width;
  out.availableWidth = W;

  std::array<Measured, kPlaces> m{};
  for (int i = 0; i < kPlaces; ++i) {
    const PlaceMeasure& p = in.places[i];
    Measured& q = m[i];
    q = {p.created, p.alone, p.led, 0, 0, 0, 0};
    if (!p.created) continue;
    q.label = p.label;
    q.control = p.control;
    q.unit = p.unit;
    q.height = p.height;
    if (q.unit > 0) q.control += q.unit + 5;
    if (q.led) q.label += 21;
    out.rowHeight = std::max(out.rowHeight, q.height);
  }
  const std::int64_t H = out.rowHeight;

  for (int h = 0; h < kColumns; ++h)
    for (int v = 0; v < kRows; ++v) {
      const Measured& q = m[3 * v + h];
      out.labelWidth[h] = std::max(out.labelWidth[h], q.label);
      if (!q.alone) out.controlWidth[h] = std::max(out.controlWidth[h], q.control);
    }
  const auto& L = out.labelWidth;
  const auto& C = out.controlWidth;

  // The widths each created place gets, column by column, top to bottom.
  for (int h = 0; h < kColumns; ++h)
    for (int v = 0; v < kRows; ++v) {
      const Measured& q = m[3 * v + h];
      if (!q.created) continue;
      PlacedPlace& p = out.places[3 * v + h];
      p.layoutLabel = q.led ? L[h] - 21 : L[h];
      p.layoutValue = q.alone && q.control > C[h] ? q.control : C[h];
      if (q.unit > 0) p.layoutValue -= q.unit + 5;
      p.layoutUnit = q.unit;
    }

  // The columns before h, each with its gap.
  const auto before = [&](int h) {
    std::int64_t s = 0;
    for (int k = 0; k < h; ++k) s += 10 + L[k] + C[k];
    return s;
  };
  const std::int64_t S = before(kColumns);
  // Every place alone in its row fits when the test holds for its column.
  const auto aloneFit = [&](auto fits) {
    for (int v = 0; v < kRows; ++v)
      for (int h = 0; h < kColumns; ++h) {
        const Measured& q = m[3 * v + h];
        if (q.created && q.alone && !fits(q, h)) return false;
      }
    return true;
  };

  const std::int64_t Lw = in.left.exists ? in.left.width : 0;
  std::int64_t x = 0;
  if (in.left.exists) {
    if (in.leftLogoOnTop) {
      out.leftShown = !in.rightLogoOnTop || Lw < W;
    } else {
      out.leftShown = Lw + S < W && aloneFit([&](const Measured& q, int h) {
                        return Lw + 10 + q.control + L[h] + before(h) < W;
                      });
    }
    if (out.leftShown) x = Lw + 5;
  }
  out.gridStart = x;

  for (int h = 0; h < kColumns; ++h) {
    for (int v = 0; v < kRows; ++v) {
      const Measured& q = m[3 * v + h];
      if (!q.created) continue;
      PlacedPlace& p = out.places[3 * v + h];
      p.x = x;
      p.y = v * H;
      p.width = L[h] + 5 + (q.alone ? q.control : C[h]);
      p.height = H;
      p.shown = x + p.width < W;
    }
    x += 10 + L[h] + C[h];
  }
  out.gridEnd = x;

  if (in.rightLogoOnTop) {
    out.rightShown = in.right.exists;
  } else {
    const std::int64_t Rw = in.right.width;
    out.rightShown =
        in.right.exists && Rw + x < W && aloneFit([&](const Measured& q, int h) {
          return Rw + 5 + (out.leftShown ? Lw : 0) + 10 + q.control + L[h] + before(h) < W;
        });
  }
  out.rightX = in.clientRight - in.right.width;
  out.neededHeight = 3 * H;
  return out;
}

}  // namespace CRVH__000DtmHeaderCtrl
