// The command-line frame's outside tracer: the library's trace texts, evaluation, object and
// response-code errors, each line of a text under its prefix ("trace <level>: ", "evaluation
// error: ", "object error: ", "response code error: "), control characters escaped
// (console_text.h), on the stream named by traceStream().
// The frame offers it only when asked to trace: registerConsoleTracer() adds the class to the
// class table and names it as the tracer in the registry the process has loaded (in memory
// only: the file is not written). Stack and break calls print nothing and answer
// ddhrStandard.
#pragma once

#include <iosfwd>
#include <string_view>

namespace FdtFrame {

inline constexpr std::string_view kConsoleTracerProgId = "DtmFrame.ConsoleTracer";

std::ostream*& traceStream();
void registerConsoleTracer(std::ostream& out);

}  // namespace FdtFrame
