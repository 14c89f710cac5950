// A DTM function's window as the stand-in frame opens it, for the tests of the modules such a
// window hosts: the function-call document of a function number, the window opened with it, the
// module's user control inside it, and the frame's tree of the thread's windows and picture of
// the window.
#pragma once

#include <memory>
#include <string>

#include "platform/errors/errors.h"
#include "platform/ui/user_control.h"
#include "platform/win/win.h"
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

// The user control below the window that holds a child of the name: the module a function
// window hosts, found by one of its own controls (the save-to-file module's "cmdSave").
inline plat::UserControl* userControlHolding(plat::HWND window, std::string_view child) {
  for (plat::HWND h = plat::GetWindow(window, plat::GW_CHILD); h;
       h = plat::GetWindow(h, plat::GW_HWNDNEXT)) {
    if (plat::UserControl* u = plat::UserControl::fromWindow(h)) {
      bool holds = false;
      plat::ignoreErrors([&] { holds = u->Controls().Item(child) != nullptr; });
      if (holds) return u;
    }
    if (plat::UserControl* below = userControlHolding(h, child)) return below;
  }
  return nullptr;
}

}  // namespace testing_support
