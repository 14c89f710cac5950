// Programs run as child processes by their argument vectors (never through a shell), and
// command-line texts split into such vectors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat {

struct ChildRun {
  bool started = false;   // false when the program could not be started
  bool timedOut = false;  // killed after the time allowed
  int exitCode = -1;      // its exit status; -1 when it did not exit by itself
  std::string output;     // standard output and error as they came, or why it did not start
};

// Runs the program args[0] (a path: no search) with the arguments that follow, the inherited
// environment, standard input from /dev/null and standard output and error together into
// output (the first 1 MiB; the rest is read and dropped). Waits for its end, at most timeoutMs
// milliseconds: a program still running then is killed (SIGKILL) and waited for.
PLAT_API ChildRun runChildProgram(const std::vector<std::string>& args, int timeoutMs);

// The arguments of a command-line text: blanks (spaces and tabs) separate them, a double quote
// starts or ends a quoted part in which blanks are kept, and the quotes themselves are dropped
// (NAME="a b" gives the one argument NAME=a b; "" gives an empty argument). Backslashes are
// plain characters. An unclosed quote runs to the end of the text.
PLAT_API std::vector<std::string> splitCommandLine(std::string_view text);

}  // namespace plat
