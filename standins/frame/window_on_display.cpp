// The window step's live part: the frame's function window on the X display.
#include "platform/display/display.h"
#include "platform/win/win.h"
#include "standins/frame/function_window.h"

namespace FdtFrame {

namespace {
// The longest pause of the idle loop: X events, posts and timers end it sooner.
constexpr std::uint32_t kIdleWaitMs = 1000;
}  // namespace

FrameDisplay::FrameDisplay() {
  try {
    display_ = std::make_unique<plat::display::Display>();
  } catch (const plat::display::DisplayError& e) {
    throw WindowStepFailed(std::string("window: ") + e.what());
  }
}

FrameDisplay::~FrameDisplay() = default;

void FrameDisplay::run(FunctionWindow& window, const std::function<void()>& idleAfterPaint,
                       const std::function<void()>& kept) {
  plat::display::Display* display = display_.get();
  for (;;) {
    if (window.closeWanted()) {
      if (window.release()) return;
      kept();
      window.closeRefused();
    }
    while (plat::DoEvents() > 0) {
    }
    display->update();
    if (display->screenChanged()) idleAfterPaint();
    if (!display->connected()) {
      window.release();
      throw WindowStepFailed("window: the display connection was lost");
    }
    if (window.closeWanted() || plat::queuedMessageCount() > 0) continue;
    plat::waitForMessages(kIdleWaitMs);
  }
}

}  // namespace FdtFrame
