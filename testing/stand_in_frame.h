// The stand-in frame for tests of the library's FDT side: the frame's container, which records
// every call a DTM makes on it, and the parent HART channel.
#pragma once

#include "standins/frame/frame_container.h"
#include "standins/frame/hart_channel.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/win.h"

namespace testing_support {

// Runs the messages on the current clock until the frame is told what starts with prefix;
// false when it never is. Only the calls from the from-th on count: a frame that waits for an
// answer to its own call passes the number of calls made before it (frame.calls().size()), so
// that the same event of an earlier round does not end the wait at once.
inline bool frameTold(const FdtFrame::FrameContainer& frame, std::string_view prefix,
                      std::size_t from = 0) {
  for (int i = 0; i < 4000; ++i) {
    const std::vector<std::string>& calls = frame.calls();
    for (std::size_t n = from; n < calls.size(); ++n)
      if (calls[n].starts_with(prefix)) return true;
    plat::pumpMessagesFor(100);
  }
  return false;
}

}  // namespace testing_support
