// The stand-in frame's window of a DTM function (hosting, render and release as the command-line
// frame does them), for tests of the windows the DTMs name.
#pragma once

#include <string>

#include "standins/frame/function_window.h"

namespace testing_support {

// The function-call document a frame hands the DTM for a function.
inline std::string functionCallDocument(int functionId) {
  return "<FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
         "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\"><FDTFunctionCall func:functionId=\"" +
         std::to_string(functionId) + "\"/></FDT>";
}

}  // namespace testing_support
