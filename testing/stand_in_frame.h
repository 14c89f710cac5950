// The stand-in frame for tests of the library's FDT side: the frame's container, which records
// every call a DTM makes on it, and the parent HART channel.
#pragma once

#include "standins/frame/frame_container.h"
#include "standins/frame/hart_channel.h"

#include <string>
#include <string_view>

#include "platform/win/win.h"

namespace testing_support {

// Runs the messages on the current clock until the frame is told what starts with prefix;
// false when it never is.
inline bool frameTold(const FdtFrame::FrameContainer& frame, std::string_view prefix) {
  for (int i = 0; i < 4000; ++i) {
    for (const std::string& call : frame.calls())
      if (call.starts_with(prefix)) return true;
    plat::pumpMessagesFor(100);
  }
  return false;
}

}  // namespace testing_support
