// A top-level window's picture kept as a screen keeps it: rendered whole once, then only the
// areas the paint observer (platform/ui/screen_image.h) reports, coalesced, as the live
// display renders and copies them. Tests compare it with a fresh render: a change of the windows
// that reaches no paint leaves the kept picture stale.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/draw/raster_target.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"

namespace testing_support {

class ObservedScreen {
 public:
  explicit ObservedScreen(plat::HWND top) : top_(top), picture_(sizeOf(top).x, sizeOf(top).y) {
    plat::renderWindow(top_, picture_);
    previous_ = plat::setPaintObserver([this](plat::HWND painted, const plat::RECT& area) {
      if (painted == top_) areas_.push_back(area);
    });
  }
  ~ObservedScreen() { plat::setPaintObserver(std::move(previous_)); }
  ObservedScreen(const ObservedScreen&) = delete;
  ObservedScreen& operator=(const ObservedScreen&) = delete;

  // Renders what was painted since the last call into the kept picture; rendering brings the
  // windows up to date, which may paint more, so it goes on until nothing is left.
  void catchUp() {
    for (int round = 0; round < 4 && !areas_.empty(); ++round) {
      std::vector<plat::RECT> areas = std::exchange(areas_, {});
      plat::coalesceAreas(areas);
      for (const plat::RECT& a : areas) plat::renderArea(top_, picture_, a);
    }
  }
  // The pixels where the kept picture differs from a render of the window as it is now.
  std::size_t stalePixels() {
    catchUp();
    const plat::POINT size = sizeOf(top_);
    plat::RasterTarget fresh(size.x, size.y);
    plat::renderWindow(top_, fresh);
    std::size_t n = 0;
    for (std::size_t i = 0; i < fresh.pixels().size(); ++i)
      if (fresh.pixels()[i] != picture_.pixels()[i]) ++n;
    return n;
  }
  const plat::RasterTarget& picture() const { return picture_; }

 private:
  static plat::POINT sizeOf(plat::HWND h) {
    plat::RECT r{};
    plat::GetClientRect(h, &r);
    return {r.width(), r.height()};
  }

  plat::HWND top_;
  plat::RasterTarget picture_;
  std::vector<plat::RECT> areas_;
  plat::PaintObserver previous_;
};

}  // namespace testing_support
