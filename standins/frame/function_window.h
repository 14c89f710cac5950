// The frame's window of a DTM function: the control the DTM names for a function, hosted in a
// frame form, bound to the DTM and released as a frame does; and what the window and render
// steps of the command-line frame do with it.
//
// - Opening: the instance's GetActiveXProgId with the function's function-call document names
//   the control; it is created by that ProgID (the class table, then the registry's installed
//   classes) and hosted in a frame form captioned "<tag>: <function label>" whose client area
//   takes the control's own size (its Width and Height); a resizable function's form is sizable,
//   and the control follows every size it is given (the user's), filling the client area; any
//   other form keeps its size. Init of IDtmActiveXControl gets a new
//   invoke identifier (a GUID), the document and the instance. A function the DTM names no
//   control for fails with "<step>: the DTM has no window for function N"; a ProgID that names no
//   control fails with "<step>: no control "<ProgID>" is installed for function N"; Init answering
//   False (or failing) with "<step>: the DTM refused the window of function N". A failure
//   leaves no form behind.
// - release() asks PrepareToRelease: True lets the form and the control go and answers true;
//   False keeps the window open and answers false.
// - closeWanted(): the user closed the form (its QueryUnload from the close box is cancelled
//   and remembered, so the frame asks the DTM first) or the DTM asked the frame to close the
//   window (CloseFunctionWindow with its invoke identifier, as the frame container records it).
// - writeWindowPicture draws the window as a user sees it a moment after it opened: it serves
//   the loop for at least kRenderSettleFromMs of clock time (the DTM fetches the values a window
//   shows on its own timers, about once a second), then until nothing is queued and nothing
//   waits to be painted (a message that comes within kSettleMs still counts), at most
//   kRenderLimitMs in all, and writes the form's framed image (the layer's caption and border
//   around the client area) as a PNG, replacing FILE in one step: a failure leaves no file and
//   throws "render: cannot write FILE: <reason>".
// - FrameDisplay connects to the display DISPLAY names (a display that cannot be opened throws
//   "window: " and the connection's error), so the window step connects before it opens the
//   window. run() shows the window there (every visible window of the layer gets its X window)
//   and serves the loop until the window is closed: the user closed it or the DTM asked the
//   frame to, and release() answered true. A False answer calls kept and the window stays
//   open; idleAfterPaint runs each time the loop falls idle after something was copied to the
//   screen. A connection lost while the window is open asks PrepareToRelease, lets the window
//   go and throws "window: the display connection was lost".
// - windowTree() lists the thread's visible top-level windows and their visible descendants,
//   one a line, indented by two blanks a level: the control's name (its extender name in the
//   nearest form or user control above it, else the window's class), the window class, the
//   caption in quotes and the screen rectangle "left,top widthxheight". A tab control's tabs
//   follow it one level deeper, each as "Tab TabItem", its caption and its screen rectangle.
// Every failure is a WindowStepFailed whose text the frame prints after "dtmframe: ".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"
#include "standins/frame/frame_container.h"

namespace plat {
class Form;
namespace display {
class Display;
}
}  // namespace plat

namespace FdtFrame {

inline constexpr std::uint32_t kRenderSettleFromMs = 1250;
inline constexpr std::uint32_t kRenderLimitMs = 5000;
inline constexpr std::uint32_t kSettleMs = 50;

class WindowStepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FunctionWindowRequest {
  std::string step;  // "window" or "render": the word the messages start with
  int functionId = 0;
  std::string functionCall;  // the document the DTM gets with GetActiveXProgId and Init
  std::string caption;       // "<tag>: <function label>"
  bool resizable = false;    // the function list's resizable flag
};

class FunctionWindow {
 public:
  // Opens the window (see above); throws WindowStepFailed.
  FunctionWindow(plat::Unknown* instance, const FrameContainer* frame,
                 const FunctionWindowRequest& request);
  // Lets the form and the control go without asking.
  ~FunctionWindow();
  FunctionWindow(const FunctionWindow&) = delete;
  FunctionWindow& operator=(const FunctionWindow&) = delete;

  plat::Form& form();
  const std::string& invokeId() const { return invokeId_; }
  const std::string& progId() const { return progId_; }
  // The control as created.
  plat::Unknown* control() const;
  bool closeWanted() const;
  // Forgets a close the DTM kept the window open against.
  void closeRefused();
  bool release();
  bool open() const;

 private:
  class FrameForm;
  const FrameContainer* frame_;
  std::string invokeId_;
  std::string progId_;
  std::unique_ptr<FrameForm> form_;
  std::size_t closeCallsSeen_ = 0;
};

// Serves the loop and writes the picture (see above).
void writeWindowPicture(FunctionWindow& window, const std::string& file);

class FrameDisplay {
 public:
  FrameDisplay();
  ~FrameDisplay();
  FrameDisplay(const FrameDisplay&) = delete;
  FrameDisplay& operator=(const FrameDisplay&) = delete;
  void run(FunctionWindow& window, const std::function<void()>& idleAfterPaint,
           const std::function<void()>& kept);

 private:
  std::unique_ptr<plat::display::Display> display_;
};

std::string windowTree();

}  // namespace FdtFrame
