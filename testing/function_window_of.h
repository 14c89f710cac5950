// A DTM function's window as the stand-in frame opens it, for the tests of the modules such a
// window hosts: the function-call document of a function number, the window opened with it, and
// the frame's tree of the thread's windows and picture of the window.
#pragma once

#include <memory>
#include <string>

#include "standins/frame/function_window.h"

namespace testing_support {

inline std::string functionCallOf(int functionId) {
  return "<FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
         "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\"><FDTFunctionCall func:functionId=\"" +
         std::to_string(functionId) + "\"/></FDT>";
}

// The window of the function as the frame's render step opens it, captioned "<tag>: <label>".
inline std::unique_ptr<FdtFrame::FunctionWindow> openFunctionWindow(
    plat::Unknown* dtm, const FdtFrame::FrameContainer* frame, int functionId, std::string caption,
    bool resizable = true) {
  return std::make_unique<FdtFrame::FunctionWindow>(
      dtm, frame,
      FdtFrame::FunctionWindowRequest{"render", functionId, functionCallOf(functionId),
                                      std::move(caption), resizable});
}

}  // namespace testing_support
